/*
 * Counts each command click, then opens the command page.
 */
#include "shell/pages/LobbyStandInPages.h"

#include "shell/ui/GlobalUIManager.h"

void LobbyPage::OnClickCommand() {
    ++commandClicks;
    GlobalUIManager::Instance()->OpenPage<CommandPage>();
}
