/*
 * Registers the icon kinds, their row and the sort button under the names that object layouts use.
 * Each handler adds the component to the object and then resolves its references, which is why
 * registration waits for the children.
 */
#include "lobby/icons/IconClasses.h"

#include "lobby/icons/IconBuildingComponent.h"
#include "lobby/icons/IconComponentRow.h"
#include "lobby/icons/IconEncyclopediaComponents.h"
#include "lobby/icons/IconInventoryComponents.h"
#include "lobby/icons/IconSkillComponent.h"
#include "lobby/icons/IconWeaponComponent.h"
#include "lobby/icons/SortButton.h"
#include "platform/layout/ObjectLayout.h"
#include "shell/text/LocalizationText.h"
#include "shell/ui/LayoutRefs.h"

namespace {

using Json = platform::ObjectLayout::Json;

// T must offer ReadLayout. It is fixed by the instantiation, so the handler captures nothing, and
// a component that could not be added is skipped.
template <class T> void Add(const char* name) {
    platform::ObjectLayout::RegisterClassAfterChildren(name, [](platform::GameObject& object, const Json& params) {
        if (T* made = object.AddComponent<T>()) made->ReadLayout(params);
    });
}

}  // namespace

void IconClasses::Register() {
    Add<IconBuildingComponent>("IconBuildingComponent");
    Add<IconSkillComponent>("IconSkillComponent");
    Add<IconWeaponComponent>("IconWeaponComponent");
    Add<IconItemComponent>("IconItemComponent");
    Add<IconModuleComponent>("IconModuleComponent");
    Add<IconBuildingCardComponent>("IconBuildingCardComponent");
    Add<IconMonsterComponent>("IconMonsterComponent");
    Add<IconFieldObjectComponent>("IconFieldObjectComponent");
    Add<IconSpecialProductComponent>("IconSpecialProductComponent");
    Add<IconStagePropertyComponent>("IconStagePropertyComponent");
    Add<IconComponentRow>("IconComponentRow");
    platform::ObjectLayout::RegisterClassAfterChildren("SortButton", [](platform::GameObject& object, const Json& params) {
        if (auto* button = object.AddComponent<SortButton>()) {
            button->text = LayoutRef<LocalizationText>(*button, params, "text");
            // When the "text" parameter resolves to nothing, a label found among the children
            // takes its place.
            if (!button->text) button->text = object.GetComponentInChildren<LocalizationText>(true);
        }
    });
}
