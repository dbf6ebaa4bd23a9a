/// The game's button: it shrinks and clicks when pressed, and can be inactive without being gone.
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/button.h"

namespace cog {

class Image;
class Text;

enum class PivotForScale { Bot, Top, TopLeft, BotLeft, TopRight, BotRight, Center };
constexpr auto EnumNames(PivotForScale) {
    return std::array{"Bot", "Top", "TopLeft", "BotLeft", "TopRight", "BotRight", "Center"};
}

/// How an image is drawn. Null means in its own colours; the engine's other way is its grey mode.
struct Material {
    std::string_view name;
    bool grey = false;
};

class JustButton : public Button {
public:
    void Describe(Fields& fields) override;

    /// "Greyscale", which every inactive button shares.
    static const Material* GetGreyMat();

    /// None when the target graphic is no image.
    Ref<Image> img() const;
    Node& rectTransform() const;
    /// Null without an image, or when it is drawn in its own colours.
    const Material* imgMaterial() const;
    void SetImgMaterial(const Material* material);
    const std::vector<Ref<Node>>& relatedObjects() const { return mRelatedObjects; }

    /// An inactive button is grey, or shows its other picture, and raises no click.
    virtual void SetEnable(bool pValue);
    /// What a press on the inactive button does. Without it such a press does nothing at all.
    virtual void SetInactiveStateAction(Callback<> pAction);
    bool Enabled() const { return IsEnabled() && mActive; }
    void EnableGrey(bool pValue) { mGreyMatEnabled = pValue; }

    void RefreshPivot();
    void RefreshPivot(Node* rect) const;
    /// Changes the pivot without moving the rectangle.
    static void SetPivot(Node* rect, Vec2 pivot);
    void WhilePressed() { holdButton(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    PivotForScale mPivotForFX = PivotForScale::Center;
    /// Runs every frame once the button has been held for `timeHold`.
    Callback<> holdButton;
    float timeHold = 0.5f;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void Update() override;
    void SetScale(float factor);

    static inline const Material* mGreyMat = nullptr;
    bool mEnabledFX = true;
    Ref<Image> mImg;
    std::vector<Ref<Node>> mRelatedObjects;
    Vec3 mInitialScale{1};
    bool mGreyMatEnabled = true;
    bool mImgSwapEnabled = false;
    Sprite mImgActive;
    Sprite mImgInactive;
    PivotForScale mPrePivot = PivotForScale::Center;
    Callback<> mInactionStateAction;
    bool mActive = true;
    float countTimeHold = 0.5f;
};

class SimpleButton : public JustButton {
public:
    void Describe(Fields& fields) override;
    /// The one named in the data, or else the first below the button; may be none.
    Ref<Text> label();

private:
    Ref<Text> mLabel;
    bool mFindLabel = false;
};

/// Can also colour its label by its state.
class SimpleTMPButton final : public JustButton {
public:
    void Describe(Fields& fields) override;
    /// The one named in the data, or else the first below the button; may be none.
    Ref<Text> labelTMP();
    void SetEnable(bool pValue) override;

private:
    Ref<Text> mLabelTMP;
    bool mFindLabel = false;
    bool mFontColorSwap = false;
    Color mFontColorActive;
    Color mFontColorInactive;
};

}  // namespace cog
