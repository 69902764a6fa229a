/*
 * Keeps a group of toggles exclusive, chosen either by key or by the toggle itself, and reports
 * the chosen key.
 */
#include "shell/widgets/ToggleUISet.h"

void ToggleUISet::Set(const std::string& key) {
    // Over a copy: a toggle's listener may change the entries.
    const std::vector<ToggleInfo> entries = toggleInfos;
    for (const ToggleInfo& entry : entries) {
        // Entries that share the key are all turned on.
        if (ToggleUIComponent* toggle = entry.toggle.Get()) toggle->SetIsOn(entry.key == key);
    }
    onValueChanged_.Invoke(key);
}

void ToggleUISet::OnSelect(ToggleUIComponent* toggle) {
    const std::vector<ToggleInfo> entries = toggleInfos;
    for (const ToggleInfo& entry : entries) {
        ToggleUIComponent* current = entry.toggle.Get();
        if (current == nullptr) continue;
        // The loop goes on after the match, since later entries still have to be switched off.
        // With a null argument every live toggle is switched off and no event is raised.
        if (current == toggle) {
            current->SetIsOn(true);
            onValueChanged_.Invoke(entry.key);
        } else {
            current->SetIsOn(false);
        }
    }
}
