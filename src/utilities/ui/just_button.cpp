/*
 * Pressing shrinks the button and its related nodes to 0.95 of `mInitialScale`, plays the click
 * sound and, while the button is active, starts the hold timer that `Update` counts down. Release
 * or disabling brings the scale back. `SetEnable` switches between the active and inactive looks,
 * and `mActive` then decides which pointer events reach the base `Button`. The two label variants
 * add a text that is looked up on first use, and one of them recolours it with the state.
 */
#include "utilities/ui/just_button.h"

#include "core/manager_audio.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace cog {

COG_COMPONENT(JustButton);
COG_COMPONENT(SimpleButton);
COG_COMPONENT(SimpleTMPButton);

namespace {

constexpr float kPressedScale = 0.95f;
// Indexed by `PivotForScale`, so the order must match the enum: `TopLeft` is 2 and gives (0, 1).
const Vec2 kPivots[] = {{0.5f, 0}, {0.5f, 1}, {0, 1}, {0, 0}, {1, 1}, {1, 0}, {0.5f, 0.5f}};

}  // namespace

void JustButton::Describe(Fields& fields) {
    Button::Describe(fields);
    fields("mPivotForFX", mPivotForFX)("mEnabledFX", mEnabledFX)("mImg", mImg)("mRelatedObjects",
                                                                               mRelatedObjects);
    fields("mInitialScale", mInitialScale)("mGreyMatEnabled", mGreyMatEnabled)("mImgSwapEnabled",
                                                                               mImgSwapEnabled);
    fields("mImgActive", mImgActive)("mImgInactive", mImgInactive)("timeHold", timeHold)
        .State("mActive", mActive);
}

const Material* JustButton::GetGreyMat() {
    static constexpr Material kGreyscale{"Greyscale", true};
    if (!mGreyMat) mGreyMat = &kGreyscale;
    return mGreyMat;
}

const Material* JustButton::imgMaterial() const {
    const Ref<Image> image = img();
    return image && image->grey ? GetGreyMat() : nullptr;
}

void JustButton::SetImgMaterial(const Material* material) {
    // Only the grey flag is kept on the image, so a material that is not grey has the same effect
    // as null.
    if (const Ref<Image> image = img()) image->grey = material && material->grey;
}

Ref<Image> JustButton::img() const { return mImg ? mImg : TargetGraphic().As<Image>(); }
Node& JustButton::rectTransform() const { return TargetGraphic() ? TargetGraphic()->node() : node(); }

void JustButton::OnEnable() {
    if (mEnabledFX) SetScale(1);
}

void JustButton::OnStart() {
    mPrePivot = mPivotForFX;
    if (mEnabledFX) RefreshPivot();
}

void JustButton::OnDisable() {
    Button::OnDisable();
    // A button disabled in mid-press would otherwise stay shrunk.
    if (mEnabledFX) SetScale(1);
}

void JustButton::SetEnable(bool pValue) {
    mActive = pValue;
    // With an inactive-state action the component stays enabled even when inactive, so that a
    // press can still reach `OnPointerDown`.
    SetEnabled(mActive || mInactionStateAction);
    if (!pValue && !mImgSwapEnabled) SetScale(1);
    if (mImgSwapEnabled) {
        if (const Ref<Image> image = img()) image->sprite = pValue ? mImgActive : mImgInactive;
    } else if (pValue || mGreyMatEnabled) {
        SetImgMaterial(pValue ? nullptr : GetGreyMat());
    }
}

void JustButton::SetInactiveStateAction(Callback<> pAction) {
    mInactionStateAction = std::move(pAction);
    SetEnabled(mActive || mInactionStateAction);
}

void JustButton::RefreshPivot() {
    RefreshPivot(&rectTransform());
    for (Node* related : mRelatedObjects) RefreshPivot(related);
}

void JustButton::RefreshPivot(Node* rect) const {
    const auto index = static_cast<std::size_t>(mPivotForFX);
    if (index < std::size(kPivots)) SetPivot(rect, kPivots[index]);
}

void JustButton::SetPivot(Node* rect, Vec2 pivot) {
    if (!rect || rect->Pivot() == pivot) return;
    // Moves the position by the pivot change times the size. For a 100 by 40 node going from pivot
    // (0.5, 0.5) to (0.5, 0), y drops by 20, which is where the new pivot point already lay.
    const Vec2 position = Vec2(rect->LocalPosition()) - (rect->Pivot() - pivot) * rect->Size();
    rect->SetPivot(pivot);
    rect->SetLocalPosition(position);
}

void JustButton::OnPointerDown(const PointerEvent& event) {
    if (!mActive) mInactionStateAction();
    // Tested afresh, because the action above may have activated the button; the same press then
    // counts as a normal one.
    if (mActive) {
        Button::OnPointerDown(event);
        countTimeHold = timeHold;
    }
    if (mEnabledFX) {
        // `mPivotForFX` is public and may change between presses. The pivot is refreshed before
        // shrinking, since `SetPivot` leaves scale out of its sum.
        if (std::exchange(mPrePivot, mPivotForFX) != mPivotForFX) RefreshPivot();
        SetScale(kPressedScale);
    }
    ManagerAudio::PlaySound(ManagerAudio::Data().SoundClick);
}

void JustButton::OnPointerUp(const PointerEvent& event) {
    if (mActive) Button::OnPointerUp(event);
    if (mEnabledFX) SetScale(1);
}

void JustButton::OnPointerClick(const PointerEvent& event) {
    if (mActive) Button::OnPointerClick(event);
}

void JustButton::Update() {
    if (!IsPressed() || !holdButton) return;
    countTimeHold -= Time::UnscaledDelta();
    // The count is not reset here, so the callback repeats until release. With `timeHold` 0.5 and
    // frames of 0.2 it first runs on the third frame, at -0.1.
    if (countTimeHold <= 0) holdButton();
}

void JustButton::SetScale(float factor) {
    node().SetLocalScale(mInitialScale * factor);
    for (const Ref<Node>& related : mRelatedObjects) related->SetLocalScale(mInitialScale * factor);
}

void SimpleButton::Describe(Fields& fields) {
    JustButton::Describe(fields);
    fields("mLabel", mLabel);
}

Ref<Text> SimpleButton::label() {
    // The flag limits the search to one try, even when it finds nothing.
    if (!mLabel && !std::exchange(mFindLabel, true)) mLabel = node().GetComponentInChildren<Text>();
    return mLabel;
}

void SimpleTMPButton::Describe(Fields& fields) {
    JustButton::Describe(fields);
    fields("mLabelTMP", mLabelTMP);
    fields("mFontColorSwap", mFontColorSwap)("mFontColorActive", mFontColorActive)("mFontColorInactive",
                                                                                   mFontColorInactive);
}

Ref<Text> SimpleTMPButton::labelTMP() {
    if (!mLabelTMP && !std::exchange(mFindLabel, true)) mLabelTMP = node().GetComponentInChildren<Text>();
    return mLabelTMP;
}

void SimpleTMPButton::SetEnable(bool pValue) {
    JustButton::SetEnable(pValue);
    if (mFontColorSwap && labelTMP()) labelTMP()->color = pValue ? mFontColorActive : mFontColorInactive;
}

}  // namespace cog
