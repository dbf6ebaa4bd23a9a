/*
 * Turns key presses into movement and runs a small chat panel. The mover remembers which keys are
 * held and adds up their directions every frame. The panel switches between an open and a closed
 * state, and sending, by button or by Return, writes the trimmed input into a line that FreeLine
 * supplies.
 */
#include "core/extras/input_kit.h"

#include "core/ez.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"

namespace cog {

COG_COMPONENT(EasyKeyboardController);
COG_COMPONENT(PanelChat);

namespace {

/// Per key, in the order of `kKeys`.
const std::array<Vec3, EasyKeyboardController::kKeys.size()> kDirections{
    Vec3{0, 0, 1}, Vec3{0, 0, -1}, Vec3{-1, 0, 0}, Vec3{1, 0, 0}, Vec3{0, -1, 0}, Vec3{0, 1, 0}};

}  // namespace

void EasyKeyboardController::Update() {
    for (std::size_t key = 0; key < kKeys.size(); ++key) {
        // Presses and releases only flip the held flag, and the second loop moves for as long as
        // it is set. Opposite keys cancel out; W with D adds both steps in full.
        if (Input::KeyPressed(kKeys[key])) arrMove[key] = true;
        if (Input::KeyReleased(kKeys[key])) arrMove[key] = false;
    }
    for (std::size_t key = 0; key < kKeys.size(); ++key) {
        if (arrMove[key]) node().SetPosition(node().Position() + kDirections[key] * (value * Ez::TimeMod()));
    }
}

void PanelChat::Describe(Fields& fields) {
    fields.Required("btnShow", btnShow)("btnHide", btnHide)("btnSend", btnSend)("offChat", offChat);
    fields.Required("onChat", onChat)("txtCurrent", txtCurrent)("listChat", listChat)("inChat", inChat);
    fields("rectTransform", rectTransform);
}

void PanelChat::OnCreate() {
    btnShow->OnClick({this, [this] { OnClickShow(); }});
    btnSend->OnClick({this, [this] { OnClickSend(); }});
    btnHide->OnClick({this, [this] { OnClickHide(); }});
    for (const Ref<Text>& line : listChat) {
        if (line) line->node().SetActive(false);
    }
    // Runs the normal closing path so that the panel starts closed, however its nodes were left in
    // the scene.
    OnClickHide();
    txtCurrent->SetText(kGreeting);
}

void PanelChat::Update() {
    if (Input::KeyPressed("return")) OnClickSend();
}

void PanelChat::OnClickShow() {
    btnShow->node().SetActive(false);
    btnHide->node().SetActive(true);
    onChat->SetActive(true);
    offChat->SetActive(false);
    inChat->SetText("");
    StartRoutine(RebuildNextFrame());
}

void PanelChat::OnClickHide() {
    onChat->SetActive(false);
    offChat->SetActive(true);
    // Showing hides the show button; without this the chat could open only once.
    btnShow->node().SetActive(true);
    btnHide->node().SetActive(false);
}

void PanelChat::OnClickSend() {
    const std::string text(Trim(inChat->GetText()));
    if (text.empty()) return;
    const Ref<Text> line = FreeLine();
    // Leaving before the input is cleared keeps the typed text when no line can be had.
    if (!line) return;
    line->SetText(kMine + text);
    txtCurrent->SetText(kMine + text);
    inChat->SetText("");
}

Ref<Text> PanelChat::FreeLine() {
    // The first entry must exist, since it supplies both the parent and the copy. With three
    // hidden lines, the first three messages fill them and the fourth gets a copy, which joins the
    // list. Later empty entries are skipped.
    if (listChat.empty() || !listChat.front()) return nullptr;
    const Ref<Text> first = listChat.front();
    for (const Ref<Text>& line : listChat) {
        if (!line || line->node().IsActive()) continue;
        line->node().SetParent(first->node().Parent().Get(), false);
        line->node().SetActive(true);
        return line;
    }
    const Ref<Text> copy = Instantiate(first, first->node().Parent().Get());
    copy->node().SetActive(true);
    listChat.push_back(copy);
    return copy;
}

Routine PanelChat::RebuildNextFrame() {
    // The layouts are arranged one frame after OnClickShow has activated the panel and emptied the
    // input.
    co_await NextFrame{};
    if (!rectTransform) co_return;
    for (const Ref<Layout>& layout : rectTransform->GetComponentsInChildren<Layout>()) layout->Arrange();
}

}  // namespace cog
