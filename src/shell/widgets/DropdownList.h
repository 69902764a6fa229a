#pragma once

#include <string>
#include <vector>

#include "foundation/UIComponent.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"

// A choice of one option among texts: the caption shows the chosen one, the previous and next buttons
// step through them (wrapping round).
class DropdownList : public OrvAsset::UIComponent {
public:
    platform::Ref<platform::Text> caption;
    platform::Ref<platform::Button> previousButton;
    platform::Ref<platform::Button> nextButton;

    const std::vector<std::string>& Options() const { return options_; }
    // Keeps the value in range without raising the change.
    void SetOptions(std::vector<std::string> options);
    int Value() const { return value_; }
    // Clamped to the options; raises OnValueChanged when the value changes.
    void SetValue(int value);
    // Steps by one, wrapping round, as the buttons do.
    void Step(int direction);
    platform::Event<int>& OnValueChanged() { return onValueChanged_; }

protected:
    void Start() override;

private:
    void ShowCaption();

    std::vector<std::string> options_;
    int value_ = 0;
    platform::Event<int> onValueChanged_;
    platform::Subscription previousClicked_, nextClicked_;
};
