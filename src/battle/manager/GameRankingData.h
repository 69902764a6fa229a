#pragma once

// The battle reads the leaderboard records where the platform manager keeps them.
#include "masterdata/RankingData.h"
