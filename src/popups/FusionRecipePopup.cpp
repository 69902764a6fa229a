#include "popups/FusionRecipePopup.h"

#include "masterdata/MasterData.h"
#include "platform/layout/ObjectLayout.h"
#include "shell/text/Localization.h"
#include "shell/ui/LayoutRefs.h"

void FusionRecipePopup::ReadLayout(const nlohmann::ordered_json& params) {
    ClosablePopup::ReadLayout(params);
    textName = LayoutRef<platform::Text>(*this, params, "textName");
    if (platform::GameObject* panel = LayoutObject(*this, params, "recipePanel")) recipePanel = &panel->GetTransform();
    recipeElement = ReadRowElement(params, "recipeElement");
}

void FusionRecipePopup::Set(const IGameStatusProvider* , const std::string& idTag) {
    recipes_.clear();
    if (const auto& buildings = MasterData::BuildingList()) {
        for (const MasterBuilding& building : *buildings) {
            if (building.Type() != MasterBuildingType::Fusion || building.IsDeleted()) continue;
            const std::string first = building.Fusion1().value_or("");
            const std::string second = building.Fusion2().value_or("");
            if (first == idTag) {
                recipes_.push_back({second, building.Id().value_or("")});
            } else if (second == idTag) {
                recipes_.push_back({first, building.Id().value_or("")});
            }
        }
    }
    if (platform::Text* name = textName.Get()) name->SetText(Localization::GetName(idTag));
    for (const auto& made : rows_) {
        if (platform::GameObject* row = made.Get()) platform::Object::Destroy(row);
    }
    rows_.clear();
    platform::Transform* parent = recipePanel.Get();
    if (parent == nullptr || recipeElement.is_null()) return;
    for (const Recipe& recipe : recipes_) {
        platform::GameObject* row = platform::ObjectLayout::Build(recipeElement, parent);
        if (row == nullptr) continue;
        rows_.emplace_back(row);
        SetRowText(*row, "Partner", Localization::GetName(recipe.partnerId));
        SetRowText(*row, "Fusion", Localization::GetName(recipe.fusionId));
    }
}
