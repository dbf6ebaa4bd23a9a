/// Movers that plan straight segments: to the next of a few queued points, or along a route through a graph
/// of path points found off the main thread. They only plan; how a project moves along the plan is its own.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/extras/map_path.h"

namespace cog {

class AutoMoving : public IdComponent {
public:
    static constexpr std::size_t kMostPoints = 10;
    /// Each queued point adds a tenth to the speed.
    static constexpr float kSpeedUpPerPoint = 0.1f;

    void Describe(Fields& fields) override;

    /// Queues a point and plans again. Past ten points the oldest goes, and the mover jumps to the next.
    virtual void UpdatePath(Vec3 point);
    /// Plans the segment to the first queued point.
    virtual void InitMove();

    std::vector<Vec3> listPath;
    bool Moving = false;
    Vec3 From{};
    Vec3 To{};
    float currentTime = 0;
    float totalTime = 0;
    float Speed = 6;
    float TurnRate = 3;

protected:
    /// A straight segment from here to `target`.
    void Plan(Vec3 target);
};

class AutoMovingMapPath final : public AutoMoving {
public:
    void Describe(Fields& fields) override;

    using AutoMoving::UpdatePath;
    /// Clears the route, and fills it in on a frame after this one, once the search, which runs on a worker
    /// thread, has ended; only the latest of overlapping requests is applied. No route logs "Stuck".
    void UpdatePath(const Ref<MapPath>& from, const Ref<MapPath>& to);
    void InitMove() override;
    /// The latest search is under way.
    bool IsSearching() const;

    std::vector<Ref<MapPath>> listMapPath;

private:
    struct Search;
    Routine Wait(std::shared_ptr<Search> search);

    std::uint64_t latest_ = 0;
    /// Gone when its routine ended, also when hiding the mover stopped it.
    std::weak_ptr<Search> latestSearch_;
};

}  // namespace cog
