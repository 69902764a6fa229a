/*
 * Makes the pickers, shops, composition panels and information view known to object layouts.
 * Register does not call AddClasses itself but hands it to ObjectLayout as one of its defaults.
 */
#include "lobby/pickers/PickerClasses.h"

#include "lobby/pickers/BuildingCardSelectPopup.h"
#include "lobby/pickers/CompositionPanels.h"
#include "lobby/pickers/EntityInformationPanel.h"
#include "lobby/pickers/ItemPickers.h"
#include "platform/layout/ObjectLayout.h"
#include "shell/ui/UiLayouts.h"

namespace {

void AddClasses() {
    UiLayouts::RegisterElement<ItemSelectPopup>();
    UiLayouts::RegisterElement<ModuleSelectPopup>();
    UiLayouts::RegisterElement<ExtraItemSelectPopup>();
    UiLayouts::RegisterElement<ItemShopPopup>();
    UiLayouts::RegisterElement<ModuleShopPopup>();
    UiLayouts::RegisterElement<BuildingCardSelectPopup>();
    // These three are plain components with a static Read, registered by an explicit name, unlike
    // the popups above, which go through UiLayouts.
    platform::ObjectLayout::RegisterClassAfterChildren("EntityInformationText", &EntityInformationText::Read);
    platform::ObjectLayout::RegisterClassAfterChildren("CompositionItemPanel", &CompositionItemPanel::Read);
    platform::ObjectLayout::RegisterClassAfterChildren("CompositionModulePanel",
                                                       &CompositionModulePanel::Read);
}

}  // namespace

void PickerClasses::Register() {
    // A function-local static is initialized once, so repeated calls add AddClasses a single time;
    // the comma expression only supplies the bool.
    static const bool added = (platform::ObjectLayout::AddDefaults(&AddClasses), true);
    (void)added;
}
