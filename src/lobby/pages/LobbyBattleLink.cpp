#include "lobby/pages/LobbyBattleLink.h"

#include <functional>
#include <memory>

#include "foundation/ShellServices.h"
#include "lobby/pages/CommandPage.h"
#include "lobby/pages/LobbyPage.h"
#include "lobby/pages/StageSelectionPage.h"
#include "lobby/pages/UserInfoPage.h"
#include "lobby/pages/expedition/ExpeditionPage.h"
#include "lobby/pages/expedition/ExpeditionStagePopup.h"
#include "lobby/pages/expedition/OperationStagePopup.h"
#include "shell/pages/CommonPopup.h"
#include "shell/ui/GlobalUIManager.h"

void LobbyBattleLink::Install() { BattleServices::SetLobby(std::make_unique<LobbyBattleLink>()); }

void LobbyBattleLink::OnLeaveForBattle() {
    GlobalUIManager* ui = GlobalUIManager::Instance();
    if (StageSelectionPage* stages = ui->GetOpenedPage<StageSelectionPage>()) stages->OnSceneChange(true);
    if (CommandPage* command = ui->GetOpenedPage<CommandPage>()) command->OnSceneChange(true);
    if (auto* expedition = ui->GetOpenedPopup<ExpeditionStagePopup>()) expedition->OnSceneChange(true);
    if (auto* operation = ui->GetOpenedPopup<OperationStagePopup>()) operation->OnSceneChange(true);
    if (LobbyPage* lobby = ui->GetOpenedPage<LobbyPage>()) lobby->OnSceneChange(true);
    if (UserInfoPage* header = ui->GetOpenedPage<UserInfoPage>()) ui->ClosePage(header);
}

void LobbyBattleLink::CloseForBattle() {
    GlobalUIManager* ui = GlobalUIManager::Instance();
    // A page the cover's hide already closed is not open any more, so each close here happens once.
    // The expedition menu page is open under its stage choosers when they launch.
    for (const UIClass& type : {UIClass::Of<StageSelectionPage>(), UIClass::Of<CommandPage>(), UIClass::Of<ExpeditionPage>(),
                                UIClass::Of<UserInfoPage>(), UIClass::Of<LobbyPage>()}) {
        if (ui->GetOpenedPage(type) != nullptr) ui->ClosePageImmediately(type);
    }
    ui->CloseAllPopups(true);
}

namespace {

// Back from a battle: the hub opens, on the expedition menu for an expedition or an operation, whose stage
// popup then opens above it.
void OpenLobby(bool openExpedition, std::function<void()> then) {
    GlobalUIManager::Instance()->OpenPage<LobbyPage>({}, [openExpedition, then](LobbyPage* lobby) {
        if (lobby == nullptr) return;
        lobby->OnSceneChange(false);
        if (openExpedition) lobby->OnClickExpedition();
        if (then) then();
    });
}

}  // namespace

void LobbyBattleLink::OpenLobbyPage(bool openExpedition) { OpenLobby(openExpedition, {}); }

void LobbyBattleLink::EndStageSelectionCover() {
    GlobalUIManager* ui = GlobalUIManager::Instance();
    if (CommandPage* command = ui->GetOpenedPage<CommandPage>()) command->OnSceneChange(false);
    if (StageSelectionPage* stages = ui->GetOpenedPage<StageSelectionPage>()) stages->OnSceneChange(false);
}

// The battle has asked for the hub on its expedition menu just before: the popup opens above it.
void LobbyBattleLink::OpenOperationStagePopup(MasterOperationContentsType operation) {
    ExpeditionPage::OpenStagePopup(operation);
}

void LobbyBattleLink::OpenExpeditionStagePopup(int areaNumber) {
    ExpeditionPage::OpenStagePopup(MasterOperationContentsType::None, areaNumber);
}

void LobbyBattleLink::OpenCommonPopup(const std::string& title, const std::string& message,
                                      const std::string& soundOnStart) {
    if (!soundOnStart.empty()) ShellServices::Play(soundOnStart);
    GlobalUIManager::Instance()->OpenPopup<CommonPopup>([title, message](CommonPopup* popup) {
        if (popup != nullptr) popup->Set(title, message);
    });
}
