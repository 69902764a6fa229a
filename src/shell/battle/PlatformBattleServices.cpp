/*
 * Forwards the battle's name query and leaderboard entries to the platform manager.
 */
#include "shell/battle/PlatformBattleServices.h"

#include "masterdata/GlobalPlatformManager.h"

std::string PlatformBattleServices::GameServiceUserName() {
    return GlobalPlatformManager::Instance().GameServiceUserName();
}

void PlatformBattleServices::SummitLeaderBoardData(const StageRankingSearchData& key, const StageRankingData& entry) {
    // The empty last argument asks for no word back; the overload below handles total rankings the
    // same way.
    GlobalPlatformManager::Instance().SummitLeaderBoardData(key, entry, {});
}

void PlatformBattleServices::SummitLeaderBoardData(const TotalRankingSearchData& key, const TotalRankingData& entry) {
    GlobalPlatformManager::Instance().SummitLeaderBoardData(key, entry, {});
}
