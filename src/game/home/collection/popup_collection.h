/// The collection popup: the item gears placed and the enemies met, each claimable once for gems, and the
/// challenges, long counters of three stages with a gem reward each.
#pragma once

#include <vector>

#include "game/data/tables/home_rows.h"
#include "utilities/ui/panel_controller.h"

namespace cog {

class Image;
class JustButton;
class Text;

class UICollectionPiece final : public Component {
public:
    static constexpr int kWeapon = 1;
    static constexpr int kEnemy = 2;
    static constexpr float kGems = 5;

    void Describe(Fields& fields) override;
    void Init(int type, int id, int state, int idShape);
    void Click();
    /// The drawn size of a weapon's icon by its shape.
    static float ScaleOfShape(int shape);

    Ref<Image> imgIcon;
    Ref<JustButton> btn;
    Ref<Node> bgLock;
    Ref<Node> bgQuestion;
    int id = 0;
    int state = 0;
    int type = kWeapon;

private:
    void OnCreate() override;
};

class UIChallangePiece final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(int id, float valCurrent, int level, const StatChallenge& stat);
    bool CanComplete() const;
    void Click();

    Ref<Text> txtName;
    Ref<Text> txtReward;
    std::vector<Ref<Node>> listStar;
    Ref<JustButton> btn;
    Ref<Node> bgClaim;
    Ref<Image> slider;
    Ref<Text> txtValSlider;
    int id = 0;
    int levelCurrent = 0;
    float valCurrent = 0;
    StatChallenge stat;

private:
    void OnCreate() override;
    void ShowStage();
};

class PopUpCollection final : public PanelController {
public:
    static constexpr int kTabWeapons = 0;
    static constexpr int kTabEnemies = 1;
    static constexpr int kTabChallenges = 2;
    /// Child of a tab button.
    static constexpr int kHighlight = 1;

    void Describe(Fields& fields) override;

    void ShowInit();
    void Click(int tab);
    void ShowWeapon();
    void ShowEnemy();
    void ShowChallange();
    void CheckWarningTabWeapon();
    void CheckWarningTabEnemy();
    void CheckWarningTabChallange();

    std::vector<Ref<UICollectionPiece>> listUICollectionWeapon;
    std::vector<Ref<UICollectionPiece>> listUICollectionEnemy;
    std::vector<Ref<UIChallangePiece>> listUIChallenge;
    Ref<Node> weaponMain;
    Ref<Node> enemyMain;
    Ref<Node> challangeMain;
    std::vector<Ref<JustButton>> listBtn;
    Ref<Node> warningTabWeapon;
    Ref<Node> warningTabEnemy;
    Ref<Node> warningTabChallenge;

private:
    void OnCreate() override;
    void ShowOnly(const Ref<Node>& content);
};

}  // namespace cog
