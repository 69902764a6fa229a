#pragma once

#include <string>
#include <vector>

#include "foundation/GameResultType.h"
#include "masterdata/ElementInfo.h"
#include "masterdata/MasterEnums.h"
#include "playerdata/UserDataRecords.h"

class GameManager;
class GamePlayer;
class UserData;
struct GameResultData;

// One battle's finish, between the systems' pre-finish and finish hooks: it scores the battle, writes the
// player's records, builds and credits the reward list into the result record, reports the achievements
// and submits the leaderboard entries. Made by GameManager::OnGameFinished and gone when it returns.
class GameFinish {
public:
    GameFinish(GameManager& manager, GameResultType result, GameResultData& data);
    void Run();

private:
    // Records and rewards (GameFinishRecords.cpp).
    bool IsRecorded() const;
    void Score();
    void Rewards();
    void StandardFailed();
    void StandardSucceeded();
    void MarkCleared(MasterDifficultyType difficulty);
    void Stars();
    void ChallengeSucceeded();
    void ExpeditionRewards();
    void OperationRewards();
    void OperationFailed(int exp);
    void AddExperience(float ratio, bool withFirst);
    void AddBasicReward(float ratio);
    void AddBonusRewards();
    void Credit(const std::vector<ElementInfo>& rewards);
    float FailureRatio() const;
    bool IsPastMinTime() const;
    // Achievements and leaderboards (GameFinishReports.cpp).
    void Achievements();
    bool IsOffensive() const;
    void Leaderboards();

    GameManager& manager;
    GameResultType result;
    GameResultData& data;
    UserData* user = nullptr;
    const GamePlayer* player = nullptr;
    UserDataRecords::PlanetInfo planetInfo;
    UserDataRecords::StageInfo stageInfo;
    std::string planetId;
    bool isSpecial = false;
    int stageNumber = 0;
};
