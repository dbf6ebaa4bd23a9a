/*
 * Throws a burst of pooled coins that scatter and then fly to a counter on the screen. `CoinBurst`
 * takes and places the coins, `Fly` queues the tweens of each one, and `Land` hides it and plays
 * the arrival. The first coin alone carries `credit`, so the payment is made once, when that coin
 * lands.
 */
#include "game/flow/coin_burst.h"

#include "core/ez.h"
#include "core/manager_audio.h"
#include "engine/animation/animator.h"
#include "engine/render/world/lines.h"
#include "engine/tween/tween.h"
#include "game/flow/battle/battle_pool.h"

namespace cog {
namespace {

constexpr Vec2 kOutSeconds{0.1f, 0.3f};
constexpr Vec2 kHopPower{1, 2};

struct Target {
    Ref<Node> counter;
    Ref<Animator> bump;
};

float Roll(Vec2 range) { return Ez::Random(range.x, range.y); }

void Land(Node& coin, const Target& target, const CoinFlight& flight, const Action& credit) {
    coin.SetActive(false);
    if (flight.sounds) ManagerAudio::PlaySound(ManagerAudio::Data().Star);
    if (target.bump) target.bump->Play("on");
    if (credit) credit();
}

// `from` is the scattered spot, not the burst's centre: the coin's first leg ends there and its
// flight to the counter starts there.
void Fly(const Ref<Node>& coin, Vec3 from, const CoinFlight& flight, const Target& target, Action credit) {
    const float outSeconds = Roll(kOutSeconds);
    if (flight.hop)
        Tween::Jump(*coin, from, Roll(kHopPower), 1, outSeconds);
    else
        Tween::Move(*coin, from, outSeconds);
    // The flight must not start before the first leg ends, or two tweens would move the coin at
    // once. A leg of 0.3 s with a rolled delay of 0.1 s waits 0.3 s.
    const float delay = std::max(outSeconds, Roll(flight.delay));
    const float seconds = Roll(flight.flight);
    if (flight.grows)
        Tween::Scale(*coin, 1, seconds).SetEase(Ease::InBounce).SetDelay(flight.growsLate ? delay : 0);
    // The counter is read at every step: it is on the screen, and the camera may move.
    const Ref<Node> counter = target.counter;
    Tween::Value(*coin, 0, 1, seconds,
                 [coin, counter, from](float t) {
                     // The counter's depth is dropped, so coins end at depth 0. Without a counter
                     // the coin stays at its spot and still lands, and so still pays.
                     const Vec3 to = counter ? Vec3(Vec2(counter->Position()), 0) : from;
                     coin->SetPosition(Lerp(from, to, std::clamp(t, 0.f, 1.f)));
                 })
        .SetEase(Ease::Linear)
        .SetDelay(delay)
        .OnComplete({coin, [coin, target, flight, credit] { Land(*coin, target, flight, credit); }});
}

}  // namespace

void CoinBurst(Vec3 position, Action credit, float numberCoin, const CoinFlight& flight, Ref<Node> counter,
               Ref<Animator> bump) {
    // A burst of no coins does not call `credit` at all.
    if (numberCoin <= 0) return;
    // Without coins to show, what they carry is still paid.
    if (!Varn::Pool::ins) {
        if (credit) credit();
        return;
    }
    // The count is a float, so a fraction adds a coin: 2.5 throws three.
    for (int i = 0; i < numberCoin; ++i) {
        const Ref<Node> coin = Varn::Pool::ins->GetCoin();
        if (!coin) {
            // When the pool has no coin to give, the burst stops. If that is the first coin,
            // nothing is left to carry the credit, so it is paid here; later on, the first coin
            // already has it.
            if (i == 0 && credit) credit();
            return;
        }
        coin->SetPosition(position);
        if (flight.startScale > 0) coin->SetLocalScale(flight.startScale);
        coin->SetActive(true);
        // A reused coin's trail would otherwise draw a streak from where it last flew, so it is
        // cleared after the move.
        if (flight.clearsTrail)
            if (const Ref<Node> first = coin->Child(0))
                if (const Ref<TrailRenderer> trail = first->GetComponent<TrailRenderer>()) trail->Clear();
        const Vec3 scatter{position.x + Ez::Random(-flight.scatter.x, flight.scatter.x),
                           position.y + Ez::Random(-flight.scatter.y, flight.scatter.y),
                           Ez::Random(-flight.depth, flight.depth)};
        Fly(coin, scatter, flight, {counter, bump}, i == 0 ? credit : Action{});
    }
}

}  // namespace cog
