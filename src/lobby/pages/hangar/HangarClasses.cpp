/*
 * Teaches the layout loader to build the hangar page and its building tab. Register runs the
 * registrations of the classes the tabs are composed of, then adds the page element and a builder
 * for layout objects of class HangarBuildingPanel. The builder adds the component, fills its
 * references from the layout's parameters, and falls back to separate templates for some parts. It
 * then connects the named buttons to the panel's click handlers, and the panel itself keeps those
 * subscriptions.
 */
#include "lobby/pages/hangar/HangarClasses.h"

#include <utility>

#include "foundation/UITransitionComponent.h"
#include "lobby/decks/DeckClasses.h"
#include "lobby/decks/DeckPanels.h"
#include "lobby/icons/IconClasses.h"
#include "lobby/icons/SortButton.h"
#include "lobby/pages/hangar/HangarBuildingPanel.h"
#include "lobby/pages/hangar/HangarPage.h"
#include "lobby/pages/hangar/HangarTabClasses.h"
#include "lobby/panels/FusionRecipePanel.h"
#include "lobby/panels/InformationBuildingPanel.h"
#include "lobby/panels/InformationModulePanel.h"
#include "lobby/panels/PanelClasses.h"
#include "lobby/pickers/CompositionPanels.h"
#include "lobby/widgets/EnhancePanel.h"
#include "lobby/widgets/RenovationPanel.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/scene/Templates.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/Button.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/ui/UiLayouts.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using Json = platform::ObjectLayout::Json;
using Transition = OrvAsset::UITransitionComponent;

// A part made from its own template under a holder of the layout; none without either.
template <class T> T* FromTemplate(const platform::Component& owner, const Json& params, const char* templateKey,
                                   const char* holderKey) {
    // The template key must hold a string: any other value counts as no template, so the
    // conversion below runs only on text.
    const auto path = params.find(templateKey);
    platform::GameObject* holder = LayoutObject(owner, params, holderKey);
    if (path == params.end() || !path->is_string() || holder == nullptr) return nullptr;
    platform::GameObject* made = platform::Templates::Instantiate(path->get<std::string>(), &holder->GetTransform());
    // The made object has to carry T. If it does not, the caller gets null, just as if the layout
    // had named no template.
    return made != nullptr ? made->GetComponent<T>() : nullptr;
}

// A part the layout does not name stays an empty reference, and the module area's handlers test
// each panel reference before they use it. A tab can therefore be laid out without, say, a
// renovation panel.
void MakeBuildingPanel(platform::GameObject& object, const Json& params) {
    auto* panel = object.AddComponent<HangarBuildingPanel>();
    if (panel == nullptr) return;
    panel->deckTransition = LayoutRef<Transition>(*panel, params, "deckTransition");
    panel->deckPanel = FromTemplate<DeckBuildingPanel>(*panel, params, "deckTemplate", "deckHolder");
    panel->informationPanel = LayoutRef<InformationBuildingPanel>(*panel, params, "informationPanel");
    panel->functionPanel = LayoutRef<Transition>(*panel, params, "functionPanel");
    panel->informationModuleTransition = LayoutRef<Transition>(*panel, params, "informationModuleTransition");
    panel->informationModulePanel = LayoutRef<InformationModulePanel>(*panel, params, "informationModulePanel");
    panel->informationModulePanel1 = LayoutRef<InformationModulePanel>(*panel, params, "informationModulePanel1");
    panel->informationModulePanel2 = LayoutRef<InformationModulePanel>(*panel, params, "informationModulePanel2");
    panel->buildingPanel = LayoutRef<Transition>(*panel, params, "buildingPanel");
    panel->fusionRecipeTransition = LayoutRef<Transition>(*panel, params, "fusionRecipeTransition");
    panel->fusionRecipePanel = LayoutRef<FusionRecipePanel>(*panel, params, "fusionRecipePanel");
    // A recipe panel placed directly in the layout wins. The template is instantiated only when
    // there is none, so the tab never gets two.
    if (!panel->fusionRecipePanel) {
        panel->fusionRecipePanel =
            FromTemplate<FusionRecipePanel>(*panel, params, "fusionRecipeTemplate", "fusionRecipeHolder");
    }
    panel->modulePanel = LayoutRef<Transition>(*panel, params, "modulePanel");
    panel->moduleDeckPanel = FromTemplate<DeckModulePanel>(*panel, params, "moduleListTemplate", "moduleListHolder");
    // The selection code depends on both flags. OnSelectModule withdraws a proposal when the
    // clicked guid equals the slot's current preview, which needs a second click on the same icon
    // to get through, and cancelling or closing selects an empty guid.
    if (DeckModulePanel* list = panel->moduleDeckPanel.Get()) {
        // Choosing the proposed module again withdraws it, and a slot may be left with nothing chosen.
        list->allowSameItemClick = true;
        list->allowNoSelection = true;
    }
    panel->enhancePanel = LayoutRef<EnhancePanel>(*panel, params, "enhancePanel");
    panel->renovationPanel = LayoutRef<RenovationPanel>(*panel, params, "renovationPanel");
    panel->compositionPanel = LayoutRef<CompositionModulePanel>(*panel, params, "compositionPanel");
    // Same fallback as for the recipe panel, but a composition made this way also needs its close
    // button connected, which happens at the end of this function.
    if (!panel->compositionPanel) {
        panel->compositionPanel =
            FromTemplate<CompositionModulePanel>(*panel, params, "compositionTemplate", "compositionHolder");
    }
    panel->toggleModuleLock = LayoutRefList<ToggleUIComponent>(*panel, params, "toggleModuleLock");
    panel->toggleEnhanceLock = LayoutRef<ToggleUIComponent>(*panel, params, "toggleEnhanceLock");
    panel->toggleRenovate = LayoutRef<ToggleUIComponent>(*panel, params, "toggleRenovate");
    panel->toggleModuleSaleButton = LayoutRef<ToggleUIComponent>(*panel, params, "toggleModuleSaleButton");
    panel->toggleExpandButton = LayoutRef<ToggleUIComponent>(*panel, params, "toggleExpandButton");
    panel->shrink = LayoutRef<platform::RectTransform>(*panel, params, "shrink");
    panel->sortButtonBuilding = LayoutRef<SortButton>(*panel, params, "sortButtonBuilding");
    panel->sortButtonModule = LayoutRef<SortButton>(*panel, params, "sortButtonModule");
    using Handler = void (HangarBuildingPanel::*)();
    // Each row ties a layout key to a handler without parameters. A new button of that kind needs
    // one more row; handlers that take an argument, such as OnClickModuleSlot, do not fit this
    // type and have to be connected elsewhere.
    const std::pair<const char*, Handler> buttons[] = {
        {"buttonEnhance", &HangarBuildingPanel::OnClickEnhance},
        {"buttonCloseEnhance", &HangarBuildingPanel::OnClickCloseEnhancePanel},
        {"buttonRenovate", &HangarBuildingPanel::OnClickRenovate},
        {"buttonCloseRenovation", &HangarBuildingPanel::OnClickCloseRenovationPanel},
        {"buttonFusionRecipe", &HangarBuildingPanel::OnClickFusionRecipe},
        {"buttonCloseFusionRecipe", &HangarBuildingPanel::OnClickCloseFusionRecipePanel},
        {"buttonExpand", &HangarBuildingPanel::OnClickExpand},
        {"buttonBuildingSort", &HangarBuildingPanel::OnClickBuildingSort},
        {"buttonClearDeck", &HangarBuildingPanel::OnClickClearDeck},
        {"buttonCloseModule", &HangarBuildingPanel::OnClickCloseModulePanel},
        {"buttonSale", &HangarBuildingPanel::OnClickSale},
        {"buttonComposition", &HangarBuildingPanel::OnClickComposition},
        {"buttonCloseComposition", &HangarBuildingPanel::OnClickCloseCompositionPanel},
        {"buttonModuleSort", &HangarBuildingPanel::OnClickModuleSort},
    };
    // The callbacks hold this reference instead of the raw pointer and test it on each click.
    platform::Ref<HangarBuildingPanel> self = panel;
    for (const auto& entry : buttons) {
        // Copied out of the table because the table is local to this function, while the callback
        // that captures the handler runs long after it returns.
        const Handler handler = entry.second;
        platform::Button* button = LayoutRef<platform::Button>(*panel, params, entry.first);
        // A button missing from the layout is skipped, and the remaining rows are still connected.
        if (button == nullptr) continue;
        panel->buttonClicks.push_back(button->OnClick().Subscribe([self, handler] {
            if (HangarBuildingPanel* p = self.Get()) (p->*handler)();
        }));
    }
    // A composition made from its own template brings its close button, named inside it.
    CompositionModulePanel* composition = panel->compositionPanel.Get();
    // The key is looked up from the composition component instead of the tab, since the button
    // belongs to the composition's own object tree.
    if (auto* close = composition != nullptr ? LayoutRef<platform::Button>(*composition, params, "compositionCloseButton")
                                             : nullptr) {
        // Runs the same handler as buttonCloseComposition in the table, so either button also ends
        // the list's multi-selection.
        panel->buttonClicks.push_back(close->OnClick().Subscribe([self] {
            if (HangarBuildingPanel* p = self.Get()) p->OnClickCloseCompositionPanel();
        }));
    }
}

} // namespace

// Called to make the hangar's classes known to the layouts. A class that a hangar layout uses has
// to be registered here or by one of the calls below.
void HangarClasses::Register() {
    // The tabs are made of the icons, deck editors and information panels.
    IconClasses::Register();
    DeckClasses::Register();
    PanelClasses::Register();
    HangarTabClasses::Register();
    UiLayouts::RegisterElement<HangarPage>();
    // Registered to run after the children, because the builder looks up parts, buttons and
    // template holders that the children provide.
    platform::ObjectLayout::RegisterClassAfterChildren("HangarBuildingPanel", &MakeBuildingPanel);
}
