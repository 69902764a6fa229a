/*
 * Reports a finished battle to the outside: first achievements, judged from the final state of the
 * manager and player, then leaderboard entries for the stage and for the player's total. It relies
 * on the earlier steps of the finish, which set the current score and store a new high score.
 * Tutorial stages report nothing, and leaderboards further need a user, a win outside test mode
 * and one of three game modes.
 */
#include "battle/manager/GameFinish.h"

#include <algorithm>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GamePlayer.h"
#include "battle/manager/BattleServices.h"
#include "battle/manager/GameFinishRules.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameRankingData.h"
#include "battle/manager/GameResultData.h"
#include "playerdata/RankingEntryBuilder.h"
#include "battle/manager/IGameEffector.h"
#include "masterdata/MasterData.h"
#include "playerdata/PlayerDataServices.h"
#include "playerdata/UserData.h"

namespace {

using Mode = MasterGameModeType;

// Called at each matching finish, without asking whether the achievement is already unlocked.
void Unlock(AchievementType type) {
    PlayerDataServices::GameService().UnlockAchievement(type);
}

} // namespace

void GameFinish::Achievements() {
    if (manager.IsTutorialStage) return;
    // The one achievement a lost battle can earn: the time was within a second of running out.
    if (result == GameResultType::Failed && manager.RemainTime() <= 1.0f && !manager.IsLive) {
        Unlock(AchievementType::ac_close_bad);
    }
    if (result != GameResultType::Succeeded) return;
    if (IsOffensive()) Unlock(AchievementType::ac_offensive);
    // The ids are kept in a set, so building the same one many times still counts as one.
    if (manager.check_usedBuildings.size() == 1) Unlock(AchievementType::ac_one);
    if (player != nullptr && player->Resource >= 1000.0f) Unlock(AchievementType::ac_plenty);
    if (manager.DestroyedAllyBuildingCount > 9) Unlock(AchievementType::ac_destroy);
    // Taken through the player interface, so the lander is found even when the player is not a
    // GamePlayer.
    const IGamePlayer* owner = manager.Player.Get();
    const GameBuilding* lander = owner != nullptr ? owner->CoreEntity() : nullptr;
    const Mode mode = manager.GameMode;
    if (lander != nullptr && lander->Hp() <= 99 &&
        (mode == Mode::Standard || mode == Mode::Challenge || mode == Mode::Expedition || mode == Mode::DeepExpedition)) {
        Unlock(AchievementType::ac_close_good);
    }
    if (manager.check_signalMagic && manager.check_signal == 0) Unlock(AchievementType::ac_no_object);
    switch (manager.Difficulty) {
    case MasterDifficultyType::Hard: Unlock(AchievementType::ac_wild); break;
    case MasterDifficultyType::Normal: Unlock(AchievementType::ac_standard); break;
    case MasterDifficultyType::Easy: Unlock(AchievementType::ac_beginner); break;
    default: break;
    }
    if (manager.IsLandingMission) Unlock(AchievementType::ac_landing);
    if (manager.ChallengeData.IsActive()) Unlock(AchievementType::ac_challenge);
}

// Every building started in the battle can attack (a building without a level-1 record counts as one).
bool GameFinish::IsOffensive() const {
    // The empty case is tested first because all_of is true for an empty set, which would reward a
    // battle without any buildings.
    const std::set<std::string>& used = manager.check_usedBuildings;
    return !used.empty() && std::all_of(used.begin(), used.end(), [](const std::string& id) {
        const std::optional<MasterBuildingStatus> status = MasterData::FindBuildingStatus(id, 1);
        return !status || status->Att() > 0;
    });
}

void GameFinish::Leaderboards() {
    const Mode mode = manager.GameMode;
    if (user == nullptr || result != GameResultType::Succeeded || manager.IsTest() || manager.IsTutorialStage) return;
    if (mode != Mode::Standard && mode != Mode::Challenge && mode != Mode::Endless) return;
    const IGameEffector* effector = manager.Effector();
    // Checked before anything is sent: a score that is not accepted drops both the stage entry and
    // the total entry.
    const bool accepted = GameFinishRules::IsRankingScoreAccepted(
        data.curScore.sc, player != nullptr ? player->StartResource : 0.0f,
        player != nullptr ? player->ResourceIncrease : 0.0f, manager.StageTime,
        effector != nullptr ? effector->DroppedResourced() : 0);
    if (!accepted) return;
    // Modes other than Challenge are ranked with a count of 0.
    const int challenges = mode == Mode::Challenge ? manager.ChallengeData.Count() : 0;
    IBattlePlatform& platform = BattleServices::Platform();
    const std::string userId = PlayerDataServices::GameService().GameServiceUserId();
    const std::string userName = platform.GameServiceUserName();
    const IGamePlayer* owner = manager.Player.Get();
    const IGameStatusProvider* status = owner != nullptr ? owner->PlayerStatusProvider() : nullptr;

    const StageRankingSearchData stageKey{mode, manager.Difficulty, planetId, isSpecial, stageNumber};
    // The stage entry is sent after every accepted win, even when the score is no new record.
    const std::int32_t score = GameFinishRules::RankingScore(data.curScore.sc, challenges);
    platform.SummitLeaderBoardData(stageKey, RankingEntryBuilder::Stage(userId, userName, UserRelationshipType::Me,
                                                                        score, -1, &data.curScore.cm, status));
    const TotalRankingSearchData totalKey{mode, manager.Difficulty};
    // The total comes from player data after Score has written any new record, so submitting
    // before that step would send an outdated sum.
    const TotalRankingData totalEntry =
        RankingEntryBuilder::Total(userId, userName, UserRelationshipType::Me,
                                   user->GetTotalHighScore(mode, manager.Difficulty), -1, status);
    platform.SummitLeaderBoardData(totalKey, totalEntry);
}
