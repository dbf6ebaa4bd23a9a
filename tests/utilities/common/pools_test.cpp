/*
 * Follows pooled copies between a pool's active and inactive lists, and through the container that
 * keeps a pool for each template. Spawn moves a copy to the active list or makes one, and Release
 * hides it and moves it back. The lists and the visibility of the nodes have to agree, so the
 * tests check both. Later tests cover limits, copies hidden from outside, destruction, outsiders
 * and the merging of two pools.
 */
#include "support/engine_test.h"
#include "utilities/common/pools/pools_container.h"

namespace cog {
namespace {

using PoolsTest = EngineTest;
using Item = Ref<Component>;

TEST_F(PoolsTest, SpawnReusesTheLastFreeCopyAndMakesOneOnlyWhenNoneIsFree) {
    const Item original = Add<Component>();
    const Ref<Node> parent = Node::Create("Parent");
    // Two copies are made up front; the template itself is hidden under the parent and is not
    // counted among them.
    CustomPool<Component> pool(original, 2, parent, "Shot");
    EXPECT_FALSE(original->node().IsActive()) << "a template from the scene is tucked away";
    EXPECT_EQ(original->node().Parent(), parent);
    ASSERT_EQ(pool.InactiveList().size(), 2u);

    const Item last = pool.InactiveList().back();
    bool reused = false;
    // Copies are taken from the back of the free list, and the last argument reports whether one
    // was reused.
    EXPECT_EQ(pool.Spawn({3, 4, 0}, false, reused), last);
    EXPECT_TRUE(reused);
    EXPECT_TRUE(last->node().IsActive());
    EXPECT_EQ(Vec2(last->node().LocalPosition()), Vec2(3, 4));
    // Uses up the second prepared copy, so that the next spawn has to make one.
    pool.Spawn();
    const Item made = pool.Spawn(Vec3{}, false, reused);
    EXPECT_FALSE(reused);
    EXPECT_EQ(made->node().Name(), "Shot");
    EXPECT_EQ(made->node().Parent(), parent);
    EXPECT_EQ(pool.ActiveList().size(), 3u);

    pool.Release(last);
    // Releasing a copy twice must not list it twice, or two later spawns would hand out the same
    // copy.
    pool.Release(last);
    EXPECT_FALSE(last->node().IsActive());
    EXPECT_EQ(pool.InactiveList(), std::vector<Item>{last});
    EXPECT_EQ(pool.GetFromActive(-1), nullptr);
    // Two copies are still active, so index 2 is the first one past the end.
    EXPECT_EQ(pool.GetFromActive(2), nullptr);

    // The number is a total of free copies, not an amount to add: one free copy grows to three,
    // and asking for two afterwards removes none.
    pool.Prepare(3);
    EXPECT_EQ(pool.InactiveList().size(), 3u);
    pool.Prepare(2);
    EXPECT_EQ(pool.InactiveList().size(), 3u);
}

TEST_F(PoolsTest, ALimitHandsOutTheOldestAgain) {
    CustomPool<Component> pool(Add<Component>(), 0, nullptr, "Spark");
    // Without a parent the pool makes its own node, named from the prefix and the pool's name.
    EXPECT_EQ(pool.Parent()->Name(), "Pool_Spark");
    pool.setLimitNumber(2);
    const Item first = pool.Spawn();
    const Item second = pool.Spawn();
    // At the limit of two, the third spawn takes the oldest active copy and moves it to the back
    // of the list, so the order becomes second, first.
    EXPECT_EQ(pool.Spawn(), first);
    EXPECT_TRUE(first->node().IsActive());
    EXPECT_EQ(pool.ActiveList(), (std::vector<Item>{second, first}));
    EXPECT_TRUE(pool.InactiveList().empty());
}

TEST_F(PoolsTest, ReleasingAnEntryOfThePoolsOwnListHidesThatCopy) {
    CustomPool<Component> pool(Add<Component>(), 0, nullptr, "Cube");
    const Item first = pool.Spawn();
    const Item second = pool.Spawn();
    // The argument is an element of the very list that the release shortens. Once first is taken
    // out, the front is second, so a release that looked at the element again too late would hide
    // the wrong copy.
    pool.Release(pool.ActiveList().front());
    EXPECT_FALSE(first->node().IsActive());
    EXPECT_TRUE(second->node().IsActive());
    pool.Release(pool.ActiveList().front()->node());
    EXPECT_FALSE(second->node().IsActive());
    EXPECT_EQ(pool.InactiveList(), (std::vector<Item>{first, second}));
}

TEST_F(PoolsTest, CopiesHiddenFromOutsideComeBackAfterTheSpawnThatFoundNoneFree) {
    CustomPool<Component> pool(Add<Component>(), 0, nullptr, "", true);
    const Item hidden = pool.Spawn();
    hidden->node().SetActive(false);
    // The hidden copy is still listed as active here, so nothing counts as free and a new copy is
    // made. The hidden one is then moved to the free list, where the next spawn finds it.
    const Item made = pool.Spawn();
    EXPECT_NE(made, hidden);
    EXPECT_EQ(pool.InactiveList(), std::vector<Item>{hidden});
    EXPECT_EQ(pool.Spawn(), hidden);
}

TEST_F(PoolsTest, DestroyingRemovesTheCopiesFromTheScene) {
    CustomPool<Component> pool(Add<Component>(), 2, nullptr);
    const Ref<Node> shown = &pool.Spawn()->node();
    const Ref<Node> free = &pool.InactiveList().front()->node();
    pool.Destroy(shown->GetComponent<Component>());
    // The references are checked after a frame has run, when the destroyed nodes are gone and a
    // Ref to them reads as null.
    Step();
    EXPECT_FALSE(shown);
    EXPECT_TRUE(pool.ActiveList().empty());

    // Takes the remaining free copy into use, so DestroyAll has to deal with an active one.
    pool.Spawn();
    pool.DestroyAll();
    Step();
    EXPECT_FALSE(free);
    EXPECT_TRUE(pool.ActiveList().empty() && pool.InactiveList().empty());
}

TEST_F(PoolsTest, OutsidersAreFiledByTheirOwnVisibility) {
    const Ref<Node> parent = Node::Create("Parent");
    CustomPool<Component> pool(Add<Component>(), 0, parent);
    const Item shown = Add<Component>();
    const Item hidden = Add<Component>();
    hidden->node().SetActive(false);
    // The visible outsider is passed twice but must be filed once; the hidden one goes to the free
    // list and stays hidden.
    pool.AddOutsiders({shown, hidden, shown});
    EXPECT_EQ(pool.ActiveList(), std::vector<Item>{shown});
    EXPECT_EQ(pool.InactiveList(), std::vector<Item>{hidden});
    EXPECT_FALSE(hidden->node().IsActive());
    EXPECT_EQ(shown->node().Parent(), parent);
    EXPECT_EQ(pool.FindComponent(&hidden->node()), hidden);
}

TEST_F(PoolsTest, TheContainerReleasesACopyIntoThePoolItCameFrom) {
    const Ref<Node> parent = Node::Create("Parent");
    parent->SetPosition(Vec3{5, 5, 0});
    PoolsContainer<Component> pools("Pools", 1, parent);
    EXPECT_EQ(Vec2(pools.container->Position()), Vec2(5, 5));
    const Item a = Add<Component>();
    const Item b = Add<Component>();

    // The position is a world position: the copy stands at (1, 2) although the container is at (5,
    // 5).
    const Item fromA = pools.Spawn(a, Vec3{1, 2, 0});
    const Item fromB = pools.Spawn(b);
    EXPECT_EQ(Vec2(fromA->node().Position()), Vec2(1, 2));
    EXPECT_EQ(pools.GetActiveList().size(), 2u);
    pools.Release(fromA);
    // Release also accepts the node of a copy, which has to be traced back to the pool of b.
    pools.Release(fromB->node());
    EXPECT_FALSE(fromA->node().IsActive() || fromB->node().IsActive());
    EXPECT_EQ(pools.Get(a).InactiveList(), std::vector<Item>{fromA});

    // Spawned past the container, so it has no record: every pool is offered it.
    const Item direct = pools.Get(b).Spawn();
    pools.Release(direct);
    EXPECT_FALSE(direct->node().IsActive());

    pools.Add(a);
    EXPECT_EQ(LogCount("has already existed!"), 0) << "silent while the developer log is off";
}

TEST_F(PoolsTest, ASecondPoolOfATemplateMergesWithoutDuplicates) {
    PoolsContainer<Component> pools(Node::Create("Pools"));
    const Item a = Add<Component>();
    CustomPool<Component>& held = pools.Get(a);
    const Item shared = held.Spawn();
    auto other = std::make_unique<CustomPool<Component>>(a, 1, nullptr);
    // Both pools now hold the shared copy, the case in which a plain joining of lists would
    // produce a duplicate.
    other->AddOutsider(shared);
    const Item extra = other->InactiveList().front();
    pools.Add(std::move(other));
    // The pool already held is the one that survives, so references to it taken before the merge
    // stay valid.
    EXPECT_EQ(&pools.Get(a), &held);
    EXPECT_EQ(held.ActiveList(), std::vector<Item>{shared});
    EXPECT_EQ(held.InactiveList(), std::vector<Item>{extra});
}

}  // namespace
}  // namespace cog
