/*
 * Checks who receives a shortcut key when pages, popups, the selected control, a focused text
 * field and other shortcuts compete for it. The fixture registers templates for one page and one
 * popup, whose factories build them when they are opened. Tests therefore set the popup's fields
 * first, open the layers, and then place a button on one of them. A refused press differs from a
 * swallowed one: refusal makes Invoke return false and lets the press go on to another shortcut,
 * while a swallowed press counts as taken without a click. The last tests cover the key hint and
 * the shared use of Return.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ButtonFixture.h"
#include "platform/scene/Object.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/InputField.h"
#include "platform/ui/events/KeyHintIcon.h"
#include "platform/ui/events/Toggle.h"
#include "shell/ui/UIPage.h"
#include "shell/ui/UIPopup.h"
#include "shell/widgets/ShortcutButton.h"
#include "shell/widgets/ShortcutTag.h"

namespace buttontest {
namespace {

using platform::KeyCode;

class ShortcutPage : public UIPage {
public:
    static constexpr const char* kClassName = "ShortcutPage";
    const char* ClassName() const override { return kClassName; }
};

class CoverPopup : public UIPopup {
public:
    static constexpr const char* kClassName = "CoverPopup";
    const char* ClassName() const override { return kClassName; }
};

// Adds a page and a popup to the button fixture. The popup's behaviour is set through the two
// fields at the end, which its factory reads when it runs and not when it is registered.
class ShortcutTest : public ButtonTest {
protected:
    void SetUp() override {
        ButtonTest::SetUp();
        // Starts from an empty registry, after the base set-up, so only the two templates below
        // are in it.
        platform::Templates::Clear();
        platform::Templates::Register(platform::Templates::UiPath("Page", ShortcutPage::kClassName),
                                      [](platform::GameObject& root) {
                                          root.AddComponent<platform::Canvas>();
                                          root.AddComponent<ShortcutPage>();
                                      });
        platform::Templates::Register(platform::Templates::UiPath("Popup", CoverPopup::kClassName),
                                      [this](platform::GameObject& root) {
                                          root.AddComponent<platform::Canvas>();
                                          auto* popup = root.AddComponent<CoverPopup>();
                                          popup->layerType = UILayerType::POPUP;
                                          popup->isPassingInput = popupPassesInput;
                                          // With zero seconds no curve is set at all. A positive
                                          // duration keeps the popup in its opening phase long
                                          // enough for a test to act in it.
                                          if (popupShowSeconds > 0.0f) {
                                              auto curve = std::make_shared<OrvAsset::UITransitionCurveAsset>();
                                              curve->data.duration = popupShowSeconds;
                                              popup->SetShowCurve(curve);
                                          }
                                      });
    }
    void TearDown() override {
        // The popup factory captures this fixture, so it has to leave the static registry before
        // the fixture is gone.
        platform::Templates::Clear();
        ButtonTest::TearDown();
    }

    ShortcutPage* OpenPage() {
        ui->OpenPage<ShortcutPage>();
        Step(6);
        // Reads the result after six frames, since opening takes time; callers assert that it is
        // not null.
        return ui->GetOpenedPage<ShortcutPage>();
    }
    CoverPopup* OpenPopup(int frames) {
        CoverPopup* opened = nullptr;
        // The callback writes to a local through a reference, so it has to run within the frames
        // stepped here. If it has not, the result is null, which the caller asserts against.
        ui->OpenPopup<CoverPopup>([&opened](CoverPopup* popup) { opened = popup; });
        Step(frames);
        return opened;
    }

    bool popupPassesInput = false;
    float popupShowSeconds = 0.0f;
};

TEST_F(ShortcutTest, AShortcutOnACoveredPageIsRefusedAndOneOnAnOpeningPopupIsSwallowed) {
    struct Case {
        const char* name;
        bool passesInput;
        float showSeconds;
        bool onPopup;  // the button stands on the popup rather than on the page under it
        bool invoked;
        int clicks;
    };
    const Case cases[] = {
        {"under a popup that blocks input", false, 0.0f, false, false, 0},
        {"under a popup that passes input", true, 0.0f, false, true, 1},
        {"on a popup still opening", false, 1.0f, true, true, 0},
        {"on an open popup", false, 0.0f, true, true, 1},
    };
    for (const Case& c : cases) {
        // Both fields must be set before OpenPopup, because the factory reads them while building
        // the popup.
        popupPassesInput = c.passesInput;
        popupShowSeconds = c.showSeconds;
        ShortcutPage* page = OpenPage();
        ASSERT_NE(page, nullptr);
        // Three frames are 0.05 s, well inside the 1 s opening. The cases without a curve get six
        // frames, so their popup is fully open.
        CoverPopup* popup = OpenPopup(c.showSeconds > 0.0f ? 3 : 6);
        ASSERT_NE(popup, nullptr);
        platform::Transform* parent = c.onPopup ? &popup->GetTransform() : &page->GetTransform();
        CommonButton* button = MakeButton("Button", 200, 200, [](CommonButton& b) { b.shortcutActionId = 2; }, parent);
        // The button finds its layer through the parent it was given. The cast gives both branches
        // of the conditional a common type, as a page and a popup pointer have none of their own.
        EXPECT_EQ(button->GetUIBase(), c.onPopup ? static_cast<UIBase*>(popup) : page) << c.name;
        EXPECT_EQ(button->Invoke(), c.invoked) << c.name;
        EXPECT_EQ(clicks["Button"], c.clicks) << c.name;
        platform::Object::DestroyImmediate(&button->GetGameObject());
        // A popup left open would cover the page of the next round and change its result.
        ui->CloseAllPopups(true);
        Step(3);
    }
}

TEST_F(ShortcutTest, ThePressGoesToTheLastRegisteredShortcutThatTakesIt) {
    // Both buttons share action 3, so a single key press could go to either of them; order of
    // registration decides.
    MakeButton("First", 200, 200, [](CommonButton& b) { b.shortcutActionId = 3; });
    CommonButton* second = MakeButton("Second", 400, 200, [](CommonButton& b) { b.shortcutActionId = 3; });
    Press(KeyCode::Alpha3);
    EXPECT_EQ(clicks["First"], 0);
    EXPECT_EQ(clicks["Second"], 1);
    // One that refuses passes the press on.
    second->GetGameObject().GetComponent<platform::Button>()->SetInteractable(false);
    Press(KeyCode::Alpha3);
    EXPECT_EQ(clicks["First"], 1);
    EXPECT_EQ(clicks["Second"], 1);
    // An inactive one has left the list.
    second->GetGameObject().GetComponent<platform::Button>()->SetInteractable(true);
    // Made interactable again first, so being inactive is the only reason left for the press to go
    // past it.
    second->GetGameObject().SetActive(false);
    Press(KeyCode::Alpha3);
    EXPECT_EQ(clicks["First"], 2);
}

TEST_F(ShortcutTest, AShortcutFlipsAToggleAndAnElementWithoutAControlNeverRegisters) {
    platform::GameObject* object = Target("Toggle", 200, 200);
    auto* toggle = object->AddComponent<platform::Toggle>();
    int changes = 0;
    auto counted = toggle->OnValueChanged().Subscribe([&](bool) { ++changes; });
    // The action is set while the object is still inactive, so it is known when the component
    // wakes and registers.
    object->AddComponent<ShortcutButton>()->shortcutActionId = 4;
    object->SetActive(true);
    Press(KeyCode::Alpha4);
    EXPECT_TRUE(toggle->IsOn());
    Press(KeyCode::Alpha4);
    EXPECT_FALSE(toggle->IsOn());
    // Two presses make exactly two changes, on and then off, so no press flips the toggle twice.
    EXPECT_EQ(changes, 2);

    platform::GameObject* bare = Target("Bare", 400, 200);
    auto* shortcut = bare->AddComponent<ShortcutButton>();
    shortcut->shortcutActionId = 5;
    bare->SetActive(true);
    // Action 5 is a proper id, so the shortcut is invalid for want of a control on the object. On
    // waking it switches itself off, and a direct Invoke is refused too.
    EXPECT_FALSE(shortcut->IsShortcutValid());
    EXPECT_FALSE(shortcut->Enabled());
    EXPECT_FALSE(shortcut->Invoke());
}

// A key hint under the button: the tag and the input mapping's icon with its label.
ShortcutTag* AddTag(platform::GameObject& button) {
    // The text and the icon are added before the tag, so both are already on the object when the
    // tag arrives.
    platform::GameObject* hint = platform::GameObject::Create("Hint", &button.GetTransform());
    hint->AddComponent<platform::Text>();
    hint->AddComponent<platform::KeyHintIcon>();
    return hint->AddComponent<ShortcutTag>();
}

TEST_F(ShortcutTest, TheKeyHintShowsWhileThePointerIsOverAValidShortcutWithTheGuideOn) {
    struct Case {
        int actionId;
        bool guide;
        bool shownOnHover;
        const char* label;
    };
    const Case cases[] = {
        {1, true, true, "1"}, {105, true, true, "\u2191"}, {1, false, false, "1"}, {-1, true, false, ""},
    };
    for (const Case& c : cases) {
        SetGuide(c.guide);
        ShortcutTag* tag = nullptr;
        CommonButton* button = MakeButton("Button", 200, 200, [&](CommonButton& b) {
            b.shortcutActionId = c.actionId;
            // The tag is attached during configuration and also handed out through the captured
            // pointer, which is read only after MakeButton has returned.
            tag = AddTag(b.GetGameObject());
            b.shortcutTag = tag;
        });
        platform::GameObject& hint = tag->GetGameObject();
        EXPECT_EQ(hint.GetComponent<platform::Text>()->GetText(), c.label) << c.actionId;
        EXPECT_FALSE(hint.ActiveSelf()) << c.actionId;
        Frame(200, 200, false);
        EXPECT_EQ(hint.ActiveSelf(), c.shownOnHover) << c.actionId << " " << c.guide;
        Frame(700, 500, false);
        EXPECT_FALSE(hint.ActiveSelf()) << c.actionId;
        Frame(200, 200, false);
        // Deactivated while the pointer is still over it, so the hint has to disappear without the
        // pointer moving away.
        button->GetGameObject().SetActive(false);
        EXPECT_FALSE(hint.ActiveSelf()) << c.actionId;
        // The button is inactive by now: validity depends on the action id and not on being
        // active.
        EXPECT_EQ(button->IsShortcutValid(), c.actionId >= 0);
        platform::Object::DestroyImmediate(&button->GetGameObject());
    }
}

// Return is the submit of the selection as well as the key of a shortcut: one press, one control.
TEST_F(ShortcutTest, ReturnPressesTheSelectedControlAloneAndTheShortcutOnlyWithNothingSelected) {
    // Action 109 is the one bound to Return. The expected counts below carry over from one part of
    // the test to the next.
    MakeButton("Play", 600, 200, [](CommonButton& b) { b.shortcutActionId = 109; });
    MakeButton("Arrow", 200, 200);
    Click(200, 200);
    Press(KeyCode::Return);
    // The click gave 1 and Return, as the submit of the selection, gave 2. Play has the matching
    // shortcut but gets nothing.
    EXPECT_EQ(clicks["Arrow"], 2);
    EXPECT_EQ(clicks["Play"], 0);

    Click(600, 200);
    Press(KeyCode::Return);
    // The click counts 1 and Return adds one. Handling it both as submit and as shortcut would
    // give 3.
    EXPECT_EQ(clicks["Play"], 2) << "the selected shortcut's own control, once";

    Click(400, 500);  // empty space: nothing selected
    Press(KeyCode::Return);
    EXPECT_EQ(clicks["Play"], 3);
    EXPECT_EQ(clicks["Arrow"], 2);
}

TEST_F(ShortcutTest, AFocusedInputFieldTakesTheKeysAShortcutWouldHaveTaken) {
    MakeButton("Button", 600, 200, [](CommonButton& b) { b.shortcutActionId = 1; });
    platform::GameObject* object = Target("Field", 200, 200);
    auto* field = object->AddComponent<platform::InputField>();
    // The field is given its text component while its object is inactive, so it is in place when
    // the field wakes.
    field->textComponent = object->AddComponent<platform::Text>();
    object->SetActive(true);

    Click(200, 200);
    ASSERT_TRUE(field->IsFocused());
    // Sends the key and the character it types in the same frame, as a keyboard does. The field
    // takes the character, and the shortcut on that same key stays silent.
    Frame(200, 200, false, {KeyCode::Alpha1}, "1");
    EXPECT_EQ(field->GetText(), "1");
    EXPECT_EQ(clicks["Button"], 0);

    // Return ends the editing, after which the key goes to the shortcut again and no longer
    // changes the text.
    Frame(200, 200, false, {KeyCode::Return});
    EXPECT_FALSE(field->IsFocused());
    Press(KeyCode::Alpha1);
    EXPECT_EQ(clicks["Button"], 1);
    EXPECT_EQ(field->GetText(), "1");
}

}  // namespace
}  // namespace buttontest
