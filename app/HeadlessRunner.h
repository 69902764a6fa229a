#pragma once

#include "HeadlessOptions.h"

// Plays one battle without a window, as the lobby would launch it, at a fixed 1/60 s per frame on a fixed
// clock, and prints one line per change of the battle's state and a summary. The player record is a new
// one in a scratch folder unless the data folder was named. Until the landing exists the run ends at
// the landing wait. Returns the exit code: 0 when the battle started (and ended or waits to land), 1 when
// it was refused or failed.
int RunHeadlessBattle(const HeadlessOptions& options, bool dataDirGiven, int frameCap);
