/*
 * Hides things at the right moment: timed effects when their time is up, drawables while they lie
 * outside the camera's view. An effect's Play resets a clock that Update advances; on expiry the
 * effect is cleared and stopped, listeners are told and the node goes inactive. Culled renderers
 * register with one shared culler while enabled. Once a camera is found, the culler compares it in
 * each late update with the state saved at its last pass, and judges the renderers again only if
 * the camera changed or one has registered.
 */
#include "utilities/ui/effects.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/world/particle_emitter.h"
#include "engine/render/world/sprite_renderer.h"
#include "engine/render/world/world_text.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"

namespace cog {

// CFX_Component has pure virtual methods and cannot be instantiated, so only its concrete
// subclasses are listed.
COG_COMPONENT(DontDestroyObject);
COG_COMPONENT(ParticleEffect);
COG_COMPONENT(AnimationEffect);
COG_COMPONENT(SimpleLeanFX);
COG_COMPONENT(OcclusionCulledRenderer);
COG_COMPONENT(OcclusionCuller);
COG_COMPONENT(IndicatorTarget);
COG_COMPONENT(IndicatorTargetCamera);

namespace {

// Squared, so no root is needed: a move of less than 0.00001 units counts as standing still.
constexpr float kStillDistanceSquared = 1e-10f;
// The cosine between the old and new directions; a turn below about 0.08 degrees counts as none.
constexpr float kStillTurn = 0.999999f;

/// What a drawable covers in the world; a node without a rectangle counts as its point.
Rect BoundsOf(Drawable& drawable) {
    if (const auto sprite = dynamic_cast<SpriteRenderer*>(&drawable)) return sprite->Bounds();
    if (const auto text = dynamic_cast<WorldText*>(&drawable)) return text->Bounds();
    const Rect rect = drawable.node().WorldRect();
    if (!rect.IsEmpty()) return rect;
    const Vec2 at(drawable.node().Position());
    return {at, at};
}

/// Touching a side counts as inside.
bool Inside(const Rect& box, const FrustumPlanes& planes) {
    return std::ranges::all_of(planes, [&box](const FrustumPlane& plane) {
        // The corner farthest along the normal decides: if even that one is behind the plane, the
        // whole box is outside. With normal (1, 0) and distance 10, a box whose max.x is -10 gives
        // 0 and is still inside.
        const Vec2 farthest{plane.normal.x >= 0 ? box.max.x : box.min.x,
                            plane.normal.y >= 0 ? box.max.y : box.min.y};
        return Dot(plane.normal, farthest) + plane.distance >= 0;
    });
}

}  // namespace

Routine DontDestroyObject::KeepOrDrop() {
    // Children are counted a frame after the start, so those attached in the meantime save the
    // node.
    co_await NextFrame{};
    if (node().ChildCount() == 0) {
        node().Destroy();
    } else {
        node().KeepAcrossScenes();
    }
}

void CFX_Component::Describe(Fields& fields) {
    fields("renderers", renderers)("lifeTime", lifeTime);
    fields.State("initialized", initialized).State("mAutoDeactive", mAutoDeactive);
    fields.State("mElapsedTime", mElapsedTime).State("mCustomLifeTime", mCustomLifeTime);
}

void CFX_Component::Initialize() {
    if (initialized) return;
    // Set before Validate, so a call back into Initialize from there returns at once.
    initialized = true;
    Validate();
}

float CFX_Component::GetLifeTime() {
    // Validate may be what fills in the lifetime, as AnimationEffect does from its clip, so it
    // must have run before the value is read.
    Initialize();
    return lifeTime;
}

void CFX_Component::Play(bool pAutoDeactive, float pCustomLifeTime) {
    mElapsedTime = 0;
    mCustomLifeTime = pCustomLifeTime > 0 ? pCustomLifeTime : GetLifeTime();
    mAutoDeactive = pAutoDeactive;
    // Update is needed only for the countdown; without it the effect runs until someone stops it.
    SetEnabled(pAutoDeactive);
}

void CFX_Component::SetSortingOrder(int pValue) {
    // The list may be empty until Validate fills it, and the order would then reach nothing.
    Initialize();
    for (const Ref<Drawable>& renderer : renderers) {
        if (renderer) renderer->order = pValue;
    }
}

void CFX_Component::Update() {
    // With no lifetime from either source the effect never ends by itself, even with mAutoDeactive
    // set.
    if (!mAutoDeactive || mCustomLifeTime <= 0) return SetEnabled(false);
    // Unscaled time keeps the countdown running while the game is paused or slowed.
    mElapsedTime += Time::UnscaledDelta();
    if (mCustomLifeTime > mElapsedTime) return;
    Clear();
    Stop();
    // Listeners run while the node is still active; it is hidden after them, whatever they do.
    onHidden();
    node().SetActive(false);
}

void ParticleEffect::Play(bool pAutoDeactive, float pCustomLifeTime) {
    CFX_Component::Play(pAutoDeactive, pCustomLifeTime);
    for (const Ref<ParticleEmitter>& emitter : emitters_) emitter->Play();
}

void ParticleEffect::Stop() {
    for (const Ref<ParticleEmitter>& emitter : emitters_) emitter->Stop();
}

void ParticleEffect::Clear() {
    for (const Ref<ParticleEmitter>& emitter : emitters_) emitter->Clear();
}

void ParticleEffect::Validate() {
    emitters_ = node().GetComponentsInChildren<ParticleEmitter>();
    // A list filled in beforehand wins; the emitters still play, but SetSortingOrder then reaches
    // only the listed drawables.
    if (renderers.empty()) renderers.assign(emitters_.begin(), emitters_.end());
}

void AnimationEffect::Describe(Fields& fields) {
    CFX_Component::Describe(fields);
    fields("state", state);
}

void AnimationEffect::Validate() {
    animator_ = GetComponent<Animator>();
    if (!animator_) return;
    const AnimationSet& set = animator_->Animations();
    // A named state is kept, and only an empty one falls back to the set's default. The lifetime
    // below comes from the clip of the state chosen here, so this has to come first.
    if (state.empty() && set) state = set->defaultState;
    const Clip* clip = set ? set.Find(state) : nullptr;
    if (lifeTime <= 0 && clip) lifeTime = clip->length;
}

void AnimationEffect::Play(bool pAutoDeactive, float pCustomLifeTime) {
    CFX_Component::Play(pAutoDeactive, pCustomLifeTime);
    if (!animator_) return;
    // Stop switches the animator off, so a replay has to switch it on again.
    animator_->SetEnabled(true);
    animator_->Play(state);
}

void AnimationEffect::Stop() {
    if (animator_) animator_->SetEnabled(false);
}

void SimpleLeanFX::Describe(Fields& fields) {
    fields("mBubbleAnim", mBubbleAnim)("mFadeInAndOutAnim", mFadeInAndOutAnim)("mShakeAnim", mShakeAnim);
    fields("imgTest", imgTest)("transformTest", transformTest);
}

void SimpleLeanFX::OnStart() {
    // The first to start becomes the instance; a later one takes its whole node with it.
    if (!mInstance) return void(mInstance = this);
    node().Destroy();
}

void SimpleLeanFX::CreateAnimationCurves() {
    // A swing around 1: up to 1.1 at a quarter of the time, down to 0.9 at three quarters, and
    // back.
    mBubbleAnim = {{0, 1}, {0.25f, 1.1f}, {0.5f, 1}, {0.75f, 0.9f}, {1, 1}};
    mFadeInAndOutAnim = {{0, 0}, {0.5f, 1}, {1, 0}};
    mShakeAnim = mBubbleAnim;
}

void OcclusionCulledRenderer::Describe(Fields& fields) {
    fields("isStatic", isStatic)("renderers", renderers)("scheme", scheme);
}

void OcclusionCulledRenderer::OnEnable() {
    // Self and Children collect afresh at each enable, so drawables added since the last one are
    // included; Manual leaves the list untouched.
    if (scheme == RendererCachingScheme::Self) {
        renderers.clear();
        for (const auto& component : node().Components()) {
            if (const auto drawable = dynamic_cast<Drawable*>(component.get()))
                renderers.emplace_back(drawable);
        }
    } else if (scheme == RendererCachingScheme::Children) {
        renderers = node().GetComponentsInChildren<Drawable>();
    }
    if (const Ref<OcclusionCuller> culler = OcclusionCuller::Instance()) culler->Register(this);
}

void OcclusionCulledRenderer::OnDisable() {
    if (const Ref<OcclusionCuller> culler = OcclusionCuller::Instance()) culler->UnRegister(this);
    // Whoever shows the node again finds it drawn until the culler judges it anew.
    MakeVisible();
}

void OcclusionCulledRenderer::MakeVisible() {
    for (const Ref<Drawable>& renderer : renderers) {
        if (renderer) renderer->SetEnabled(true);
    }
}

void OcclusionCulledRenderer::MakeInvisible() {
    for (const Ref<Drawable>& renderer : renderers) {
        if (renderer) renderer->SetEnabled(false);
    }
}

bool OcclusionCulledRenderer::InSidePlanes(const FrustumPlanes& planes) const {
    // An empty list, or one with only dead references, counts as outside.
    return std::ranges::any_of(renderers, [&planes](const Ref<Drawable>& renderer) {
        return renderer && Inside(BoundsOf(*renderer), planes);
    });
}

void OcclusionCuller::Describe(Fields& fields) {
    fields("mainCamera", mainCamera)("culledRenderers", culledRenderers);
    fields.State("visibleCount", visibleCount).State("initialized", initialized);
}

Ref<OcclusionCuller> OcclusionCuller::Instance() {
    // Covers callers that come before the culler's OnCreate; the result is still empty if the
    // scene has none.
    if (!mInstance) mInstance = Scenes::FindFirst<OcclusionCuller>();
    return mInstance;
}

void OcclusionCuller::OnCreate() {
    if (!mInstance) mInstance = this;
}

void OcclusionCuller::Register(const Ref<OcclusionCulledRenderer>& renderer) {
    if (std::ranges::find(culledRenderers, renderer) != culledRenderers.end()) return;
    culledRenderers.push_back(renderer);
    // Without this a renderer that registers under a still camera would not be judged until the
    // camera moves.
    changed_ = true;
}

void OcclusionCuller::UnRegister(const Ref<OcclusionCulledRenderer>& renderer) {
    // No new pass is asked for, since the visibility of the others does not depend on this one.
    std::erase(culledRenderers, renderer);
}

Routine OcclusionCuller::WaitForCamera() {
    // A camera assigned beforehand ends the wait at once; otherwise the main camera is looked for
    // once a frame, and no check runs until it is found.
    while (!mainCamera) {
        mainCamera = Camera::Main();
        if (!mainCamera) co_await NextFrame{};
    }
    initialized = true;
}

FrustumPlanes OcclusionCuller::PlanesOf(const Camera& camera) {
    const Vec2 centre(camera.node().Position());
    // The camera's size is half the height of its view. On a 200 by 100 screen with size 5, half
    // is (10, 5); centred on x = 3, the first two distances are 7 and 13, which admit x from -7 to
    // 13.
    const Vec2 half = Vec2{Screen::Size().x / Screen::Size().y, 1} * camera.size;
    return {FrustumPlane{{1, 0}, half.x - centre.x}, FrustumPlane{{-1, 0}, half.x + centre.x},
            FrustumPlane{{0, 1}, half.y - centre.y}, FrustumPlane{{0, -1}, half.y + centre.y}};
}

void OcclusionCuller::Check() {
    if (!mainCamera) return;
    const Vec3 position = mainCamera->node().Position();
    const Vec2 turn = DirectionOf(mainCamera->node().Angle());
    const Vec3 moved = position - mLastCamPos;
    // A zoom changes the view as much as a move does.
    if (!changed_ && Dot(moved, moved) < kStillDistanceSquared && Dot(turn, mLastCamRot) > kStillTurn &&
        mainCamera->size == lastSize_) {
        return;
    }
    changed_ = false;
    mLastCamPos = position;
    mLastCamRot = turn;
    lastSize_ = mainCamera->size;
    const FrustumPlanes planes = PlanesOf(*mainCamera);
    visibleCount = 0;
    // Walks a copy, so a renderer that registers or unregisters during the pass cannot invalidate
    // the loop.
    for (const Ref<OcclusionCulledRenderer>& renderer : std::vector(culledRenderers)) {
        if (!renderer) continue;
        if (renderer->InSidePlanes(planes)) {
            renderer->MakeVisible();
            ++visibleCount;
        } else {
            renderer->MakeInvisible();
        }
    }
}

void OcclusionCuller::OnDisable() {
    // With the checks stopped, nothing else would switch the hidden renderers back on.
    for (const Ref<OcclusionCulledRenderer>& renderer : culledRenderers) {
        if (renderer) renderer->MakeVisible();
    }
}

void IndicatorTarget::Describe(Fields& fields) {
    fields("customIndicatorPanel", customIndicatorPanel)("onScreenOffset", onScreenOffset);
    fields("forceOnScreen", forceOnScreen)("forceOffScreen", forceOffScreen);
    fields.State("mIsVisable", mIsVisable).State("mDistanceFromViewer", mDistanceFromViewer);
}

void IndicatorTargetCamera::Describe(Fields& fields) {
    fields("cameraPositionOffset", cameraPositionOffset)("cameraRotationOffset", cameraRotationOffset);
    fields("cameraFarclipDistance", cameraFarclipDistance)("cameraViewSize", cameraViewSize);
    fields("targetResolution", targetResolution)("targetLayer", targetLayer);
}

Routine IndicatorTargetCamera::CreateTargetCamera() {
    // TargetCameraObject is empty until this frame has passed.
    co_await NextFrame{};
    mTargetCamGO = Node::Create("TargetCamera", &node());
    // Both offsets are local to the target, so the view point moves and turns with it.
    mTargetCamGO->SetLocalPosition(cameraPositionOffset);
    mTargetCamGO->SetLocalEuler(cameraRotationOffset);
}

}  // namespace cog
