/*
 * Places pieces over the bag's grid and checks where each ends up: on the cells, back in the row,
 * or merged into an equal piece. Piece builds an item by hand and leaves it selected at a given
 * point, a frame is stepped, and CheckItem then decides as for a drop. The bag and the
 * ItemManager's lists are shared by all pieces of a test, so an earlier piece affects later ones.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "game/combat/arms/bag.h"
#include "game/combat/arms/bag_selection.h"
#include "game/data/battle_stats.h"
#include "game/flow/game_controller.h"
#include "support/profile_test.h"

namespace cog {
namespace {

class BagTest : public ProfileTest {
protected:
    BagTest() {
        LoadSceneText(R"([{"name": "Camera", "Camera": {}}, {"name": "FramePump", "CoreGame": {}},
            {"name": "GameController", "GameController": {"mainCamera": "Camera"}},
            {"name": "Row", "ItemManager": {}},
            {"name": "Bag", "template": "arms/bag"}])");
        bag = Scenes::FindFirst<Bag>();
    }

    /// A piece of `cells` shape cells in a row, one unit apart.
    Ref<Item> Piece(int id, int level, int cells, Vec2 at) {
        // The body stays inactive until its collider, item and slots are in place, so that it
        // becomes active as a complete piece.
        const Ref<Node> body = Node::Create("Piece");
        body->SetActive(false);
        FromJsonText(R"({"size": [0.8, 0.8], "layer": "BagPiece"})", *body->AddComponent<Collider>());
        const Ref<Item> item = body->AddComponent<Item>();
        for (int i = 0; i < cells; ++i) {
            const Ref<Node> cell = Node::Create("Slot", body);
            // Cells lie at local x 0, 1, 2 and so on, so the body's position is that of the first
            // cell and the rest extend to the right.
            cell->SetLocalPosition(Vec2{static_cast<float>(i), 0});
            item->listItemSlot.push_back(cell->AddComponent<ItemSlot>());
        }
        body->SetActive(true);
        item->Init(NameStateItem::Idle, id, level, false);
        item->SetState(NameStateItem::Select);
        // Stops any tween running on the body before the position and angle are set, since it
        // could otherwise move the piece away from `at` during the next frame.
        Tween::KillOf(body.Get());
        body->SetPosition(at);
        body->SetLocalAngle(0);
        return item;
    }

    Ref<Bag> bag;
};

TEST_F(BagTest, EveryTemplateOfTheHeroShotsAndBagLoadsAndRunsWithoutAnError) {
    const Ref<Node> canvas = Instantiate(Scenes::Template("ui/canvas"));
    for (const std::string& name : Assets::List("templates/arms", ".json")) {
        const bool onScreen = name == "bag_info" || name == "item_icon";
        // Screen templates need a canvas as parent; the others are created without one. The assert
        // stops at the first template that fails and names it.
        ASSERT_TRUE(Instantiate(Scenes::Template("arms/" + name), onScreen ? canvas.Get() : nullptr)) << name;
    }
    Step(2);
}

TEST_F(BagTest, AFreshBagOpensTheMiddleThreeByThreeAndFramesIt) {
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->OpenCells().size(), 9u);
    // 9 open and 26 locked cells make 35: five columns, as Cell(5, 0) is null, by seven rows.
    // Columns 1 to 3 and rows 2 to 4 are thus the middle.
    EXPECT_EQ(bag->LockedCells().size(), 26u);
    for (int column = 1; column <= 3; ++column) {
        for (int row = 2; row <= 4; ++row) EXPECT_EQ(bag->Cell(column, row)->State(), StateGridSlot::none);
    }
    EXPECT_EQ(bag->Cell(0, 0)->State(), StateGridSlot::locked);
    EXPECT_EQ(bag->Cell(5, 0), nullptr);
    // The frame is one unit larger than the open block each way: 3 + 1 = 4.
    EXPECT_EQ(bag->FrameSize(), (Vec2{4, 4}));
    EXPECT_EQ(bag->FrameCentre(), (Vec2{0, 0}));
}

TEST_F(BagTest, UnlockedCellsOpenAndWidenTheFrame) {
    // Opens two cells in column 4. Columns 1 to 4 are now in use, giving a width of 4 + 1 = 5 and
    // a centre half a unit further right, while the rows and the height stay the same.
    bag->UnlockNewGrid({bag->Cell(4, 2), bag->Cell(4, 3)});
    EXPECT_EQ(bag->OpenCells().size(), 11u);
    EXPECT_EQ(bag->LockedCells().size(), 24u);
    EXPECT_EQ(bag->FrameSize(), (Vec2{5, 4}));
    EXPECT_EQ(bag->FrameCentre(), (Vec2{0.5f, 0}));
}

TEST_F(BagTest, ADroppedPieceSitsOnTheCellsUnderItOrGoesBackToTheRow) {
    const Vec2 middle = bag->Cell(2, 3)->node().Position();
    // Two cells starting at (2, 3) also cover (3, 3), and both must be taken.
    const Ref<Item> fits = Piece(1, 1, 2, middle);
    Step();
    fits->CheckItem();
    EXPECT_EQ(fits->State(), NameStateItem::Occupied);
    EXPECT_EQ(bag->Cell(2, 3)->State(), StateGridSlot::occupied);
    EXPECT_EQ(bag->Cell(3, 3)->itemCurrent, fits);
    EXPECT_EQ(ItemManager::ins->listItemEquip, std::vector<Ref<Item>>{fits});

    // The second cell falls on (4, 2), which is still locked in a fresh bag, so the whole piece is
    // refused.
    const Ref<Item> hangsOff = Piece(2, 1, 2, bag->Cell(3, 2)->node().Position());
    Step();
    hangsOff->CheckItem();
    EXPECT_EQ(hangsOff->State(), NameStateItem::Idle);
    EXPECT_NE(std::ranges::find(ItemManager::ins->listItem, Ref<Node>(&hangsOff->node())),
              ItemManager::ins->listItem.end());

    // Lands on (3, 3), where only the second cell of `fits` lies, yet that whole piece must make
    // way.
    const Ref<Item> kicker = Piece(3, 1, 1, bag->Cell(3, 3)->node().Position());
    Step();
    kicker->CheckItem();
    EXPECT_EQ(fits->State(), NameStateItem::Idle) << "the piece underneath goes back to the row";
    EXPECT_EQ(ItemManager::ins->listItemEquip, std::vector<Ref<Item>>{kicker});
}

TEST_F(BagTest, EqualPiecesMergeUpToTheSecondLevel) {
    // Two pieces of level 2 merge, which leaves the dragged one inactive; at level 3 it stays
    // active because no merge happens.
    for (const int level : {2, 3}) {
        const Ref<Item> placed = Piece(4, level, 1, bag->Cell(1, 2)->node().Position());
        Step();
        placed->CheckItem();
        const Ref<Item> dragged = Piece(4, level, 1, bag->Cell(1, 2)->node().Position());
        Step();
        dragged->CheckItem();
        EXPECT_EQ(dragged->node().IsActive(), level == 3) << level;
        // Both pieces are switched off so that they are not in the way when the next round uses
        // the same cell.
        placed->SetActive(false);
        dragged->SetActive(false);
    }
}

TEST_F(BagTest, TheBagSumsItsPiecesAndAFirstRollOfTheFirstWaveMovesTheRollCount) {
    // The pieces lie far from the bag, because Sum works on the list it is given and not on what
    // the grid holds.
    const Ref<Item> a = Piece(1, 1, 1, {20, 20});
    const Ref<Item> b = Piece(5, 2, 1, {22, 20});
    const InfoBag::Totals totals = InfoBag::Sum({a, b});
    float damage = 0;
    for (const Ref<Item>& item : {a, b}) {
        // Only items that hurt enemies add to the damage total; the Damage value of any other type
        // must be left out.
        if (item->Row().Type_Item == StatWeapon::kHurtsEnemy) damage += item->Row().Damage;
    }
    EXPECT_FLOAT_EQ(totals.damage, damage);
    Varn::SaveGame::dataInGame.tut = 3;
    GameController::ins->RollTimeCurrent = 1;
    ItemManager::ins->Reroll(1, 1);
    EXPECT_EQ(GameController::ins->RollTimeCurrent, 2);
    // Checked directly after the roll, with no frame in between.
    EXPECT_TRUE(ItemManager::ins->listItem.empty());
}

}  // namespace
}  // namespace cog
