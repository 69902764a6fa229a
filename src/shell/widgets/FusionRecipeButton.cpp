/*
 * Counts the fusion buildings that need a given building and shows the count on a button,
 * switching its toggle by whether there are any.
 */
#include "shell/widgets/FusionRecipeButton.h"

#include "masterdata/MasterData.h"
#include "platform/records/TextFormat.h"
#include "platform/ui/Text.h"
#include "shell/widgets/ToggleUIComponent.h"

int FusionRecipeButton::CountRecipes(const std::string& id) {
    int n = 0;
    const auto& list = MasterData::BuildingList();
    if (list == nullptr) return 0;
    for (const MasterBuilding& building : *list) {
        if (building.IsDeleted() || building.Type() != MasterBuildingType::Fusion) continue;
        // A recipe that uses the building in both places counts once.
        if (building.Fusion1() == id || building.Fusion2() == id) ++n;
    }
    return n;
}

void FusionRecipeButton::Set(const std::string& id) {
    idTag_ = id;
    count_ = CountRecipes(id);
    ToggleUIComponent* on = toggle.Get();
    // The label keeps its former text here; only the toggle and the stored count change.
    if (count_ < 1) {
        if (on != nullptr) on->SetIsOn(false);
        return;
    }
    if (on != nullptr) on->SetIsOn(true);
    if (platform::Text* label = textCount.Get()) label->SetText(platform::Format("{0}", {count_}));
}
