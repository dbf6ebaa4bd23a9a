/// A node of a graph of hand-placed path points, each listing the points one hop away. Links are one way
/// unless both points list each other. Routes are found breadth first and kept for the whole process.
#pragma once

#include <mutex>
#include <unordered_map>
#include <vector>

#include "core/id_component.h"

namespace cog {

/// What kind of point it is; a label for the scene's author.
enum class MapPathEvent { NONE, CHECK_BACK, WAIT, END };
constexpr auto EnumNames(MapPathEvent) { return std::array{"NONE", "CHECK_BACK", "WAIT", "END"}; }

class MapPath;

/// A route found once, between two points known by their ids.
struct FindData {
    int from = 0;
    int to = 0;
    std::vector<Ref<MapPath>> foundPath;
};

/// The graph as ids, for a search off the main thread, which must not touch scene objects.
struct MapGraph {
    std::unordered_map<int, std::vector<int>> links;
    std::unordered_map<int, Ref<MapPath>> points;

    /// Every point reachable from `start`, as the graph stands now.
    static MapGraph Around(const MapPath& start);
};

/// Its `ID` must be unique among the points of a graph, since routes are kept by id.
class MapPath final : public IdComponent {
public:
    void Describe(Fields& fields) override;

    /// From `From` to `To`, both included, with the fewest hops; among equally short ones, the one whose
    /// points come first in the link lists. Empty for no route and from a point to itself; failures are
    /// not kept. A kept route is answered as it was found, even if the graph changed since, unless one of
    /// its points is gone.
    static std::vector<Ref<MapPath>> FindPathNew(const Ref<MapPath>& From, const Ref<MapPath>& To);
    /// The same over a copy of the graph; safe on any thread.
    static std::vector<Ref<MapPath>> FindPathNew(const MapGraph& graph, int from, int to);
    /// Drops the kept routes that lead through a point that is gone. Main thread only.
    static void ForgetLostRoutes();

    MapPathEvent mapPathEvent = MapPathEvent::NONE;
    std::vector<Ref<MapPath>> ConnectTo;

    /// Shared by every search; its lock guards it.
    static inline std::vector<FindData> listCache;
    static inline std::mutex cacheLock;

private:
    /// While developer lines show: green to a point that links back, blue for a link one way.
    void LateUpdate() override;
};

}  // namespace cog
