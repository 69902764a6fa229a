/*
 * Keeps one InputState, reached through State(), that the setters change as device events come in
 * and the getters only read. BeginFrame has to run before a frame's events: it clears the
 * one-frame flags, sums and typed text, while held buttons and keys, live fingers and the mouse
 * position carry over. Clicks and drags come out of SetMousePosition and SetMouseButton together,
 * so a position must be set before the button event that belongs to it.
 */
#include "platform/input/Input.h"

#include <array>
#include <bitset>

#include "platform/scene/Singleton.h"
#include "platform/input/InputMapping.h"
#include "platform/ui/Screen.h"

namespace platform {

namespace {

// held and dragging last across frames; the other flags go off at the next BeginFrame. A press and
// release within one frame leaves down and up both set with held false, so a quick tap is not
// lost. pressPosition stays until the next press.
struct ButtonState {
    bool held = false;
    bool down = false;
    bool up = false;
    bool clicked = false;
    bool dragging = false;
    bool dragBegan = false;
    bool dragEnded = false;
    Vector2 pressPosition;
};

struct InputState {
    Vector2 mouse;
    Vector2 mouseDelta;
    Vector2 scroll;
    float dragThreshold = Input::kDefaultDragThreshold;
    std::array<ButtonState, Input::kButtonCount> buttons;
    std::bitset<KeyCodes::kCount> keysHeld;
    std::bitset<KeyCodes::kCount> keysDown;
    std::bitset<KeyCodes::kCount> keysUp;
    std::vector<Touch> touches;
    std::string text;
    bool textWanted = false;
};

InputState& State() { return Singleton<InputState>::Instance(); }

const ButtonState* Button(int button) {
    return button >= 0 && button < Input::kButtonCount ? &State().buttons[size_t(button)] : nullptr;
}

// Index 0 doubles as "no such key": it is the code of None, and codes outside the range are folded
// into it. Callers check for 0 before they touch the bitsets, whose test and set throw on a bad
// position.
size_t KeyIndex(KeyCode key) {
    const int code = static_cast<int>(key);
    return code > 0 && code < KeyCodes::kCount ? size_t(code) : 0;
}

}  // namespace

Vector2 Input::MousePosition() { return State().mouse; }
Vector2 Input::MouseDelta() { return State().mouseDelta; }
Vector2 Input::MouseScrollDelta() { return State().scroll; }
float Input::DragThreshold() { return State().dragThreshold; }
// NaN fails the comparison too and becomes 0. At 0, the first SetMousePosition with a button held
// starts a drag even if nothing moved.
void Input::SetDragThreshold(float pixels) { State().dragThreshold = pixels > 0.0f ? pixels : 0.0f; }

bool Input::GetMouseButton(int button) { return Button(button) && Button(button)->held; }
bool Input::GetMouseButtonDown(int button) { return Button(button) && Button(button)->down; }
bool Input::GetMouseButtonUp(int button) { return Button(button) && Button(button)->up; }
bool Input::Clicked(int button) { return Button(button) && Button(button)->clicked; }
bool Input::IsDragging(int button) { return Button(button) && Button(button)->dragging; }
bool Input::DragBegan(int button) { return Button(button) && Button(button)->dragBegan; }
bool Input::DragEnded(int button) { return Button(button) && Button(button)->dragEnded; }
Vector2 Input::PressPosition(int button) {
    return Button(button) ? Button(button)->pressPosition : Vector2{};
}

int Input::TouchCount() { return static_cast<int>(State().touches.size()); }
const std::vector<Touch>& Input::Touches() { return State().touches; }
Touch Input::GetTouch(int index) {
    const auto& touches = State().touches;
    return index >= 0 && index < TouchCount() ? touches[size_t(index)] : Touch{};
}

bool Input::GetKey(KeyCode key) { return KeyIndex(key) != 0 && State().keysHeld.test(KeyIndex(key)); }
bool Input::GetKeyDown(KeyCode key) { return KeyIndex(key) != 0 && State().keysDown.test(KeyIndex(key)); }
bool Input::GetKeyUp(KeyCode key) { return KeyIndex(key) != 0 && State().keysUp.test(KeyIndex(key)); }

bool Input::AnyKeyDown() {
    const InputState& s = State();
    if (s.keysDown.any()) return true;
    for (const ButtonState& b : s.buttons) {
        if (b.down) return true;
    }
    return false;
}

bool Input::AnyKey() {
    const InputState& s = State();
    if (s.keysHeld.any()) return true;
    for (const Touch& t : s.touches) {
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return true;
    }
    for (const ButtonState& b : s.buttons) {
        if (b.held) return true;
    }
    return false;
}

bool Input::BackKeyDown() {
    if (GetKeyDown(KeyCode::Back)) return true;
    for (KeyCode key : InputMapping::BackKeys()) {
        if (GetKeyDown(key)) return true;
    }
    return false;
}

const std::string& Input::InputString() { return State().text; }
bool Input::IsTextInputWanted() { return State().textWanted; }
void Input::SetTextInputWanted(bool wanted) { State().textWanted = wanted; }
void Input::AddText(std::string_view text) { State().text.append(text); }

void Input::BeginFrame() {
    InputState& s = State();
    s.text.clear();
    s.mouseDelta = {};
    s.scroll = {};
    for (ButtonState& b : s.buttons) {
        b.down = b.up = b.clicked = b.dragBegan = b.dragEnded = false;
    }
    s.keysDown.reset();
    s.keysUp.reset();
    // Ended fingers stay readable for the frame they ended in and go here. This must come before
    // the loop below, which would turn them into stationary ones and so keep them in the list.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

void Input::SetMousePosition(Vector2 position) {
    InputState& s = State();
    // Summed, because a frame can bring several moves: x going from 100 to 103 to 107 gives a
    // delta of 7.
    s.mouseDelta += position - s.mouse;
    s.mouse = position;
    Screen::SetPointerPosition(position);
    for (ButtonState& b : s.buttons) {
        // With the default threshold of 10, a press at (100, 100) moved to (106, 108) is sqrt(36 +
        // 64) = 10 pixels away and starts a drag; at (105, 105) it is about 7.1 and can still be a
        // click. Moving back does not undo a drag.
        if (b.held && !b.dragging && Vector2::Distance(position, b.pressPosition) >= s.dragThreshold) {
            b.dragging = true;
            b.dragBegan = true;
        }
    }
}

void Input::SetMouseButton(int button, bool down) {
    if (button < 0 || button >= kButtonCount) return;
    InputState& s = State();
    ButtonState& b = s.buttons[size_t(button)];
    if (down == b.held) return;
    b.held = down;
    if (down) {
        b.down = true;
        b.pressPosition = s.mouse;
        b.dragging = false;
        return;
    }
    b.up = true;
    // One release gives either a click or a drag end, not both.
    if (b.dragging) {
        b.dragging = false;
        b.dragEnded = true;
    } else {
        b.clicked = true;
    }
}

void Input::AddScroll(Vector2 delta) { State().scroll += delta; }

void Input::SetKey(KeyCode key, bool down) {
    const size_t index = KeyIndex(key);
    if (index == 0) return;
    InputState& s = State();
    if (s.keysHeld.test(index) == down) return;
    s.keysHeld.set(index, down);
    (down ? s.keysDown : s.keysUp).set(index);
}

void Input::SetFinger(int fingerId, Vector2 position, TouchPhase phase) {
    auto& touches = State().touches;
    Touch* touch = nullptr;
    for (Touch& t : touches) {
        if (t.fingerId == fingerId) touch = &t;
    }
    if (phase == TouchPhase::Began) {
        // A finger already listed is restarted in place, so the list holds one entry per id.
        if (touch == nullptr) touch = &touches.emplace_back();
        *touch = {fingerId, position, {}, TouchPhase::Began};
        return;
    }
    // Events for a finger that has no entry are dropped.
    if (touch == nullptr) return;
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    // A finger that began this frame reads as begun until the next one, whatever else it did.
    if (phase == TouchPhase::Moved && touch->phase == TouchPhase::Began) return;
    touch->phase = phase;
}

// Also puts the drag threshold back to its default and withdraws the wish for text input.
void Input::Reset() { State() = InputState{}; }

}  // namespace platform
