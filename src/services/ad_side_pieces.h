/// Small components around the ad side: the revenue-threshold reporter and its impression record, the layout
/// holder of a native ad, a connectivity probe, and a debug hook that opens the second network's inspector.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace cog {

class Canvas;
class Image;
class Text;

struct ImpressionData {
    std::string CountryCode;
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string Placement;
    double Revenue = 0;
    std::string AdFormat;
};

/// Counts impressions and their revenue towards thresholds in the preference store, and sends one event when
/// a threshold is reached.
class AnalyticsRevenueAds {
public:
    AnalyticsRevenueAds() = delete;

    /// Thresholds 5 and 10.
    static void SendEventAdsThreshold(const ImpressionData& data);
    static void SendEventThreshold(const ImpressionData& data, int threshold);
    static void SetNumberShowAds(int threshold, int numberAds);
    static int GetNumberShowAds(int threshold);
    static double GetRevenueCache(int threshold);
    static void SetRevenueCache(int threshold, double revenue);
};

enum class Dimension { Width, Height, Both };
constexpr auto EnumNames(Dimension) { return std::array{"Width", "Height", "Both"}; }

/// Where a native ad's parts go. It loads and fills nothing.
class ItemAdNative final : public Component {
public:
    void Describe(Fields& fields) override;
    /// When its fields are edited: with `autoUseBgSize`, takes the background's size as the fitting limit
    /// once.
    void Validate();

    Dimension fitBg = Dimension::Width;
    Vec2 limitFitSize{0, 0};
    bool keepBgSize = false;
    Ref<Image> bg;
    Ref<Image> adIconGame;
    Ref<Image> adChoices;
    Ref<Image> adImage;
    Ref<Text> txtAdHeadline;
    Ref<Text> txtAdBody;
    Ref<Text> txtAdAdvertiser;
    Ref<Text> txtAdCallToAction;
    Ref<Node> btnCallAction;
    Ref<Node> noAdCover;
    Ref<Canvas> canvas;
    bool autoUseBgSize = false;
    Ref<Node> itemRect;
    float originalHeight = 0;
    bool isFirstSetupCallback = false;

protected:
    void OnStart() override;
};

/// Asks the probe page whether the network answers. Nothing starts it but a scene.
class NetworkController final : public Component {
public:
    static inline Ref<NetworkController> instance;

    Routine Check();
    void CheckNetwork() {}

protected:
    void OnCreate() override;
};

/// A control in a scene may open the second network's ad inspector through it.
class TestAdmob final : public Component {
public:
    void ActiveDebugAdmob();
};

}  // namespace cog
