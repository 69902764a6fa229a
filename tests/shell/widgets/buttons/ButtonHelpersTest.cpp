/*
 * Drives the components that stand beside a button with simulated pointer frames, direct calls and
 * an authored layout, then reads the outcome from flags, counters and captured logs. The tests
 * share the fixture's state: the canvas, the click counts kept by button name, and the list of
 * sounds the shell was asked to play. The listener and the layout-built button are set up while
 * inactive and woken afterwards, so their start-up code meets finished objects. Page opening goes
 * through static registries, so a page's class and template have to be registered before its name
 * is asked for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ButtonFixture.h"
#include "platform/device/Log.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/scene/Object.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Text.h"
#include "shell/ShellClasses.h"
#include "shell/ui/UIPage.h"
#include "shell/ui/UiLayouts.h"
#include "shell/widgets/DragButtonCancel.h"
#include "shell/widgets/PointerListener.h"
#include "shell/widgets/ShortcutTag.h"
#include "shell/widgets/UIOpen.h"

namespace buttontest {
namespace {

class OpenedPage : public UIPage {
public:
    // Serves as the last part of the template path and as the name handed to UIOpen, so the
    // literal "OpenedPage" used in the test has to stay equal to it.
    static constexpr const char* kClassName = "OpenedPage";
    const char* ClassName() const override { return kClassName; }
};

// Hears the drag the button's helper passes on, as a scrolling list under the button would.
class DragRecorder : public platform::Component,
                     public platform::IBeginDragHandler,
                     public platform::IDragHandler,
                     public platform::IEndDragHandler {
public:
    // Kept in order of arrival, so one comparison checks the kinds, the number and the sequence of
    // the events.
    std::vector<std::string> heard;
    void OnBeginDrag(platform::PointerEventData&) override { heard.push_back("begin"); }
    void OnDrag(platform::PointerEventData&) override { heard.push_back("drag"); }
    void OnEndDrag(platform::PointerEventData&) override { heard.push_back("end"); }
};

TEST_F(ButtonTest, ADragThatStartsOnAButtonDoesNotClickItAndStillMovesTheListBelow) {
    auto* list = canvas->AddComponent<DragRecorder>();
    CommonButton* button = MakeButton("Button", 200, 200, [](CommonButton& b) {
        b.GetGameObject().AddComponent<DragButtonCancel>();
    });
    auto* cancel = button->GetGameObject().GetComponent<DragButtonCancel>();
    auto* control = button->GetGameObject().GetComponent<platform::Button>();
    Frame(200, 200, true);
    Frame(200, 200, true);
    EXPECT_LT(button->GetTransform().LocalScale().x, 1.0f);
    // Moving from 200 to 230 while held turns the press into a drag. From here to the release the
    // helper reports itself disabled and the platform button is switched off.
    Frame(230, 200, true);
    EXPECT_TRUE(cancel->IsDisabled());
    EXPECT_FALSE(control->Enabled());
    // Holding still for twenty frames lets the scale return to 1. It also adds no drag event,
    // which the exact list compared at the end depends on.
    for (int i = 0; i < 20; ++i) Frame(230, 200, true);
    EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, 1.0f);  // released as the drag began
    Frame(240, 200, true);
    // The release is back at the point of the press, so the absent click cannot be explained by
    // the pointer having left the button.
    Frame(200, 200, false);
    EXPECT_EQ(clicks["Button"], 0);
    EXPECT_FALSE(cancel->IsDisabled());
    EXPECT_TRUE(control->Enabled());
    // The frame at 230 gives "begin" and the first "drag", the one at 240 gives the second, and
    // the release gives "end" without another "drag".
    EXPECT_EQ(list->heard, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
    Click(200, 200);
    EXPECT_EQ(clicks["Button"], 1);
}

// Walks the pointer through enter, press, release and exit, and checks both flags and the sounds
// after each frame.
TEST_F(ButtonTest, APointerListenerPlaysEachEventsSoundAndKeepsItsFlags) {
    platform::GameObject* object = Target("Listener", 200, 200);
    auto* listener = object->AddComponent<PointerListener>();
    listener->sfxDown = "ui/down";
    listener->sfxEnter = "ui/enter";
    listener->sfxExit = "ui/exit";  // no sound on release
    object->SetActive(true);
    struct Step {
        float x;
        bool held;
        bool down;
        bool entered;
        std::vector<std::string> sounds;
    };
    // The sound lists are cumulative, because the shell's record is not cleared between steps. The
    // third step repeats the second's list: a release has no key set here and so adds nothing.
    const Step steps[] = {
        {200, false, false, true, {"ui/enter"}},
        {200, true, true, true, {"ui/enter", "ui/down"}},
        {200, false, false, true, {"ui/enter", "ui/down"}},
        {600, false, false, false, {"ui/enter", "ui/down", "ui/exit"}},
    };
    for (const Step& s : steps) {
        Frame(s.x, 200, s.held);
        EXPECT_EQ(listener->IsDown(), s.down) << s.x << s.held;
        EXPECT_EQ(listener->IsEntered(), s.entered) << s.x << s.held;
        EXPECT_EQ(shell->sounds, s.sounds) << s.x << s.held;
    }
}

TEST_F(ButtonTest, UIOpenOpensAKnownPageByNameAndRefusesOtherNamesWithOneError) {
    UiLayouts::RegisterElement<OpenedPage>();
    platform::Templates::Register(platform::Templates::UiPath("Page", OpenedPage::kClassName),
                                  [](platform::GameObject& root) {
                                      // The canvas goes on first, so the root already has it when
                                      // the page component is added.
                                      root.AddComponent<platform::Canvas>();
                                      root.AddComponent<OpenedPage>();
                                  });
    auto* open = platform::GameObject::Create("Open")->AddComponent<UIOpen>();
    struct Case {
        const char* name;
        bool asPopup;
    };
    // Neither a class, a page asked for as a popup, nor an empty name opens anything.
    for (const Case c : {Case{"NoSuchPage", false}, Case{"OpenedPage", true}, Case{"", false}}) {
        // A fresh capture for each name makes the expected count exactly one, rather than a
        // running total.
        platform::LogCapture log;
        c.asPopup ? open->OpenPopup(c.name) : open->OpenPage(c.name);
        // Waits as many frames as the successful opening below, so a page wrongly let through
        // would have had time to appear in the element list.
        Step(6);
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 1) << c.name;
        EXPECT_TRUE(ui->AllElements().empty()) << c.name;
    }
    platform::LogCapture log;
    open->OpenPage("OpenedPage");
    Step(6);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
    EXPECT_NE(ui->GetOpenedPage<OpenedPage>(), nullptr);
    // The registry is static, so the factory registered above would otherwise stay in it after
    // this test.
    platform::Templates::Clear();
}

// Builds a button wholly from JSON and checks that plain values, references to children by name
// and the nested curve data all reach the components.
TEST_F(ButtonTest, ALayoutMakesAButtonWithItsShortcutTagPivotCurvesAndPageOpener) {
    ShellClasses::Register();
    const auto layout = platform::ObjectLayout::Json::parse(R"({
      "name": "Button",
      "components": [
        {"class": "Image"}, {"class": "Button"},
        {"class": "CommonButton", "shortcutActionId": 6, "shortcutTag": "Hint", "scalePivot": "Pivot",
         "soundKey": "ui/sfx_error", "onOverSound": true, "useLongClickEvent": true,
         "data": {"curveTouchDown": {"from": 2, "to": 2, "duration": 0.1,
                                     "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}}},
        {"class": "DragButtonCancel"}, {"class": "UIOpen", "openPage": "NoSuchPage"}
      ],
      "children": [
        {"name": "Hint", "components": [{"class": "Text"}, {"class": "KeyHintIcon"}, {"class": "ShortcutTag"}]},
        {"name": "Pivot", "components": [{"class": "RectTransform"}]}
      ]})");
    platform::ObjectLayout::Check(layout, "Button");
    // Built whole before it wakes, as a template is.
    platform::GameObject* holder = platform::GameObject::Create("Holder", &canvas->GetTransform());
    // The button refers to "Hint" and "Pivot", which come later in the layout as its children.
    // Under an inactive holder nothing wakes until those exist and the references can be filled.
    holder->SetActive(false);
    platform::GameObject* object = platform::ObjectLayout::Build(layout, &holder->GetTransform());
    holder->SetActive(true);
    auto* button = object->GetComponent<CommonButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->shortcutActionId, 6);
    EXPECT_TRUE(button->IsShortcutValid());
    // The tag turns action 6 into the label of its key and writes it to the Text beside it; the
    // layout gives that Text no content of its own.
    EXPECT_EQ(button->shortcutTag->GetGameObject().GetComponent<platform::Text>()->GetText(), "6");
    EXPECT_EQ(button->scalePivot.Get(),
              object->GetTransform().Find("Pivot")->GetGameObject().GetComponent<platform::RectTransform>());
    EXPECT_TRUE(button->onOverSound);
    EXPECT_TRUE(button->useLongClickEvent);
    ASSERT_TRUE(button->data.has_value());
    // With from and to both 2, the curve gives 2 at any moment, so halfway through its 0.1 seconds
    // the result does not depend on how the keys ease.
    EXPECT_FLOAT_EQ(button->data->curveTouchDown.Evaluate(0.05f), 2.0f);
    auto* cancel = object->GetComponent<DragButtonCancel>();
    ASSERT_NE(cancel, nullptr);
    // The layout does not name this reference, so the helper has to find the CommonButton on its
    // own object.
    EXPECT_EQ(cancel->commonButton.Get(), button);

    // The opener is bound to the button: the unknown name is refused when clicked.
    platform::LogCapture log;
    // Raises the control's click event directly, without a pointer. The capture begins just before
    // it, so the error found must come from the click and not from building the layout.
    object->GetComponent<platform::Button>()->OnClick().Invoke();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "NoSuchPage"));
}

}  // namespace
}  // namespace buttontest
