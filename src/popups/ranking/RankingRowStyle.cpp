/*
 * Formats a row's score: endless times become a record string, stage boards drop the challenge
 * offset by remainder, total boards keep the number whole.
 */
#include "popups/ranking/RankingRowStyle.h"

#include "masterdata/RankingData.h"
#include "playerdata/Common.h"

std::string RankingRowStyle::ScoreText(MasterGameModeType mode, std::int32_t score, bool stageBoard) {
    // Tested first, so an endless time is not reduced by the offset.
    if (mode == MasterGameModeType::Endless) return Common::GetEndlessModeRecordString(score, 20);
    if (stageBoard) return std::to_string(score % StageRankingData::CHALLENGE_MODE_SCORE_OFFSET);
    return std::to_string(score);
}
