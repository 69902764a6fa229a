/*
 * Judges whether the running battle has been won or lost, and reports the result through
 * OnGameFinished. The game mode is looked at first; the stage modes go on to a second choice by
 * stage type. Where a lost core means failure, it is tested before any success, so a core that
 * falls at the moment of victory still loses. Some stage types also drive the battle from here:
 * they call the final monster, speed up the clock or start the next phase.
 */
#include "battle/manager/GameManager.h"

#include <algorithm>

#include "battle/manager/IGameStage.h"

namespace {

// Stage time left at which the finished extermination stage gives up the larger part of its
// speed-up.
constexpr float kExterminationFastTime = 30.0f;

} // namespace

void GameManager::CheckEndCondition(float deltaTime) {
    IGameStage* stage = Stage.Get();
    // CheckStageEndCondition dereferences Stage without a test of its own and relies on this one.
    if (stage == nullptr) return;
    switch (GameMode) {
    case MasterGameModeType::None:
    case MasterGameModeType::Standard:
    case MasterGameModeType::Challenge: CheckStageEndCondition(deltaTime); return;
    case MasterGameModeType::Expedition:
    case MasterGameModeType::DeepExpedition:
        if (!IsLive) {
            OnGameFinished(GameResultType::Failed);
        } else if (IsTimeOver() && monsterUnits.empty()) {
            OnGameFinished(GameResultType::Succeeded);
        }
        return;
    case MasterGameModeType::TrojanHorse:
        if (!IsLive) {
            OnGameFinished(GameResultType::Failed);
        } else if (stage->IsMissionCompleted()) {
            OnGameFinished(GameResultType::Succeeded);
        } else if (IsTimeOver()) {
            OnGameFinished(GameResultType::Failed);
        }
        return;
    case MasterGameModeType::Endless:
    case MasterGameModeType::StrongholdDefense:
        // The run ends with the core and is scored.
        if (!IsLive) OnGameFinished(GameResultType::Succeeded);
        return;
    default: return;
    }
}

void GameManager::CheckStageEndCondition(float deltaTime) {
    IGameStage& stage = *Stage;
    const bool noMonsterLeft = monsterUnits.empty();
    switch (StageType) {
    case MasterStageType::Protection:
    case MasterStageType::Transformation:
    case MasterStageType::Spaceship:
        if (!IsLive) {
            OnGameFinished(GameResultType::Failed);
        } else if (IsTimeOver() && noMonsterLeft) {
            OnGameFinished(GameResultType::Succeeded);
        }
        return;
    case MasterStageType::Boss:
        if (!IsLive) {
            OnGameFinished(GameResultType::Failed);
        } else if (IsTimeOver() && noMonsterLeft) {
            // IsFinalMonsterLive has three states: empty before the final monster is requested,
            // false while it is awaited, true once it has been created. Only in the last state
            // does an empty monster list mean that it was beaten.
            if (!stage.IsFinalMonsterExist() || IsFinalMonsterLive.value_or(false)) {
                OnGameFinished(GameResultType::Succeeded);
            } else if (!IsFinalMonsterLive.has_value()) {
                // Set before the request: later checks then do not ask for a second monster, and a
                // callback that runs at once is not overwritten.
                IsFinalMonsterLive = false;
                const platform::Ref<GameManager> self(this);
                stage.CreateFinalMonster([self] {
                    if (self) self->IsFinalMonsterLive = true;
                });
            }
        }
        return;
    case MasterStageType::Search:
    case MasterStageType::Restoration:
    case MasterStageType::Purify:
    case MasterStageType::Repair:
    case MasterStageType::Construction:
    case MasterStageType::Altar:
    case MasterStageType::Destruction:
        if (!IsLive) {
            OnGameFinished(GameResultType::Failed);
        } else if (IsTimeOver()) {
            // At time-out an open mission loses at once, while a completed one still waits for the
            // remaining monsters.
            if (!stage.IsMissionCompleted()) {
                OnGameFinished(GameResultType::Failed);
            } else if (noMonsterLeft) {
                OnGameFinished(GameResultType::Succeeded);
            }
        }
        return;
    case MasterStageType::Extermination:
        if (stage.IsMissionCompleted()) {
            // The mission is done: the rest of the clock runs fast.
            if (!stage.ExterminationStage.isAccelerated) {
                stage.ExterminationStage.isAccelerated = true;
                stage.ActivateAllNonRepeatableStageMagics();
            }
            // With more than 30 left, a deltaTime of 0.02 adds 0.4 here and 0.18 below, 0.58 in
            // all. The cap of 1 keeps a long frame from jumping far: a deltaTime of 0.1 adds 1 and
            // 0.9.
            if (static_cast<float>(stage.timeLimit) - StageTime > kExterminationFastTime) {
                StageTime += std::min(20.0f * deltaTime, 1.0f);
            }
            StageTime += 9.0f * deltaTime;
        }
        if (!IsLive) {
            OnGameFinished(GameResultType::Failed);
        } else if (IsTimeOver()) {
            OnGameFinished(stage.IsMissionCompleted() ? GameResultType::Succeeded : GameResultType::Failed);
        }
        return;
    case MasterStageType::Landmark:
    case MasterStageType::LandmarkBoss: {
        if (!IsLive) {
            OnGameFinished(GameResultType::Failed);
            return;
        }
        if (IsTimeOver() && noMonsterLeft) {
            OnGameFinished(GameResultType::Succeeded);
            return;
        }
        const int count = static_cast<int>(Landmarks.size());
        if (PhaseIndex < count - 1) {
            // Splits the time limit evenly among the landmarks: with a limit of 300 and three
            // landmarks, phase 0 ends after 100 and phase 1 after 200. The last phase has no
            // threshold, and one check starts at most one phase.
            const long long threshold = static_cast<long long>(PhaseIndex + 1) * stage.timeLimit / count;
            if (StageTime > static_cast<float>(threshold)) StartNextPhase();
        }
        return;
    }
    case MasterStageType::SpaceBoss: {
        const IGameStage::SpaceBossStageData& boss = stage.SpaceBossStage;
        if (!IsLive) {
            OnGameFinished(GameResultType::Failed);
        } else if (!boss.isSecondPhaseReady) {
            if (IsTimeOver()) OnGameFinished(GameResultType::Failed);
        } else if (boss.isSecondPhase) {
            if (stage.IsMissionCompleted()) {
                OnGameFinished(GameResultType::Succeeded);
            } else if (StageTime > boss.secondPhaseTime + static_cast<float>(stage.timeLimit)) {
                OnGameFinished(GameResultType::Failed);
            }
        }
        return;
    }
    default: return;
    }
}
