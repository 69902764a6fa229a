/*
 * Lists fusion recipes from the master data, either those using one building or all of them. Both
 * Set overloads go through Fill, which first collects the recipes and then rebuilds the rows from
 * them.
 */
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

void FusionRecipePopup::Set(const IGameStatusProvider*, const std::string& idTag) { Fill(&idTag); }

void FusionRecipePopup::Set(const IGameStatusProvider*) { Fill(nullptr); }

void FusionRecipePopup::Fill(const std::string* idTag) {
    recipes_.clear();
    sources_.clear();
    if (const auto& buildings = MasterData::BuildingList()) {
        for (const MasterBuilding& building : *buildings) {
            // Deleted buildings and those that are not fusions never become recipes.
            if (building.Type() != MasterBuildingType::Fusion || building.IsDeleted()) continue;
            const std::string first = building.Fusion1().value_or("");
            const std::string second = building.Fusion2().value_or("");
            const std::string fusion = building.Id().value_or("");
            // For A + B = F, asking for A stores {B, F} and asking for B stores {A, F}. The full
            // list stores {B, F} with A as its source. The else-if keeps A + A from being listed
            // twice.
            if (idTag == nullptr) {
                recipes_.push_back({second, fusion});
                sources_.push_back(first);
            } else if (first == *idTag) {
                recipes_.push_back({second, fusion});
            } else if (second == *idTag) {
                recipes_.push_back({first, fusion});
            }
        }
    }
    if (platform::Text* name = textName.Get()) {
        name->SetText(idTag != nullptr ? Localization::GetName(*idTag) : std::string());
    }
    // Rows of an earlier Set are destroyed first, or they would stay beside the new ones.
    for (const auto& made : rows_) {
        if (platform::GameObject* row = made.Get()) platform::Object::Destroy(row);
    }
    rows_.clear();
    platform::Transform* parent = recipePanel.Get();
    // Without a panel or row layout no rows appear, but Recipes() is already filled.
    if (parent == nullptr || recipeElement.is_null()) return;
    for (size_t i = 0; i < recipes_.size(); ++i) {
        const Recipe& recipe = recipes_[i];
        platform::GameObject* row = platform::ObjectLayout::Build(recipeElement, parent);
        if (row == nullptr) continue;
        rows_.emplace_back(row);
        // Sources run parallel to recipes in the full list; for one building they are empty, so
        // this text is left alone.
        if (i < sources_.size()) SetRowText(*row, "Source", Localization::GetName(sources_[i]));
        SetRowText(*row, "Partner", Localization::GetName(recipe.partnerId));
        SetRowText(*row, "Fusion", Localization::GetName(recipe.fusionId));
    }
}
