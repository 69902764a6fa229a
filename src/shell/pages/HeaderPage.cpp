/*
 * Looks up the opened header page by class name to bring it forward or refresh it, doing nothing
 * when none is open.
 */
#include "shell/pages/HeaderPage.h"

#include <utility>

#include "shell/pages/LobbyEntry.h"
#include "shell/ui/GlobalUIManager.h"

namespace {

std::function<void(UIPage&)>& RefreshHook() {
    // Constructed on first use, so the hook can be set at any point of start-up; until then
    // Refresh finds it empty.
    static std::function<void(UIPage&)> hook;
    return hook;
}

}  // namespace

UIPage* HeaderPage::Opened() {
    const GlobalUIManager* ui = GlobalUIManager::Existing();
    return ui != nullptr ? ui->GetOpenedPage(UIClass::Named(LobbyEntry::kHeaderPage)) : nullptr;
}

void HeaderPage::MoveFront() {
    if (UIPage* page = Opened()) page->MoveFront();
}

void HeaderPage::Refresh() {
    UIPage* page = Opened();
    if (page != nullptr && RefreshHook()) RefreshHook()(*page);
}

void HeaderPage::SetRefresh(std::function<void(UIPage&)> refresh) { RefreshHook() = std::move(refresh); }
