/// The rating prompt: five stars, and four or five of them ask the store for a review, with the store's
/// page as the fallback.
#pragma once

#include <vector>

#include "core/manager_timer.h"
#include "engine/render/sprite.h"
#include "utilities/ui/panel_controller.h"

namespace cog {

class JustButton;

class PopUpRateUs final : public PanelController {
public:
    static constexpr int kStars = 5;
    /// From this many stars the store is asked.
    static constexpr int kStoreFrom = 4;
    static constexpr float kThanksSeconds = 1;

    void Describe(Fields& fields) override;

    void StarOnClick(int index);
    void Rate();
    void NormalRate();
    void ShowRateGoogle();
    /// Opens the game's page in the store.
    static void StoreRate();
    /// The store's page of the game.
    static std::string StorePage();

    std::vector<Ref<JustButton>> starButton;
    Sprite starDone;
    Sprite starBase;
    bool isShowRate = false;
    ManagerTimer managerTimer;
    Ref<JustButton> btnLater;
    Ref<JustButton> btnRate;
    int indexStat = kStars - 1;
    Ref<Node> objThankYou;

private:
    void OnCreate() override;
    /// Runs on a host that outlives the popup, which closes at once, and the scene.
    static Routine RequestReview(Ref<PopUpRateUs> popup);
};

}  // namespace cog
