/// The merge popup: equal gears of one type, chosen into a row of slots, become one gear of the next
/// rarity. The inputs leave the collection, and their slots if worn.
#pragma once

#include <vector>

#include "utilities/ui/panel_controller.h"

namespace cog {

class Image;
class JustButton;
class UIGearMergeSelecting;

/// A listed gear.
class UIGearMerge final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(int gearId, bool equipped);
    void Select();
    void UnSelect();

    Ref<Image> imgIcon;
    Ref<Image> imgBg;
    Ref<Node> imgSelect;
    Ref<JustButton> btn;
    int gearId = -1;
    int idGearDef = 0;
    int rarity = 0;
    Ref<UIGearMergeSelecting> uIGearMergeSelecting;
    Ref<Node> bgEquiped;
    bool isEquied = false;

private:
    void OnCreate() override;
};

/// One slot of the row that a merge takes.
class UIGearMergeSelecting final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(int gearId, const Ref<UIGearMerge>& cell);
    /// Empties the slot.
    void Select();
    bool IsFilled() const { return static_cast<bool>(uIGearMerge); }

    Ref<Image> imgIcon;
    Ref<Image> imgBg;
    Ref<JustButton> btn;
    int gearId = -1;
    Ref<UIGearMerge> uIGearMerge;

private:
    void OnCreate() override;
};

class PopUpMergeItem final : public PanelController {
public:
    static constexpr float kListDelay = 0.02f;
    static constexpr float kLineSeconds = 0.33f;
    static constexpr int kHighestMergeable = 4;

    void Describe(Fields& fields) override;

    void ShowInit();
    void SpawnItem(int type);
    void Merge();
    void Back() override;

    /// The gear cell of the first filled slot, or none.
    Ref<UIGearMerge> GetDataCanMerge() const;
    Ref<UIGearMergeSelecting> GetUIMergerCanSelect() const;

    Ref<Node> cellTemplate;
    Ref<Node> spawnItem;
    std::vector<Ref<UIGearMerge>> listUiGear;
    std::vector<Ref<JustButton>> listBtn;
    int indexTabCurrent = 0;
    Ref<Node> lineTabCurrent;
    std::vector<Ref<UIGearMerge>> listPool;
    std::vector<Ref<UIGearMergeSelecting>> listUiSelecting;
    Ref<JustButton> btnMerge;
    /// Says so while the tab lists no gear.
    Ref<Node> emptyHint;

private:
    void OnCreate() override;
    Ref<UIGearMerge> TakeCell();
};

}  // namespace cog
