/*
 * Finds routes between path points in two stages. MapGraph::Around copies what can be reached from
 * a point into ids, and the search then works on that copy, looking first in the process-wide list
 * of found routes and adding to it on success. The overload taking points does both stages and
 * first drops routes through lost points. LateUpdate stands apart and draws the links for
 * developers.
 */
#include "core/extras/map_path.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

#include "engine/render/world/debug_lines.h"

namespace cog {

COG_COMPONENT(MapPath);

namespace {

const Color kBothWays{0, 1, 0, 1};
const Color kOneWay{0, 0, 1, 1};

bool LinksTo(const MapPath& point, const MapPath& other) {
    return std::ranges::any_of(point.ConnectTo,
                               [&](const Ref<MapPath>& next) { return next.Get() == &other; });
}

}  // namespace

void MapPath::Describe(Fields& fields) {
    IdComponent::Describe(fields);
    fields("mapPathEvent", mapPathEvent)("ConnectTo", ConnectTo);
}

MapGraph MapGraph::Around(const MapPath& start) {
    MapGraph graph;
    std::deque<const MapPath*> waiting{&start};
    graph.points.emplace(start.ID, Ref<MapPath>(const_cast<MapPath*>(&start)));
    while (!waiting.empty()) {
        const MapPath& point = *waiting.front();
        waiting.pop_front();
        // Creates an entry even for a point without links, so every point reached has one.
        std::vector<int>& links = graph.links[point.ID];
        for (const Ref<MapPath>& next : point.ConnectTo) {
            if (!next) continue;
            links.push_back(next->ID);
            // The emplace fails for an id already known, so each point is queued once and loops in
            // the graph come to an end; the link itself is recorded either way.
            if (graph.points.emplace(next->ID, next).second) waiting.push_back(next.Get());
        }
    }
    return graph;
}

std::vector<Ref<MapPath>> MapPath::FindPathNew(const Ref<MapPath>& From, const Ref<MapPath>& To) {
    if (!From || !To) return {};
    ForgetLostRoutes();
    return FindPathNew(MapGraph::Around(*From), From->ID, To->ID);
}

std::vector<Ref<MapPath>> MapPath::FindPathNew(const MapGraph& graph, int from, int to) {
    if (from == to) return {};
    {
        // Held for the lookup and again for the store, but not during the search. Two threads may
        // therefore search the same pair at once and both store it; lookups then answer with the
        // earlier entry.
        const std::scoped_lock lock(cacheLock);
        for (const FindData& found : listCache) {
            if (found.from == from && found.to == to) return found.foundPath;
        }
    }
    const auto start = graph.points.find(from);
    if (start == graph.points.end()) return {};
    // From's own id is not marked seen, so the search may pass through it again.
    std::unordered_set<int> seen;
    // Holds whole routes, shortest first. With links 1 to 2 and 3, and both of those to 4, the
    // queue goes from [1] to [1,2], [1,3], and [1,2] reaches 4 first, giving 1, 2, 4.
    std::deque<std::vector<int>> routes{{from}};
    while (!routes.empty()) {
        const std::vector<int> route = std::move(routes.front());
        routes.pop_front();
        const auto links = graph.links.find(route.back());
        if (links == graph.links.end()) continue;
        for (const int next : links->second) {
            if (!seen.insert(next).second) continue;
            std::vector<int> longer = route;
            longer.push_back(next);
            if (next != to) {
                routes.push_back(std::move(longer));
                continue;
            }
            FindData found{from, to, {}};
            // Every linked id must also be in `points`, or `at` throws; Around fills both
            // together.
            for (const int id : longer) found.foundPath.push_back(graph.points.at(id));
            const std::scoped_lock lock(cacheLock);
            listCache.push_back(found);
            return found.foundPath;
        }
    }
    return {};
}

// The search over a MapGraph does not call this, so a caller using it directly can be answered
// with a route holding empty points.
void MapPath::ForgetLostRoutes() {
    const std::scoped_lock lock(cacheLock);
    std::erase_if(listCache, [](const FindData& found) {
        return std::ranges::any_of(found.foundPath, [](const Ref<MapPath>& point) { return !point; });
    });
}

void MapPath::LateUpdate() {
    if (!DebugLines::IsShown()) return;
    for (const Ref<MapPath>& next : ConnectTo) {
        // Two points that link each other both draw the line, in the same green.
        if (next)
            DebugLines::Add(node().Position(), next->node().Position(),
                            LinksTo(*next, *this) ? kBothWays : kOneWay);
    }
}

}  // namespace cog
