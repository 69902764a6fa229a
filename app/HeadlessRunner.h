#pragma once

#include <cstdio>

#include "HeadlessOptions.h"

// Plays one battle without a window, as the lobby would launch it, at a fixed 1/60 s per frame on a fixed
// clock, and prints one line per change of the battle's state and a summary to out. The player record is
// a new one in a scratch folder unless the data folder was named. A scripted player lands and builds.
// Returns the exit code: 0 when the battle started and played (to its end or the time limit), 1 when it
// was refused or failed or had nowhere to land.
int RunHeadlessBattle(const HeadlessOptions& options, bool dataDirGiven, int frameCap, std::FILE* out = stdout);
