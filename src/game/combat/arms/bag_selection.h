/// What the pieces in the bag mean for the hero: a weapon and an icon each, and the bag's stats panel.
#pragma once

#include "core/manager_timer.h"
#include "game/combat/arms/bag.h"
#include "game/combat/pool_manager.h"

namespace cog {

class Image;
class Text;

/// One weapon icon of the strip.
class UIItemSelecting final : public Component {
public:
    /// Rows above this id are main weapons.
    static constexpr int kFirstMainWeaponId = 97;

    void Describe(Fields& fields) override;

    void Init(const StatWeapon& row);
    void StartCoolDown() { isStartCooldown = true; }
    void Shoot() { timeCurrent = 0; }
    const StatWeapon& Row() const { return _statWeapon; }

private:
    void OnCreate() override;
    void Update() override;

    Ref<Image> imgItem;
    Ref<Image> imgBgCoolDown;
    Ref<Image> imgBg;
    StatWeapon _statWeapon;
    bool isStartCooldown = false;
    float timeCurrent = 0;
    Ref<Node> imgPassive;
    Ref<Node> imgMainWeapon;
    Ref<JustButton> btn;
};

/// The strip of weapon icons.
class ItemSelectingManager final : public PoolManager {
public:
    static constexpr int kPrewarmed = 2;

    void Describe(Fields& fields) override;

    void Reset();
    /// None when the pooled object carries no icon.
    Ref<UIItemSelecting> GetUIItemSelecting(const StatWeapon& row);
    void Hide();

private:
    void OnCreate() override;

    Ref<Node> iconTemplate;
    Ref<Node> parent;
    std::vector<Ref<UIItemSelecting>> listItem;
    Ref<Component> contentSizeFitter;
    ManagerTimer managerTimer;
};

/// The bag's damage, shield and health totals, and what the held piece would change.
class InfoBag final : public Component {
public:
    struct Totals {
        float damage = 0;
        float ammor = 0;
        float hp = 0;
    };

    void Describe(Fields& fields) override;

    static Totals Sum(const std::vector<Ref<Item>>& items);
    void Init() { UpdateText(); }
    void UpdateText();
    void CheckItem(const std::vector<Ref<Item>>& items);

    static inline float damage = 0;
    static inline float ammor = 0;
    static inline float hpbuff = 0;

private:
    void Update() override;
    void Preview(const Item& held);
    void ShowChange(const Ref<Text>& text, float change);

    Ref<Text> txtHp;
    Ref<Text> txtDamage;
    Ref<Text> txtAmmor;
    Ref<Text> txtUpdateHp;
    Ref<Text> txtUpdateDamage;
    Ref<Text> txtUpdateAmmor;
    Color greenColor{0.3f, 0.85f, 0.35f, 1};
    Color redColor{0.91f, 0.22f, 0.31f, 1};
    std::vector<Sprite> listSprArrow;
    bool isCheck = true;
};

class InfoBagPiece final : public Component {};

class StateItem;

class State : public Component {
public:
    void OnInit(Ref<StateItem> machine) { sm = machine; }
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}

protected:
    Ref<StateItem> sm;
};

class StateIdleItem final : public State {
public:
    void OnEnter() override;
};

class StateSelectItem final : public State {
public:
    void OnEnter() override;
};

class StateOccupiedItem final : public State {
public:
    void OnEnter() override;
};

struct StateConfig {
    NameStateItem typeState = NameStateItem::Idle;
    Ref<State> state;

    void Describe(Fields& fields) { fields("typeState", typeState)("state", state); }
};

/// A small state machine for a piece, which nothing drives yet.
class StateItem final : public Component {
public:
    void Describe(Fields& fields) override;
    void ChangeState(NameStateItem name);

    Ref<Item> item;

private:
    void OnCreate() override;
    void Update() override;

    NameStateItem currentNameState = NameStateItem::Idle;
    Ref<State> currentState;
    std::vector<StateConfig> listState;
};

}  // namespace cog
