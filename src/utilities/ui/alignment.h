/// Components that place or size other UI elements: a row of children, and a content that wraps them.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace cog {

/// Something that arranges its node's children.
class MyAlignment : public Component {
public:
    virtual void Initialize() {}
    virtual void Align() {}
    virtual void AlignByTweener(Callback<> onFinish) { (void)onFinish; }
};

enum class AlignmentType { Left, Right, Center };
constexpr auto EnumNames(AlignmentType) { return std::array{"Left", "Right", "Center"}; }

/// Lays the active children out one step apart, from the left, from the right or about the middle.
class HorizontalAlignmentUI final : public MyAlignment {
public:
    void Describe(Fields& fields) override;

    /// A row wider than `maxContainerWidth` narrows the step for good.
    void Align() override;
    /// Slides the children to their places over `tweenTime`, then calls back.
    void AlignByTweener(Callback<> onFinish) override;

    float maxContainerWidth = 0;
    AlignmentType alignmentType = AlignmentType::Left;
    float cellDistance = 0;
    float tweenTime = 0.25f;
    bool autoWhenStart = false;
    float yOffset = 0;

private:
    void OnStart() override {
        if (autoWhenStart) Align();
    }
    void Init();
    std::vector<Vec2> Targets();
    Routine Arrange(std::vector<Vec2> starts, std::vector<Vec2> targets, float duration);
    Routine TweenThenCall(Callback<> onFinish);

    std::vector<Ref<Node>> mChildren;
    std::vector<bool> mIndexesChanged;
    std::vector<int> mChildrenId;
    RoutineHandle arranging_;
};

/// Sizes `m_Content` to the box around its active children, plus a margin.
class ContentRectSizeFilter final : public Component {
public:
    void Describe(Fields& fields) override;

    void AutoSize();
    /// Shifts the children so that the box around them sits on the content, then sizes it.
    void RepositionChildren();
    /// Brings the content to the child; the move is instant either way.
    void MoveContentToChild(int pIndex, bool pSmooth);

    Ref<Node> m_Content;
    Vec2 m_ChildPosOffset{};
    Vec2 m_ContentSizeBonus{};
    int m_Index = 0;
    Vec2 m_ChildTopRight{};
    Vec2 m_ChilBotLeft{};

private:
    std::vector<Ref<Node>> m_Children;
};

}  // namespace cog
