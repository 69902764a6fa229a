#pragma once

#include <string>
#include <vector>

#include "foundation/UIComponent.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "shell/widgets/ToggleUIComponent.h"

// A radio group of keyed toggles: one is on, the others off.
class ToggleUISet : public OrvAsset::UIComponent {
public:
    struct ToggleInfo {
        std::string key;
        platform::Ref<ToggleUIComponent> toggle;
    };

    std::vector<ToggleInfo> toggleInfos;

    // Turns on the toggles keyed so (exact comparison) and every other off, then raises OnValueChanged
    // with the key, also when no entry has it.
    void Set(const std::string& key);
    // For the toggles' click events: turns the given toggle on and raises OnValueChanged with its key
    // at once, so the entries after it are switched off after the event. Entries without a toggle, and
    // a null toggle, match nothing.
    void OnSelect(ToggleUIComponent* toggle);
    platform::Event<const std::string&>& OnValueChanged() { return onValueChanged_; }

private:
    platform::Event<const std::string&> onValueChanged_;
};
