/*
 * Switches the wild medal and a row of challenge medals on or off.
 */
#include "popups/MedalCollectingPopup.h"

#include "shell/ui/LayoutRefs.h"

void MedalCollectingPopup::ReadLayout(const nlohmann::ordered_json& params) {
    ClosablePopup::ReadLayout(params);
    wildMedal = LayoutRef<ToggleUIComponent>(*this, params, "wildMedal");
    challengeMedals = LayoutRefList<ToggleUIComponent>(*this, params, "challengeMedals");
}

void MedalCollectingPopup::Set(bool isWildMedal, std::int32_t challengeMedalCount) {
    if (ToggleUIComponent* medal = wildMedal.Get()) medal->SetIsOn(isWildMedal);
    // Lights the medals from the front: a count of 2 with three medals gives on, on, off. Zero
    // lights none, and a count beyond the list lights all.
    for (size_t i = 0; i < challengeMedals.size(); ++i) {
        if (ToggleUIComponent* medal = challengeMedals[i].Get())
            medal->SetIsOn(static_cast<std::int32_t>(i) < challengeMedalCount);
    }
}
