#pragma once

#include <string>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/EventHandlers.h"

namespace platform {

// A one-line text entry. A click focuses it (while active and interactable); it loses focus when
// something else is selected (a press elsewhere), on Return or Escape, and when it is switched off.
// While focused it takes the frame's typed text from Input, Backspace removes the last character, and
// the caret stands at the end. Its Text shows the text, a caret while focused, or the placeholder
// while empty and not focused.
class InputField : public Selectable, public IPointerClickHandler {
public:
    static constexpr const char* CARET = "|";

    // Authored.
    Ref<Text> textComponent;
    std::string placeholder;
    // In characters (code points); 0 or less: no limit.
    int characterLimit = 0;

    const std::string& GetText() const { return text_; }
    // Cut to the limit; raises OnValueChanged when the text changes.
    void SetText(std::string text);
    bool IsFocused() const { return isFocused_; }
    // The caret's place in characters: always the end of the text.
    int CaretPosition() const;

    // Focuses the field and selects it in the current event system.
    void ActivateInputField();
    // Ends the edit: raises OnEndEdit once when the field was focused.
    void DeactivateInputField();

    Event<const std::string&>& OnValueChanged() { return onValueChanged_; }
    Event<const std::string&>& OnEndEdit() { return onEndEdit_; }

    void OnPointerClick(PointerEventData& data) override;

    // The text in characters, and the text cut to a number of characters (never inside one).
    static int Length(const std::string& text);
    static std::string Truncated(const std::string& text, int characters);

protected:
    void Start() override { Show(); }
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Type(const std::string& typed);
    void Show();
    void Change(std::string text);

    std::string text_;
    bool isFocused_ = false;
    int focusedFrame_ = -1;
    Event<const std::string&> onValueChanged_;
    Event<const std::string&> onEndEdit_;
};

}  // namespace platform
