/*
 * Opens popups by class in the "PopupHost" scene and checks which copy appears, where the shade
 * lies among its siblings and what a class without a template leads to. A button press reaches
 * OpenAndCount, which waits for the ShowPopup task, then calls Init to bind the popup's buttons
 * and Opened to count on its label. NotePopup can open a NoticePopup from its own button, which
 * gives the tests two popups on top of each other. The counts live in the popup objects, so they
 * tell a reused popup from a new copy.
 */
#include <fmt/core.h>

#include "core/extras/manager_popup.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace cog {

/// Shows a popup by class and counts the opening on it, as a project's screen would.
template <class T>
void OpenAndCount(Owner owner) {
    ManagerPopup::ShowPopup<T>().Then({owner, [](const Ref<T>& popup) {
                                           // The task also completes when the class has no
                                           // template, and then hands over an empty reference.
                                           if (!popup) return;
                                           popup->Init();
                                           popup->Opened();
                                       }});
}

/// The popups of the test scene: each counts what happens to it on its label, so a reused one shows it.
class NotePopup : public Popup {
public:
    void Describe(Fields& fields) override {
        // The base class lists its own fields first; without this call they would be missing from
        // the description.
        Popup::Describe(fields);
        fields("label", label)("btnMore", btnMore);
    }
    void Init() override;
    void Opened() { label->SetText(fmt::format("Opened {} times", ++opened)); }

    Ref<Text> label;
    Ref<EasyButton> btnMore;
    int opened = 0;
};

class NoticePopup final : public NotePopup {
public:
    // Counts the close, then leaves the hiding to the base class. Without the base call the label
    // would change but the popup would stay open.
    void Hide() override {
        label->SetText(fmt::format("Closed {} times", ++closed));
        Popup::Hide();
    }

    int closed = 0;
};

void NotePopup::Init() {
    // OpenAndCount calls Init at every showing, also for a reused popup, so this return keeps the
    // button from being bound again. The flag is not set here; that is left to Popup::Init.
    if (init) return;
    Popup::Init();
    // btnMore is not a required field, so a popup may come without it.
    if (btnMore) btnMore->OnClick({this, [this] { OpenAndCount<NoticePopup>(this); }});
}

class PopupOpener final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("show", show); }

    Ref<EasyButton> show;

private:
    void OnCreate() override {
        show->OnClick({this, [this] { OpenAndCount<NotePopup>(this); }});
    }
};

COG_COMPONENT(NotePopup);
COG_COMPONENT(NoticePopup);
COG_COMPONENT(PopupOpener);

namespace {

/// A class whose template does not exist.
class MissingPopup final : public Popup {};

struct ShowListener final : Component {
    // The cast throws unless the payload holds exactly a pointer to const type_info.
    void Heard(const Payload& payload) { heard = std::any_cast<const std::type_info*>(payload); }
    const std::type_info* heard = nullptr;
};

class PopupHostTest : public EngineTest {
protected:
    PopupHostTest() { LoadScene("PopupHost"); }

    static ManagerPopup& Host() { return *ManagerPopup::Instance; }
    static Node& Shade() { return *Host().nShadow; }
    // Among siblings, a higher index lies further in front.
    static int Place(const Node& node) { return node.SiblingIndex(); }

    template <class T>
    Ref<T> Show() {
        // Runs frames until the task is done, for 1 s at most. Unlike OpenAndCount it calls
        // neither Init nor Opened, so the popup keeps the count it came with.
        const AsyncTask<Ref<T>> task = ManagerPopup::ShowPopup<T>();
        EXPECT_TRUE(driver->WaitUntil([&] { return task.IsDone(); }, 1));
        return task.Result();
    }
};

TEST_F(PopupHostTest, TheShadeLiesUnderThePopupOpenedLastAndGoesBehindAllAtAClose) {
    driver->Press("Open note");
    driver->Press("Open notice");
    ASSERT_EQ(Host().listPopup.size(), 2u);
    const Ref<Popup> note = Host().listPopup[0];
    const Ref<Popup> notice = Host().listPopup[1];
    EXPECT_TRUE(Shade().IsActive());
    // From back to front the order is now note, shade, notice, with the shade directly under the
    // notice.
    EXPECT_EQ(Place(Shade()) + 1, Place(notice->node()));
    EXPECT_GT(Place(Shade()), Place(note->node()));
    EXPECT_TRUE(ManagerPopup::IsShowing());
    EXPECT_FALSE(driver->CanPress("Close note")) << "the shade covers the popup beneath";

    // The derived class's own Hide runs through the bound close button.
    driver->Press("Close notice");
    EXPECT_FALSE(notice->node().IsActive());
    EXPECT_EQ(notice.As<NoticePopup>()->closed, 1);
    // With the note still open the shade stays active but moves behind everything, which frees the
    // note's close button for the next press.
    EXPECT_EQ(Place(Shade()), 0);
    EXPECT_TRUE(Shade().IsActive());

    driver->Press("Close note");
    EXPECT_FALSE(Shade().IsActive());
    EXPECT_FALSE(ManagerPopup::IsShowing());
}

TEST_F(PopupHostTest, AClosedPopupIsReusedAsLeftAndAnOpenOneGetsASecondCopy) {
    driver->Press("Open note");
    driver->Press("Close note");
    driver->Press("Open note");
    ASSERT_EQ(Host().listPopup.size(), 1u);
    EXPECT_TRUE(driver->Shows("Opened 2 times"));

    // The only note in the list is open at this point, so it cannot be handed out again and a
    // second copy has to be made.
    const Ref<NotePopup> second = Show<NotePopup>();
    ASSERT_TRUE(second);
    EXPECT_EQ(Host().listPopup.size(), 2u);
    EXPECT_NE(second, Host().listPopup[0]);
    // The first note has counted 2 openings, so a 0 here cannot come from that object.
    EXPECT_EQ(second->opened, 0) << "a new copy starts from the template";

    driver->Shot("popup-host.png");
}

TEST_F(PopupHostTest, AClassWithoutATemplateShowsNothingAndLeavesTheShadeAlone) {
    const Ref<ShowListener> listener = Add<ShowListener>();
    // Registered before the request, since the event is heard even though no popup appears; its
    // payload names the class asked for.
    ManagerEvent::RegEvent(EventCMD::EVENT_POPUP_SHOW, {listener.Get(), &ShowListener::Heard});
    const Ref<MissingPopup> popup = Show<MissingPopup>();
    EXPECT_FALSE(popup);
    EXPECT_EQ(listener->heard, &typeid(MissingPopup));
    EXPECT_TRUE(TakeError("MissingPopup"));
    EXPECT_TRUE(Host().listPopup.empty());
    EXPECT_FALSE(Shade().IsActive());
}

}  // namespace
}  // namespace cog
