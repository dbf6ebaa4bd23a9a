/*
 * Turns a troop piece's rotations into spawns during a wave and shows its rate between waves.
 * SetData loads an offer; RecheckStatus queues CheckStatus, which counts contacts within the
 * piece's own chain, gets a rate from FillRate and has UpdateStep turn it into nextRotate, the
 * turns needed per spawn. nextLevel counts turns in nRotate, calls spawnItem when the count is
 * full and lets updateView fill the picture. The manager's gameStart decides between the two:
 * CheckStatus recalculates the rate only while it is off, and nextLevel spawns only while it is
 * on.
 */
#include <climits>
#include <cmath>

#include <fmt/format.h>

#include "core/manager_audio.h"
#include "engine/base/log.h"
#include "engine/render/world/sprite_renderer.h"
#include "engine/render/world/world_text.h"
#include "engine/tween/tween.h"
#include "game/data/save_game.h"
#include "game/data/stat_game.h"
#include "game/flow/gears/board_links.h"
#include "game/flow/gears/gear_manager.h"
#include "game/flow/shop/gear_shop.h"
#include "game/flow/shop/shop_item_data.h"

namespace cog {

COG_COMPONENT(tolvane::GearItem);

namespace tolvane {

namespace {
// At rest the orders run from 2 to 5. The raise of 7 puts the lowest held part at 9, above the
// highest at rest, which takes a raise of more than 3.
constexpr int kRingOrder = 2;
constexpr int kPlateOrder = 3;
constexpr int kTextOrder = 4;
constexpr int kShadowOrder = 4;
constexpr int kPictureOrder = 5;
/// What holding a troop piece adds to each of its drawing orders.
constexpr int kHeldRaise = 7;
constexpr float kMotorReach = 1;
constexpr Color kShadowColor{0.3529412f, 0.3529412f, 0.3529412f, 1};
constexpr Color kUnitRing{0.2470588f, 0.2509804f, 0.3568627f, 1};
constexpr float kFlashScale = 1.2f;
constexpr float kFlashSeconds = 0.1f;
constexpr float kPopGrowth = 0.3f;
constexpr float kPopSeconds = 0.3f;
constexpr float kSquashDepth = 0.1f;
constexpr float kSquashSeconds = 0.25f;
constexpr float kBubbleGrowSeconds = 0.1f;
constexpr float kBubbleSeconds = 0.4f;
constexpr float kBlinkSeconds = 0.1f;
constexpr float kWhiteAfterEmpty = 0.1f;
constexpr float kRecheckSeconds = 0.1f;
constexpr int kLastChapterWithBubbles = 3;
constexpr std::array kContactFactors{1.f, 1.4f, 1.8f, 2.2f};

Color Hex(std::string_view text) { return Color::FromHex(text).value_or(colors::kWhite); }

void Show(const Ref<Node>& node, bool show) {
    if (node) node->SetActive(show);
}

void SetOrder(const Ref<SpriteRenderer>& sprite, int order) {
    if (sprite) sprite->order = order;
}
}  // namespace

void GearItem::Describe(Fields& fields) {
    GearBase::Describe(fields);
    fields("txtPercent", txtPercent)("troopSprite", troopSprite)("troopBack", troopBack)("shadowSprite",
                                                                                         shadowSprite);
    fields("gearSprite", gearSprite)("textSprite", textSprite)("rotatorLayer", rotatorLayer)("unitSprite",
                                                                                             unitSprite);
    fields("listItemVisuals", listItemVisuals)("itemScaleFactor", itemScaleFactor)("colorItemOuter",
                                                                                   colorItemOuter);
    fields("rangeObject", rangeObject)("imgStatus", imgStatus)("listStatusSprite", listStatusSprite);
    fields("txtSpeak", txtSpeak)("speakBox", speakBox)("gearLock", gearLock);
    fields.State("nRotate", nRotate)("nextRotate", nextRotate)("currentProgress", currentProgress);
    fields.State("isAlone", isAlone)("baseFill", baseFill)("price", price)("level", level);
    fields.State("isSpecialUnit", isSpecialUnit)("doOnce", doOnce)("cachedFillAmount", cachedFillAmount);
    fields.State("scaleFactor", scaleFactor)("speakCounter", speakCounter)("touchPoint", touchPoint);
}

// The scales have to be saved before a tween or an offer changes them, since later resets and the
// status pop return to them.
void GearItem::OnCreate() {
    if (troopSprite) originalScale = troopSprite->node().LocalScale();
    if (imgStatus) originalStatusScale = imgStatus->node().LocalScale();
}

void GearItem::OnStart() {
    listExtraRatio.assign(kContactFactors.begin(), kContactFactors.end());
    FullVisual();
    UpdateStep(baseFill);
}

void GearItem::SetData(const ShopItemData& data) {
    isFromShop = true;
    id = data.id;
    price = data.price;
    level = data.level;
    baseFill = data.baseFill;
    scaleFactor = data.itemRadius;
    // A pooled piece may have served another offer: it starts its own cycle, unlocked and unmarked.
    nRotate = 0;
    currentProgress = 0;
    doOnce = false;
    touchPoint = 0;
    isAlone = false;
    speakCounter = 1;
    previousStatus = SoundTitle::Cool;
    UpdateStep(baseFill);
    for (const Ref<Node>& marker : {gearLock, rangeObject, speakBox, imgMerge, imgWarning})
        Show(marker, false);
    if (imgStatus) imgStatus->SetActive(false);
    if (viewGear) viewGear->SetLocalAngle(0);

    SetOrder(gearSprite, kRingOrder);
    SetOrder(shadowSprite, kShadowOrder);
    SetOrder(troopSprite, kPictureOrder);
    Log::Debug("{} {}", EnumNames(data.itemType)[static_cast<int>(data.itemType)], baseFill);
    isSpecialUnit = data.itemType == GearVisual::ItemType::UNIT_SPECIAL;
    UpdatePercent(baseFill, false);
    // UpdatePercent returns early during a wave without storing the rate, so it is stored here in
    // either case.
    cachedFillAmount = baseFill;

    if (type == Type::Item) {
        UpdateVisual();
    } else if (id >= 1 && id <= std::ssize(unitSprite)) {
        // Ids count from 1, so id 3 takes unitSprite[2]; an id outside the list leaves the
        // pictures as they were.
        const Sprite& portrait = unitSprite[id - 1];
        for (const Ref<SpriteRenderer>& picture : {troopSprite, troopBack, shadowSprite}) {
            if (!picture) continue;
            picture->sprite = portrait;
            picture->node().SetLocalScale(originalScale);
        }
        if (shadowSprite) shadowSprite->color = kShadowColor;
        if (gearSprite) gearSprite->color = isSpecialUnit ? Hex(colorItemOuter) : kUnitRing;
    }
    // Taken after the ring has been coloured for this offer, since BackColor returns to it after a
    // blink. Taken earlier, it could bring back the ring of the last offer.
    if (gearSprite) originalColor = gearSprite->color;
    FullVisual();
}

// The inverse of the rate is the number of turns per spawn, rounded: 0.1 gives 10 and 0.3 gives 3.
// A rate of 0 has an infinite inverse, which is replaced by INT_MIN and so clamped to 1.
void GearItem::UpdateStep(float amount) {
    const double x = static_cast<double>(1.f / amount);
    // A rate of 2 or more would give cycles of no engagement at all; 0 would divide by nothing.
    const long whole = std::isfinite(x) ? std::lrint(x) : INT_MIN;
    nextRotate = static_cast<int>(std::clamp<long>(whole, 1, INT_MAX));
}

// The text is updated on each call, but showBase or a running wave stops before the flash and
// leaves cachedFillAmount as it was. Otherwise a rise from 0.10 to 0.14 flashes green and a fall
// flashes red.
void GearItem::UpdatePercent(float percent, bool showBase) {
    if (txtPercent) txtPercent->SetText(fmt::format("{:.2f}/s", percent));
    const bool waveRuns = GearManager::instance && GearManager::instance->gameStart;
    if (showBase || waveRuns || percent == cachedFillAmount) return;
    HigherAmount(percent > cachedFillAmount);
    cachedFillAmount = percent;
}

// Cancelling first folds a burst of calls into one check, 0.1 s after the last of them.
void GearItem::RecheckStatus() {
    CancelCalls("CheckStatus");
    CallLater("CheckStatus", kRecheckSeconds, [this] { CheckStatus(); });
}

void GearItem::CheckStatus() {
    const Ref<GearManager> board = GearManager::instance;
    if (!board) return;
    const std::vector<Ref<GearBase>> around = board->GetRotatorAround();
    if (chain.size() <= 1 && SettleLone(around)) return;
    if (around.empty()) {
        if (imgStatus) imgStatus->SetActive(false);
        isAlone = true;
        touchPoint = 0;
        EmptyTroop();
        return;
    }
    isAlone = false;
    Show(imgWarning, false);
    touchPoint = 0;
    std::vector<Ref<GearBase>> others;
    // A contact counts each time it is listed, while others holds a piece only once. With A, A, B
    // and C around and A and B in the chain, touchPoint is 3 and others is just C.
    for (const Ref<GearBase>& contact : around) {
        if (std::ranges::find(chain, contact) != chain.end()) {
            ++touchPoint;
        } else if (std::ranges::find(others, contact) == others.end()) {
            others.push_back(contact);
        }
    }
    if (touchPoint == 0) {
        EmptyTroop();
        return;
    }
    Log::Debug("touch point: {}", touchPoint);

    // Contacts count from 1 but the tables from 0, so three contacts give status 2. The case of no
    // contact has returned above, which keeps status from being negative.
    const int status = touchPoint - 1;
    // Announced before the early return below, so the sound and previousStatus keep up even for a
    // frozen piece or during a wave.
    const bool pop = AnnounceStatus(status);
    // Returning here leaves nextRotate as it was, so a new contact does not change the length of a
    // cycle in the middle of a wave.
    if (isFreezed || board->gameStart) {
        if (imgStatus) imgStatus->SetActive(false);
        Show(imgPercent, false);
        return;
    }
    Show(imgPercent, true);
    if (imgStatus) {
        if (status < std::ssize(listStatusSprite)) imgStatus->sprite = listStatusSprite[status];
        imgStatus->SetActive(true);
        if (pop) PopStatus(true);
    }
    const float rate = FillRate(status, others);
    UpdatePercent(rate, false);
    UpdateStep(rate);
}

// Deals with a piece that has no chain partner, and returns true when CheckStatus has nothing left
// to do. No collider on the rotator layer within radius 1 means the piece is alone; a single
// contact shows the plain baseFill; other counts go back to the caller.
bool GearItem::SettleLone(const std::vector<Ref<GearBase>>& around) {
    Physics::Hits hits;
    Physics::OverlapCircle(PlanarPosition(), kMotorReach, hits, Physics::Layer(rotatorLayer));
    if (hits.empty()) {
        isAlone = true;
        touchPoint = 0;
        EmptyTroop();
        return true;
    }
    if (around.size() != 1) return false;
    isAlone = false;
    touchPoint = 1;
    ManagerAudio::PlaySound(ManagerAudio::Data().Cool);
    previousStatus = SoundTitle::Cool;
    Show(imgWarning, false);
    if (isFreezed) {
        if (imgStatus) imgStatus->SetActive(false);
        Show(imgPercent, false);
        return true;
    }
    Show(imgPercent, true);
    if (imgStatus && !listStatusSprite.empty()) imgStatus->sprite = listStatusSprite[0];
    PopStatus(false);
    UpdatePercent(baseFill, true);
    return true;
}

// Returns true only when the status differs from the last one, which keeps an unchanged piece from
// repeating its sound and pop at each check. A status past the four sounds is remembered in
// silence.
bool GearItem::AnnounceStatus(int status) {
    if (status == static_cast<int>(previousStatus)) return false;
    previousStatus = static_cast<SoundTitle>(status);
    const SoundData& sounds = ManagerAudio::Data();
    const std::array contactSounds{sounds.Cool, sounds.Good, sounds.Great, sounds.Perfect};
    if (status < std::ssize(contactSounds)) ManagerAudio::PlaySound(contactSounds[status]);
    return true;
}

// Supports in the chain raise the base, the contact factor multiplies it, and each lonely piece
// touched outside the chain takes off an equal share. Say baseFill is 0.1, with a level 2 support
// at 0.05 per level, a factor of 1.4 and two lonely pieces at 0.1 each: 0.2 times 1.4 is 0.28,
// less 0.056 leaves 0.224.
float GearItem::FillRate(int status, const std::vector<Ref<GearBase>>& others) const {
    float base = baseFill;
    for (const Ref<GearBase>& member : chain) {
        if (member == this || !member || member->type != Type::Support) continue;
        if (const Ref<SupportGear> support = member->GetComponent<SupportGear>()) {
            base += StatGame::BASEFILL_ACTIVE() * static_cast<float>(support->level);
        }
    }
    Log::Debug("number touch point: {}", touchPoint);
    const std::vector<float>& factors = StatGame::COUNT_CONNECT_ROTATION();
    // A status beyond the table takes the last factor; an empty table makes this call throw.
    const float k = factors.at(std::min<std::size_t>(static_cast<std::size_t>(status), factors.size() - 1));
    int alone = 0;
    for (const Ref<GearBase>& other : others) {
        if (other->IsTroop()) {
            const auto* troop = dynamic_cast<const GearItem*>(other.Get());
            if (troop && troop->isAlone) ++alone;
        } else if (other->type == Type::Support) {
            const Ref<SupportGear> support = other->GetComponent<SupportGear>();
            if (support && support->beAlone) ++alone;
        }
    }
    Log::Debug("number of alone: {}", alone);
    const float p = base * k;
    return p - (p * StatGame::BASEFILL_INACTIVE()) * static_cast<float>(alone);
}

// cachedFillAmount and nextRotate are left alone, so a piece that comes back to the same rate does
// not flash. The red lasts 0.1 s, while the warning stays on after it.
void GearItem::EmptyTroop() {
    if (txtPercent) {
        txtPercent->SetText("0/s");
        txtPercent->color = colors::kRed;
    }
    if (imgStatus) imgStatus->SetActive(false);
    Show(imgWarning, true);
    CallLater("TurnWhite", kWhiteAfterEmpty, [this] { TurnWhite(); });
}

void GearItem::nextLevel(float progress, bool levelUp) {
    if (doOnce) return;
    // Uses nRotate before it goes up: at count 3, a progress of 1 gives 4, which with nextRotate 4
    // is shown as 100 percent. Raising the count first would spoil that last step.
    currentProgress = static_cast<float>(nRotate) + std::clamp(progress, 0.f, 1.f);
    const bool waveRuns = GearManager::instance && GearManager::instance->gameStart;
    if (levelUp) {
        nRotate += 1;
        // The test is not for equality because nextRotate may have shrunk, from 10 to 4 say, when
        // 6 turns were already counted. Turns count outside a wave too, but spawn nothing there.
        if (nRotate >= nextRotate) {
            nRotate = 0;
            if (waveRuns) spawnItem();
        }
        if (BoardLinks::Level() <= kLastChapterWithBubbles) SpeakNow();
    }
    if (waveRuns) updateView();
}

void GearItem::spawnItem() {
    if (type != Type::Unit && type != Type::UnitSpecial && type != Type::Item) return;
    BoardLinks::RaiseSpawn(type == Type::Item, id, level, node().Position());
    // A special unit spawns once and then locks: doOnce makes nextLevel return at once until
    // RenewSpecial or a new offer clears it.
    if (type != Type::UnitSpecial) return;
    if (troopSprite) troopSprite->fill = 1;
    if (textSprite) textSprite->SetActive(false);
    Show(gearLock, true);
    doOnce = true;
}

void GearItem::LevelUp() {
    level += 1;
    refLevel += 1;
    if (level >= maxLevel) {
        ManagerAudio::PlaySound(ManagerAudio::Data().MergeMax);
        Varn::SaveGame::dataCollection.AddChallengeVal(ChallengeId::kMaxLevelGears, 1);
        BoardLinks::ShowMergeMax(node().Position());
    }
    UpdateVisual();
}

// Restarts the picture and the bubble count but does not touch nRotate, so turns already counted
// stay.
void GearItem::HoldWave() {
    currentProgress = 0;
    speakCounter = 1;
    FullVisual();
}

// Orders are set from the constants, not added to the current ones, so repeated calls cannot pile
// up. Lowering does not bring back the hidden status and warning; that is left to a later
// CheckStatus.
void GearItem::RaiseLayer(bool raise) {
    const int lift = raise ? kHeldRaise : 0;
    DrawInFront(raise);
    SetOrder(gearSprite, kRingOrder + lift);
    SetOrder(textSprite, kPlateOrder + lift);
    if (txtPercent) txtPercent->order = kTextOrder + lift;
    SetOrder(shadowSprite, kShadowOrder + lift);
    SetOrder(troopBack, kPictureOrder + lift);
    SetOrder(troopSprite, kPictureOrder + lift);
    if (!raise) return;
    Show(imgWarning, false);
    Show(speakBox, false);
    if (imgStatus) imgStatus->SetActive(false);
}

void GearItem::UpdateVisual() {
    const auto visual = std::ranges::find(listItemVisuals, id, &ItemVisual::id);
    if (visual == listItemVisuals.end()) return;
    // Level 1 shows the first picture, and levels past the end show the last. The inner max keeps
    // the upper bound from being -1 for an empty list, since clamp needs a bound no lower than 0
    // here.
    const int index = std::clamp(level - 1, 0, std::max(0, static_cast<int>(visual->spriteLevel.size()) - 1));
    if (visual->spriteLevel.empty()) return;
    for (const Ref<SpriteRenderer>& picture : {troopSprite, troopBack, shadowSprite}) {
        if (!picture) continue;
        picture->sprite = visual->spriteLevel[index];
        picture->node().SetLocalScale(itemScaleFactor);
    }
    if (shadowSprite) shadowSprite->color = kShadowColor;
    if (gearSprite) gearSprite->color = Hex(colorItemOuter);
}

void GearItem::WarmRange() {
    if (!rangeObject || type != Type::Item) return;
    rangeObject->SetLocalScale(scaleFactor);
    if (const Ref<SpriteRenderer> circle = rangeObject->GetComponentInChildren<SpriteRenderer>())
        circle->Warm();
}

void GearItem::ShowRange(bool show) {
    Show(rangeObject, show);
    if (rangeObject) rangeObject->SetLocalScale(scaleFactor);
}

// The label grows to 1.2 and back in 0.2 s, then turns white. The callbacks test it again because
// it may be gone by then.
void GearItem::HigherAmount(bool higher) {
    if (!txtPercent) return;
    txtPercent->color = higher ? colors::kGreen : colors::kRed;
    Node& label = txtPercent->node();
    Tween::Scale(label, kFlashScale, kFlashSeconds)
        .OnComplete({this, [this] {
                         if (!txtPercent) return;
                         Tween::Scale(txtPercent->node(), 1, kFlashSeconds).OnComplete({this, [this] {
                                                                                            TurnWhite();
                                                                                        }});
                     }});
}

void GearItem::TurnWhite() {
    if (txtPercent) txtPercent->color = colors::kWhite;
}

void GearItem::updateView() {
    if (nextRotate == 0) return;
    const float percent = currentProgress * 100.f / static_cast<float>(nextRotate);
    // Rounded to a whole percent: 1.5 turns of 4 is 37.5, shown as 38.
    const float p = std::nearbyint(percent);
    if (GearManager::instance && GearManager::instance->gameStart) UpdateSprite(p);
}

void GearItem::UpdateSprite(float progress) {
    if (isFromShop || !troopSprite) return;
    // The scale is put back on each call, so that Squash measures from the true size and an
    // unfinished squash does not add to the next.
    troopSprite->node().SetLocalScale(originalScale);
    if (shadowSprite) shadowSprite->node().SetLocalScale(originalScale);
    troopSprite->fill = progress / 100;
    if (progress / 100 >= 1) Squash();
}

// Needs a troopSprite, which UpdateSprite has checked. The height drops by 0.1, from 1 to 0.9 for
// example, and returns, 0.25 s each way; only then is the fill emptied for the next cycle.
void GearItem::Squash() {
    const Vec3 s = troopSprite->node().LocalScale();
    const Vec3 squashed{s.x, s.y - kSquashDepth, s.z};
    for (const Ref<SpriteRenderer>& picture : {shadowSprite, troopBack}) {
        if (!picture) continue;
        const Ref<Node> part = &picture->node();
        Tween::Scale(*part, squashed, kSquashSeconds).OnComplete({this, [part, s] {
                                                                      if (part)
                                                                          Tween::Scale(*part, s,
                                                                                       kSquashSeconds);
                                                                  }});
    }
    Node& picture = troopSprite->node();
    Tween::Scale(picture, squashed, kSquashSeconds)
        .OnComplete(
            {this, [this, s] {
                 if (!troopSprite) return;
                 Tween::Scale(troopSprite->node(), s, kSquashSeconds).OnComplete({this, [this] {
                                                                                      if (troopSprite)
                                                                                          troopSprite->fill =
                                                                                              0;
                                                                                  }});
             }});
}

void GearItem::FullVisual() {
    if (troopSprite) troopSprite->fill = 1;
}

void GearItem::SpeakNow() {
    if (!speakBox) return;
    if (!isPlaced || isFreezed) {
        speakBox->SetActive(false);
        return;
    }
    if (txtSpeak) txtSpeak->SetText(std::to_string(speakCounter));
    speakBox->SetActive(true);
    speakBox->SetLocalScale(0);
    Tween::Scale(*speakBox, 1, kBubbleGrowSeconds).SetManual();
    // Without this, the timer of an earlier bubble would hide the new one too soon.
    CancelCalls("HideSpeak");
    CallLater("HideSpeak", kBubbleSeconds, [this] { Show(speakBox, false); });
    // Cycles through the contacts: with touchPoint 3 the bubbles say 1, 2, 3 and then 1 again.
    // With 0 or 1 the count stays at 1.
    speakCounter = speakCounter + 1 > touchPoint ? 1 : speakCounter + 1;
    Blink();
}

void GearItem::Blink() {
    if (!gearSprite) return;
    gearSprite->color = colors::kWhite;
    // BackColor uses the saved colour rather than one read here, so overlapping blinks cannot
    // leave the ring white.
    CallLater("BackColor", kBlinkSeconds, [this] { BackColor(); });
}

void GearItem::BackColor() {
    if (gearSprite) gearSprite->color = originalColor;
}

void GearItem::PopStatus(bool onGameTime) {
    if (!imgStatus) return;
    const Ref<Node> icon = &imgStatus->node();
    // The old pop is stopped first, or two tweens would fight over one scale. The icon then grows
    // from 0 to 0.3 above its home scale and settles back; icon and home are captured by value
    // because the callbacks run after this method has returned.
    Tween::KillOf(icon.Get());
    icon->SetLocalScale(0);
    const Vec3 home = originalStatusScale;
    const Tween grow = Tween::Scale(*icon, home + Vec3(kPopGrowth), kPopSeconds);
    if (onGameTime) grow.SetManual();
    grow.OnComplete({this, [icon, home, onGameTime] {
                         if (!icon) return;
                         const Tween back = Tween::Scale(*icon, home, kPopSeconds);
                         if (onGameTime) back.SetManual();
                     }});
}

}  // namespace tolvane
}  // namespace cog
