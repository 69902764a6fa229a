/*
 * Builds the hangar's tab panels from layout data. Register ties each class name to a Make
 * function; when the layout creates an object of that class, the function adds the component,
 * resolves its parts from the JSON parameters and binds its buttons. The classes are registered to
 * run after their children are made, because the parts are looked up as existing components.
 * ReadDeckPanel, ReadType and BindButtons hold the steps that several panels share, and the bound
 * clicks are kept in the panel's own buttonClicks list.
 */
#include "lobby/pages/hangar/HangarTabClasses.h"

#include <string>
#include <utility>

#include "foundation/LayoutClasses.h"
#include "foundation/UITransitionComponent.h"
#include "lobby/icons/SortButton.h"
#include "lobby/decks/DeckClasses.h"
#include "lobby/icons/IconClasses.h"
#include "lobby/panels/PanelClasses.h"
#include "lobby/pickers/PickerClasses.h"
#include "lobby/pages/hangar/HangarCardPanel.h"
#include "lobby/pages/hangar/HangarItemPanel.h"
#include "lobby/pages/hangar/HangarSkillPanel.h"
#include "lobby/pages/hangar/ManufacturingPanels.h"
#include "lobby/panels/InformationBuildingPanel.h"
#include "lobby/pickers/CompositionPanels.h"
#include "lobby/widgets/LobbyWidgetClasses.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/text/LocalizationText.h"
#include "shell/widgets/ToggleUIComponent.h"
#include "lobby/panels/InformationInventoryPanels.h"
#include "lobby/widgets/EnhancePanel.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/scene/Templates.h"
#include "platform/ui/events/Button.h"
#include "shell/ui/LayoutRefs.h"

namespace {

using Json = platform::ObjectLayout::Json;

// A handler takes no arguments and returns nothing. Where a panel overloads a name, this type
// picks the overload that fits a plain button click.
template <class Panel> using Handler = void (Panel::*)();

// Binds the buttons named by the keys to the panel's handlers; the clicks end with the panel.
template <class Panel>
void BindButtons(Panel& panel, const Json& params, std::initializer_list<std::pair<const char*, Handler<Panel>>> buttons) {
    // The click callbacks test this Ref before calling the handler, so a click that outlives the
    // panel is ignored.
    const platform::Ref<Panel> self(&panel);
    for (const auto& entry : buttons) {
        platform::Button* button = LayoutRef<platform::Button>(panel, params, entry.first);
        // A button that the layout does not name is skipped and the remaining ones are still
        // bound, so a layout may leave out single buttons.
        if (button == nullptr) continue;
        // The handler is copied into the callback because entry refers to the initializer list,
        // which is gone once the call to BindButtons ends.
        const Handler<Panel> handler = entry.second;
        // The returned subscription is stored in the panel; any class used with this template
        // therefore needs a buttonClicks member.
        panel.buttonClicks.push_back(button->OnClick().Subscribe([self, handler] {
            if (Panel* shown = self.Get()) (shown->*handler)();
        }));
    }
}

// The deck editor by path, or made from its template under the holder.
template <class Deck> Deck* ReadDeckPanel(platform::Component& owner, const Json& params) {
    // An editor found by path wins, and the template is then not instantiated even when both keys
    // are given.
    if (Deck* deck = LayoutRef<Deck>(owner, params, "deckPanel")) return deck;
    const auto path = params.find("deckPanelTemplate");
    // A missing key or a value that is not a string gives null, and the panel is left without a
    // deck editor.
    if (path == params.end() || !path->is_string()) return nullptr;
    platform::GameObject* holder = LayoutObject(owner, params, "deckHolder");
    // Without a usable holder the editor is made directly under the panel's own object.
    platform::Transform* parent = holder != nullptr ? &holder->GetTransform() : &owner.GetTransform();
    platform::GameObject* made = platform::Templates::Instantiate(path->get<std::string>(), parent);
    // The component is looked up on the root of the new object only by this call, so the
    // template's root is where the Deck type is expected. A failed instantiation gives null.
    return made != nullptr ? made->GetComponent<Deck>() : nullptr;
}

// Adds the skill panel and fills its references. Nothing is initialized here:
// HangarSkillPanel::Initialize later subscribes to the parts set now, so they have to be in place
// before it runs.
void MakeSkillPanel(platform::GameObject& object, const Json& params) {
    auto* panel = object.AddComponent<HangarSkillPanel>();
    if (panel == nullptr) return;
    // The panel is passed as the owner because paths are resolved relative to it and a template
    // without a holder goes under its transform.
    panel->deckPanel = ReadDeckPanel<DeckSkillPanel>(*panel, params);
    panel->informationPanel = LayoutRef<InformationSkillPanel>(*panel, params, "informationPanel");
    panel->functionPanel = LayoutRef<OrvAsset::UITransitionComponent>(*panel, params, "functionPanel");
    panel->scrollPanel = LayoutRef<OrvAsset::UITransitionComponent>(*panel, params, "scrollPanel");
    panel->enhancePanel = LayoutRef<EnhancePanel>(*panel, params, "enhancePanel");
    panel->sortButton = LayoutRef<SortButton>(*panel, params, "sortButton");
    // The panel type is given explicitly so that the braced list converts to handlers of that
    // type. It selects the OnClickEnhance without a row, since the other overload takes an
    // EnhanceComponent, and it lets OnClickPrevious and OnClickNext, which come from the base
    // class, convert to the derived type.
    BindButtons<HangarSkillPanel>(*panel, params,
                                  {{"buttonPrevious", &HangarSkillPanel::OnClickPrevious},
                                   {"buttonNext", &HangarSkillPanel::OnClickNext},
                                   {"buttonEnhance", &HangarSkillPanel::OnClickEnhance},
                                   {"buttonCloseEnhance", &HangarSkillPanel::OnClickCloseEnhancePanel},
                                   {"buttonSort", &HangarSkillPanel::OnClickSkillSort},
                                   {"buttonClearDeck", &HangarSkillPanel::OnClickClearDeck}});
}

// Follows the same steps as the skill tab, with a composition panel in place of the ladder and a
// toggle for the sale button. Opening and closing the composition have separate handlers.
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

// Unlike the skill and item tabs, this one reads no deck editor and binds no previous or next
// button. Its cards come from an icon template and a parent transform instead.
void MakeCardPanel(platform::GameObject& object, const Json& params) {
    auto* panel = object.AddComponent<HangarCardPanel>();
    if (panel == nullptr) return;
    panel->manufacturingLayoutPanel = LayoutRef<ManufacturingLayoutPanel>(*panel, params, "manufacturingLayoutPanel");
    panel->informationPanel = LayoutRef<InformationBuildingPanel>(*panel, params, "informationPanel");
    // The template is set only for a string path; otherwise buildingCardTemplate keeps its default
    // value.
    if (const auto prefab = params.find("iconPrefab"); prefab != params.end() && prefab->is_string()) {
        panel->buildingCardTemplate = OrvAsset::ObjectTemplate<IconBuildingCardComponent>::FromPath(prefab->get<std::string>());
    }
    // LayoutObject yields an object while the panel wants its transform, so null has to be tested
    // before the transform is taken.
    if (platform::GameObject* parent = LayoutObject(*panel, params, "iconParent")) panel->iconParent = &parent->GetTransform();
    panel->toggleListEmpty = LayoutRef<ToggleUIComponent>(*panel, params, "toggleListEmpty");
    panel->sortButton = LayoutRef<SortButton>(*panel, params, "sortButton");
    panel->toggleStackView = LayoutRef<ToggleUIComponent>(*panel, params, "toggleStackView");
    // The open and close buttons share OnClickManufacturing, so that one handler serves both
    // directions. A change to it affects both buttons.
    BindButtons<HangarCardPanel>(*panel, params,
                                 {{"buttonStackView", &HangarCardPanel::OnClickStackView},
                                  {"buttonManufacturing", &HangarCardPanel::OnClickManufacturing},
                                  {"buttonCloseManufacturing", &HangarCardPanel::OnClickManufacturing},
                                  {"buttonSort", &HangarCardPanel::OnClickCardSort}});
}

// Accepts the type as a number or a name. An integer is cast to the enum as it stands, without
// being compared with the named values. Names have to match exactly: "Common" gives Common, while
// "common", a missing key or a value of another kind, such as true, gives None.
MasterManufacturingType ReadType(const Json& params) {
    const auto type = params.find("type");
    if (type == params.end()) return MasterManufacturingType::None;
    if (type->is_number_integer()) return static_cast<MasterManufacturingType>(type->get<int>());
    // A value that is not a string becomes an empty name, which matches none of the names below.
    const std::string name = type->is_string() ? type->get<std::string>() : std::string();
    if (name == "Common") return MasterManufacturingType::Common;
    if (name == "Exclusive") return MasterManufacturingType::Exclusive;
    if (name == "Special") return MasterManufacturingType::Special;
    return MasterManufacturingType::None;
}

// One panel class serves the different manufacturing types; the type read here tells the instances
// apart, and the texts and the three purchase buttons are looked up the same way for each.
void MakeManufacturingPanel(platform::GameObject& object, const Json& params) {
    auto* panel = object.AddComponent<ManufacturingPanel>();
    if (panel == nullptr) return;
    panel->type = ReadType(params);
    panel->textBonusPoint = LayoutRef<platform::Text>(*panel, params, "textBonusPoint");
    panel->textPriceGold = LayoutRef<platform::Text>(*panel, params, "textPriceGold");
    panel->textPriceDStone = LayoutRef<platform::Text>(*panel, params, "textPriceDStone");
    panel->textPricePoint = LayoutRef<platform::Text>(*panel, params, "textPricePoint");
    BindButtons<ManufacturingPanel>(*panel, params,
                                    {{"buttonGold", &ManufacturingPanel::OnClickGoldBuy},
                                     {"buttonDStone", &ManufacturingPanel::OnClickDStoneBuy},
                                     {"buttonPoint", &ManufacturingPanel::OnClickPointBuy}});
}

// Pairs with the manufacturing panel through the same type key, but it only displays: three
// element names with their three chances, and no buttons to bind.
void MakeManufacturingInfoPanel(platform::GameObject& object, const Json& params) {
    auto* panel = object.AddComponent<ManufacturingInfoPanel>();
    if (panel == nullptr) return;
    panel->type = ReadType(params);
    panel->textElement1 = LayoutRef<LocalizationText>(*panel, params, "textElement1");
    panel->textElement2 = LayoutRef<LocalizationText>(*panel, params, "textElement2");
    panel->textElement3 = LayoutRef<LocalizationText>(*panel, params, "textElement3");
    panel->textChance1 = LayoutRef<platform::Text>(*panel, params, "textChance1");
    panel->textChance2 = LayoutRef<platform::Text>(*panel, params, "textChance2");
    panel->textChance3 = LayoutRef<platform::Text>(*panel, params, "textChance3");
}

// Gathers the manufacturing and info panels into lists. Both lists look for components made by the
// two functions above, so those children have to exist before this runs.
void MakeManufacturingLayoutPanel(platform::GameObject& object, const Json& params) {
    auto* layout = object.AddComponent<ManufacturingLayoutPanel>();
    if (layout == nullptr) return;
    // The layout is itself passed as a transition, so its common transition settings are read from
    // the same parameters as its own parts.
    OrvAsset::LayoutClasses::ReadTransition(*layout, params);
    // A missing key means false, so the time scale is respected unless the layout says otherwise.
    layout->ignoreTimeScale = params.value("ignoreTimeScale", false);
    layout->connectedPanels = LayoutRefList<OrvAsset::UITransitionComponent>(*layout, params, "connectedPanels");
    layout->panels = LayoutRefList<ManufacturingPanel>(*layout, params, "panels");
    layout->infoLayout = LayoutRef<OrvAsset::UITransitionComponent>(*layout, params, "infoLayout");
    layout->infoPanels = LayoutRefList<ManufacturingInfoPanel>(*layout, params, "infoPanels");
    layout->togglePointGaugeFull = LayoutRef<ToggleUIComponent>(*layout, params, "togglePointGaugeFull");
    layout->pointGauge = LayoutRef<platform::Image>(*layout, params, "pointGauge");
    layout->textPoint = LayoutRef<platform::Text>(*layout, params, "textPoint");
    BindButtons<ManufacturingLayoutPanel>(*layout, params, {{"buttonInfo", &ManufacturingLayoutPanel::OnClickInfo}});
}

}  // namespace

// Registers the icon, panel, picker, deck and widget classes before the tabs that are built from
// them, so one call is enough for a tab layout to find its part classes. The strings are the class
// names that layouts refer to, so renaming one here means changing the layouts too.
void HangarTabClasses::Register() {
    IconClasses::Register();
    PanelClasses::Register();
    PickerClasses::Register();
    DeckClasses::Register();
    LobbyWidgetClasses::Register();
    platform::ObjectLayout::RegisterClassAfterChildren("HangarSkillPanel", &MakeSkillPanel);
    platform::ObjectLayout::RegisterClassAfterChildren("HangarItemPanel", &MakeItemPanel);
    // The manufacturing parts first: the card tab reads its layout once its children are made.
    platform::ObjectLayout::RegisterClassAfterChildren("ManufacturingPanel", &MakeManufacturingPanel);
    platform::ObjectLayout::RegisterClassAfterChildren("ManufacturingInfoPanel", &MakeManufacturingInfoPanel);
    platform::ObjectLayout::RegisterClassAfterChildren("ManufacturingLayoutPanel", &MakeManufacturingLayoutPanel);
    // Registered after the manufacturing layout because MakeCardPanel looks up a
    // ManufacturingLayoutPanel among its parts.
    platform::ObjectLayout::RegisterClassAfterChildren("HangarCardPanel", &MakeCardPanel);
}
