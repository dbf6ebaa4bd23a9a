/*
 * Fills the strip of weapon icons, keeps the bag's stat totals, previews how a dragged piece would
 * change them, and switches a piece between item states. The strip is rebuilt by Reset followed by
 * one GetUIItemSelecting call per weapon row, which takes a pooled icon and runs its Init. Stats
 * flow through CheckItem into StatPlayer, and both the panel texts and the drag preview read them
 * from there, so CheckItem has to run again after the equipped pieces change. The item states
 * receive their machine in StateItem::OnCreate, and their enter steps do nothing before that.
 */
#include "game/combat/arms/bag_selection.h"

#include "core/ez.h"
#include "engine/animation/animator.h"
#include "engine/base/process_state.h"
#include "engine/base/text.h"
#include "engine/physics/physics.h"
#include "engine/render/world/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/battle_stats.h"
#include "game/data/data_build.h"
#include "game/flow/game_play_manager.h"
#include "game/flow/screens/ui_game_play.h"
#include "utilities/ui/just_button.h"

namespace cog {

COG_COMPONENT(UIItemSelecting);
COG_COMPONENT(ItemSelectingManager);
COG_COMPONENT(InfoBag);
COG_COMPONENT(InfoBagPiece);
COG_COMPONENT(StateIdleItem);
COG_COMPONENT(StateSelectItem);
COG_COMPONENT(StateOccupiedItem);
COG_COMPONENT(StateItem);
COG_PROCESS_STATE(InfoBag::damage, InfoBag::ammor, InfoBag::hpbuff);

namespace {

constexpr float kFitterSeconds = 0.2f;

// Bounds-checked lookup that gives nullptr for a negative or too large index, so callers can pass
// `id - 1` without testing the id first. The pointer goes into the list itself and is only good
// while the list is unchanged.
template <class List>
const typename List::value_type* At(const List& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)]
                                                               : nullptr;
}

}  // namespace

void UIItemSelecting::Describe(Fields& fields) {
    fields("imgItem", imgItem)("imgBgCoolDown", imgBgCoolDown)("imgBg", imgBg)("imgPassive", imgPassive);
    fields("imgMainWeapon", imgMainWeapon)("btn", btn);
    fields.State("isStartCooldown", isStartCooldown)("timeCurrent", timeCurrent);
}

void UIItemSelecting::OnCreate() {
    if (btn) {
        // The handler is added here and not in Init, which runs again for a reused icon and would
        // stack up handlers. It reads `_statWeapon` at the click, so the popup shows the row of
        // the latest Init.
        btn->onClick.Add(this, [this] {
            if (UIGamePlay::ins) UIGamePlay::ins->ShowPopUpInfoItem(_statWeapon);
        });
    }
}

void UIItemSelecting::Init(const StatWeapon& row) {
    if (imgPassive) imgPassive->SetActive(false);
    if (imgMainWeapon) imgMainWeapon->SetActive(false);
    _statWeapon = row;
    const SOSprite& sprites = DataBuild::Instance().sOSprite;
    if (imgItem) {
        // Row ids count from 1 and the list from 0, so id 1 takes the first sprite. The sprite is
        // set before SetNativeSize, which sizes the image from it.
        if (const Sprite* picture = At(sprites.listSpriteItem, row.id - 1)) imgItem->sprite = *picture;
        imgItem->SetNativeSize();
        const float* scale = At(sprites.listScaleItem, row.Shape - 1);
        imgItem->node().SetLocalScale(scale ? *scale : 1.f);
    }
    if (imgBg) {
        // A rarity of 0 or less is raised to 1 and so shares the first colour.
        if (const Color* colour = At(sprites.listColorBgRareItem, std::max(row.Rarity_Item, 1) - 1))
            imgBg->color = *colour;
    }
    isStartCooldown = false;
    // Starts at the full period, so the weapon counts as ready: Update would compute a fill of 0
    // until Shoot sets the time back to 0.
    timeCurrent = row.GetFireRate();
    if (imgBgCoolDown) imgBgCoolDown->SetActive(false);
    if (imgPassive) imgPassive->SetActive(row.Firerate == 0);
    // The limit is inclusive: id 96 leaves the badge hidden and id 97 shows it.
    if (imgMainWeapon) imgMainWeapon->SetActive(row.id >= kFirstMainWeaponId);
}

void UIItemSelecting::Update() {
    if (!isStartCooldown) return;
    const float period = _statWeapon.GetFireRate();
    // Capping at the period keeps the fill from going below 0. With a period of 2 and 0.5 elapsed,
    // the fill is (2 - 0.5) / 2 = 0.75. A period of 0 skips the division.
    timeCurrent = std::min(timeCurrent + Ez::TimeMod(), period);
    if (imgBgCoolDown && period > 0) imgBgCoolDown->fillAmount = (period - timeCurrent) / period;
}

void ItemSelectingManager::Describe(Fields& fields) {
    fields("iconTemplate", iconTemplate)("parent", parent)("contentSizeFitter", contentSizeFitter);
}

void ItemSelectingManager::OnCreate() {
    PoolManager::OnCreate();
    if (iconTemplate) SetUpInit(iconTemplate, kPrewarmed, parent);
}

// Shows the strip again after a Hide and empties it for a new set of icons. The icons are only
// deactivated, not destroyed, as they belong to the pool.
void ItemSelectingManager::Reset() {
    if (parent) parent->SetActive(true);
    if (contentSizeFitter) contentSizeFitter->SetEnabled(true);
    for (const Ref<UIItemSelecting>& icon : listItem) {
        if (icon) icon->SetActive(false);
    }
    listItem.clear();
    // The fitter is left on for a short time, so icons requested right after a Reset are laid out
    // while it still runs.
    managerTimer.Set("delayFitter", kFitterSeconds, [this] {
        if (contentSizeFitter) contentSizeFitter->SetEnabled(false);
    });
}

Ref<UIItemSelecting> ItemSelectingManager::GetUIItemSelecting(const StatWeapon& row) {
    const Ref<Node> object = iconTemplate ? getPollObject(iconTemplate) : nullptr;
    if (!object) return nullptr;
    object->SetActive(true);
    const Ref<UIItemSelecting> icon = object->GetComponent<UIItemSelecting>();
    if (!icon) return nullptr;
    icon->Init(row);
    // Remembered so that the next Reset can hide it; an icon left out of this list would stay on
    // screen.
    listItem.push_back(icon);
    return icon;
}

void ItemSelectingManager::Hide() {
    if (parent) parent->SetActive(false);
}

void InfoBag::Describe(Fields& fields) {
    fields("txtHp", txtHp)("txtDamage", txtDamage)("txtAmmor", txtAmmor)("txtUpdateHp", txtUpdateHp);
    fields("txtUpdateDamage", txtUpdateDamage)("txtUpdateAmmor", txtUpdateAmmor)("greenColor", greenColor);
    fields("redColor", redColor)("listSprArrow", listSprArrow);
}

// Damage counts only for pieces that hurt enemies, shield and health only for pieces that heal
// allies. Negative shield or health amounts count as 0, while damage is added as it stands. A
// weapon with damage 5 and a healer with shield 3 and health -1 give 5, 3 and 0. Empty references
// are skipped.
InfoBag::Totals InfoBag::Sum(const std::vector<Ref<Item>>& items) {
    Totals totals;
    for (const Ref<Item>& item : items) {
        if (!item) continue;
        const StatWeapon& row = item->Row();
        if (row.Type_Item == StatWeapon::kHurtsEnemy) totals.damage += row.Damage;
        if (row.Type_Item != StatWeapon::kHealsAlly) continue;
        totals.ammor += std::max(row.ShieldAmount, 0.f);
        totals.hp += std::max(row.HealthAmount, 0.f);
    }
    return totals;
}

// Stores the totals before UpdateText, which reads StatPlayer and not the local sums. The stored
// values are also the baseline that Preview subtracts.
void InfoBag::CheckItem(const std::vector<Ref<Item>>& items) {
    const Totals totals = Sum(items);
    StatPlayer::DamageStat = totals.damage;
    StatPlayer::AmmorStat = totals.ammor;
    StatPlayer::HpBuffStat = totals.hp;
    UpdateText();
}

void InfoBag::UpdateText() {
    if (txtHp) txtHp->SetText(NumberText(StatPlayer::HpBuffStat));
    if (txtDamage) txtDamage->SetText(NumberText(StatPlayer::DamageStat));
    if (txtAmmor) txtAmmor->SetText(NumberText(StatPlayer::AmmorStat));
}

void InfoBag::Update() {
    const Ref<ItemDragger> dragger = GamePlayManager::ins ? GamePlayManager::ins->itemDragger : nullptr;
    if (dragger && dragger->Held()) {
        isCheck = true;
        return Preview(*dragger->Held());
    }
    // `isCheck` is set while a piece is held, so the change labels are hidden once, on the first
    // frame after it is let go. It starts as true, which also hides them on the first frame if
    // nothing is held.
    if (!isCheck) return;
    isCheck = false;
    for (const Ref<Text>& text : {txtUpdateHp, txtUpdateDamage, txtUpdateAmmor}) {
        if (text) text->SetActive(false);
    }
}

void InfoBag::Preview(const Item& held) {
    // Works on a copy of the equipped list, so the trial additions and removals below never reach
    // the real bag.
    std::vector<Ref<Item>> items =
        ItemManager::ins ? ItemManager::ins->listItemEquip : std::vector<Ref<Item>>{};
    // A piece dragged from within the bag may still be listed as equipped; the search keeps it
    // from being counted twice.
    if (std::ranges::find(items, Ref<Item>(const_cast<Item*>(&held))) == items.end())
        items.push_back(const_cast<Item*>(&held));
    // Only a piece that fits wholly pushes others out. Elsewhere the preview simply adds the held
    // piece to what is equipped.
    if (held.FitsWholly()) {
        for (const Ref<Item>& pushed : held.ItemsUnder()) std::erase(items, pushed);
    }
    const Totals after = Sum(items);
    damage = after.damage;
    ammor = after.ammor;
    hpbuff = after.hp;
    // The change is measured against the stored stats. With a stored damage of 10, a held piece of
    // 4 that pushes out one of 6 gives 8, shown as a fall of 2.
    ShowChange(txtUpdateDamage, after.damage - StatPlayer::DamageStat);
    ShowChange(txtUpdateAmmor, after.ammor - StatPlayer::AmmorStat);
    ShowChange(txtUpdateHp, after.hp - StatPlayer::HpBuffStat);
}

void InfoBag::ShowChange(const Ref<Text>& text, float change) {
    if (!text) return;
    text->SetActive(change != 0);
    if (change == 0) return;
    const bool rise = change > 0;
    // The sign is written by hand and the number made absolute, so a fall does not get two minus
    // signs.
    text->SetText((rise ? "+" : "-") + NumberText(std::abs(change)));
    text->color = rise ? greenColor : redColor;
    const Ref<Node> holder = text->node().Child(0);
    const Ref<Node> arrow = holder ? holder->Child(0) : nullptr;
    const Ref<Image> image = arrow ? arrow->GetComponent<Image>() : nullptr;
    // The first sprite of the list is the arrow for a rise, the second for a fall. The arrow image
    // sits two levels below the label, and a missing node, image or sprite leaves the arrow as it
    // was.
    if (const Sprite* sprite = At(listSprArrow, rise ? 0 : 1); image && sprite) image->sprite = *sprite;
}

namespace {

// Shared entry step of the idle and selected states, which differ only in whether the collider is
// on. It does nothing until OnInit has supplied the machine and the machine has an item.
void EnterItemState(const Ref<StateItem>& machine, bool collider) {
    if (!machine || !machine->item) return;
    machine->item->SetCollider(collider);
    machine->item->ResetAfterKick();
    machine->item->ClearShapeCells();
}

}  // namespace

void StateIdleItem::OnEnter() { EnterItemState(sm, true); }

void StateSelectItem::OnEnter() { EnterItemState(sm, false); }

// Turns the collider on but, unlike the other two states, does not clear the shape cells or reset
// after a kick.
void StateOccupiedItem::OnEnter() {
    if (sm && sm->item) sm->item->SetCollider(true);
}

void StateItem::Describe(Fields& fields) { fields("item", item)("listState", listState); }

void StateItem::OnCreate() {
    for (const StateConfig& config : listState) {
        if (config.state) config.state->OnInit(this);
    }
}

void StateItem::Update() {
    if (currentState) currentState->OnUpdate();
}

// Leaves the old state before entering the new one, and asking for the current name again runs
// both steps once more. The search does not stop at the first match, so `listState` should hold
// one entry per name: with two, both are entered and the last stays current.
void StateItem::ChangeState(NameStateItem name) {
    if (currentState) currentState->OnExit();
    currentNameState = name;
    for (const StateConfig& config : listState) {
        if (config.typeState != name || !config.state) continue;
        currentState = config.state;
        currentState->OnEnter();
    }
}

}  // namespace cog
