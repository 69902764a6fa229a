#include "battle/manager/GameManager.h"

#include "battle/manager/GameSystem.h"
#include "battle/manager/IGameStage.h"
#include "masterdata/MasterData.h"

void GameManager::StartNextPhase() {
    const bool phased = GameMode == MasterGameModeType::StrongholdDefense || GameMode == MasterGameModeType::Endless ||
                        MasterData::IsLandmarkStage(StageType);
    if (phased) {
        // The time already spent beyond the limit carries into the new phase.
        ++PhaseIndex;
        if (const IGameStage* stage = Stage.Get()) PhaseTime -= static_cast<float>(stage->timeLimit);
    }
    ForEachSystem([](GameSystem& system) { system.OnStartNextPhase(); });
}
