/*
 * Passes a list's data index to its item, which stores it and, in the test item, also displays it.
 */
#include "utilities/ui/scroll_items.h"

#include "engine/ui/text.h"

namespace cog {

COG_COMPONENT(OptimizedScrollItem);
COG_COMPONENT(OptimizedScrollItemTest);
COG_COMPONENT(UIDragController);

void OptimizedScrollItem::Describe(Fields& fields) { fields.State("mIndex", mIndex); }

void OptimizedScrollItemTest::Describe(Fields& fields) {
    OptimizedScrollItem::Describe(fields);
    fields("mTxtIndex", mTxtIndex);
}

void OptimizedScrollItemTest::UpdateContent(int pIndex) {
    // The base stores the index, so an override that skips this call leaves `mIndex` stale.
    OptimizedScrollItem::UpdateContent(pIndex);
    const std::string index = std::to_string(pIndex);
    node().SetName(index);
    if (mTxtIndex) mTxtIndex->SetText(index);
}

}  // namespace cog
