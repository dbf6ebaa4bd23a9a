/*
 * Places and times three kinds of transient message: a bubble, boards with an arrow and a text
 * box, and a toast. `MessagesManager` prepares them by hiding them all once, then each show call
 * fills in the content, activates the item and enables the manager. Boards are matched by id while
 * active, and are parented to their target, so the list is purged of destroyed ones before use.
 * `Update` closes the bubble on a press outside it and disables the manager once neither bubble
 * nor toast shows; the toast is hidden by a countdown instead.
 */
#include "utilities/ui/messages.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "utilities/common/component_extension.h"
#include "utilities/common/scheduler/wait_util.h"

namespace cog {

COG_COMPONENT(ImageWithText);
COG_COMPONENT(ImageWithBackground);
COG_COMPONENT(MessageWithPointer);
COG_COMPONENT(MessagesManager);

namespace {

/// Layouts of the frames right after a show may still move the target.
constexpr int kFollowFrames = 5;
constexpr float kMessageOffset = 30;

/// Which way from the target's centre each alignment lies.
Vec2 SideOf(PointerAlignment alignment) {
    // Three to a row, from the top left.
    const int index = static_cast<int>(alignment);
    // `BotLeft` is 6, so row 2 and column 0 give (-1, -1): rows count downwards while y grows
    // upwards.
    const int row = index / 3;
    const int column = index % 3;
    return {static_cast<float>(column - 1), static_cast<float>(1 - row)};
}

/// Degrees that turn a downward arrow towards the target. The lower corners are turned 235 rather than 225
/// degrees, as the boards have always been drawn.
std::optional<float> ArrowAngle(PointerAlignment alignment) {
    // In enum order. At `TopLeft` the arrow must point down and to the right, which is 45 degrees
    // anticlockwise from straight down. `Center` has no direction, and `PlaceArrow` then leaves
    // the rotation as it was.
    constexpr std::array<std::optional<float>, 9> kAngles{45.f,  0.f,    -45.f, 90.f, std::nullopt,
                                                          -90.f, -235.f, 180.f, 235.f};
    return kAngles[static_cast<int>(alignment)];
}

/// Puts the item's pivot beside the target, clear of it by `offset` pixels of the item's parent.
void PlaceBeside(Node& item, const Node& target, PointerAlignment alignment, float offset) {
    const Ref<Node> parent = item.Parent();
    const Vec2 world = target.World().Apply(target.LocalRect().Center());
    const Vec2 centre = parent ? Vec2(parent->ToLocal(Vec3(world, 0))) : world;
    const Vec2 parentScale = parent ? parent->WorldScale() : Vec2(1);
    // Brings the target's half size into the units of the item's parent. A target 100 wide at
    // world scale 2, under a parent scale of 1, gives 100; with an item 60 wide and an offset of
    // 30, `Right` puts the item 100 + 30 + 30 = 160 from the centre. At `Center` the side is (0,
    // 0), so sizes and offset drop out.
    const Vec2 targetHalf = target.Size() * 0.5f * target.WorldScale() / parentScale;
    const Vec2 itemHalf = item.Size() * 0.5f * Vec2(item.LocalScale());
    item.SetLocalPosition(centre + SideOf(alignment) * (targetHalf + itemHalf + Vec2(offset)));
}

}  // namespace

void ImageWithText::Describe(Fields& fields) {
    fields("mImg", mImg)("mTxt", mTxt)("mAutoReize", mAutoReize)("mFixedSize", mFixedSize);
}

Ref<Image> ImageWithText::image() {
    // An unsuccessful search is repeated on the next call, so an image added later is still found.
    if (!mImg) mImg = node().GetComponentInChildren<Image>();
    return mImg;
}

Ref<Text> ImageWithText::label() {
    if (!mTxt) mTxt = node().GetComponentInChildren<Text>();
    return mTxt;
}

Sprite ImageWithText::sprite() {
    const Ref<Image> shown = image();
    return shown ? shown->sprite : Sprite{};
}

void ImageWithText::SetSprite(Sprite pSprite) {
    const Ref<Image> shown = image();
    if (!shown) return;
    shown->sprite = pSprite;
    // An empty sprite clears the picture but keeps the image's size, as there are no proportions
    // to follow.
    if (!mAutoReize || !pSprite) return;
    // A component of 0 or less counts as unset; with both unset the size stays as it is, even when
    // `mAutoReize` is on.
    if (mFixedSize.x > 0 && mFixedSize.y > 0) {
        ComponentExtension::SetNativeSize(*shown, mFixedSize);
    } else if (mFixedSize.x > 0) {
        ComponentExtension::SketchByWidth(*shown, mFixedSize.x, false);
    } else if (mFixedSize.y > 0) {
        ComponentExtension::SketchByHeight(*shown, mFixedSize.y, false);
    }
}

std::string ImageWithText::text() {
    const Ref<Text> shown = label();
    return shown ? shown->GetText() : "";
}

void ImageWithText::SetText(std::string_view text) {
    if (const Ref<Text> shown = label()) shown->SetText(text);
}

void ImageWithBackground::Describe(Fields& fields) {
    ImageWithText::Describe(fields);
    fields("mImgBackground", mImgBackground);
}

void MessageWithPointer::Describe(Fields& fields) {
    fields.Required("mRectMessage", mRectMessage)("mTxtMessage", mTxtMessage);
    fields.Required("mRectPointer", mRectPointer)("id", id);
}

void MessageWithPointer::PointToTarget(Ref<Node> pTarget, PointerAlignment pAlignment, float pOffset,
                                       bool pPostValidate) {
    // Without a target nothing changes, not even whether the arrow is active.
    if (!pTarget) return;
    mRectPointer->SetActive(true);
    PlaceArrow(*pTarget, pAlignment, pOffset);
    SetEnabled(true);
    if (pPostValidate) StartRoutine(FollowArrow(pTarget, pAlignment, pOffset));
}

void MessageWithPointer::MessageToTarget(Ref<Node> pTarget, std::string_view pMessage,
                                         PointerAlignment pAlignment, Vec2 pSize, float pOffset,
                                         bool pPostValidate) {
    mRectMessage->SetActive(true);
    if (mTxtMessage) mTxtMessage->SetText(pMessage);
    // The size must be set before placing, because `PlaceBeside` uses half of it to keep the box
    // clear of the target.
    mRectMessage->SetSize(pSize);
    PlaceMessage(pTarget, pAlignment, pOffset);
    SetEnabled(true);
    if (pPostValidate) StartRoutine(FollowMessage(pTarget, pAlignment, pOffset));
}

void MessageWithPointer::PlaceArrow(const Node& target, PointerAlignment alignment, float offset) const {
    PlaceBeside(*mRectPointer, target, alignment, offset);
    if (const std::optional<float> angle = ArrowAngle(alignment)) mRectPointer->SetLocalAngle(*angle);
}

void MessageWithPointer::PlaceMessage(const Ref<Node>& target, PointerAlignment alignment,
                                      float offset) const {
    if (!target) return mRectMessage->SetAnchoredPosition({});
    PlaceBeside(*mRectMessage, *target, alignment, offset);
}

// The parameters are taken by value because the routine outlives the call that started it. The
// target may be destroyed between frames, so it is tested after each wait.
Routine MessageWithPointer::FollowArrow(Ref<Node> target, PointerAlignment alignment, float offset) {
    for (int i = 0; i < kFollowFrames; ++i) {
        co_await NextFrame{};
        if (target) PlaceArrow(*target, alignment, offset);
    }
}

Routine MessageWithPointer::FollowMessage(Ref<Node> target, PointerAlignment alignment, float offset) {
    for (int i = 0; i < kFollowFrames; ++i) {
        co_await NextFrame{};
        // Needs no test of its own: `PlaceMessage` handles a lost target by moving the box to its
        // anchored origin.
        PlaceMessage(target, alignment, offset);
    }
}

void MessagesManager::Describe(Fields& fields) {
    fields("mAutoDeactive", mAutoDeactive)("mImgBlock", mImgBlock)("mIwtMessage", mIwtMessage);
    fields("mWarningColor", mWarningColor)("mNotifications", mNotifications);
    fields("mIwtToastMessage", mIwtToastMessage);
    fields.State("mInitialized", mInitialized).State("mMousePosition", mMousePosition);
}

void MessagesManager::OnStart() {
    // A show call may have run `Init` already; a second run here would hide what it has just put
    // up.
    if (!mInitialized) Init();
}

void MessagesManager::Init() {
    // Must come first, since the loop below uses each board without a null test.
    ForgetLostBoards();
    for (const Ref<MessageWithPointer>& board : mNotifications) board->SetActive(false);
    if (mIwtMessage) mIwtMessage->SetActive(false);
    if (mImgBlock) mImgBlock->SetActive(false);
    if (mIwtToastMessage) mIwtToastMessage->SetActive(false);
    mInitialized = true;
}

Ref<Node> MessagesManager::ShowMessageBubble(Ref<Node> pTarget, const Bubble& pBubble) {
    if (!mInitialized) Init();
    if (!mIwtMessage) return nullptr;
    Node& bubble = mIwtMessage->node();
    bubble.SetActive(true);
    bubble.SetSize(pBubble.size);
    if (!pTarget) {
        bubble.SetLocalPosition(Vec2{});
    } else {
        // Sharing the target's pivot makes equal positions line up the same relative point of both
        // rectangles, whatever that pivot is.
        bubble.SetPivot(pTarget->Pivot());
        bubble.SetPosition(Vec2(pTarget->Position()));
        // Raises the bubble by half its own height less the offset: a height of 100 and a
        // `yOffset` of 20 lift it by 30. The size has to be set by now.
        bubble.SetAnchoredPosition(bubble.AnchoredPosition() +
                                   Vec2(0, bubble.Size().y / 2 - pBubble.yOffset));
        KeepInside(bubble);
    }
    mIwtMessage->SetText(pBubble.message);
    // Undoes the colour that an earlier warning may have left on the shared label.
    // `ShowWarningBubble` therefore sets its colour after this call.
    if (const Ref<Text> label = mIwtMessage->label()) label->color = colors::kWhite;
    // Set for each bubble, so one that does not block input also lifts the blocker of the bubble
    // before it.
    if (mImgBlock) mImgBlock->SetActive(pBubble.blockInput);
    SetEnabled(true);
    bubble.SetLocalScale(1);
    return &bubble;
}

Ref<Node> MessagesManager::ShowWarningBubble(Ref<Node> pTarget, const Bubble& pBubble) {
    const Ref<Node> bubble = ShowMessageBubble(std::move(pTarget), pBubble);
    if (const Ref<Text> label = mIwtMessage ? mIwtMessage->label() : nullptr) label->color = mWarningColor;
    return bubble;
}

/// One edge a side is enough: a bubble wider than the manager keeps to its left, and one taller to its
/// bottom.
void MessagesManager::KeepInside(Node& bubble) const {
    const Rect inner = bubble.WorldRect();
    const Rect outer = node().WorldRect();
    Vec2 shift{};
    if (inner.max.x > outer.max.x) {
        // If the bubble reaches x 1100 and the manager ends at 1000, the shift is -100. Both
        // rectangles are in world space, and so is the position it is added to.
        shift.x = outer.max.x - inner.max.x;
    } else if (inner.min.x < outer.min.x) {
        shift.x = outer.min.x - inner.min.x;
    }
    if (inner.min.y < outer.min.y) {
        shift.y = outer.min.y - inner.min.y;
    } else if (inner.max.y > outer.max.y) {
        shift.y = outer.max.y - inner.max.y;
    }
    bubble.SetPosition(Vec2(bubble.Position()) + shift);
}

Ref<MessageWithPointer> MessagesManager::ShowNotificationBoard(const Notification& pNotification) {
    if (!mInitialized) Init();
    ForgetLostBoards();
    Ref<MessageWithPointer> board = GetActiveNotification(pNotification.id);
    // Boards are destroyed along with their targets, so the list can run empty during play, and
    // then there is no pattern left to copy.
    if (!board && mNotifications.empty()) {
        Log::Warning("MessagesManager on {} has no board to show", node().Path());
        return nullptr;
    }
    if (!board) board = ComponentExtension::Obtain(mNotifications, &node());
    // Placing follows the target over the next frames, which a hidden board would not do.
    board->SetActive(true);
    const Ref<Node>& target = pNotification.target;
    const bool arrow = pNotification.displayArrow && target;
    // Both parts are set either way, as a reused board may still have them as its last
    // notification left them.
    board->RectPointer().SetActive(arrow);
    board->RectMessage().SetActive(pNotification.displayMessage());
    if (arrow) board->PointToTarget(target, pNotification.alignment, 0, true);
    if (pNotification.displayMessage()) {
        board->MessageToTarget(target, pNotification.message, pNotification.alignment, pNotification.size,
                               kMessageOffset, true);
    }
    board->id = pNotification.id;
    // Reparenting does not upset the follow routines started above: `PlaceBeside` works out the
    // parent's space again on each frame.
    if (target) board->node().SetParent(target.Get(), true);
    SetEnabled(true);
    return board;
}

void MessagesManager::ForgetLostBoards() {
    // A board lives under its target, and goes with it.
    std::erase_if(mNotifications, [](const Ref<MessageWithPointer>& board) { return !board; });
}

Ref<MessageWithPointer> MessagesManager::GetActiveNotification(int pId) const {
    for (const Ref<MessageWithPointer>& board : mNotifications) {
        // A hidden board keeps its old id, so an id counts only while its board is active.
        if (board && board->node().IsActive() && board->id == pId) return board;
    }
    return nullptr;
}

void MessagesManager::HideNotificationBoard(int pId) {
    if (const Ref<MessageWithPointer> board = GetActiveNotification(pId)) board->SetActive(false);
}

void MessagesManager::ShowToastMessage(std::string_view pMessage, float pLifeTime) {
    if (!mIwtToastMessage) return;
    mIwtToastMessage->SetText(pMessage);
    mIwtToastMessage->SetActive(true);
    if (const Ref<Animator> animation = mIwtToastMessage->GetComponent<Animator>()) {
        const AnimationSet& set = animation->Animations();
        if (const Clip* clip = set ? set.Find(set->defaultState) : nullptr) {
            animation->Play(clip->name);
            // The clip's length replaces the requested time: a toast asked for 2 with a clip of
            // 1.5 is hidden after 1.5.
            pLifeTime = clip->length;
        }
    }
    SetEnabled(true);
    const int countdownId = InstanceId();
    // Drops the countdown of an earlier toast, which would hide this one too soon. With toasts of
    // 3 seconds shown at 0 and at 2, the second would vanish at 3 instead of 5.
    WaitUtil::RemoveCountdownEvent(countdownId);
    auto countdown = std::make_shared<WaitUtil::CountdownEvent>(countdownId);
    countdown->waitTime = pLifeTime;
    countdown->doSomething = {this, [this](float) {
                                  try {
                                      if (mIwtToastMessage) mIwtToastMessage->SetActive(false);
                                  } catch (const std::exception&) {
                                      // The toast may have gone with its scene; there is nothing left to
                                      // hide.
                                  }
                              }};
    WaitUtil::Start(countdown);
}

void MessagesManager::CheckClickOutBoard(std::span<const Ref<Node>> boards) {
    const Vec2 point(Camera::ScreenToWorld(mMousePosition));
    for (const Ref<Node>& board : boards) {
        // One hit keeps them all open, so nothing may be hidden until each board has been tested.
        if (board && board->WorldRect().Contains(point)) return;
    }
    for (const Ref<Node>& board : boards) {
        if (board) board->SetActive(false);
    }
}

void MessagesManager::Update() {
    if (Input::PointerPressed()) {
        mMousePosition = Input::PointerPosition();
        if (IsShowing(mIwtMessage)) {
            const Ref<Node> bubble = &mIwtMessage->node();
            CheckClickOutBoard(std::span(&bubble, 1));
            // The blocker belongs to the bubble: left up alone it would swallow every later touch.
            if (!bubble->IsActive() && mImgBlock) mImgBlock->SetActive(false);
        }
    }
    // Pointer boards are not counted, because nothing in this method serves them. The show calls
    // enable the component again.
    if (mAutoDeactive && !IsShowing(mIwtMessage) && !IsShowing(mIwtToastMessage)) SetEnabled(false);
}

}  // namespace cog
