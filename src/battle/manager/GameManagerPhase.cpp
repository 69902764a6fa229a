#include "battle/manager/GameManager.h"

#include <cstdint>

#include "battle/manager/BattleServices.h"
#include "battle/manager/IGameStageGenerator.h"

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
    if (GameMode == MasterGameModeType::StrongholdDefense) BuildPhaseMonsterSequence();
    ForEachSystem([](GameSystem& system) { system.OnStartNextPhase(); });
}

void GameManager::BuildPhaseMonsterSequence() {
    stageGenerationParam.phase = PhaseIndex;
    // Each phase draws from its own seed; the sum wraps instead of overflowing.
    const auto seed = static_cast<std::int32_t>(static_cast<std::uint32_t>(stageGenerationParam.seed) +
                                                static_cast<std::uint32_t>(PhaseIndex));
    auto sequence = BattleServices::StageGenerator().BuildMonsterSequence(stageGenerationParam, seed);
    if (sequence == nullptr) return;
    if (IGameStage* stage = Stage.Get()) stage->SetMonsterSequence(std::move(sequence));
}
