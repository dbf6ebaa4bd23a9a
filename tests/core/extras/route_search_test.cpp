/*
 * Finds routes over the linked points of the "RouteSearch" scene, both by direct calls to
 * FindPathNew and through a mover that searches in the background. A tap on a point goes from its
 * button to RouteOnTap::Go, which starts a search; Update then polls the mover and writes out
 * listMapPath once the search is over. Found routes are kept in the static MapPath::listCache,
 * which outlives a single test, so the fixture empties it before loading the scene. The last test
 * needs no points and checks the queue of a plain AutoMoving.
 */
#include <fmt/core.h>

#include <chrono>
#include <thread>

#include "core/extras/auto_moving.h"
#include "core/extras/easy_button.h"
#include "engine/render/world/debug_lines.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace cog {

/// Asks for a route from where the mover last went to the point tapped, and writes the route out.
class RouteOnTap final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("points", points)("mover", mover)("route", route)("at", at);
    }

    std::vector<Ref<MapPath>> points;
    Ref<AutoMovingMapPath> mover;
    Ref<Text> route;
    Ref<MapPath> at;

private:
    void OnCreate() override {
        for (const Ref<MapPath>& point : points) {
            // The lambda holds its own copy of the reference, so each button keeps its own point
            // after the loop. Every listed point needs an EasyButton on its node.
            point->GetComponent<EasyButton>()->OnClick({this, [this, point] { Go(point); }});
        }
    }
    void Go(const Ref<MapPath>& point) {
        mover->UpdatePath(at, point);
        // A tap during a running search replaces the awaited point, so only the latest request is
        // reported.
        awaited_ = point;
    }
    void Update() override {
        // awaited_ is set from the tap until the result is written, which makes each request
        // report once.
        if (!awaited_ || mover->IsSearching()) return;
        std::string names;
        for (const Ref<MapPath>& step : mover->listMapPath) names += " " + step->node().Name();
        route->SetText(names.empty() ? "No route" : "Route:" + names);
        // The start moves on only after a success: once A to E is found, the next search begins at
        // E, while after "No route" it begins at the old point again.
        if (!names.empty()) at = awaited_;
        awaited_ = nullptr;
    }

    Ref<MapPath> awaited_;
};

COG_COMPONENT(RouteOnTap);

namespace {

class RouteSearchTest : public EngineTest {
protected:
    RouteSearchTest() {
        MapPath::listCache.clear();
        LoadScene("RouteSearch");
    }

    static Ref<MapPath> Point(std::string_view name) {
        return Scenes::FindNode(fmt::format("Canvas/Points/{}", name))->GetComponent<MapPath>();
    }
    static AutoMovingMapPath& Mover() { return *Scenes::FindFirst<AutoMovingMapPath>(); }
    static std::string Names(const std::vector<Ref<MapPath>>& route) {
        std::string names;
        for (const Ref<MapPath>& point : route) names += point->node().Name();
        return names;
    }
    /// The search runs on a worker thread, on the machine's time rather than the frames'.
    void Settle() {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Quick frames alone could run out before the worker thread is done, so each step is
        // paired with a sleep of 1 ms, and the loop gives up after 10 s.
        while (Mover().IsSearching() && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_FALSE(Mover().IsSearching());
    }
};

TEST_F(RouteSearchTest, TappedPointsGetTheShortestRouteAndTheMoverPlansItsFirstLeg) {
    driver->Press("E");
    Settle();
    // RouteOnTap may see the end of the search only in the following frame, so one more is run
    // before the label is read.
    Step();
    EXPECT_TRUE(driver->Shows("Route: A D E"));
    AutoMovingMapPath& mover = Mover();
    EXPECT_TRUE(mover.Moving);
    // The first leg leads to A, the start of the route itself, and takes its length divided by
    // Speed.
    EXPECT_EQ(mover.To, Point("A")->node().Position());
    EXPECT_FLOAT_EQ(mover.totalTime, Distance3D(mover.From, mover.To) / mover.Speed);

    // A links to D one way only, so the way back goes round by C and B.
    driver->Press("A");
    Settle();
    Step();
    EXPECT_TRUE(driver->Shows("Route: E C B A"));
    DebugLines::SetShown(true);
    Step();
    driver->Shot("route-search.png");
}

TEST_F(RouteSearchTest, RoutesFollowTheLinksOneWayAndAreKeptOnceFound) {
    struct Case {
        const char* from;
        const char* to;
        const char* route;
    };
    // F cannot be reached from A, and a route from B to itself counts as none, so both give an
    // empty list.
    for (const Case& c : {Case{"A", "C", "ABC"}, Case{"C", "A", "CBA"}, Case{"A", "D", "AD"},
                          Case{"D", "A", "DECBA"}, Case{"A", "F", ""}, Case{"B", "B", ""}}) {
        EXPECT_EQ(Names(MapPath::FindPathNew(Point(c.from), Point(c.to))), c.route) << c.from << c.to;
    }
    // Four of the six searches above found a route.
    EXPECT_EQ(MapPath::listCache.size(), 4u) << "failures are not kept";

    // A kept route answers even after the graph changed, until one of its points is gone.
    Point("A")->ConnectTo = {Point("C")};
    EXPECT_EQ(Names(MapPath::FindPathNew(Point("A"), Point("C"))), "ABC");
    Point("B")->node().Destroy();
    // Lets the destruction take effect; the kept route has then lost B and the search runs anew.
    Step();
    EXPECT_EQ(Names(MapPath::FindPathNew(Point("A"), Point("C"))), "AC");
}

TEST_F(RouteSearchTest, NoRouteLogsStuckAndOnlyTheLatestOfOverlappingRequestsApplies) {
    AutoMovingMapPath& mover = Mover();
    mover.UpdatePath(Point("A"), Point("F"));
    Settle();
    EXPECT_TRUE(TakeError("Stuck Cart From: A To: F"));
    EXPECT_FALSE(mover.Moving);
    EXPECT_TRUE(mover.listMapPath.empty());

    mover.UpdatePath(Point("A"), Point("E"));
    // Asked for before the first result is applied. If the first request won, the list would read
    // "ADE".
    mover.UpdatePath(Point("A"), Point("C"));
    Settle();
    EXPECT_EQ(Names(mover.listMapPath), "ABC");

    // Hiding the mover drops its search, which then counts as over.
    mover.UpdatePath(Point("A"), Point("D"));
    // The mover held the route "ABC" before this request; afterwards that is gone and the dropped
    // search puts nothing in its place.
    mover.node().SetActive(false);
    Step();
    EXPECT_FALSE(mover.IsSearching());
    EXPECT_TRUE(mover.listMapPath.empty());
}

TEST_F(RouteSearchTest, AnEleventhPointDropsTheOldestAndPutsTheMoverOnTheNext) {
    AutoMoving& mover = *Add<AutoMoving>();
    // No frame runs between these calls, so the mover has not yet set off and all ten points are
    // still queued.
    for (int point = 1; point <= 10; ++point) mover.UpdatePath({static_cast<float>(point), 0, 0});
    EXPECT_EQ(mover.listPath.size(), 10u);
    EXPECT_FLOAT_EQ(mover.totalTime, Distance3D(mover.From, mover.To) / (mover.Speed * 2))
        << "ten points double it";
    // Point 1 drops out and 2 to 11 remain. The mover is put on point 2, which is also where its
    // leg ends, so the leg has no length and takes no time.
    mover.UpdatePath({11, 0, 0});
    EXPECT_EQ(mover.listPath.size(), 10u);
    EXPECT_EQ(mover.listPath.front(), Vec3(2, 0, 0));
    EXPECT_EQ(mover.node().Position(), Vec3(2, 0, 0));
    EXPECT_EQ(mover.To, Vec3(2, 0, 0));
    EXPECT_EQ(mover.totalTime, 0);
}

}  // namespace
}  // namespace cog
