#pragma once

#include <cstdio>

#include "HeadlessOptions.h"

// Plays one battle without a window, as the lobby would launch it, at a fixed 1/60 s per frame on a fixed
// clock, and prints one line per change of the battle's state and a summary to out. The player record is
// a new one in a scratch folder unless the data folder was named. A scripted player lands and builds; the
// finish's popups close at once, so a finished battle is left for the lobby, and an expedition plays the
// rest of its chain of three games. The summary comes from the result record (result, score, times, kills,
// buildings lost, stars, rewards, medals) and holds no clock time or GUID, so a seed repeats it.
// Returns the exit code: 0 when the battle started and played (to its end or the time limit), 1 when it
// was refused or failed or had nowhere to land.
int RunHeadlessBattle(const HeadlessOptions& options, bool dataDirGiven, int frameCap, std::FILE* out = stdout);
