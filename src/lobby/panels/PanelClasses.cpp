/*
 * Makes the panel classes known to object layouts by name. For each name the layout system gets a
 * function that adds the component to the object and then lets it read its parameters. A layout
 * can use a class only after Register has run.
 */
#include "lobby/panels/PanelClasses.h"

#include "lobby/panels/ExchangeComponent.h"
#include "lobby/panels/FusionRecipePanel.h"
#include "lobby/panels/InformationBuildingPanel.h"
#include "lobby/panels/InformationInventoryPanels.h"
#include "lobby/panels/InformationMapPanels.h"
#include "lobby/panels/InformationModulePanel.h"
#include "lobby/panels/InformationMonsterPanel.h"
#include "lobby/panels/StatusEntityPanel.h"
#include "platform/layout/ObjectLayout.h"

namespace {

using Json = platform::ObjectLayout::Json;

template <class T> void Add(const char* name) {
    // Registered to run after the children, because ReadLayout resolves its parts by path and
    // finds them only once they exist.
    platform::ObjectLayout::RegisterClassAfterChildren(name, [](platform::GameObject& object, const Json& params) {
        // The call goes through T, so the class's own ReadLayout runs; a component that could not
        // be added is skipped.
        if (T* made = object.AddComponent<T>()) made->ReadLayout(params);
    });
}

}  // namespace

// The strings are the names layouts refer to, so renaming a class here must leave its string alone
// or change the layouts too.
void PanelClasses::Register() {
    Add<StatusEntityPanel>("StatusEntityPanel");
    Add<ExchangeComponent>("ExchangeComponent");
    Add<FusionRecipeComponent>("FusionRecipeComponent");
    Add<FusionRecipePanel>("FusionRecipePanel");
    Add<InformationBuildingLevelPanel>("InformationBuildingLevelPanel");
    Add<InformationBuildingSwipeComponent>("InformationBuildingSwipeComponent");
    Add<TargetModeButton>("TargetModeButton");
    Add<BuildingOptionPanel>("BuildingOptionPanel");
    Add<InformationBuildingPanel>("InformationBuildingPanel");
    Add<InformationModulePanel>("InformationModulePanel");
    Add<InformationMonsterDifficultyPanel>("InformationMonsterDifficultyPanel");
    Add<InformationMonsterSwipeComponent>("InformationMonsterSwipeComponent");
    Add<InformationMonsterPanel>("InformationMonsterPanel");
    Add<InformationFieldObjectPanel>("InformationFieldObjectPanel");
    Add<InformationSpecialProductPanel>("InformationSpecialProductPanel");
    Add<InformationStagePropertyPanel>("InformationStagePropertyPanel");
    Add<InformationItemPanel>("InformationItemPanel");
    Add<InformationSkillPanel>("InformationSkillPanel");
    Add<InformationWeaponPanel>("InformationWeaponPanel");
}
