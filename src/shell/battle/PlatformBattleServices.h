#pragma once

#include <string>

#include "battle/manager/BattleServices.h"

// The battle's platform services over the platform manager: the player's game-service name (empty
// while logged out) and the leaderboards, which need a login. The user state and the shop have
// nothing to do from a battle until the popups stand.
class PlatformBattleServices final : public IBattlePlatform {
public:
    void OpenShopPopup(ShopType tab) override { (void)tab; }
    void SetUserState(const std::string& planetName, const std::string& stageKind, int stageNumber) override {
        (void)planetName, (void)stageKind, (void)stageNumber;
    }
    void SetUserStateGame() override {}
    std::string GameServiceUserName() override;
    // The finish does not wait for the boards' answer.
    void SummitLeaderBoardData(const StageRankingSearchData& key, const StageRankingData& entry) override;
    void SummitLeaderBoardData(const TotalRankingSearchData& key, const TotalRankingData& entry) override;
};
