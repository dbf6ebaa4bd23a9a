/*
 * Queues messages and shows them one at a time from a single routine. AddToast starts Display when
 * the queue was empty, and Display works through the queue, sizing the box, fading in, waiting and
 * fading out for each message. The front entry stays queued while it is on screen, so a queue that
 * is not empty means that a routine is at work or, after the host was hidden, is due to restart in
 * OnEnable.
 */
#include "core/extras/manager_toast.h"

#include <cmath>

#include "engine/render/text_layout.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace cog {

COG_COMPONENT(ManagerToast);

void ManagerToast::Describe(Fields& fields) {
    fields.Required("canvas", canvas)("layoutGroup", layoutGroup)("layoutElement", layoutElement);
    fields.Required("txtContent", txtContent)("maxWidth", maxWidth).State("preferredWidth", preferredWidth);
}

void ManagerToast::OnCreate() {
    if (!Instance) Instance = this;
}

void ManagerToast::OnEnable() {
    // Hiding the host ends the routine; the messages still queued must not wait for ever.
    if (!listToast.empty() && !display_.IsRunning()) display_ = StartRoutine(Display());
}

void ManagerToast::Show(std::string mess, float time) {
    if (Instance) Instance->AddToast(std::move(mess), time);
}

void ManagerToast::AddToast(std::string mess, float time) {
    // Compares with the last entry alone, so A, B, A are all shown; a dropped repeat does not
    // prolong the first.
    if (!listToast.empty() && listToast.back().mess == mess) return;
    listToast.push_back({std::move(mess), time});
    if (listToast.size() != 1) return;
    SetOpacity(0);
    display_ = StartRoutine(Display());
}

Routine ManagerToast::Display() {
    while (!listToast.empty()) {
        txtContent->SetText(listToast.front().mess);
        // Each message is first laid out unwrapped, to learn its natural width before the limit is
        // applied.
        preferredWidth = -1;
        layoutGroup->fitWidth = true;
        FitText();
        co_await NextFrame{};

        if (txtContent->PreferredSize().x > maxWidth) {
            preferredWidth = maxWidth;
            layoutGroup->fitWidth = true;
        }
        FitText();
        SetOpacity(0);
        float fade = 0;
        co_await NextFrame{};

        // Runs 33 frames, up to about 0.99; the next step would pass 1, so full opacity is set
        // after the loop.
        while ((fade += kFadeStep) <= 1) {
            SetOpacity(fade);
            co_await NextFrame{};
        }
        SetOpacity(1);
        co_await Seconds{listToast.front().time};

        fade = 1;
        SetOpacity(1);
        co_await NextFrame{};
        while ((fade -= kFadeStep) >= 0) {
            SetOpacity(fade);
            co_await NextFrame{};
        }
        SetOpacity(0);
        // Erased only after the fade-out, so a message cut short by hiding the host is shown again
        // from its start.
        listToast.erase(listToast.begin());
    }
}

void ManagerToast::SetOpacity(float opacity) {
    if (canvas) canvas->alpha = opacity;
}

void ManagerToast::FitText() {
    if (!layoutElement) return;
    // Set before measuring, because the height depends on wrapping: a text 1000 wide is measured
    // at 800 and grows taller.
    txtContent->style.wrap = preferredWidth >= 0;
    const float width = preferredWidth >= 0 ? preferredWidth : txtContent->PreferredSize().x;
    const Vec2 size = TextLayout::Measure(txtContent->GetText(), txtContent->style, width);
    layoutElement->SetSize({std::ceil(width), std::ceil(size.y)});
}

}  // namespace cog
