/*
 * Builds the reroll tool from an inline scene and checks its counter and slots across rolls and a
 * reset. The wave is typed as text, each Roll refills the slots and raises the count, and Reset
 * clears both.
 */
#include "game/flow/shop/reroll_check_tool.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "support/profile_test.h"

namespace cog {

class RerollToolTest : public ProfileTest {
protected:
    RerollToolTest() {
        LoadSceneText(
            R"([{"name": "Tool", "ToolCheckReroll": {"listRoll": "Slots/*", "input": "Wave", "txtRollTime": "Count"},
            "children": [
              {"name": "Wave", "size": [200, 80], "TextInput": {"label": "Typed"}, "children": [{"name": "Typed", "margin": 0, "Text": {}}]},
              {"name": "Count", "size": [400, 80], "Text": {}},
              {"name": "Slots", "children": [
                {"name": "Slot{i}", "repeat": 5, "SlotTollRerollPiece": {"txtId": "Id", "txtName": "Name", "img": "Picture"}, "children": [
                  {"name": "Id", "size": [200, 60], "Text": {}}, {"name": "Name", "size": [200, 60], "Text": {}},
                  {"name": "Picture", "size": [96, 96], "Image": {}}]}
              ]}
            ]}])");
        tool = Scenes::FindFirst<ToolCheckReroll>();
    }

    std::string SlotId(int index) const {
        return tool->listRoll.at(static_cast<std::size_t>(index))->txtId->GetText();
    }

    Ref<ToolCheckReroll> tool;
};

TEST_F(RerollToolTest, RollsCountUpForTheWaveAndAResetStartsAgain) {
    // A text that is not a number names no wave, so the roll is not counted.
    tool->input->SetText("wave");
    tool->Roll();
    EXPECT_EQ(tool->rollCurrent, 0);
    tool->input->SetText("3");
    tool->Roll();
    tool->Roll();
    EXPECT_EQ(tool->txtRollTime->GetText(), "Roll Time: 2");
    // The shipped layouts leave the fourth slot empty, and the tool has no fifth.
    EXPECT_EQ(SlotId(3), "");
    EXPECT_EQ(SlotId(4), "");
    tool->Reset();
    EXPECT_EQ(tool->txtRollTime->GetText(), "Roll Time: 0");
    // Reset empties all five slots, including those that the rolls had filled.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(SlotId(i), "");
}

}  // namespace cog
