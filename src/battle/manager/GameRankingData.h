#pragma once

// The battle reads the leaderboard records where the platform manager keeps them, and builds its
// entries with the player data's builder.
#include "masterdata/RankingData.h"
