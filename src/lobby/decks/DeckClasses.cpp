/*
 * Connects class names used in object layouts to the deck components. Register gives ObjectLayout
 * one handler per name; a handler adds the component to the object, then fills its fields from the
 * JSON parameters. Plain values go through ReadValue, references to other objects through the
 * LayoutRef helpers, and icons are instantiated from templates by MakeIcons. The Add templates
 * share this work between the building, skill, item, module and tech variants, which differ mainly
 * in their types.
 */
#include "lobby/decks/DeckClasses.h"

#include <string>

#include "foundation/GlobalLogger.h"
#include "lobby/decks/DeckPanels.h"
#include "lobby/decks/DeckSelectPanel.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/scene/Templates.h"
#include "platform/ui/events/Button.h"
#include "shell/ui/LayoutRefs.h"

namespace {

using Json = platform::ObjectLayout::Json;

// Leaves value untouched when the key is missing or has the wrong type, so whatever the caller put
// there beforehand is the default. Only the wrong type is logged.
template <class V> void ReadValue(const Json& params, const char* key, V& value) {
    const auto found = params.find(key);
    if (found == params.end()) return;
    try {
        value = found->get<V>();
    } catch (const nlohmann::json::exception&) {
        GlobalLogger::LogError(LogCategory::UI, std::string("Deck layout: '") + key + "' has the wrong type");
    }
}

// A missing key and a key of the wrong type both give an empty string, which callers here treat as
// "not set".
std::string TextParam(const Json& params, const char* key) {
    std::string value;
    ReadValue(params, key, value);
    return value;
}

// Copies of an icon template under a parent, one per position (or count), as slot icons when asked.
template <class Icon>
std::vector<platform::Ref<Icon>> MakeIcons(platform::Transform& parent, const Json& params, bool asSlots) {
    std::vector<platform::Ref<Icon>> icons;
    const std::string path = TextParam(params, "slotTemplate");
    std::vector<std::array<float, 2>> positions;
    ReadValue(params, "slotPositions", positions);
    // The number of positions is only the default for slotCount. With 3 positions and a slotCount
    // of 5, five icons are made and the last two stay where the template puts them; with a
    // slotCount of 2 the third position is unused.
    int count = static_cast<int>(positions.size());
    ReadValue(params, "slotCount", count);
    float scale = 1.0f;
    ReadValue(params, "slotScale", scale);
    // Checked after the reads, so wrongly typed slot parameters are still reported when there is
    // no template.
    if (path.empty()) return icons;
    for (int i = 0; i < count; ++i) {
        platform::GameObject* made = platform::Templates::Instantiate(path, &parent);
        Icon* icon = made != nullptr ? made->GetComponent<Icon>() : nullptr;
        if (icon == nullptr) {
            GlobalLogger::LogError(LogCategory::UI, "Deck layout: the template '" + path + "' makes no icon of its kind");
            // The same template would be tried for the remaining slots too, so one error is
            // enough. The icons made so far are returned, and stopping rather than skipping keeps
            // each slotIndex equal to the icon's place in the list.
            break;
        }
        platform::RectTransform& rect = platform::RectTransform::Of(*made);
        if (i < static_cast<int>(positions.size())) rect.SetAnchoredPosition({positions[size_t(i)][0], positions[size_t(i)][1]});
        // A scale of 1, given or by default, leaves the template's own scale in place.
        if (scale != 1.0f) rect.SetLocalScale({scale, scale, 1.0f});
        if (asSlots) {
            icon->isSlot = true;
            icon->slotIndex = i;
        }
        icons.emplace_back(icon);
    }
    return icons;
}

// Page must supply an Icon type and a slots list that takes the result of MakeIcons. The handler
// captures nothing; the page type is fixed by the template argument.
template <class Page> void AddSlotPage(const char* name) {
    platform::ObjectLayout::RegisterClassAfterChildren(name, [](platform::GameObject& object, const Json& params) {
        if (Page* page = object.AddComponent<Page>()) {
            page->slots = MakeIcons<typename Page::Icon>(object.GetTransform(), params, true);
        }
    });
}

template <class Menu> void AddMenu(const char* name) {
    platform::ObjectLayout::RegisterClassAfterChildren(name, [](platform::GameObject& object, const Json& params) {
        Menu* menu = object.AddComponent<Menu>();
        if (menu == nullptr) return;
        menu->layoutPanel = LayoutRef<CircleLayoutPanel>(*menu, params, "layoutPanel");
        // Unlike the angles below, which keep the menu's own values when absent, a missing
        // distanceRange sets both ends to 0.
        std::array<float, 2> range{0.0f, 0.0f};
        ReadValue(params, "distanceRange", range);
        menu->distanceRange = {range[0], range[1]};
        ReadValue(params, "angleStart", menu->angleStart);
        ReadValue(params, "angleMove", menu->angleMove);
        ReadValue(params, "flightDuration", menu->centerItemCurve.duration);
        // Needs layoutPanel to be resolved first: the slot icons go under the ring when there is
        // one, otherwise directly under the menu's object.
        platform::Transform& ring = menu->layoutPanel ? menu->layoutPanel->GetTransform() : object.GetTransform();
        menu->slots = MakeIcons<typename Menu::Icon>(ring, params, true);
        // The centre icon is made apart from the slots, under the menu and not the ring, and gets
        // no slot flag or index here.
        if (const std::string center = TextParam(params, "centerTemplate"); !center.empty()) {
            platform::GameObject* made = platform::Templates::Instantiate(center, &object.GetTransform());
            if (made != nullptr) menu->centerItem = made->GetComponent<typename Menu::Icon>();
        }
        menu->overlay = LayoutRef<OrvAsset::UITransitionComponent>(*menu, params, "overlay");
        // The same key is looked up a second time as a plain object, because the overlay may exist
        // without a transition component. In that case one is added, and a button on the object is
        // wired to the menu.
        if (platform::GameObject* dim = LayoutObject(*menu, params, "overlay")) {
            if (menu->overlay == nullptr) menu->overlay = dim->AddComponent<OrvAsset::UITransitionComponent>();
            if (auto* button = dim->GetComponent<platform::Button>()) menu->WireOverlayButton(*button);
        }
        // The markers stay where the page puts them while the menu moves: their paths start at the menu's parent.
        if (platform::Transform* parent = object.GetTransform().Parent()) {
            // Each marker is assigned only when its path is found, so a failed lookup leaves the
            // field as it was.
            if (platform::Transform* lb = parent->Find(TextParam(params, "lbPosition"))) menu->lbPosition = lb;
            if (platform::Transform* rt = parent->Find(TextParam(params, "rtPosition"))) menu->rtPosition = rt;
        }
    });
}

// Shared by the deck panels, whose icon, slot page and menu types come from Panel itself. It only
// fills fields and creates no icons: iconPrefab is kept as a path, and premadeIcons refers to
// icons that are already in the layout.
template <class Panel> void ReadDeckPanel(Panel& panel, const Json& params) {
    panel.inputName = LayoutRef<platform::InputField>(panel, params, "inputName");
    panel.swipePanel = LayoutRef<SwipePanel>(panel, params, "swipePanel");
    panel.scrollRect = LayoutRef<platform::ScrollRect>(panel, params, "scrollRect");
    ReadValue(params, "snapOffset", panel.snapOffset);
    ReadValue(params, "allowNoSelection", panel.allowNoSelection);
    ReadValue(params, "allowSameItemClick", panel.allowSameItemClick);
    ReadValue(params, "offEmptyIcon", panel.offEmptyIcon);
    panel.dotTemplate = LayoutRef<ToggleUIComponent>(panel, params, "dotTemplate");
    // Dots can come from an object in the layout, through dotTemplate, or from a template path,
    // through dotPrefab. The maker is replaced only when a path is given.
    if (const std::string dot = TextParam(params, "dotPrefab"); !dot.empty()) {
        panel.dotMaker = OrvAsset::ObjectTemplate<ToggleUIComponent>::FromPath(dot);
    }
    panel.toggleEmpty = LayoutRef<ToggleUIComponent>(panel, params, "toggleEmpty");
    panel.slotPanels = LayoutRefList<typename Panel::SlotPage>(panel, params, "slotPanels");
    panel.iconPrefab = TextParam(params, "iconPrefab");
    panel.premadeIcons = LayoutRefList<typename Panel::Icon>(panel, params, "premadeIcons");
    // An abstract MenuType has no concrete menu to refer to, so for such a panel the lookup is
    // left out at compile time and an organizationPanel parameter has no effect.
    if constexpr (!std::is_abstract_v<typename Panel::MenuType>) {
        panel.organizationPanel = LayoutRef<typename Panel::MenuType>(panel, params, "organizationPanel");
    }
}

template <class Panel> void AddDeckPanel(const char* name) {
    platform::ObjectLayout::RegisterClassAfterChildren(name, [](platform::GameObject& object, const Json& params) {
        if (Panel* panel = object.AddComponent<Panel>()) ReadDeckPanel(*panel, params);
    });
}

// The flags and the number format keep the component's own defaults unless the layout gives them.
template <class Set> void AddInfoSet(const char* name) {
    platform::ObjectLayout::RegisterClassAfterChildren(name, [](platform::GameObject& object, const Json& params) {
        Set* set = object.AddComponent<Set>();
        if (set == nullptr) return;
        ReadValue(params, "saveOn", set->saveOn);
        ReadValue(params, "useLocalizationKey", set->useLocalizationKey);
        ReadValue(params, "deckStringFormat", set->deckStringFormat);
        set->swipePanel = LayoutRef<SwipePanel>(*set, params, "swipePanel");
        // Without a path, the carousel on the panel's own object.
        if (!set->swipePanel) set->swipePanel = object.GetComponent<SwipePanel>();
        set->textDeckNumbers = LayoutRefList<platform::Text>(*set, params, "textDeckNumbers");
    });
}

template <class Page> void AddInfoPage(const char* name) {
    platform::ObjectLayout::RegisterClassAfterChildren(name, [](platform::GameObject& object, const Json& params) {
        Page* page = object.AddComponent<Page>();
        if (page == nullptr) return;
        using Icon = std::remove_reference_t<decltype(*page->components.front().Get())>;
        // Reads the same slotTemplate, slotPositions and slotCount keys as the slot pages, but
        // passes false, so the icons are marked as information icons and get no slot index.
        for (const platform::Ref<Icon>& icon : MakeIcons<Icon>(object.GetTransform(), params, false)) {
            icon->isForInfo = true;
            page->components.push_back(icon);
        }
    });
}

}  // namespace

// The string is the name a layout uses and is independent of the C++ type, so renaming a class
// does not change existing layouts. The variants are not symmetric: modules have a slot page and a
// deck panel but no menu or info panels, while tech has only info panels.
void DeckClasses::Register() {
    AddSlotPage<DeckBuildingSlotPanel>("DeckBuildingSlotPanel");
    AddSlotPage<DeckSkillSlotPanel>("DeckSkillSlotPanel");
    AddSlotPage<DeckItemSlotPanel>("DeckItemSlotPanel");
    AddSlotPage<DeckModuleSlotPanel>("DeckModuleSlotPanel");
    AddMenu<OrganizationBuildingPanel>("OrganizationBuildingPanel");
    AddMenu<OrganizationSkillPanel>("OrganizationSkillPanel");
    AddMenu<OrganizationItemPanel>("OrganizationItemPanel");
    AddDeckPanel<DeckBuildingPanel>("DeckBuildingPanel");
    AddDeckPanel<DeckSkillPanel>("DeckSkillPanel");
    AddDeckPanel<DeckItemPanel>("DeckItemPanel");
    AddDeckPanel<DeckModulePanel>("DeckModulePanel");
    AddInfoSet<DeckBuildingInfoSetPanel>("DeckBuildingInfoSetPanel");
    AddInfoSet<DeckSkillInfoSetPanel>("DeckSkillInfoSetPanel");
    AddInfoSet<DeckItemInfoSetPanel>("DeckItemInfoSetPanel");
    AddInfoSet<DeckTechInfoSetPanel>("DeckTechInfoSetPanel");
    AddInfoPage<DeckBuildingInfoPanel>("DeckBuildingInfoPanel");
    AddInfoPage<DeckSkillInfoPanel>("DeckSkillInfoPanel");
    AddInfoPage<DeckItemInfoPanel>("DeckItemInfoPanel");
    // Written out by hand because this page shows four texts instead of a row of icons, so
    // AddInfoPage does not fit.
    platform::ObjectLayout::RegisterClassAfterChildren("DeckTechInfoPanel", [](platform::GameObject& object, const Json& params) {
        if (auto* page = object.AddComponent<DeckTechInfoPanel>()) {
            page->textAttack = LayoutRef<platform::Text>(*page, params, "textAttack");
            page->textDefense = LayoutRef<platform::Text>(*page, params, "textDefense");
            page->textBuild = LayoutRef<platform::Text>(*page, params, "textBuild");
            page->textSupport = LayoutRef<platform::Text>(*page, params, "textSupport");
        }
    });
    platform::ObjectLayout::RegisterClassAfterChildren("DeckSelectPanel", [](platform::GameObject& object, const Json& params) {
        auto* chooser = object.AddComponent<DeckSelectPanel>();
        if (chooser == nullptr) return;
        chooser->toggleSkillTabVisible = LayoutRef<ToggleUIComponent>(*chooser, params, "toggleSkillTabVisible");
        chooser->toggleItemTabVisible = LayoutRef<ToggleUIComponent>(*chooser, params, "toggleItemTabVisible");
        chooser->toggleTechTabVisible = LayoutRef<ToggleUIComponent>(*chooser, params, "toggleTechTabVisible");
        // Both arrays follow the same order, and k also indexes tabs, textDeckNumbers,
        // textDeckNames and panels. A kind must therefore keep one position everywhere, and the
        // loop bound must match the length.
        const char* kinds[] = {"Building", "Skill", "Item", "Tech"};
        const char* panelKeys[] = {"buildingPanel", "skillPanel", "itemPanel", "techPanel"};
        for (size_t k = 0; k < 4; ++k) {
            // For k = 1 the keys are "toggleSkill", "textSkillDeckNumber", "textSkillDeckName" and
            // "skillPanel". The temporary string behind c_str() lives until the end of the full
            // statement, which covers the call.
            chooser->tabs[k] = LayoutRef<ToggleUIComponent>(*chooser, params, (std::string("toggle") + kinds[k]).c_str());
            chooser->textDeckNumbers[k] =
                LayoutRef<LocalizationText>(*chooser, params, (std::string("text") + kinds[k] + "DeckNumber").c_str());
            chooser->textDeckNames[k] =
                LayoutRef<LocalizationText>(*chooser, params, (std::string("text") + kinds[k] + "DeckName").c_str());
            chooser->panels[k] = LayoutRef<DeckEntityInfoSetPanel>(*chooser, params, panelKeys[k]);
        }
        // Comes after the loop so that the tabs are already assigned when their buttons are bound.
        chooser->BindTabButtons();
    });
}
