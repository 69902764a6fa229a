/*
 * Turns a battle's outcome into score records, clear records and rewards. Score fills the previous
 * and current score; Rewards then branches on the game mode and gathers entries in the result's
 * reward list, which Run credits afterwards, while Stars credits its own rewards at once. New
 * counts are computed from the stage and planet copies taken at construction, which the writes
 * here do not update. A refused write is logged and the remaining steps still run.
 */
#include "battle/manager/GameFinish.h"

#include <cmath>

#include "battle/entities/GamePlayer.h"
#include "battle/manager/GameFinishRules.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameResultData.h"
#include "battle/manager/IGameStage.h"
#include "foundation/GlobalLogger.h"
#include "masterdata/MasterData.h"
#include "platform/device/Clock.h"
#include "platform/math/Rounding.h"
#include "playerdata/Common.h"
#include "playerdata/UserData.h"

namespace {

using Mode = MasterGameModeType;
using Difficulty = MasterDifficultyType;

// A record write the finish asked for and player data refused: logged, the finish goes on.
void Check(ResultCode code, const char* what) {
    if (code == ResultCode::Success) return;
    GlobalLogger::LogWarning(LogCategory::Game, std::string("[GameManager] Finish: ") + what + " refused (" +
                                                    std::to_string(static_cast<int>(code)) + ")");
}

// Gives the slot in the star count arrays and the order Easy 0, Normal 1, Hard 2; other values
// fall into slot 0.
int Index(Difficulty difficulty) {
    return difficulty == Difficulty::Hard ? 2 : difficulty == Difficulty::Normal ? 1 : 0;
}

constexpr Difficulty kDifficulties[] = {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard};

} // namespace

// Must run before Stars and Leaderboards, which read the current score. A loss, a tutorial or
// another mode leaves the scores as they were.
void GameFinish::Score() {
    const Mode mode = manager.GameMode;
    if (result != GameResultType::Succeeded || manager.IsTutorialStage) return;
    if (mode != Mode::Standard && mode != Mode::Challenge && mode != Mode::Endless) return;
    const Difficulty difficulty = manager.Difficulty;
    // Read before the write below, so that the result keeps the record this battle was measured
    // against.
    data.prevScore = user->GetHighScoreInfo(planetId, isSpecial, stageNumber, mode, difficulty);
    std::int32_t score = 0;
    if (mode == Mode::Endless) {
        score = GameFinishRules::EndlessScore(manager.LiveTime);
    } else if (player != nullptr) {
        score = GameFinishRules::ResourceScore(player->Resource, player->RecycledResource);
    }
    std::vector<MasterChallengeType> challenges = manager.ChallengeData.CopyTypes().value_or(std::vector<MasterChallengeType>{});
    data.curScore = {planetId, stageNumber, isSpecial, mode, difficulty, challenges, score};
    // A challenge is judged by its number of modes as well as its score. The other modes need a
    // strictly higher score, so a tie writes nothing.
    const bool record = mode == Mode::Challenge
                            ? GameFinishRules::IsChallengeRecord(static_cast<int>(challenges.size()), score, data.prevScore)
                            : score > data.prevScore.sc;
    if (record) {
        Check(user->SetHighScoreInfo(planetId, isSpecial, stageNumber, mode, difficulty, score, challenges),
              "the high score");
    }
}

// Surrendering ends here without any reward. Failure is handled mode by mode, since some modes pay
// a share and others the full reward.
void GameFinish::Rewards() {
    if (result == GameResultType::Surrendered) return;
    const bool succeeded = result == GameResultType::Succeeded;
    const MasterContentsSetting& setting = MasterData::ContentsSetting();
    switch (manager.GameMode) {
    case Mode::Standard: succeeded ? StandardSucceeded() : StandardFailed(); break;
    case Mode::Challenge:
        if (succeeded) {
            ChallengeSucceeded();
        } else if (IsPastMinTime() && manager.Difficulty != Difficulty::Hard) {
            // A lost challenge on Hard pays nothing, whereas StandardFailed still gives experience
            // there.
            AddExperience(FailureRatio() * setting.FailedStageExpRatio(), false);
            AddBasicReward(FailureRatio() * setting.FailedStageRewardRatio());
        }
        break;
    case Mode::Endless: {
        const std::vector<ElementInfo> phase = MasterData::GetEndlessPhaseReward(manager.MasterStage);
        // The phase index is inclusive and counted from 0: at index 2 the phase reward is merged
        // three times, at -1 not at all. Winning or losing makes no difference.
        for (int i = 0; i <= manager.PhaseIndex; ++i) Common::MergeRewards(data.rewards, phase);
        break;
    }
    case Mode::Expedition: ExpeditionRewards(); break;
    case Mode::DeepExpedition:
        if (succeeded) {
            Common::MergeRewards(data.rewards, MasterData::GetReward(manager.MasterDeepExpedition, true));
            AddBonusRewards();
        } else {
            OperationFailed(manager.MasterDeepExpedition.Exp());
        }
        break;
    case Mode::StrongholdDefense:
        // Paid in full after a loss too; only the clear record at the end of this method needs a
        // win.
        Common::MergeRewards(data.rewards, MasterData::GetReward(manager.MasterStrongholdDefense, true));
        AddBonusRewards();
        break;
    case Mode::TrojanHorse:
        if (succeeded) {
            Common::MergeRewards(data.rewards, MasterData::GetReward(manager.MasterTrojanHorse, true));
        } else {
            OperationFailed(manager.MasterTrojanHorse.Exp());
        }
        break;
    default: break;
    }
    if (succeeded && manager.PlayContents == MasterPlayContentsType::Operation) OperationRewards();
}

// The failure ratio is scaled separately for experience and for the basic reward. With a failure
// ratio of 0.5 and an experience setting of 0.4, AddExperience gets 0.2.
void GameFinish::StandardFailed() {
    if (!IsPastMinTime()) return;
    const MasterContentsSetting& setting = MasterData::ContentsSetting();
    const float ratio = FailureRatio();
    AddExperience(ratio * setting.FailedStageExpRatio(), false);
    if (manager.Difficulty != Difficulty::Hard) AddBasicReward(ratio * setting.FailedStageRewardRatio());
}

// The tests on stageInfo see the stage as it was before this battle, whatever MarkCleared has
// written in between.
void GameFinish::StandardSucceeded() {
    const ::MasterStage& stage = manager.MasterStage;
    // The selection moves on only at the first clear on any difficulty, so replaying an old stage
    // does not change it.
    if (!stageInfo.IsClearedAnyDifficulty()) {
        const ::MasterStage next = MasterData::NextStage(stage);
        // A record without a buffer stands for no next stage.
        if (next.ByteBuffer()) {
            Check(user->SetPlanetSelectedStage(next.PlanetId().value_or(""), next.IsSpecial(), next.StageNumber()),
                  "the next stage's selection");
        }
    }
    AddBasicReward(1.0f);
    // Hard needs no test of its own, because a Hard win also marks Easy and Normal below.
    const bool firstClear = !stageInfo.ec && !stageInfo.nc;
    if (firstClear) Common::MergeRewards(data.rewards, MasterData::GetStandardFirstClearReward(stage, false));
    AddExperience(1.0f, firstClear);

    const Difficulty difficulty = manager.Difficulty;
    // A win counts for the easier difficulties too. A tutorial marks Easy and Normal whatever its
    // difficulty, but never Hard.
    if (manager.IsTutorialStage || difficulty == Difficulty::Normal || difficulty == Difficulty::Hard) {
        MarkCleared(Difficulty::Easy);
        MarkCleared(Difficulty::Normal);
    } else if (difficulty == Difficulty::Easy) {
        MarkCleared(Difficulty::Easy);
    }
    if (!manager.IsTutorialStage && difficulty == Difficulty::Hard) MarkCleared(Difficulty::Hard);

    // The stage's flag makes the landing mission count and pay once per stage.
    if (manager.IsLandingMission && !stageInfo.lm) {
        Check(user->SetStageLandingMissionCleared(planetId, isSpecial, stageNumber), "the landing mission");
        // Widened to 64 bits before adding, so a count at the int limit saturates instead of
        // overflowing.
        Check(user->SetPlanetLandingMission(planetId, platform::SaturateToInt(std::int64_t{planetInfo.lm} + 1)),
              "the planet's landing missions");
        Common::MergeRewards(data.rewards, MasterData::GetLandingMissionClearReward(stage));
    }
    if (!manager.IsTutorialStage) Stars();
}

// A difficulty already cleared returns early, so the planet's count rises once per stage and
// difficulty. Each difficulty has its own count, so marking Easy and Normal in one finish can
// start from the same planet copy.
void GameFinish::MarkCleared(MasterDifficultyType difficulty) {
    const bool had = difficulty == Difficulty::Hard ? stageInfo.hc : difficulty == Difficulty::Normal ? stageInfo.nc : stageInfo.ec;
    if (had) return;
    const std::int32_t count = difficulty == Difficulty::Hard ? planetInfo.hc : difficulty == Difficulty::Normal ? planetInfo.nc : planetInfo.ec;
    Check(user->SetStageCleared(planetId, isSpecial, stageNumber, difficulty), "the stage clear");
    Check(user->SetPlanetClearStage(planetId, difficulty, platform::SaturateToInt(std::int64_t{count} + 1)),
          "the planet's clears");
    if (difficulty != Difficulty::Hard) return;
    // ChallengeSucceeded also adds to this medal count, but in another game mode, so one finish
    // never adds to the same copy twice.
    Check(user->SetPlanetMedal(planetId, platform::SaturateToInt(std::int64_t{planetInfo.mc} + 1)), "the medal");
    data.wildMedal = true;
}

// Pays the stars newly reached on the played difficulty, then the unpaid stars of the easier ones.
// The star counts are taken before and after the writes, so the result can show the change; moving
// either loop would make the two alike or stale.
void GameFinish::Stars() {
    const ::MasterStage& stage = manager.MasterStage;
    const Difficulty difficulty = manager.Difficulty;
    const std::array<std::int32_t, 3> thresholds = GameFinishRules::StarThresholds(stage.StarScore());
    const std::int32_t score = data.curScore.sc;
    const auto record = [this](Difficulty d) { return user->GetStageRewardInfo(planetId, isSpecial, stageNumber, d); };
    for (Difficulty d : kDifficulties) data.prevStarCounts[Index(d)] = record(d).GetStarCount(stage);
    const UserDataRecords::StageRewardInfo own = record(difficulty);
    data.prevRewardInfo = own;
    data.curRewardInfo = {planetId, stageNumber, isSpecial, difficulty, score, false};

    if (!own.rw) {
        bool credited = false;
        for (int star = 0; star < 3; ++star) {
            // A star is paid when the score crosses its threshold, and meeting it exactly is
            // enough. With thresholds 100, 200 and 300, a stored 150 and a new 250, only the
            // second star is paid.
            if (own.sc < thresholds[star] && score >= thresholds[star]) {
                Credit(MasterData::GetStarRewards(stage, difficulty, star + 1));
                credited = true;
            }
        }
        // A higher score that crosses no threshold is not stored; later payments stay the same, as
        // no star lies between the two scores.
        if (credited) Check(user->SetStageRewardScore(planetId, isSpecial, stageNumber, difficulty, score), "the star score");
    }
    // One star is enough to receive all the stars of the easier difficulties: a Hard win at the
    // first threshold fills both Normal and Easy, a Normal win only Easy.
    if (score >= thresholds[0]) {
        for (Difficulty lower : {Difficulty::Normal, Difficulty::Easy}) {
            if (Index(lower) >= Index(difficulty)) continue;
            const UserDataRecords::StageRewardInfo info = record(lower);
            if (info.rw) continue;
            for (int star = 0; star < 3; ++star) {
                // Stars whose threshold the stored score already meets are left out, so they are
                // not paid again.
                if (info.sc < thresholds[star]) Credit(MasterData::GetStarRewards(stage, lower, star + 1));
            }
            Check(user->SetStageRewardReceived(planetId, isSpecial, stageNumber, lower), "the lower difficulty's stars");
            if (!data.lowerRewardInfos) data.lowerRewardInfos.emplace();
            // Read again after the write, so the result holds the updated record.
            data.lowerRewardInfos->push_back(record(lower));
        }
    }
    for (Difficulty d : kDifficulties) data.starCounts[Index(d)] = record(d).GetStarCount(stage);
}

// The medal value is the number of challenge modes in force, and only the gain over the stage's
// best is added to the planet. With a stage best of 2, a count of 5 and 10 planet medals, the
// planet gets 10 + 5 - 2 = 13.
void GameFinish::ChallengeSucceeded() {
    AddExperience(1.0f, false);
    AddBasicReward(1.0f);
    const int count = manager.ChallengeData.Count();
    if (count <= 0 || count <= stageInfo.cm) return;
    Check(user->SetStageChallengeModeMedal(planetId, isSpecial, stageNumber, count), "the challenge medal");
    Check(user->SetPlanetMedal(planetId, platform::SaturateToInt(std::int64_t{planetInfo.mc} + count - stageInfo.cm)),
          "the medals");
    data.challengeMedal = count;
    data.prevChallengeMedal = stageInfo.cm;
}

// Pay depends on the game index of the last launch record: a win pays from index 2 on, a loss from
// index 1 on, and anything lower gives nothing.
void GameFinish::ExpeditionRewards() {
    const ::MasterExpedition& expedition = manager.MasterExpedition;
    const int gameIndex = GameManager::LastGameSetting.gameIndex;
    if (result == GameResultType::Succeeded && gameIndex >= 2) {
        Common::MergeRewards(data.rewards, MasterData::GetReward(expedition, true));
        // The first clear reward is for a level above the area's recorded one; repeating that
        // level or a lower one gives just the normal reward.
        if (user->GetExpeditionInfo(expedition.Area()).cl < expedition.Level()) {
            Common::MergeRewards(data.rewards, MasterData::GetFirstClearReward(expedition));
            Check(user->SetExpeditionClearNumber(expedition.Area(), expedition.Level()), "the expedition clear");
        }
    } else if (result == GameResultType::Failed && gameIndex >= 1) {
        // A loss earns a third of the experience per index, rounded up: with 100 experience, index
        // 1 gives 34 and index 2 gives 67.
        const double amount = std::ceil(static_cast<double>(expedition.Exp()) * gameIndex / 3.0);
        data.rewards.emplace_back(MasterElementType::Exp, platform::SaturateToInt(static_cast<std::int64_t>(amount)));
    }
}

// Rounds up, so a ratio of 0.25 on 30 experience gives 8 instead of 7.5.
void GameFinish::OperationFailed(int exp) {
    if (!IsPastMinTime()) return;
    data.rewards.emplace_back(MasterElementType::Exp, platform::CeilToInt(FailureRatio() * static_cast<float>(exp)));
}

// Adds nothing to the reward list; it records the cleared level and the local time of the clear.
void GameFinish::OperationRewards() {
    const MasterOperationContentsType operation = MasterData::ToOperationContentsType(manager.GameMode);
    Check(user->SetOperationClearNumber(operation, manager.OperationLevel), "the operation clear");
    Check(user->SetOperationClearDay(platform::Clock::LocalNowMs()), "the operation day");
}

// Appends its own experience entry instead of merging. The ratio is combined with the player's
// reward increase, taken as 0 without a player, and the result is rounded up: a base of 50 + 25
// with a factor of 1.5 gives 113.
void GameFinish::AddExperience(float ratio, bool withFirst) {
    const ::MasterStage& stage = manager.MasterStage;
    const std::int64_t base = std::int64_t{stage.Exp()} + (withFirst ? stage.ExpFirst() : 0);
    const float factor = GameFinishRules::RewardFactor(ratio, player != nullptr ? player->IncreasedReward : 0);
    data.rewards.emplace_back(MasterElementType::Exp, platform::CeilToInt(factor * static_cast<float>(base)));
}

void GameFinish::AddBasicReward(float ratio) {
    const float factor = GameFinishRules::RewardFactor(ratio, player != nullptr ? player->IncreasedReward : 0);
    Common::MergeRewards(data.rewards, MasterData::GetStandardReward(manager.MasterStage, false, factor));
}

void GameFinish::AddBonusRewards() {
    if (player != nullptr) Common::MergeRewards(data.rewards, player->BonusRewards);
}

// Run calls this for the collected list and Stars for each star. A refused grant is logged and not
// tried again.
void GameFinish::Credit(const std::vector<ElementInfo>& rewards) {
    if (user == nullptr || rewards.empty()) return;
    Check(user->AddRewards(rewards, "game"), "the reward grant");
}

// Gates the pay for most failures; reaching the minimum time exactly is enough.
bool GameFinish::IsPastMinTime() const {
    return manager.StageTime >= static_cast<float>(MasterData::ContentsSetting().FailedStageRewardMinTime());
}

float GameFinish::FailureRatio() const {
    const IGameStage* stage = manager.Stage.Get();
    return GameFinishRules::FailureRatio(manager.StageTime, MasterData::ContentsSetting().FailedStageRewardMinTime(),
                                         stage != nullptr ? stage->timeLimit : 0);
}
