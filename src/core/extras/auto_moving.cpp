/*
 * Plans straight segments for a mover: where from, where to and how long. The plain mover heads
 * for the first of its queued points. The map mover has a worker thread search for a route, polls
 * for the answer once a frame in Wait, and then plans towards the first path point. Both end in
 * Plan, which restarts the segment's clock.
 */
#include "core/extras/auto_moving.h"

#include <fmt/core.h>

#include <chrono>
#include <future>

#include "core/ez.h"

namespace cog {

COG_COMPONENT(AutoMoving);
COG_COMPONENT(AutoMovingMapPath);

void AutoMoving::Describe(Fields& fields) {
    IdComponent::Describe(fields);
    fields("listPath", listPath)("Speed", Speed)("TurnRate", TurnRate);
    fields.State("Moving", Moving).State("From", From).State("To", To);
    fields.State("currentTime", currentTime).State("totalTime", totalTime);
}

void AutoMoving::UpdatePath(Vec3 point) {
    listPath.push_back(point);
    while (listPath.size() > kMostPoints) {
        listPath.erase(listPath.begin());
        node().SetPosition(listPath.front());
    }
    InitMove();
}

void AutoMoving::InitMove() {
    if (listPath.empty()) {
        Moving = false;
        return;
    }
    Plan(listPath.front());
}

void AutoMoving::Plan(Vec3 target) {
    From = node().Position();
    To = target;
    currentTime = 0;
    // The more points wait in listPath, the faster the mover: at speed 6 with 5 points it is 6 *
    // 1.5 = 9, so 18 units take 2 s.
    const float speed = Speed * (kSpeedUpPerPoint * static_cast<float>(listPath.size()) + 1);
    totalTime = Ez::GetDistance3D(From, To) / speed;
    Moving = true;
}

void AutoMovingMapPath::Describe(Fields& fields) {
    AutoMoving::Describe(fields);
    fields.State("listMapPath", listMapPath);
}

void AutoMovingMapPath::InitMove() {
    // A first path point that no longer exists stops the mover just as an empty route does.
    if (listMapPath.empty() || !listMapPath.front()) {
        Moving = false;
        return;
    }
    Plan(listMapPath.front()->node().Position());
}

struct AutoMovingMapPath::Search {
    std::uint64_t request = 0;
    std::string fromName;
    std::string toName;
    std::future<std::vector<Ref<MapPath>>> route;
    bool ended = false;
};

bool AutoMovingMapPath::IsSearching() const {
    // The member is a weak pointer, so a search whose routine was dropped counts as over.
    const std::shared_ptr<Search> search = latestSearch_.lock();
    return search && !search->ended;
}

void AutoMovingMapPath::UpdatePath(const Ref<MapPath>& from, const Ref<MapPath>& to) {
    listMapPath.clear();
    if (!from || !to) return;
    auto search = std::make_shared<Search>();
    search->request = ++latest_;
    // Names are copied now, so the later error message does not depend on the two points still
    // existing.
    search->fromName = from->node().Name();
    search->toName = to->node().Name();
    MapPath::ForgetLostRoutes();
    search->route =
        std::async(std::launch::async, [graph = MapGraph::Around(*from), start = from->ID, end = to->ID] {
            return MapPath::FindPathNew(graph, start, end);
        });
    latestSearch_ = search;
    StartRoutine(Wait(std::move(search)));
}

Routine AutoMovingMapPath::Wait(std::shared_ptr<Search> search) {
    // Never read in the frame of the request, even when the worker was that quick: what the caller does
    // next in that frame, such as hiding the mover, must drop the search whatever the machine's speed.
    do {
        co_await NextFrame{};
    } while (search->route.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
    // Set before the result is read, so that a failed search also counts as ended.
    search->ended = true;
    std::vector<Ref<MapPath>> route;
    try {
        // Rethrows here whatever the worker threw.
        route = search->route.get();
    } catch (const std::exception& failure) {
        Ez::LogError(failure.what());
        co_return;
    }
    // A later request replaces this one, whichever ends first.
    if (search->request != latest_) co_return;
    listMapPath.insert(listMapPath.end(), route.begin(), route.end());
    if (!listMapPath.empty()) {
        InitMove();
        co_return;
    }
    Ez::LogError(fmt::format("Stuck {} From: {} To: {}", node().Name(), search->fromName, search->toName));
    Moving = false;
}

}  // namespace cog
