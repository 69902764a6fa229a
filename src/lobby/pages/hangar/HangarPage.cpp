/*
 * Runs a page of four deck tabs, of which one is current at a time. ReadLayout resolves the
 * panels, toggles, locks and buttons, and OnLoad then hands the page to the panels that were
 * found, so the layout has to be read first. Opening the page and clicking a tab button both go
 * through ChangePanel, which records the tab, moves the toggles and swaps the visible panel;
 * Refresh then brings the header, the current panel and the locks up to date. References are
 * looked up at each use and an empty one skips its step, so a layout may leave parts out.
 */
#include "lobby/pages/hangar/HangarPage.h"

#include "lobby/pages/LobbyPage.h"
#include "lobby/pages/UserInfoPage.h"
#include "lobby/pages/hangar/HangarPanel.h"
#include "lobby/widgets/LockedContentsPanel.h"
#include "platform/scene/Templates.h"
#include "platform/ui/events/Button.h"
#include "playerdata/UserData.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using Contents = UserData::ContentsType;
using SubInformation = UserInfoPage::SubInformationType;

SubInformation Flags(std::int32_t flags) {
    return static_cast<SubInformation>(flags);
}

// The header's currencies for a tab; Default for none.
SubInformation CurrenciesOf(HangarPage::TabType tab, const UserData* user) {
    const auto parts = static_cast<std::int32_t>(SubInformation::Parts);
    const auto core = static_cast<std::int32_t>(SubInformation::Core);
    const auto dStone = static_cast<std::int32_t>(SubInformation::DStone);
    switch (tab) {
    case HangarPage::TabType::Building: {
        // Null user data counts as locked: Building then shows Parts and Core, and DStone joins
        // them once Renovation is unlocked.
        const bool renovation = user != nullptr && user->IsUnlockedContents(Contents::Renovation);
        return Flags(parts | core | (renovation ? dStone : 0));
    }
    case HangarPage::TabType::Skill:
    case HangarPage::TabType::Item: return Flags(parts | core);
    case HangarPage::TabType::Card: return Flags(dStone);
    case HangarPage::TabType::None: break;
    }
    return SubInformation::Default;
}

void SetToggle(const platform::Ref<ToggleUIComponent>& toggle, bool on) {
    if (ToggleUIComponent* t = toggle.Get()) t->SetIsOn(on);
}

void SetLock(const platform::Ref<LockedContentsPanel>& lock, Contents contents) {
    if (LockedContentsPanel* panel = lock.Get()) panel->Set(contents);
}

void SwitchLockOff(const platform::Ref<LockedContentsPanel>& lock) {
    if (LockedContentsPanel* panel = lock.Get(); panel != nullptr && panel->Toggle() != nullptr) panel->Toggle()->SetIsOn(false);
}

} // namespace

void HangarPage::ReadLayout(const nlohmann::ordered_json& params) {
    // A tab is authored in the page or, with "<tab>Template", made from its own template under its node.
    const auto tab = [&](const char* key) -> HangarPanel* {
        // A panel already authored under the key wins; the template is tried only when none is
        // found.
        if (HangarPanel* panel = LayoutRef<HangarPanel>(*this, params, key)) return panel;
        platform::GameObject* holder = LayoutObject(*this, params, key);
        // For the key "skillPanel" the path is read from "skillPanelTemplate". Without a holder
        // node or a string path the tab has no panel, and later calls pass over it.
        const auto path = params.find(std::string(key) + "Template");
        if (holder == nullptr || path == params.end() || !path->is_string()) return nullptr;
        platform::GameObject* made = platform::Templates::Instantiate(path->get<std::string>(), &holder->GetTransform());
        return made != nullptr ? made->GetComponent<HangarPanel>() : nullptr;
    };
    buildingPanel = tab("buildingPanel");
    skillPanel = tab("skillPanel");
    itemPanel = tab("itemPanel");
    cardPanel = tab("cardPanel");
    toggleBuilding = LayoutRef<ToggleUIComponent>(*this, params, "toggleBuilding");
    toggleSkill = LayoutRef<ToggleUIComponent>(*this, params, "toggleSkill");
    toggleItem = LayoutRef<ToggleUIComponent>(*this, params, "toggleItem");
    toggleCard = LayoutRef<ToggleUIComponent>(*this, params, "toggleCard");
    lockSkill = LayoutRef<LockedContentsPanel>(*this, params, "lockSkill");
    lockItem = LayoutRef<LockedContentsPanel>(*this, params, "lockItem");
    lockCard = LayoutRef<LockedContentsPanel>(*this, params, "lockCard");
    // The click handlers hold this reference instead of the raw pointer and resolve it on each
    // click, so a click that no longer finds the page does nothing.
    platform::Ref<HangarPage> self = this;
    const auto bind = [&](const char* key, void (HangarPage::*handler)()) {
        platform::Button* button = LayoutRef<platform::Button>(*this, params, key);
        if (button == nullptr) return;
        clicks_.push_back(button->OnClick().Subscribe([self, handler] {
            if (HangarPage* page = self.Get()) (page->*handler)();
        }));
    };
    bind("buttonBuilding", &HangarPage::OnClickBuildingTab);
    bind("buttonSkill", &HangarPage::OnClickSkillTab);
    bind("buttonItem", &HangarPage::OnClickItemTab);
    bind("buttonCard", &HangarPage::OnClickCardTab);
    // Each tab's deck arrows step that tab's deck.
    for (const platform::Ref<HangarPanel>* tabPanel : {&buildingPanel, &skillPanel, &itemPanel, &cardPanel}) {
        HangarPanel* panel = tabPanel->Get();
        if (panel == nullptr) continue;
        platform::Ref<HangarPanel> target = panel;
        for (const auto& [name, step] : {std::pair{"Previous", &HangarPanel::OnClickPrevious},
                                         std::pair{"Next", &HangarPanel::OnClickNext}}) {
            const auto click = step;  // a named copy: lambdas cannot capture structured bindings everywhere
            // The arrows are looked up by name under the panel, as "DeckPrevious" and "DeckNext",
            // not through the layout parameters. A panel without one of them still gets the other
            // bound.
            platform::Transform* found = panel->GetTransform().Find(std::string("Deck") + name);
            platform::Button* button = found != nullptr ? found->GetGameObject().GetComponent<platform::Button>() : nullptr;
            if (button == nullptr) continue;
            clicks_.push_back(button->OnClick().Subscribe([target, click] {
                if (HangarPanel* p = target.Get()) (p->*click)();
            }));
        }
    }
}

HangarPanel* HangarPage::CurrentPanel() const {
    return currentPanel_.Get();
}

HangarPanel* HangarPage::PanelOf(TabType tab) const {
    switch (tab) {
    case TabType::Building: return buildingPanel.Get();
    case TabType::Skill: return skillPanel.Get();
    case TabType::Item: return itemPanel.Get();
    case TabType::Card: return cardPanel.Get();
    case TabType::None: break;
    }
    return nullptr;
}

void HangarPage::OnLoad() {
    UIPage::OnLoad();
    for (const platform::Ref<HangarPanel>* panel : {&buildingPanel, &skillPanel, &itemPanel, &cardPanel}) {
        if (HangarPanel* p = panel->Get()) p->Initialize(this);
    }
    platform::Ref<HangarPage> self = this;
    // Cleared first because the right-hand side of the next assignment runs before the old value
    // is replaced; otherwise the old and new subscriptions would exist together for a moment.
    lobbyEntered_ = {};
    lobbyEntered_ = GlobalUIManager::Instance()->OnLobbyEntered().Subscribe([self] {
        if (HangarPage* page = self.Get()) page->CleanUp();
    });
}

void HangarPage::OnOpen() {
    UIPage::OnOpen();
    if (LobbyPage* lobby = GlobalUIManager::Instance()->GetOpenedPage<LobbyPage>()) lobby->OnChangeMenu(false, true);
    // Passes false because Refresh follows directly; true would redraw the panel twice. The change
    // takes effect on a reopened page because OnClose has put the tab back to None.
    ChangePanel(TabType::Building, false);
    Refresh();
}

void HangarPage::OnClose() {
    UIPage::OnClose();
    // Only the tab is reset; currentPanel_ keeps the last panel. After closing on Card, the next
    // opening sees None differ from Building, hides the card panel through currentPanel_ and shows
    // the building panel.
    tab_ = TabType::None;
    SwitchLockOff(lockSkill);
    SwitchLockOff(lockItem);
    SwitchLockOff(lockCard);
}

void HangarPage::ChangePanel(TabType tab, bool refresh) {
    // Choosing the current tab again does nothing at all, not even a refresh when one is asked
    // for.
    if (tab == tab_) return;
    tab_ = tab;
    SetToggle(toggleBuilding, tab == TabType::Building);
    SetToggle(toggleSkill, tab == TabType::Skill);
    SetToggle(toggleItem, tab == TabType::Item);
    SetToggle(toggleCard, tab == TabType::Card);
    HangarPanel* next = PanelOf(tab);
    // The comparison with next matters when the page was closed on Building and is opened again:
    // the same panel is then shown without being hidden first. A tab with no panel still hides the
    // old one and leaves currentPanel_ empty.
    if (HangarPanel* current = currentPanel_.Get(); current != nullptr && current != next) current->Hide();
    currentPanel_ = next;
    if (next != nullptr) next->Show();
    // Refresh works from tab_ and PanelOf, so it has to come after the new tab is recorded.
    if (refresh) Refresh();
}

void HangarPage::Refresh() {
    const UserData* user = UserData::Data();
    if (tab_ != TabType::None) {
        if (UserInfoPage* header = GlobalUIManager::Instance()->GetOpenedPage<UserInfoPage>()) {
            header->SetSubInformation(CurrenciesOf(tab_, user));
        }
        if (HangarPanel* panel = PanelOf(tab_)) panel->Refresh(true);
    }
    // The locks are set even when the tab is None. Building has no lock of its own.
    SetLock(lockSkill, Contents::Skill);
    SetLock(lockItem, Contents::Item);
    SetLock(lockCard, Contents::Card);
}

void HangarPage::CleanUp() {
    // Goes over the four panels, not just the current one, so hidden tabs drop their state too.
    for (const platform::Ref<HangarPanel>* panel : {&buildingPanel, &skillPanel, &itemPanel, &cardPanel}) {
        if (HangarPanel* p = panel->Get()) p->CleanUp();
    }
}

bool HangarPage::OnBackKey() {
    if (!IsInteractable()) return false;
    // The panel gets the key first and may use it up by closing something of its own; only then
    // does the key go to the lobby page. The result is true even when no lobby page is open, and
    // false only while the page is not interactable.
    if (HangarPanel* panel = currentPanel_.Get(); panel != nullptr && panel->OnBackKey()) return true;
    if (LobbyPage* lobby = GlobalUIManager::Instance()->GetOpenedPage<LobbyPage>()) lobby->OnClickCommand();
    return true;
}
