#pragma once

#include <string>

#include "battle/manager/BattleServices.h"
#include "shell/pages/ShopPopupEntry.h"

// The battle's platform services over the platform manager: the player's game-service name (empty
// while logged out), the leaderboards, which need a login, and the shop popup for what the launch
// lacks. The user state has nothing to do from a battle.
class PlatformBattleServices final : public IBattlePlatform {
public:
    void OpenShopPopup(ShopType tab) override { ShopPopupEntry::Open(static_cast<ShopPopupEntry::ShopType>(tab)); }
    void SetUserState(const std::string& planetName, const std::string& stageKind, int stageNumber) override {
        (void)planetName, (void)stageKind, (void)stageNumber;
    }
    void SetUserStateGame() override {}
    std::string GameServiceUserName() override;
    // The finish does not wait for the boards' answer.
    void SummitLeaderBoardData(const StageRankingSearchData& key, const StageRankingData& entry) override;
    void SummitLeaderBoardData(const TotalRankingSearchData& key, const TotalRankingData& entry) override;
};
