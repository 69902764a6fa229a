#pragma once

#include <cstdint>
#include <string>

#include "masterdata/MasterEnums.h"

// How a ranking row writes its numbers and which of the template's looks it takes.
class RankingRowStyle {
public:
    enum class RankTier { Top10, Top100, Other };

    static RankTier TierOf(int rank) { return rank <= 10 ? RankTier::Top10 : rank <= 100 ? RankTier::Top100 : RankTier::Other; }
    // 1 to 3 for the medal sprites, 0 for no sprite.
    static int MedalOf(int rank) { return rank >= 1 && rank <= 3 ? rank : 0; }
    static bool GoldFrame(int level) { return level >= 40; }
    // A stage row shows the score without the challenge modes' offsets; a total row shows it whole.
    // Endless boards hold times in milliseconds.
    static std::string ScoreText(MasterGameModeType mode, std::int32_t score, bool stageBoard);
    // A count shown as a number, or "-" for none.
    static std::string CountText(int count) { return count < 1 ? "-" : std::to_string(count); }
};
