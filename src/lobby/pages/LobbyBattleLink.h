#pragma once

#include <string>

#include "battle/manager/BattleServices.h"

// What the battle asks of the lobby: its pages cover and close on the way into a battle, and the hub
// opens again on the way out. The lobby installs it (Install) wherever a battle is launched from it.
class LobbyBattleLink final : public IBattleLobby {
public:
    static void Install();

    void OnLeaveForBattle() override;
    void CloseForBattle() override;
    void OpenLobbyPage(bool openExpedition) override;
    void EndStageSelectionCover() override;
    // Above the hub that OpenLobbyPage has opened on the expedition menu.
    void OpenOperationStagePopup(MasterOperationContentsType operation) override;
    void OpenExpeditionStagePopup(int areaNumber) override;
    void OpenCommonPopup(const std::string& title, const std::string& message, const std::string& soundOnStart) override;
};
