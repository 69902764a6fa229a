#include "battle/manager/GameManager.h"

#include "battle/manager/GameSystem.h"
#include "foundation/GlobalLogger.h"

void GameManager::OnGameFinished(GameResultType result) {
    if (IsFinished) return;
    ClearSlow();
    IsFinished = true;
    resultType = result;
    ResetTime();
    ForEachSystem([result](GameSystem& system) { system.OnGamePreFinished(result); });
    GlobalLogger::Log(LogCategory::Game,
                      std::string("[GameManager] Game finished: ") + MasterSchema::EnumNameMasterStageType(StageType) +
                          ", result " + std::to_string(static_cast<int>(result)));
    ForEachSystem([result](GameSystem& system) { system.OnGameFinished(result); });
}
