/*
 * Runs the armory page: two tabs, each an ArmoryPanel, with one shown at a time. OnLoad
 * initializes both panels, OnOpen selects the weapon tab, and the tab buttons go through
 * ChangePanel, which swaps the panels and then refreshes. Refresh renews the page's own toggles
 * and lock, passes the work to the panel of the current tab and ends with the header. The back key
 * goes to the current panel first and reaches the lobby only when the panel does not use it.
 */
#include "lobby/pages/armory/ArmoryPage.h"

#include "lobby/pages/LobbyPage.h"
#include "lobby/pages/UserInfoPage.h"
#include "lobby/pages/armory/ArmoryPanel.h"
#include "lobby/pages/armory/WeaponPanel.h"
#include "lobby/pages/popups/PopupButtons.h"
#include "lobby/widgets/LockedContentsPanel.h"
#include "playerdata/UserData.h"
#include "shell/ui/GlobalUIManager.h"

namespace {

using Contents = UserData::ContentsType;
using Sub = UserInfoPage::SubInformationType;

constexpr const char* kArmorySeen = "new_contents_armory";

} // namespace

void ArmoryPage::ReadLayout(const nlohmann::ordered_json& params) {
    UIPage::ReadLayout(params);
    toggleExpandedContents = LayoutRef<ToggleUIComponent>(*this, params, "toggleExpandedContents");
    toggleWeapon = LayoutRef<ToggleUIComponent>(*this, params, "toggleWeapon");
    toggleWarDrone = LayoutRef<ToggleUIComponent>(*this, params, "toggleWarDrone");
    weaponPanel = LayoutRef<WeaponPanel>(*this, params, "weaponPanel");
    warDronePanel = LayoutRef<WarDronePanel>(*this, params, "warDronePanel");
    weaponLock = LayoutRef<LockedContentsPanel>(*this, params, "weaponLock");
    clicks_.push_back(BindButton(*this, params, "buttonWeapon", &ArmoryPage::OnClickWeaponTab));
    clicks_.push_back(BindButton(*this, params, "buttonWarDrone", &ArmoryPage::OnClickWarDroneTab));
}

void ArmoryPage::OnLoad() {
    UIPage::OnLoad();
    if (WeaponPanel* panel = weaponPanel.Get()) panel->Initialize();
    if (WarDronePanel* panel = warDronePanel.Get()) panel->Initialize();
    const platform::Ref<ArmoryPage> self = this;
    // The old subscription is released before a new one is made, so loading again does not leave
    // two handlers. The handler holds a Ref and checks it, because the event may fire when the
    // page is gone.
    lobbyEntered_ = {};
    lobbyEntered_ = GlobalUIManager::Instance()->OnLobbyEntered().Subscribe([self] {
        if (ArmoryPage* page = self.Get()) page->CleanUp();
    });
}

void ArmoryPage::OnOpen() {
    UIPage::OnOpen();
    GlobalUIManager* ui = GlobalUIManager::Instance();
    if (LobbyPage* lobby = ui->GetOpenedPage<LobbyPage>()) lobby->OnChangeMenu(false, true);
    if (UserInfoPage* header = ui->GetOpenedPage<UserInfoPage>()) {
        // The sub-information types are combined as bit flags, so the header gets parts, core and
        // D-stone in one value.
        header->SetSubInformation(static_cast<Sub>(static_cast<int>(Sub::Parts) | static_cast<int>(Sub::Core) |
                                                   static_cast<int>(Sub::DStone)));
    }
    if (UserData* user = UserData::Data()) user->WriteElementCheck(kArmorySeen);
    // No refresh is asked for here because Refresh(true) follows at once. That call must be the
    // one with isOpen set, as it makes the weapon panel drop its old selection and choose again.
    ChangePanel(TabType::Weapon, false);
    Refresh(true);
}

void ArmoryPage::OnClose() {
    UIPage::OnClose();
    if (LockedContentsPanel* lock = weaponLock.Get()) {
        if (ToggleUIComponent* toggle = lock->Toggle()) toggle->SetIsOn(false);
    }
}

bool ArmoryPage::OnBackKey() {
    if (!IsInteractable()) return false;
    // A panel that closes one of its own areas consumes the key, so one press never closes an area
    // and leaves the armory together.
    if (ArmoryPanel* panel = currentPanel_.Get(); panel != nullptr && panel->OnBackKey()) return true;
    if (LobbyPage* lobby = GlobalUIManager::Instance()->GetOpenedPage<LobbyPage>()) lobby->OnClickCommand();
    return true;
}

// Pressing the tab that is already open still hides and shows its panel. For the weapon tab this
// returns to the list, since WeaponPanel::Hide resets its areas.
void ArmoryPage::ChangePanel(TabType tab, bool refresh) {
    tab_ = tab;
    ArmoryPanel* next = nullptr;
    if (tab == TabType::WarDrone) {
        SetToggle(toggleWeapon, false);
        SetToggle(toggleWarDrone, true);
        next = warDronePanel.Get();
    } else {
        SetToggle(toggleWeapon, true);
        SetToggle(toggleWarDrone, false);
        next = weaponPanel.Get();
    }
    if (ArmoryPanel* current = currentPanel_.Get()) current->Hide();
    currentPanel_ = next;
    if (next != nullptr) next->Show();
    if (refresh) Refresh(false);
}

void ArmoryPage::Refresh(bool isOpen) {
    const UserData* user = UserData::Data();
    SetToggle(toggleExpandedContents, user != nullptr && user->IsUnlockedContents(Contents::ArmoryExpansion));
    if (LockedContentsPanel* lock = weaponLock.Get()) lock->Set(Contents::Armory);
    // The panel is chosen by tab_, which ChangePanel sets before it calls this.
    ArmoryPanel* panel = tab_ == TabType::WarDrone ? static_cast<ArmoryPanel*>(warDronePanel.Get())
                                                   : static_cast<ArmoryPanel*>(weaponPanel.Get());
    if (panel != nullptr) panel->Refresh(isOpen);
    if (UserInfoPage* header = GlobalUIManager::Instance()->GetOpenedPage<UserInfoPage>()) header->Refresh();
}

void ArmoryPage::CleanUp() {
    if (WeaponPanel* panel = weaponPanel.Get()) panel->CleanUp();
}
