/*
 * Copies the launch record's challenge modes into a map by type; a list whose modes are all banned
 * still leaves a map, with a count of 0.
 */
#include "battle/manager/GameChallengeData.h"

#include "masterdata/MasterData.h"
#include "playerdata/GameSetting.h"

GameChallengeData::GameChallengeData(const GameSetting& setting) {
    if (setting.difficulty != MasterDifficultyType::Normal || !setting.challengeModes) return;
    modes.emplace();
    for (const MasterChallengeMode& mode : *setting.challengeModes) {
        if (!MasterData::IsBanned(setting.masterStage, mode.Type())) modes->Add(mode.Type(), mode);
    }
}
