/*
 * Drives the static Input and InputMapping classes by hand and checks what game code would read
 * back. A test feeds raw mouse, key, finger or text events, and Input::BeginFrame marks where one
 * frame ends and the next starts, so the place of that call decides whether a press, a drag start
 * or typed text still counts as new. InputMapping turns JSON text into named actions, back keys
 * and key labels, which are then answered from the key state held by Input. That state is shared
 * by the whole process, so the fixture resets it before a test runs.
 */
#include <string>

#include "platform/input/Input.h"
#include "platform/input/InputMapping.h"
#include "platform/ui/Screen.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

class InputTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Input::Reset();
    }
};

TEST_F(InputTest, TheDragThresholdSeparatesAClickFromADrag) {
    Input::SetDragThreshold(20.0f);
    Input::BeginFrame();
    // From the press at x = 100, a move to 119 is 19 pixels and stays below the threshold of 20,
    // while 120 reaches it. Once begun, the drag lasts until release even if the pointer returns
    // to its start, so the release ends a drag and gives no click.
    Input::SetMousePosition({100, 100});
    Input::SetMouseButton(0, true);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::PressPosition(0), Vector2(100, 100));
    Input::BeginFrame();
    Input::SetMousePosition({119, 100});
    EXPECT_FALSE(Input::IsDragging(0));
    Input::SetMousePosition({120, 100});  // exactly the threshold
    EXPECT_TRUE(Input::DragBegan(0));
    Input::BeginFrame();
    Input::SetMousePosition({100, 100});  // back where it began: still a drag
    EXPECT_FALSE(Input::DragBegan(0));
    EXPECT_TRUE(Input::IsDragging(0));
    Input::SetMouseButton(0, false);
    EXPECT_TRUE(Input::DragEnded(0));
    EXPECT_FALSE(Input::Clicked(0));
    EXPECT_EQ(Screen::PointerPosition(), Vector2(100, 100));
}

TEST_F(InputTest, RepeatedAndOutOfRangeInputChangesNothing) {
    Input::BeginFrame();
    // Button numbers outside the supported range and KeyCode::None are dropped without marking
    // anything as pressed, so AnyKeyDown stays false.
    Input::SetMouseButton(5, true);
    Input::SetMouseButton(-1, true);
    Input::SetKey(KeyCode::None, true);
    EXPECT_FALSE(Input::AnyKeyDown());
    EXPECT_FALSE(Input::GetMouseButton(5));
    Input::SetKey(KeyCode::F8, true);
    EXPECT_TRUE(Input::AnyKeyDown());
    Input::BeginFrame();
    // Reporting a held key again in a later frame is no new press: GetKeyDown tells of the change,
    // GetKey of the held state.
    Input::SetKey(KeyCode::F8, true);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::F8));
    EXPECT_TRUE(Input::GetKey(KeyCode::F8));
    // No finger is down, yet index 3 can be read and gives a touch with fingerId 0.
    EXPECT_EQ(Input::GetTouch(3).fingerId, 0);
}

TEST_F(InputTest, AFingerThatBeganThisFrameReadsAsBegun) {
    Input::BeginFrame();
    Input::SetFinger(4, {10, 10}, TouchPhase::Began);
    // The move updates the position but leaves the phase at Began, so a reader that polls once a
    // frame still sees the touch start.
    Input::SetFinger(4, {20, 10}, TouchPhase::Moved);
    Input::SetFinger(9, {5, 5}, TouchPhase::Moved);  // never began: ignored
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(20, 10));
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    // A cancelled finger is gone from the list by the next frame.
    Input::SetFinger(4, {20, 10}, TouchPhase::Canceled);
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, MappingReadsActionsAndBackKeysAndRefusesBadOnesWhole) {
    ASSERT_TRUE(InputMapping::LoadText(
        R"({"back": ["Backspace"], "actions": [{"id": 7, "name": "Fire", "keys": ["Space", "F"]}]})"));
    Input::BeginFrame();
    Input::SetKey(KeyCode::F, true);
    EXPECT_TRUE(InputMapping::GetButtonDown(7));
    EXPECT_TRUE(InputMapping::GetButton("Fire"));
    EXPECT_FALSE(InputMapping::GetButton(8));
    // The mapping's back list replaces Escape, so Backspace alone acts as the back key here.
    Input::SetKey(KeyCode::Escape, true);
    EXPECT_FALSE(Input::BackKeyDown());
    Input::SetKey(KeyCode::Backspace, true);
    EXPECT_TRUE(Input::BackKeyDown());

    const std::pair<const char*, const char*> bad[] = {
        {R"({"actions": [{"id": 1, "name": "A", "keys": ["Hyper"]}]})",
         "actions[0].keys[0]: unknown key 'Hyper'"},
        {R"({"actions": [{"id": 1, "name": "A"}, {"id": 1, "name": "B"}]})", "actions[1].id"},
        {R"({"actions": [{"id": 1, "name": "A"}, {"id": 2, "name": "A"}]})", "actions[1].name"},
        {R"({"actions": [{"id": 1}]})", "actions[0].name: empty"},
        {R"({"back": "Escape"})", "back"},
    };
    for (const auto& [text, reason] : bad) {
        std::string error;
        // Reasons are matched as substrings, so an entry may give just the key path, such as
        // actions[1].id for a repeated id.
        EXPECT_FALSE(InputMapping::LoadText(text, &error)) << text;
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
    EXPECT_EQ(InputMapping::ActionName(7), "Fire");  // the good mapping stays
}

TEST_F(InputTest, KeyLabelsComeFromTheMappingElseTheKeysName) {
    ASSERT_TRUE(InputMapping::LoadText(R"({"labels": {"Alpha1": "1"}})"));
    EXPECT_EQ(InputMapping::KeyLabel(KeyCode::Alpha1), "1");
    EXPECT_EQ(InputMapping::KeyLabel(KeyCode::F), "F");
    std::string error;
    // The refused text must leave the label loaded before it in place.
    EXPECT_FALSE(InputMapping::LoadText(R"({"labels": {"Hyper": "H"}})", &error));
    EXPECT_NE(error.find("labels.Hyper"), std::string::npos) << error;
    EXPECT_EQ(InputMapping::KeyLabel(KeyCode::Alpha1), "1");
}

TEST_F(InputTest, TypedTextLastsOneFrame) {
    Input::BeginFrame();
    Input::AddText("a");
    // One character in two UTF-8 bytes; text added within a frame is appended byte for byte.
    Input::AddText("\xC3\xA9");
    EXPECT_EQ(Input::InputString(), "a\xC3\xA9");
    Input::BeginFrame();
    EXPECT_EQ(Input::InputString(), "");
}

TEST_F(InputTest, WithoutAMappingEscapeIsTheBackKeyAndNoActionPresses) {
    InputMapping::Clear();
    Input::BeginFrame();
    Input::SetKey(KeyCode::Escape, true);
    EXPECT_TRUE(Input::BackKeyDown());
    EXPECT_FALSE(InputMapping::GetButtonDown(105));
}

TEST_F(InputTest, KeyNamesReadBackToTheirKeys) {
    for (KeyCode key : {KeyCode::A, KeyCode::Z, KeyCode::Alpha0, KeyCode::Alpha9, KeyCode::UpArrow,
                        KeyCode::F12, KeyCode::Escape, KeyCode::Back}) {
        const auto name = KeyCodes::Name(key);
        ASSERT_FALSE(name.empty());
        EXPECT_EQ(KeyCodes::FromName(name), key) << name;
    }
    // Lookup yields nullopt for text that names no key, here a lower-case letter. KeyCode::None
    // has an empty name, which the loop above rules out for real keys.
    EXPECT_EQ(KeyCodes::FromName("a"), std::nullopt);
    EXPECT_EQ(KeyCodes::Name(KeyCode::None), "");
}

}  // namespace
