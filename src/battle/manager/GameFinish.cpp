/*
 * Gathers what one battle's finish needs and runs its steps in order. The constructor copies the
 * planet and stage records once, so later steps compare against the state before this battle. Run
 * scores first because the star rewards read the score, then credits the collected rewards before
 * it reports achievements and leaderboards.
 */
#include "battle/manager/GameFinish.h"

#include "battle/entities/GamePlayer.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameResultData.h"
#include "playerdata/UserData.h"

GameFinish::GameFinish(GameManager& manager, GameResultType result, GameResultData& data)
    : manager(manager), result(result), data(data), user(UserData::Data()),
      player(dynamic_cast<const GamePlayer*>(manager.Player.Get())) {
    const MasterPlayContentsType contents = manager.PlayContents;
    if (user == nullptr) return;
    planetInfo = user->GetPlanetInfo(manager.PlanetId);
    // Other contents keep an empty planetId and a default stageInfo.
    if (contents != MasterPlayContentsType::Main && contents != MasterPlayContentsType::Sub) return;
    planetId = manager.MasterStage.PlanetId().value_or(manager.PlanetId);
    isSpecial = manager.MasterStage.IsSpecial();
    stageNumber = manager.MasterStage.StageNumber();
    stageInfo = user->GetStageInfo(planetId, isSpecial, stageNumber);
}

void GameFinish::Run() {
    if (user != nullptr && IsRecorded()) {
        Score();
        Rewards();
    }
    // Credit itself skips a missing user and an empty list, so it needs no condition here.
    Credit(data.rewards);
    Achievements();
    Leaderboards();
}

bool GameFinish::IsRecorded() const {
    // A tutorial played again after its first clear earns nothing.
    return !manager.IsTest() && !(manager.IsTutorialStage && stageInfo.IsClearedAnyDifficulty());
}
