#include "lobby/pages/hangar/HangarTabClasses.h"

#include <string>
#include <utility>

#include "foundation/UITransitionComponent.h"
#include "lobby/icons/SortButton.h"
#include "lobby/decks/DeckClasses.h"
#include "lobby/icons/IconClasses.h"
#include "lobby/panels/PanelClasses.h"
#include "lobby/pickers/PickerClasses.h"
#include "lobby/pages/hangar/HangarItemPanel.h"
#include "lobby/pages/hangar/HangarSkillPanel.h"
#include "lobby/pickers/CompositionPanels.h"
#include "lobby/widgets/LobbyWidgetClasses.h"
#include "shell/widgets/ToggleUIComponent.h"
#include "lobby/panels/InformationInventoryPanels.h"
#include "lobby/widgets/EnhancePanel.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/scene/Templates.h"
#include "platform/ui/events/Button.h"
#include "shell/ui/LayoutRefs.h"

namespace {

using Json = platform::ObjectLayout::Json;

template <class Panel> using Handler = void (Panel::*)();

// Binds the buttons named by the keys to the panel's handlers; the clicks end with the panel.
template <class Panel>
void BindButtons(Panel& panel, const Json& params, std::initializer_list<std::pair<const char*, Handler<Panel>>> buttons) {
    const platform::Ref<Panel> self(&panel);
    for (const auto& entry : buttons) {
        platform::Button* button = LayoutRef<platform::Button>(panel, params, entry.first);
        if (button == nullptr) continue;
        const Handler<Panel> handler = entry.second;
        panel.buttonClicks.push_back(button->OnClick().Subscribe([self, handler] {
            if (Panel* shown = self.Get()) (shown->*handler)();
        }));
    }
}

// The deck editor by path, or made from its template under the holder.
template <class Deck> Deck* ReadDeckPanel(platform::Component& owner, const Json& params) {
    if (Deck* deck = LayoutRef<Deck>(owner, params, "deckPanel")) return deck;
    const auto path = params.find("deckPanelTemplate");
    if (path == params.end() || !path->is_string()) return nullptr;
    platform::GameObject* holder = LayoutObject(owner, params, "deckHolder");
    platform::Transform* parent = holder != nullptr ? &holder->GetTransform() : &owner.GetTransform();
    platform::GameObject* made = platform::Templates::Instantiate(path->get<std::string>(), parent);
    return made != nullptr ? made->GetComponent<Deck>() : nullptr;
}

void MakeSkillPanel(platform::GameObject& object, const Json& params) {
    auto* panel = object.AddComponent<HangarSkillPanel>();
    if (panel == nullptr) return;
    panel->deckPanel = ReadDeckPanel<DeckSkillPanel>(*panel, params);
    panel->informationPanel = LayoutRef<InformationSkillPanel>(*panel, params, "informationPanel");
    panel->functionPanel = LayoutRef<OrvAsset::UITransitionComponent>(*panel, params, "functionPanel");
    panel->scrollPanel = LayoutRef<OrvAsset::UITransitionComponent>(*panel, params, "scrollPanel");
    panel->enhancePanel = LayoutRef<EnhancePanel>(*panel, params, "enhancePanel");
    panel->sortButton = LayoutRef<SortButton>(*panel, params, "sortButton");
    BindButtons<HangarSkillPanel>(*panel, params,
                                  {{"buttonPrevious", &HangarSkillPanel::OnClickPrevious},
                                   {"buttonNext", &HangarSkillPanel::OnClickNext},
                                   {"buttonEnhance", &HangarSkillPanel::OnClickEnhance},
                                   {"buttonCloseEnhance", &HangarSkillPanel::OnClickCloseEnhancePanel},
                                   {"buttonSort", &HangarSkillPanel::OnClickSkillSort},
                                   {"buttonClearDeck", &HangarSkillPanel::OnClickClearDeck}});
}

void MakeItemPanel(platform::GameObject& object, const Json& params) {
    auto* panel = object.AddComponent<HangarItemPanel>();
    if (panel == nullptr) return;
    panel->deckPanel = ReadDeckPanel<DeckItemPanel>(*panel, params);
    panel->informationPanel = LayoutRef<InformationItemPanel>(*panel, params, "informationPanel");
    panel->functionPanel = LayoutRef<OrvAsset::UITransitionComponent>(*panel, params, "functionPanel");
    panel->scrollPanel = LayoutRef<OrvAsset::UITransitionComponent>(*panel, params, "scrollPanel");
    panel->compositionPanel = LayoutRef<CompositionItemPanel>(*panel, params, "compositionPanel");
    panel->toggleSaleButton = LayoutRef<ToggleUIComponent>(*panel, params, "toggleSaleButton");
    panel->sortButton = LayoutRef<SortButton>(*panel, params, "sortButton");
    BindButtons<HangarItemPanel>(*panel, params,
                                 {{"buttonPrevious", &HangarItemPanel::OnClickPrevious},
                                  {"buttonNext", &HangarItemPanel::OnClickNext},
                                  {"buttonSale", &HangarItemPanel::OnClickSale},
                                  {"buttonComposition", &HangarItemPanel::OnClickComposition},
                                  {"buttonCloseComposition", &HangarItemPanel::OnClickCloseCompositionPanel},
                                  {"buttonSort", &HangarItemPanel::OnClickItemSort},
                                  {"buttonClearDeck", &HangarItemPanel::OnClickClearDeck}});
}

}  // namespace

void HangarTabClasses::Register() {
    IconClasses::Register();
    PanelClasses::Register();
    PickerClasses::Register();
    DeckClasses::Register();
    LobbyWidgetClasses::Register();
    platform::ObjectLayout::RegisterClassAfterChildren("HangarSkillPanel", &MakeSkillPanel);
    platform::ObjectLayout::RegisterClassAfterChildren("HangarItemPanel", &MakeItemPanel);
}
