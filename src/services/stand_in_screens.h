/// Draws the stand-ins' full-screen views (rewarded and interstitial ads, the app-open ad, the second
/// network's consent form, the store sheet) and their banners, and stops touches from reaching the game, and
/// play from going on, while one is up, as a phone does while an outside view covers the app.
#pragma once

#include "engine/scene/component.h"

namespace cog {

class Button;
class Image;
class Text;

class StandInScreens final : public Component {
public:
    static inline Ref<StandInScreens> instance;

    void Describe(Fields& fields) override;
    /// Asks for the interstitial's pictures ahead: its backdrop and poster fill the screen, and would stall
    /// the frame that opens it.
    void WarmInterstitial() const;

    Ref<Node> cover;
    Ref<Node> rewarded;
    Ref<Node> interstitial;
    Ref<Node> appOpen;
    Ref<Node> consent;
    Ref<Node> store;
    Ref<Node> banner;
    Ref<Node> collapsible;
    Ref<Node> mediumRectangle;

    Ref<Text> rewardedPlacement;
    Ref<Text> rewardedCountdown;
    Ref<Button> rewardedClose;
    Ref<Button> rewardedContinue;
    Ref<Text> interstitialCountdown;
    Ref<Button> interstitialClose;
    Ref<Button> appOpenClose;
    Ref<Button> consentAgree;
    Ref<Button> consentDecline;
    Ref<Image> storeIcon;
    Ref<Text> storeProduct;
    Ref<Text> storePrice;
    Ref<Button> storeBuy;
    Ref<Button> storeCancel;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void LateUpdate() override;
    void Show(const struct StandInScreen* screen);
    void Suspend(bool covered);

    bool suspended_ = false;
    float heldSpeedBonus_ = 1;
};

}  // namespace cog
