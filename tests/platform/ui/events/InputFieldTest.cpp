/*
 * Plays an input field through whole frames of pointer, key and text input, then checks its text,
 * label, caret and events. Frame fills the static Input state and steps the engine once; ClickAt
 * and Type are built on it, so focus is gained through the pointer and not by a direct call. Two
 * subscriptions record the text of every change and end-of-edit event, and the tests compare those
 * lists in full. Input is reset before and after each test, as its state is not part of the
 * fixture.
 */
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/InputField.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

// A 200 x 50 field at the screen's centre of an 800 x 600 screen, and an empty spot at (50, 50).
class InputFieldTest : public testsupport::EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        Input::Reset();
        Screen::SetResolution(800, 600);
        events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* object = GameObject::Create("Field", &canvas->GetTransform());
        object->AddComponent<Image>();
        RectTransform::Of(*object).SetSizeDelta({200, 50});
        GameObject* label = GameObject::Create("Text", &object->GetTransform());
        field = object->AddComponent<InputField>();
        field->textComponent = label->AddComponent<Text>();
        field->placeholder = "name";
        // The vectors these callbacks fill are declared before the subscriptions, so they are
        // destroyed after them.
        changes = field->OnValueChanged().Subscribe([this](const std::string& text) { changed.push_back(text); });
        ends = field->OnEndEdit().Subscribe([this](const std::string& text) { ended.push_back(text); });
        Step();
    }
    void TearDown() override {
        Input::Reset();
        EngineTest::TearDown();
    }

    void Frame(Vector2 pointer, bool held, std::vector<KeyCode> keys = {}, const std::string& text = {}) {
        Input::BeginFrame();
        // The last call's keys go up before the new ones go down, so Backspace in two calls
        // running counts as two presses and removes two characters.
        for (KeyCode key : held_) Input::SetKey(key, false);
        held_ = keys;
        Input::SetMousePosition(pointer);
        Input::SetMouseButton(0, held);
        for (KeyCode key : keys) Input::SetKey(key, true);
        Input::AddText(text);
        Step();
    }
    void ClickAt(Vector2 pointer) {
        Frame(pointer, true);
        Frame(pointer, false);
    }
    void Type(const std::string& text, std::vector<KeyCode> keys = {}) { Frame(kField, false, std::move(keys), text); }
    std::string Shown() const { return field->textComponent->GetText(); }

    // The field covers x 300..500 and y 275..325: the first point is its middle, the second lies
    // well outside.
    static constexpr Vector2 kField{400, 300};
    static constexpr Vector2 kElsewhere{50, 50};
    EventSystem* events = nullptr;
    InputField* field = nullptr;
    std::vector<std::string> changed;
    std::vector<std::string> ended;
    Subscription changes;
    Subscription ends;
    std::vector<KeyCode> held_;
};

TEST_F(InputFieldTest, AClickFocusesItAndTypedTextShowsWithTheCaretAtTheEnd) {
    EXPECT_EQ(Shown(), "name");
    ClickAt(kField);
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(Input::IsTextInputWanted());
    EXPECT_EQ(events->CurrentSelectedGameObject(), &field->GetGameObject());
    EXPECT_EQ(Shown(), "|");
    Type("ab");
    Type("c\t\n");  // one line: control characters are no text
    EXPECT_EQ(field->GetText(), "abc");
    EXPECT_EQ(field->CaretPosition(), 3);
    EXPECT_EQ(Shown(), "abc|");
    Type("", {KeyCode::Backspace});
    EXPECT_EQ(field->GetText(), "ab");
    // One event for each frame that changed the text: the three characters of the second Type
    // raise a single one, and the click raises none.
    EXPECT_EQ(changed, (std::vector<std::string>{"ab", "abc", "ab"}));
    EXPECT_TRUE(ended.empty());
}

TEST_F(InputFieldTest, ItLosesFocusOnReturnEscapeAClickElsewhereOrWhenSwitchedOff) {
    // The lambdas reach the fixture through an InputFieldTest&, which compiles only while its
    // members are public: the class TEST_F derives could not use protected ones through a base
    // reference.
    const std::vector<std::pair<const char*, std::function<void(InputFieldTest&)>>> ways = {
        {"Return", [](InputFieldTest& t) { t.Type("", {KeyCode::Return}); }},
        {"Escape", [](InputFieldTest& t) { t.Type("", {KeyCode::Escape}); }},
        {"a click elsewhere", [](InputFieldTest& t) { t.ClickAt(kElsewhere); }},
        {"switched off", [](InputFieldTest& t) {
             // No frame runs between the two calls, so switching off must itself end the edit, and
             // switching on must not bring the focus back.
             t.field->GetGameObject().SetActive(false);
             t.field->GetGameObject().SetActive(true);
         }},
        {"no longer interactable", [](InputFieldTest& t) {
             t.field->SetInteractable(false);
             t.Type("x");
         }},
    };
    for (const auto& [name, leave] : ways) {
        // Undoes what the previous way may have left behind, so the ways can stand in any order.
        field->SetInteractable(true);
        field->SetText("");
        ended.clear();
        ClickAt(kField);
        ASSERT_TRUE(field->IsFocused()) << name;
        Type("hi");
        leave(*this);
        EXPECT_FALSE(field->IsFocused()) << name;
        EXPECT_FALSE(Input::IsTextInputWanted()) << name;
        // A list of exactly one entry also catches an end event raised twice.
        EXPECT_EQ(ended, std::vector<std::string>{"hi"}) << name;
        EXPECT_EQ(Shown(), "hi") << name;
        Type("more");
        EXPECT_EQ(field->GetText(), "hi") << name;  // typing without focus changes nothing
    }
    field->SetText("");
    EXPECT_EQ(Shown(), "name");
}

TEST_F(InputFieldTest, TheLimitCountsCharactersAndBackspaceRemovesAWholeOne) {
    field->characterLimit = 3;
    // Five characters in six bytes; cutting at three characters keeps four bytes, where a byte
    // limit would split the second character.
    field->SetText("h\xC3\xA9llo");
    EXPECT_EQ(field->GetText(), "h\xC3\xA9l");
    ClickAt(kField);
    Type("", {KeyCode::Backspace});
    Type("", {KeyCode::Backspace});
    EXPECT_EQ(field->GetText(), "h");
    Type("\xED\x95\x9C\xEA\xB8\x80\xEB\xA7\x90");  // three characters, of which two fit
    EXPECT_EQ(field->GetText(), "h\xED\x95\x9C\xEA\xB8\x80");
    EXPECT_EQ(field->CaretPosition(), 3);
    field->textComponent = nullptr;  // without a label it still edits
    Type("", {KeyCode::Backspace});
    EXPECT_EQ(field->GetText(), "h\xED\x95\x9C");
}

TEST_F(InputFieldTest, ANotInteractableFieldTakesNoFocusAndADestroyedOneReleasesTheTextEntry) {
    field->SetInteractable(false);
    ClickAt(kField);
    EXPECT_FALSE(field->IsFocused());
    field->SetInteractable(true);
    ClickAt(kField);
    ASSERT_TRUE(Input::IsTextInputWanted());
    // The field pointer dangles from here on, so nothing below may use it; Type and Input do not.
    // The text entry must be released at once, with no frame in between.
    Object::DestroyImmediate(&field->GetGameObject());
    EXPECT_FALSE(Input::IsTextInputWanted());
    Type("x");  // nothing is left to take it
}

}  // namespace
