/*
 * Animates the decoration of the home screen and holds two small UI helpers, a drag-only list and
 * a shadowed label. The components work independently of one another, each from its own wired
 * fields. Backgrounds advance in Update, while a drifting cloud chains one tween after another.
 * The per-frame steps do nothing while the node, image or camera they need is missing.
 */
#include "game/home/scenery.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/world/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/home/panel_makeup.h"
#include "game/home/ui_home.h"

namespace cog {

COG_COMPONENT(FollowCloud);
COG_COMPONENT(MoveCloud);
COG_COMPONENT(BackgroundPiece);
COG_COMPONENT(BgHome);
COG_COMPONENT(ParallaxBackground);
COG_COMPONENT(BackGroundControl);
COG_COMPONENT(btnHoldEfx);
COG_COMPONENT(ScrollMap);
COG_COMPONENT(TextEffect);

namespace {
constexpr float kControlAfter = 1;
}  // namespace

void FollowCloud::Describe(Fields& fields) {
    fields("offsetX", offsetX)("offsetY", offsetY)("target", target);
}

void FollowCloud::LateUpdate() {
    if (!target) return;
    const Vec3 at = target->Position();
    node().SetPosition(Vec3{at.x + offsetX, at.y + offsetY, node().Position().z});
}

void MoveCloud::Describe(Fields& fields) {
    fields("moveDuration", moveDuration)("left", left)("timeDelay", timeDelay);
}

void MoveCloud::OnStart() {
    CallLater("Move", timeDelay, [this] { Move(); });
}

// Each crossing takes moveDuration whatever its distance, so a first leg starting midway runs
// slower than a full one. Completion flips left and calls Move again.
void MoveCloud::Move() {
    const Ref<PanelMakeup> main = UIHome::ins ? UIHome::ins->panelMakeup : nullptr;
    const Ref<Node> bound = main ? (left ? main->Right : main->Left) : nullptr;
    // Without a bound the chain ends here, because the next crossing is started only by a finished
    // one.
    if (!bound) return;
    // The bound is read anew for each crossing, so the clouds follow a resized screen.
    Tween::MoveX(node(), bound->Position().x, moveDuration).SetEase(Ease::Linear).OnComplete({this, [this] {
                                                                                                  left =
                                                                                                      !left;
                                                                                                  Move();
                                                                                              }});
}

void BackgroundPiece::Describe(Fields& fields) {
    fields("length", length)("startpos", startpos)("Player", Player)("parallaxEffect", parallaxEffect)("temp",
                                                                                                       temp);
}

void BackgroundPiece::OnStart() {
    startpos = node().Position().x;
    if (const Ref<SpriteRenderer> picture = GetComponent<SpriteRenderer>())
        length = picture->Bounds().Size().x;
}

// Places the strip first and shifts startpos after, so a wrap shows on the next frame. With length
// 10, startpos 0 and parallaxEffect 0.5, a player at x 22 puts the strip at 11; q is 11, past 10,
// so startpos becomes 10 and the next frame places it at 21. One frame shifts by one length at
// most.
void BackgroundPiece::Update() {
    if (!Player) return;
    const float p = Player->Position().x;
    const Vec3 at = node().Position();
    node().SetPosition(Vec3{p * parallaxEffect + startpos, at.y, at.z});
    const float q = p * (1 - parallaxEffect);
    if (q > startpos + length) {
        startpos += length;
    } else if (q < startpos - length) {
        startpos -= length;
    }
}

void BgHome::Describe(Fields& fields) { fields("rawImage", rawImage)("speed", speed); }

void BgHome::Update() {
    if (rawImage) rawImage->uvOffset.y += speed * Time::Delta();
}

void ParallaxBackground::Describe(Fields& fields) {
    fields("layers", layers)("parallaxScales", parallaxScales)("smoothing", smoothing);
    fields.State("previousCameraPosition", previousCameraPosition);
}

void ParallaxBackground::OnStart() {
    if (const Ref<Camera> camera = Camera::Main()) previousCameraPosition = camera->node().Position();
    if (parallaxScales.size() == layers.size()) return;
    parallaxScales.clear();
    // Scales of the wrong count are derived from depth: a layer at z 3 gets -3. A missing layer
    // still pushes 0, so the indexes used in Update stay aligned.
    for (const Ref<Node>& layer : layers) parallaxScales.push_back(layer ? -layer->Position().z : 0);
}

void ParallaxBackground::Update() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 now = camera->node().Position();
    const float moved = now.x - previousCameraPosition.x;
    // Capped at 1 so that a long frame cannot carry a layer past its target. With a share of 0.02,
    // a scale of -3 and a camera step of 0.5, the target is 1.5 to the left and the layer moves
    // 0.03.
    const float share = std::clamp(smoothing * Time::Delta(), 0.f, 1.f);
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (!layers[i]) continue;
        const Vec3 at = layers[i]->Position();
        const Vec3 to{at.x + moved * parallaxScales[i], at.y, at.z};
        layers[i]->SetPosition(at + (to - at) * share);
    }
    previousCameraPosition = now;
}

void BackGroundControl::Describe(Fields& fields) { fields("speed", speed).State("_offset", _offset); }

void BackGroundControl::OnStart() {
    // Update needs img, so the offset also stays where it is until this has run.
    CallLater("TakeImage", kControlAfter, [this] { img = GetComponent<Image>(); });
}

void BackGroundControl::Update() {
    if (!img) return;
    _offset += speed * Time::Delta();
    img->uvOffset = _offset;
}

void btnHoldEfx::Describe(Fields& fields) { fields("btn", btn)("img", img); }

void btnHoldEfx::OnCreate() {
    if (!btn) btn = GetComponent<Button>();
    if (!img) img = GetComponent<Image>();
    if (img) _spriteInit = img->sprite;
}

void ScrollMap::Describe(Fields& fields) {
    fields("scrollRect", scrollRect)("contentPanel", contentPanel)("snapSpeed", snapSpeed);
    fields.State("isDragging", isDragging);
}

void ScrollMap::OnStart() {
    if (!contentPanel) return;
    items.clear();
    for (const Ref<Node>& item : contentPanel->Children()) items.push_back(item);
}

void ScrollMap::OnBeginDrag(const PointerEvent&) {
    isDragging = true;
    if (scrollRect) scrollRect->SetEnabled(true);
}

void ScrollMap::OnEndDrag(const PointerEvent&) {
    isDragging = false;
    if (!scrollRect) return;
    // The list stops where the finger left it.
    scrollRect->velocity = {};
    scrollRect->SetEnabled(false);
}

int ScrollMap::ClosestItem(float place, int count) {
    if (count <= 1) return 0;
    // The items split the range into count - 1 steps. With 5 items, place 0.6 gives 2.4 and so
    // item 2; 0.625 gives 2.5, which also rounds to 2, while 0.875 gives 3.5 and rounds to 4.
    const int nearest = static_cast<int>(std::nearbyint(static_cast<float>(count - 1) * place));
    return std::clamp(nearest, 0, count - 1);
}

void ScrollMap::SnapToClosestItem() {
    const int count = static_cast<int>(items.size());
    if (!scrollRect || count <= 1) return;
    const float from = scrollRect->NormalizedPosition().y;
    const float to = static_cast<float>(ClosestItem(from, count)) / static_cast<float>(count - 1);
    const Ref<ScrollView> view = scrollRect;
    Tween::Value(*this, from, to, snapSpeed, [view](float place) {
        if (view) view->SetNormalizedPosition({view->NormalizedPosition().x, place});
    });
}

void TextEffect::Describe(Fields& fields) {
    fields("sourceText", sourceText)("shadowColor", shadowColor)("Dy", Dy);
}

void TextEffect::Init() {
    if (!sourceText) sourceText = GetComponent<Text>();
    if (!sourceText) return;
    // An earlier Init leaves the source switched off, and it must be on while it is copied or the
    // copies would not draw.
    sourceText->SetEnabled(true);
    for (const Ref<Text>& old : {shadowLayer, mainLayer}) {
        if (old) old->node().Destroy();
    }
    Node& source = sourceText->node();
    const auto copy = [&source](Vec2 at) {
        const Ref<Node> layer = Instantiate(&source, &source);
        layer->SetAnchors({0, 0}, {1, 1});
        layer->SetSizeDelta({});
        layer->SetAnchoredPosition(at);
        // The copy draws; its own copy of this component would copy again.
        if (const Ref<TextEffect> effect = layer->GetComponent<TextEffect>()) effect->DestroyComponent();
        // The source's children came along too; the second copy would otherwise carry the main
        // layer inside it.
        for (const Ref<Node>& inner : layer->Children()) inner->Destroy();
        return layer->GetComponent<Text>();
    };
    mainLayer = copy({});
    shadowLayer = copy({0, -Dy});
    shadowLayer->color = shadowColor;
    // First among siblings puts the shadow behind the main copy.
    shadowLayer->node().SetAsFirstSibling();
    sourceText->SetEnabled(false);
}

// The source is written too, although Init switches it off, so a later Init copies the current
// text.
void TextEffect::SetText(const std::string& text) {
    for (const Ref<Text>& label : {sourceText, shadowLayer, mainLayer}) {
        if (label) label->SetText(text);
    }
}

}  // namespace cog
