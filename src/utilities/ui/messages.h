/// Transient messages over a screen: a bubble at a control, pointer boards beside targets, and a toast.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace cog {

class Image;
class Text;

/// Where a pointer board stands around its target.
enum class PointerAlignment { TopLeft, Top, TopRight, Left, Center, Right, BotLeft, Bot, BotRight };
constexpr auto EnumNames(PointerAlignment) {
    return std::array{"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BotLeft", "Bot", "BotRight"};
}

/// A picture with a label on it. Either may be left unset: the first one below the node serves.
class ImageWithText : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Image> image();
    Ref<Text> label();
    Node& rectTransform() const { return node(); }
    Sprite sprite();
    /// Leaves the size alone when the picture is already shown.
    void sprite(Sprite value) {
        if (value != sprite()) SetSprite(value);
    }
    /// Resizes the image to the picture's proportions when `mAutoReize` asks for it.
    void SetSprite(Sprite pSprite);
    std::string text();
    void SetText(std::string_view text);

    Ref<Image> mImg;
    Ref<Text> mTxt;
    bool mAutoReize = false;
    /// Both above 0: the largest size; one of them: the width or height to keep.
    Vec2 mFixedSize{};
};

class ImageWithBackground final : public ImageWithText {
public:
    void Describe(Fields& fields) override;

    Ref<Image> mImgBackground;
};

/// An arrow and a message box that point at a target.
class MessageWithPointer final : public Component {
public:
    void Describe(Fields& fields) override;

    Node& RectMessage() const { return *mRectMessage; }
    Node& RectPointer() const { return *mRectPointer; }

    /// Sets the arrow beside the target, turned towards it; `pPostValidate` follows the target for five more
    /// frames, while layouts settle.
    void PointToTarget(Ref<Node> pTarget, PointerAlignment pAlignment, float pOffset, bool pPostValidate);
    /// Sets the box beside the target, or at its own origin when there is none.
    void MessageToTarget(Ref<Node> pTarget, std::string_view pMessage, PointerAlignment pAlignment,
                         Vec2 pSize, float pOffset, bool pPostValidate);

    Ref<Node> mRectMessage;
    Ref<Text> mTxtMessage;
    Ref<Node> mRectPointer;
    int id = 0;

private:
    void PlaceArrow(const Node& target, PointerAlignment alignment, float offset) const;
    void PlaceMessage(const Ref<Node>& target, PointerAlignment alignment, float offset) const;
    Routine FollowArrow(Ref<Node> target, PointerAlignment alignment, float offset);
    Routine FollowMessage(Ref<Node> target, PointerAlignment alignment, float offset);
};

/// Shows the bubble, the pointer boards and the toast. It sleeps while neither bubble nor toast shows.
class MessagesManager final : public Component {
public:
    struct Message {
        std::string message;
        Vec2 size{};
    };

    struct Bubble : Message {
        Bubble() = default;
        Bubble(std::string pMessage, Vec2 pSize, bool pBlockInput, float pYOffset)
            : Message{std::move(pMessage), pSize}, blockInput(pBlockInput), yOffset(pYOffset) {}

        bool blockInput = false;
        float yOffset = 0;
    };

    struct Notification : Message {
        explicit Notification(int pId) : id(pId) {}
        bool displayMessage() const { return !message.empty(); }

        int id;
        Ref<Node> target;
        PointerAlignment alignment = PointerAlignment::Top;
        bool displayArrow = true;
    };

    void Describe(Fields& fields) override;

    /// Hides everything and frees the boards. Also done on the first frame.
    void Init();
    /// Without a target the bubble stands at the manager's origin; with one, above it and inside the manager.
    Ref<Node> ShowMessageBubble(Ref<Node> pTarget, const Bubble& pBubble);
    Ref<Node> ShowWarningBubble(Ref<Node> pTarget, const Bubble& pBubble);
    /// Reuses the board showing that id. Without a target the board has no arrow and stays under the manager.
    Ref<MessageWithPointer> ShowNotificationBoard(const Notification& pNotification);
    Ref<MessageWithPointer> GetActiveNotification(int pId) const;
    void HideNotificationBoard(int pId);
    /// An animated toast lives as long as its animation, whatever the lifetime asked.
    void ShowToastMessage(std::string_view pMessage, float pLifeTime);
    /// Hides all of them when the last press fell outside each.
    void CheckClickOutBoard(std::span<const Ref<Node>> boards);

    bool mAutoDeactive = true;
    Ref<Image> mImgBlock;
    Ref<ImageWithText> mIwtMessage;
    Color mWarningColor = colors::kWhite;
    /// The first is the pattern for more.
    std::vector<Ref<MessageWithPointer>> mNotifications;
    Ref<ImageWithText> mIwtToastMessage;

private:
    void OnStart() override;
    void Update() override;

    void KeepInside(Node& bubble) const;
    void ForgetLostBoards();
    static bool IsShowing(const Ref<ImageWithText>& item) { return item && item->node().IsActive(); }

    bool mInitialized = false;
    Vec2 mMousePosition{};
};

}  // namespace cog
