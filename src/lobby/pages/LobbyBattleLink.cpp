#include "lobby/pages/LobbyBattleLink.h"

#include <memory>

#include "foundation/ShellServices.h"
#include "lobby/pages/LobbyPage.h"
#include "lobby/pages/StageSelectionPage.h"
#include "lobby/pages/UserInfoPage.h"
#include "shell/pages/CommonPopup.h"
#include "shell/pages/LobbyStandInPages.h"
#include "shell/ui/GlobalUIManager.h"

void LobbyBattleLink::Install() { BattleServices::SetLobby(std::make_unique<LobbyBattleLink>()); }

void LobbyBattleLink::OnLeaveForBattle() {
    GlobalUIManager* ui = GlobalUIManager::Instance();
    if (StageSelectionPage* stages = ui->GetOpenedPage<StageSelectionPage>()) stages->OnSceneChange(true);
    if (LobbyPage* lobby = ui->GetOpenedPage<LobbyPage>()) lobby->OnSceneChange(true);
    if (UserInfoPage* header = ui->GetOpenedPage<UserInfoPage>()) ui->ClosePage(header);
}

void LobbyBattleLink::CloseForBattle() {
    GlobalUIManager* ui = GlobalUIManager::Instance();
    // A page the cover's hide already closed is not open any more, so each close here happens once.
    for (const UIClass& type : {UIClass::Of<StageSelectionPage>(), UIClass::Of<CommandPage>(), UIClass::Of<UserInfoPage>(),
                                UIClass::Of<LobbyPage>()}) {
        if (ui->GetOpenedPage(type) != nullptr) ui->ClosePageImmediately(type);
    }
    ui->CloseAllPopups(true);
}

void LobbyBattleLink::OpenLobbyPage(bool openExpedition) {
    (void)openExpedition;
    GlobalUIManager::Instance()->OpenPage<LobbyPage>({}, [](LobbyPage* lobby) {
        if (lobby != nullptr) lobby->OnSceneChange(false);
    });
}

void LobbyBattleLink::EndStageSelectionCover() {
    if (StageSelectionPage* stages = GlobalUIManager::Instance()->GetOpenedPage<StageSelectionPage>())
        stages->OnSceneChange(false);
}

void LobbyBattleLink::OpenOperationStagePopup(MasterOperationContentsType) { OpenLobbyPage(false); }

void LobbyBattleLink::OpenExpeditionStagePopup(int) { OpenLobbyPage(true); }

void LobbyBattleLink::OpenCommonPopup(const std::string& title, const std::string& message,
                                      const std::string& soundOnStart) {
    if (!soundOnStart.empty()) ShellServices::Play(soundOnStart);
    GlobalUIManager::Instance()->OpenPopup<CommonPopup>([title, message](CommonPopup* popup) {
        if (popup != nullptr) popup->Set(title, message);
    });
}
