/*
 * Builds the deck editors from the template paths read by ReadLayout, wires their events to the
 * page and shows one at a time. The first OnOpen makes the panels, subscribes to them and ends in
 * ShowKind; later ones only refresh what is shown. Each event or switch that matters ends in Say,
 * which logs the line, keeps it in heard_ and puts it on the status text. The panels read the
 * player's record through UserData, so OnOpen makes sure there is one before it makes them.
 */
#include "gallery/DeckGalleryPage.h"

#include "foundation/GlobalLogger.h"
#include "lobby/decks/DeckPanels.h"
#include "lobby/decks/DeckSelectPanel.h"
#include "platform/scene/Templates.h"
#include "playerdata/UserData.h"
#include "shell/ui/LayoutRefs.h"

namespace {

// Indexed by Kind, so the order must match the enum. Each word is also the stem of two layout
// keys: "skill" gives "skillPanelTemplate" and "skillTab".
constexpr const char* kKindKeys[] = {"building", "skill", "item", "module"};

// Gives null for an empty path, a template that cannot be made or one without the component, so
// callers must check the result.
template <class Panel> Panel* MakePanel(const std::string& path, platform::Transform* parent) {
    if (path.empty()) return nullptr;
    platform::GameObject* made = platform::Templates::Instantiate(path, parent);
    return made != nullptr ? made->GetComponent<Panel>() : nullptr;
}

// Refreshes the editor and tells how many entities it lists.
template <class T> std::string Listed(DeckEntityPanel<T>& panel, const char* plural) {
    // The refresh comes first so that the count is that of the current list.
    panel.Refresh(true);
    return ", " + std::to_string(panel.ListedCount()) + " " + plural;
}

}  // namespace

void DeckGalleryPage::ReadLayout(const nlohmann::ordered_json& params) {
    status = LayoutRef<platform::Text>(*this, params, "status");
    deckSelect = LayoutRef<DeckSelectPanel>(*this, params, "deckSelect");
    deckHolder = LayoutObject(*this, params, "deckHolder");
    listDeckHolder = LayoutObject(*this, params, "listDeckHolder");
    for (size_t k = 0; k < KindCount; ++k) {
        const std::string key = kKindKeys[k];
        const auto found = params.find(key + "PanelTemplate");
        // A missing or non-string entry leaves the path empty, and MakePanel then makes no editor
        // for that kind.
        if (found != params.end() && found->is_string()) panelTemplates[k] = found->get<std::string>();
        kindTabs[k] = LayoutRef<platform::Button>(*this, params, (key + "Tab").c_str());
    }
}

void DeckGalleryPage::Say(const std::string& what) {
    GlobalLogger::LogAlways(LogCategory::UI, "Deck gallery: " + what);
    heard_.push_back(what);
    if (platform::Text* line = status.Get()) line->SetText(what);
}

void DeckGalleryPage::MakePanels() {
    platform::GameObject* holder = deckHolder.Get();
    // Without a holder in the layout the editors go directly under the page.
    platform::Transform* parent = holder != nullptr ? &holder->GetTransform() : &GetTransform();
    buildingPanel = MakePanel<DeckBuildingPanel>(panelTemplates[Building], parent);
    // The skill and item decks fill the area they are given, as in the hangar's tabs.
    platform::GameObject* listHolder = listDeckHolder.Get();
    platform::Transform* listParent = listHolder != nullptr ? &listHolder->GetTransform() : parent;
    skillPanel = MakePanel<DeckSkillPanel>(panelTemplates[Skill], listParent);
    itemPanel = MakePanel<DeckItemPanel>(panelTemplates[Item], listParent);
    modulePanel = MakePanel<DeckModulePanel>(panelTemplates[Module], parent);
}

// Initializes one editor and subscribes the page to it. It must run once per panel, since a second
// run would add a second set of handlers. The handlers hold references and look them up on each
// call, so an event that comes after the page or the editor is gone does nothing. The noun is kept
// as a bare pointer, so it has to be a literal or live as long as the subscription.
template <class Panel> void DeckGalleryPage::Wire(Panel& panel, const char* noun) {
    panel.Initialize();
    platform::Ref<DeckGalleryPage> self(this);
    platform::Ref<Panel> editor(&panel);
    subscriptions_.push_back(panel.OnSelect().Subscribe([self, editor](typename Panel::Icon* icon, bool isRightClick) {
        DeckGalleryPage* page = self.Get();
        Panel* shown = editor.Get();
        if (page == nullptr || shown == nullptr) return;
        // The hangar's part: a right click on a list icon opens the ring at it.
        if (isRightClick && icon != nullptr && shown->OrganizationPanel() != nullptr) {
            shown->OrganizationPanel()->Set(icon, false);
        }
        // A null icon is a valid selection event and is reported as "selected none".
        page->Say(std::string(isRightClick ? "ring at " : "selected ") + (icon != nullptr ? icon->DataId() : "none"));
    }));
    subscriptions_.push_back(panel.OnOrganize().Subscribe([self, editor, noun](typename Panel::Icon* slot) {
        DeckGalleryPage* page = self.Get();
        Panel* shown = editor.Get();
        if (page == nullptr || shown == nullptr || slot == nullptr) return;
        // The chooser is refreshed here because the placement changed a deck it shows. Indices
        // count from 0 and the text from 1, so slot index 2 of deck index 0 reads "slot 3 of
        // building deck 1".
        if (DeckSelectPanel* decks = page->deckSelect.Get()) decks->Refresh();
        page->Say("placed in slot " + std::to_string(slot->SlotIndex() + 1) + " of " + noun + " deck " +
                  std::to_string(shown->DeckIndex() + 1));
    }));
    if (SwipePanel* carousel = panel.swipePanel.Get()) {
        // After the editor took the swiped deck as current, the chooser shows it too.
        subscriptions_.push_back(carousel->OnRefresh().Subscribe([self](SwipePanel&) {
            if (DeckGalleryPage* page = self.Get(); page != nullptr && page->deckSelect) page->deckSelect->Refresh();
        }));
    }
}

void DeckGalleryPage::HoldSelectedBuilding() {
    DeckModulePanel* modules = modulePanel.Get();
    const UserData* user = UserData::Data();
    if (modules == nullptr || user == nullptr) return;
    const DeckBuildingPanel* buildings = buildingPanel.Get();
    const auto* selected = buildings != nullptr ? buildings->SelectedIcon() : nullptr;
    // With no building editor, no selection or no data on the icon, the id stays empty and the
    // lookup is made with that empty id.
    const std::string id = selected != nullptr && selected->Data() ? selected->Data()->id : std::string();
    modules->BuildingInfo = user->GetBuildingInfo(id);
}

// Sets which editor is active, then refreshes it and reports its deck and list size, for example
// "skill deck 1, 12 skills" for deck index 0. The kind is remembered even when its editor was not
// made; the others are then hidden and nothing is reported.
void DeckGalleryPage::ShowKind(Kind kind) {
    shown_ = kind;
    DeckEntityPanel<UserData::BuildingInfo>* building = buildingPanel.Get();
    DeckEntityPanel<UserData::SkillInfo>* skill = skillPanel.Get();
    DeckEntityPanel<UserData::ItemInfo>* item = itemPanel.Get();
    DeckEntityPanel<UserData::ModuleInfo>* module = modulePanel.Get();
    if (building != nullptr) building->GetGameObject().SetActive(kind == Building);
    if (skill != nullptr) skill->GetGameObject().SetActive(kind == Skill);
    if (item != nullptr) item->GetGameObject().SetActive(kind == Item);
    if (module != nullptr) module->GetGameObject().SetActive(kind == Module);
    const UserData* user = UserData::Data();
    // Without a player's record only the visibility changes, as the deck numbers and lists come
    // from it.
    if (user == nullptr) return;
    const auto deck = [](const char* noun, int index) { return std::string(noun) + " deck " + std::to_string(index + 1); };
    if (kind == Building && building != nullptr) {
        Say(deck("building", user->BuildingDeckIndex()) + Listed(*building, "buildings"));
    } else if (kind == Skill && skill != nullptr) {
        Say(deck("skill", user->SkillDeckIndex()) + Listed(*skill, "skills"));
    } else if (kind == Item && item != nullptr) {
        Say(deck("item", user->ItemDeckIndex()) + Listed(*item, "items"));
    } else if (kind == Module && module != nullptr) {
        // The building has to be set before Listed refreshes the module editor, or the list would
        // be made for the one held before. This also picks up a selection changed since the last
        // visit to this tab.
        HoldSelectedBuilding();
        const std::string& held = modulePanel->BuildingInfo.id;
        Say("modules of " + (held.empty() ? std::string("no building") : held) + Listed(*module, "modules"));
    }
}

void DeckGalleryPage::OnOpen() {
    UIPage::OnOpen();
    // A reopened page keeps its panels and subscriptions; building again would double both.
    if (built_) {
        ShowKind(shown_);
        if (DeckSelectPanel* chooser = deckSelect.Get()) chooser->Refresh();
        return;
    }
    // Set before the checks below, so a page that lacks a required part is not built again on the
    // next opening.
    built_ = true;
    // A player to edit: the loaded one, else a new player's record.
    if (UserData::Data() == nullptr) UserData::SetData(std::make_unique<UserData>());
    MakePanels();
    DeckSelectPanel* chooser = deckSelect.Get();
    // The building editor and the chooser are required. The other three editors are optional and
    // are wired only if they were made.
    if (!buildingPanel || chooser == nullptr) {
        Say("the page has no deck editor or chooser");
        return;
    }
    chooser->Initialize();
    Wire(*buildingPanel, "building");
    if (skillPanel) Wire(*skillPanel, "skill");
    if (itemPanel) Wire(*itemPanel, "item");
    if (modulePanel) Wire(*modulePanel, "module");
    platform::Ref<DeckGalleryPage> self(this);
    for (size_t k = 0; k < KindCount; ++k) {
        platform::Button* tab = kindTabs[k].Get();
        if (tab == nullptr) continue;
        // The handler captures its own copy of the kind, so each tab keeps its value after the
        // loop moves on.
        const Kind kind = static_cast<Kind>(k);
        subscriptions_.push_back(tab->OnClick().Subscribe([self, kind] {
            if (DeckGalleryPage* page = self.Get()) page->ShowKind(kind);
        }));
    }
    ShowKind(Building);
}
