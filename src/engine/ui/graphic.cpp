/*
 * Goes down through the active children and warms the image and text on each node; whether the
 * root itself is active is not checked.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace cog {

void WarmGraphics(const Node& root) {
    if (const Ref<Image> image = root.GetComponent<Image>()) image->Warm();
    if (const Ref<Text> text = root.GetComponent<Text>()) text->Warm();
    for (int i = 0; i < root.ChildCount(); ++i) {
        const Ref<Node> child = root.Child(i);
        if (child->IsActive()) WarmGraphics(*child);
    }
}

}  // namespace cog
