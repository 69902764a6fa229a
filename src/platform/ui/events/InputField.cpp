/*
 * Edits a line of UTF-8 text from the frame's keyboard input and mirrors it on a label. Edits from
 * typing, Backspace and SetText meet in Change, which stores the text, refreshes the label and
 * raises the event. Activation and deactivation hand around a single owner of the device's text
 * entry, shared by all fields, and Update ends the focus once the event system's selection has
 * moved away.
 */
#include "platform/ui/events/InputField.h"

#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "platform/ui/events/EventSystem.h"

namespace platform {

namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The field that owns the device's text entry, so that a field losing focus after another took it
// leaves the entry on.
Ref<InputField>& Owner() {
    static Ref<InputField> owner;
    return owner;
}

}  // namespace

int InputField::Length(const std::string& text) {
    int count = 0;
    for (char c : text) count += IsContinuation(c) ? 0 : 1;
    return count;
}

std::string InputField::Truncated(const std::string& text, int characters) {
    if (characters <= 0) return {};
    int count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsContinuation(text[i])) continue;
        // Cuts at the lead byte of the first character too many. "aéb" cut to 2 reaches that count
        // at byte 3, the "b", and keeps the three bytes of "aé".
        if (count == characters) return text.substr(0, i);
        ++count;
    }
    return text;
}

int InputField::CaretPosition() const { return Length(text_); }

void InputField::SetText(std::string text) {
    if (characterLimit > 0 && Length(text) > characterLimit) text = Truncated(text, characterLimit);
    Change(std::move(text));
}

void InputField::Change(std::string text) {
    if (text == text_) {
        Show();
        return;
    }
    text_ = std::move(text);
    Show();
    // Listeners get a copy, since one that calls SetText would otherwise change the string that
    // the others are being given by reference.
    const std::string value = text_;
    onValueChanged_.Invoke(value);
}

void InputField::OnPointerClick(PointerEventData& data) {
    if (data.button != 0) return;
    ActivateInputField();
}

void InputField::ActivateInputField() {
    if (isFocused_ || !IsActiveAndEnabled() || !IsInteractable()) return;
    // The other field must let go first: as owner it switches text entry off, which would undo the
    // switching on below.
    if (InputField* other = Owner().Get(); other != nullptr && other != this) other->DeactivateInputField();
    isFocused_ = true;
    focusedFrame_ = static_cast<int>(Time::FrameCount());
    Owner() = this;
    Input::SetTextInputWanted(true);
    // Without this, Update would find another object selected and end the focus again.
    if (EventSystem* events = EventSystem::Current()) events->SetSelectedGameObject(&GetGameObject());
    Show();
}

void InputField::DeactivateInputField() {
    if (!isFocused_) return;
    // Cleared before any event is raised, so a listener that calls back in returns at once and the
    // edit ends only once.
    isFocused_ = false;
    if (Owner().Get() == this || !Owner()) {
        Owner() = nullptr;
        Input::SetTextInputWanted(false);
    }
    Show();
    const std::string value = text_;
    onEndEdit_.Invoke(value);
}

void InputField::Update() {
    if (!isFocused_) return;
    const EventSystem* events = EventSystem::Current();
    // With no event system there is no selection to lose, so the focus holds.
    const bool selected = events == nullptr || events->CurrentSelectedGameObject() == &GetGameObject();
    if (!selected || !IsInteractable()) {
        DeactivateInputField();
        return;
    }
    // The frame's keys were pressed before the click that focused it.
    if (focusedFrame_ == static_cast<int>(Time::FrameCount())) return;
    // Typing comes before Backspace and Return, so characters entered in the frame of Return are
    // part of the text that OnEndEdit reports.
    Type(Input::InputString());
    if (Input::GetKeyDown(KeyCode::Backspace) && !text_.empty()) {
        // Steps back from the last byte to its character's lead byte: for "aé", three bytes, end
        // goes from 2 to 1 and "a" remains.
        size_t end = text_.size() - 1;
        while (end > 0 && IsContinuation(text_[end])) --end;
        Change(text_.substr(0, end));
    }
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Escape)) DeactivateInputField();
}

void InputField::Type(const std::string& typed) {
    if (typed.empty()) return;
    std::string text = text_;
    int length = Length(text);
    for (size_t i = 0; i < typed.size();) {
        size_t next = i + 1;
        while (next < typed.size() && IsContinuation(typed[next])) ++next;
        const auto lead = static_cast<unsigned char>(typed[i]);
        // One line: control characters (tabs, new lines) are not text.
        const bool control = lead < 0x20 || lead == 0x7F;
        // Characters over the limit are dropped one by one: with a limit of 5 and 4 present,
        // typing "xy" adds only "x". Control characters do not count towards it.
        if (!control && (characterLimit <= 0 || length < characterLimit)) {
            text.append(typed, i, next - i);
            ++length;
        }
        i = next;
    }
    // One change for the whole frame's input, so listeners hear once however many characters came.
    Change(std::move(text));
}

void InputField::Show() {
    Text* label = textComponent.Get();
    if (label == nullptr) return;
    if (isFocused_) {
        label->SetText(text_ + CARET);
    } else {
        label->SetText(text_.empty() ? placeholder : text_);
    }
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnDestroy() {
    // Only the owner switches the entry off; another field may be using it.
    if (Owner().Get() == this) Input::SetTextInputWanted(false);
    Selectable::OnDestroy();
}

}  // namespace platform
