/// The bag mode's loop: the hero walks from fence to fence and fills a bag with items between walks. The
/// gear battle never starts it, but the battle screen's bag buttons, the bag's chest, the decorations and
/// the bosses reach into it.
#pragma once

#include "core/manager_timer.h"
#include "engine/scene/component.h"

namespace cog {

class Bag;
class Camera;

enum class StateGameplay { fight = 0, endwave = 1, selectItem = 2, Shop = 3, favor = 4 };
constexpr auto EnumNames(StateGameplay) {
    return std::array{"fight", "endwave", "selectItem", "Shop", "favor"};
}

class GameController final : public Component {
public:
    static constexpr int kRefundCoinIcons = 7;
    static constexpr float kRerollPriceStep = 5;
    static constexpr int kDefaultWaves = 15;

    static inline Ref<GameController> ins;
    /// The bag-mode battle is won.
    static inline bool isWin = false;

    void Describe(Fields& fields) override;

    /// World x of the main camera's viewport at mid height: a tenth of the way in, the middle, the right
    /// edge.
    static float leftScreenPoint();
    static float middleScrrenPoint();
    static float rightScreenPoint();

    void Init();
    void StartGame();
    void ShowSelectItem();
    void Fight();
    void Reroll();
    void RerollAds();
    void RerollInit();
    void UpdatePriceRerollItem();
    void UpdatePriceRerollShop();
    void ShowBag(bool show);
    void EndWave();
    void EndGame(bool isWinGame);
    /// Coins fly from a world point to the counter; `numberCoinAdd` is credited when coin 0 lands.
    void SpawnCoin(Vec3 position, float numberCoinAdd, float numberCoin);

    Ref<Camera> mainCamera;
    ManagerTimer managerTimer;
    int waveCurrent = 1;
    int RollTimeCurrent = 1;
    int TotalWave = kDefaultWaves;
    StateGameplay stateGameplay = StateGameplay::selectItem;
    Ref<Bag> bag;
    std::vector<Ref<Node>> listBg;
    Ref<Node> uiHardWave;
    /// Where a dead boss is carried off the lane.
    float PosXBossDie = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void RollItems();
};

}  // namespace cog
