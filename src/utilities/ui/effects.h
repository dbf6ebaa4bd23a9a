/// Components that manage objects rather than show UI: a keep-alive marker, timed effects, a camera culler
/// and the targets of off-screen indicators.
#pragma once

#include <array>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/scene/component.h"

namespace cog {

class Animator;
class Camera;
class Image;
class ParticleEmitter;

/// Carries its node across scene loads; a node with nothing under it is not worth keeping and goes.
class DontDestroyObject final : public Component {
private:
    void OnStart() override { StartRoutine(KeepOrDrop()); }
    Routine KeepOrDrop();
};

/// The base of effects that run for a while and then hide their node.
class CFX_Component : public Component {
public:
    void Describe(Fields& fields) override;

    /// Once only.
    virtual void Initialize();
    virtual float GetLifeTime();
    /// Runs for `pCustomLifeTime` when above 0, else for the effect's own lifetime; only with `pAutoDeactive`
    /// does it end by itself.
    virtual void Play(bool pAutoDeactive, float pCustomLifeTime);
    virtual void Stop() = 0;
    virtual void Clear() = 0;
    virtual void SetSortingOrder(int pValue);
    virtual void Validate() = 0;

    Callback<> onHidden;
    std::vector<Ref<Drawable>> renderers;
    float lifeTime = 0;

protected:
    void OnStart() override { Initialize(); }
    void Update() override;

    bool initialized = false;
    bool mAutoDeactive = false;
    float mElapsedTime = 0;
    float mCustomLifeTime = 0;
};

/// An effect made of the particle emitters on and below its node.
class ParticleEffect final : public CFX_Component {
public:
    void Play(bool pAutoDeactive, float pCustomLifeTime) override;
    void Stop() override;
    void Clear() override;
    /// Takes the emitters as its renderers.
    void Validate() override;

private:
    std::vector<Ref<ParticleEmitter>> emitters_;
};

/// An effect played by the animator on its node; without a lifetime it lasts one pass of the first state.
class AnimationEffect final : public CFX_Component {
public:
    void Describe(Fields& fields) override;

    void Play(bool pAutoDeactive, float pCustomLifeTime) override;
    /// The animator leaves the nodes as the clip left them.
    void Stop() override;
    void Clear() override {}
    void Validate() override;

    std::string state;

private:
    Ref<Animator> animator_;
};

/// The one holder of the utilities' simple tweened effects, which do nothing here but keep their curves.
class SimpleLeanFX final : public Component {
public:
    void Describe(Fields& fields) override;

    static Ref<SimpleLeanFX> instance() { return mInstance; }

    int Bubble(Ref<Node>, float, Callback<>) { return 0; }
    int SimulateBubble(Ref<Node>, float, Callback<>) { return 0; }
    int SingleHightLight(Ref<Image>, float, Callback<>) { return 0; }
    void Shake(Ref<Node>, float, Callback<>) {}
    void FadeIn(Ref<Image>, float, Callback<>) {}
    void FadeOut(Ref<Image>, float, Callback<>) {}
    /// (time, value) keys.
    void CreateAnimationCurves();

    std::vector<Vec2> mBubbleAnim;
    std::vector<Vec2> mFadeInAndOutAnim;
    std::vector<Vec2> mShakeAnim;
    Ref<Image> imgTest;
    Ref<Node> transformTest;

private:
    void OnStart() override;

    static inline Ref<SimpleLeanFX> mInstance;
};

/// A side of the camera's view: what lies on the side the normal points to is inside.
struct FrustumPlane {
    Vec2 normal;
    float distance = 0;
};
using FrustumPlanes = std::array<FrustumPlane, 4>;

enum class RendererCachingScheme { Self, Manual, Children };
constexpr auto EnumNames(RendererCachingScheme) { return std::array{"Self", "Manual", "Children"}; }

/// Renderers that the culler switches off while they are out of the camera's view. They register while
/// enabled.
class OcclusionCulledRenderer final : public Component {
public:
    void Describe(Fields& fields) override;

    void MakeVisible();
    void MakeInvisible();
    /// Whether one of its renderers touches the view.
    bool InSidePlanes(const FrustumPlanes& planes) const;

    bool isStatic = false;
    /// Filled by the scheme: the node's own, all below it, or as listed.
    std::vector<Ref<Drawable>> renderers;
    RendererCachingScheme scheme = RendererCachingScheme::Self;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Switches the registered renderers off while they lie outside the camera's view, each time the camera
/// moves.
class OcclusionCuller final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Found in the scene on first use.
    static Ref<OcclusionCuller> Instance();
    void Register(const Ref<OcclusionCulledRenderer>& renderer);
    void UnRegister(const Ref<OcclusionCulledRenderer>& renderer);
    void Check();
    /// The camera's four sides.
    static FrustumPlanes PlanesOf(const Camera& camera);

    Ref<Camera> mainCamera;
    std::vector<Ref<OcclusionCulledRenderer>> culledRenderers;
    int visibleCount = 0;

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(WaitForCamera()); }
    void OnDisable() override;
    void LateUpdate() override {
        if (initialized) Check();
    }
    Routine WaitForCamera();

    static inline Ref<OcclusionCuller> mInstance;
    bool initialized = false;
    /// A renderer registered since the last check has not been judged yet.
    bool changed_ = true;
    Vec3 mLastCamPos{};
    Vec2 mLastCamRot{1, 0};
    float lastSize_ = 0;
};

/// Something that an off-screen indicator points to.
class IndicatorTarget final : public Component {
public:
    void Describe(Fields& fields) override;

    float DistanceFromViewer() const { return mDistanceFromViewer; }

    Ref<Node> customIndicatorPanel;
    Vec2 onScreenOffset{};
    bool forceOnScreen = false;
    bool forceOffScreen = false;

private:
    bool mIsVisable = false;
    float mDistanceFromViewer = 0;
};

/// Gives an indicator target a view point of its own, set beside the target.
class IndicatorTargetCamera final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<IndicatorTarget> Target() const { return mTarget; }
    Ref<Node> TargetCameraObject() const { return mTargetCamGO; }

    Vec3 cameraPositionOffset{};
    Vec3 cameraRotationOffset{};
    int cameraFarclipDistance = 100;
    float cameraViewSize = 2;
    int targetResolution = 256;
    int targetLayer = 0;

private:
    void OnCreate() override { mTarget = GetComponent<IndicatorTarget>(); }
    void OnStart() override { StartRoutine(CreateTargetCamera()); }
    Routine CreateTargetCamera();

    Ref<IndicatorTarget> mTarget;
    Ref<Node> mTargetCamGO;
};

}  // namespace cog
