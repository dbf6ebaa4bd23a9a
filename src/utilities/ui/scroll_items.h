/// The item base of recycling lists, which shows whatever entry of the data it is handed, and the holder of
/// the container that dragged items ride in.
#pragma once

#include "engine/scene/component.h"

namespace cog {

class Text;

class OptimizedScrollItem : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the entry at that index of the data.
    virtual void UpdateContent(int pIndex) { mIndex = pIndex; }

    /// -1 until it shows an entry.
    int mIndex = -1;
};

/// Shows the index it was handed, and takes it as its name.
class OptimizedScrollItemTest final : public OptimizedScrollItem {
public:
    void Describe(Fields& fields) override;
    void UpdateContent(int pIndex) override;

    Ref<Text> mTxtIndex;
};

class UIDragController final : public Component {
public:
    void Describe(Fields& fields) override { fields("dragContainer", dragContainer); }

    Ref<Node> dragContainer;
};

}  // namespace cog
