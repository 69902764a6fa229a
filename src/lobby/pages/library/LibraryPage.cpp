/*
 * Runs a library screen with three tabs, each tab backed by its own window, of which one is shown
 * at a time. The layout supplies the windows, toggles and tab buttons, and all tab changes go
 * through ChangePanel, which records the tab, swaps the active window and then refreshes it.
 * Opening the page starts again on the progress tab. Cleanup follows a different path: it is
 * driven by the lobby-entered event subscribed to at load and reaches all three windows.
 */
#include "lobby/pages/library/LibraryPage.h"

#include "lobby/pages/LobbyPage.h"
#include "lobby/pages/UserInfoPage.h"
#include "lobby/pages/library/LibraryEncyclopediaWindow.h"
#include "lobby/pages/library/LibraryProgressWindow.h"
#include "lobby/pages/library/LibraryStoryWindow.h"
#include "lobby/pages/popups/PopupButtons.h"
#include "shell/ui/GlobalUIManager.h"

void LibraryPage::ReadLayout(const nlohmann::ordered_json& params) {
    UIPage::ReadLayout(params);
    progressWindow = LayoutRef<LibraryProgressWindow>(*this, params, "progressWindow");
    storyWindow = LayoutRef<LibraryStoryWindow>(*this, params, "storyWindow");
    encyclopediaWindow = LayoutRef<LibraryEncyclopediaWindow>(*this, params, "encyclopediaWindow");
    toggleProgress = LayoutRef<ToggleUIComponent>(*this, params, "toggleProgress");
    toggleStory = LayoutRef<ToggleUIComponent>(*this, params, "toggleStory");
    toggleEncyclopedia = LayoutRef<ToggleUIComponent>(*this, params, "toggleEncyclopedia");
    clicks_.push_back(BindButton(*this, params, "buttonProgress", &LibraryPage::OnClickProgressTab));
    clicks_.push_back(BindButton(*this, params, "buttonStory", &LibraryPage::OnClickStoryTab));
    clicks_.push_back(BindButton(*this, params, "buttonEncyclopedia", &LibraryPage::OnClickEncyclopediaTab));
}

// Gives null for an unresolved reference or a value outside the enum, so callers test the result
// before using it.
OrvAsset::UITransitionComponent* LibraryPage::Window(TabType tab) const {
    switch (tab) {
    case TabType::Progress: return progressWindow.Get();
    case TabType::Story: return storyWindow.Get();
    case TabType::Encyclopedia: return encyclopediaWindow.Get();
    }
    return nullptr;
}

void LibraryPage::OnLoad() {
    UIPage::OnLoad();
    const platform::Ref<LibraryPage> self = this;
    // The old subscription is dropped before the new one is made, so loading again does not leave
    // two handlers. The handler holds a Ref instead of a bare pointer and does nothing once the
    // page is gone.
    lobbyEntered_ = {};
    lobbyEntered_ = GlobalUIManager::Instance()->OnLobbyEntered().Subscribe([self] {
        if (LibraryPage* page = self.Get()) page->CleanUp();
    });
}

void LibraryPage::OnOpen() {
    UIPage::OnOpen();
    GlobalUIManager* ui = GlobalUIManager::Instance();
    if (LobbyPage* lobby = ui->GetOpenedPage<LobbyPage>()) lobby->OnChangeMenu(false, true);
    if (UserInfoPage* header = ui->GetOpenedPage<UserInfoPage>()) header->SetSubInformation(UserInfoPage::SubInformationType::Default);
    // ChangePanel hides just the window it last showed, so all three are switched off here,
    // whatever state the layout or an earlier opening left them in.
    for (TabType tab : {TabType::Progress, TabType::Story, TabType::Encyclopedia}) {
        if (OrvAsset::UITransitionComponent* window = Window(tab)) window->GetGameObject().SetActive(false);
    }
    if (LibraryEncyclopediaWindow* window = encyclopediaWindow.Get()) window->RefreshDifficulty();
    ChangePanel(TabType::Progress);
}

void LibraryPage::ChangePanel(TabType tab) {
    tab_ = tab;
    SetToggle(toggleProgress, tab == TabType::Progress);
    SetToggle(toggleStory, tab == TabType::Story);
    SetToggle(toggleEncyclopedia, tab == TabType::Encyclopedia);
    // Hiding comes before showing: if Story is chosen while Story is open, its window goes off and
    // on again and ends visible. In the reverse order it would end hidden.
    if (OrvAsset::UITransitionComponent* current = currentPanel_.Get()) current->GetGameObject().SetActive(false);
    currentPanel_ = Window(tab);
    if (OrvAsset::UITransitionComponent* next = currentPanel_.Get()) next->GetGameObject().SetActive(true);
    Refresh();
}

// Refreshes the current tab alone; the others catch up when ChangePanel switches to them.
void LibraryPage::Refresh() {
    switch (tab_) {
    case TabType::Progress:
        if (LibraryProgressWindow* window = progressWindow.Get()) window->Refresh();
        break;
    case TabType::Story:
        if (LibraryStoryWindow* window = storyWindow.Get()) window->Refresh();
        break;
    case TabType::Encyclopedia:
        if (LibraryEncyclopediaWindow* window = encyclopediaWindow.Get()) window->Refresh();
        break;
    }
}

// Returns true even when no lobby page is open to receive the command; false is returned just
// while the page is not interactable.
bool LibraryPage::OnBackKey() {
    if (!IsInteractable()) return false;
    if (LobbyPage* lobby = GlobalUIManager::Instance()->GetOpenedPage<LobbyPage>()) lobby->OnClickCommand();
    return true;
}

void LibraryPage::CleanUp() {
    if (LibraryProgressWindow* window = progressWindow.Get()) window->CleanUp();
    if (LibraryStoryWindow* window = storyWindow.Get()) window->CleanUp();
    if (LibraryEncyclopediaWindow* window = encyclopediaWindow.Get()) window->CleanUp();
}
