/*
 * Checks the timeline's asset before the waves, so the two failures get different messages and the
 * sequence is not asked for when the timeline could not be read.
 */
#include "battle/manager/StageWaves.h"

#include "battle/manager/IGameStage.h"
#include "platform/timeline/TimelinePlayer.h"

std::string UnplayableWaves(IGameStage& stage, MasterDifficultyType difficulty) {
    const auto* player = stage.GetGameObject().GetComponent<platform::TimelinePlayer>();
    if (player == nullptr || player->Key().empty()) return {};
    const std::string timeline = "its timeline '" + player->Key() + "'";
    if (player->Asset() == nullptr) return timeline + " cannot be read";
    // Stays false without a sequence too, so that counts as no wave.
    bool any = false;
    if (const IGameMonsterSequence* waves = stage.GetMonsterSequence(difficulty)) {
        waves->ForEachClip([&any](const IGameMonsterSequence::ClipInfo&) { any = true; });
    }
    return any ? std::string() : timeline + " holds no wave";
}
