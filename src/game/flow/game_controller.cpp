#include "game/flow/game_controller.h"

#include "engine/render/camera.h"

namespace cog {
namespace {

constexpr float kMidHeight = 0.5f;
constexpr float kLeftPoint = 0.1f;
constexpr float kMiddlePoint = 0.5f;
constexpr float kRightPoint = 1;

}  // namespace

COG_COMPONENT(GameController);

void GameController::Describe(Fields& fields) {
    fields("mainCamera", mainCamera)("listBg", listBg)("uiHardWave", uiHardWave)("PosXBossDie", PosXBossDie);
    fields.State("waveCurrent", waveCurrent).State("RollTimeCurrent", RollTimeCurrent);
    fields.State("stateGameplay", stateGameplay);
}

void GameController::OnCreate() { ins = this; }
void GameController::OnDestroy() {}

float GameController::leftScreenPoint() const { return Camera::ViewportToWorld({kLeftPoint, kMidHeight}).x; }
float GameController::middleScrrenPoint() const {
    return Camera::ViewportToWorld({kMiddlePoint, kMidHeight}).x;
}
float GameController::rightScreenPoint() const {
    return Camera::ViewportToWorld({kRightPoint, kMidHeight}).x;
}

void GameController::Init() {}
void GameController::StartGame() {}
void GameController::ShowSelectItem() {}
void GameController::Fight() {}
void GameController::Reroll() {}
void GameController::RerollAds() {}
void GameController::RerollInit() {}
void GameController::UpdatePriceRerollItem() {}
void GameController::UpdatePriceRerollShop() {}
void GameController::ShowBag(bool) {}
void GameController::EndWave() {}
void GameController::EndGame(bool) {}
void GameController::SpawnCoin(Vec3, float, float) {}
void GameController::RollItems() {}

}  // namespace cog
