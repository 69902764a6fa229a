#pragma once

#include <cstdio>

#include "HeadlessOptions.h"

class BattleSession;

// Plays one battle without a window (a BattleSession) at a fixed 1/60 s per frame, to its end, the time
// limit or frameCap frames (when positive; else the session's frame budget), and prints its lines and
// summary to out. Returns the exit code: 0 when the battle started and played (to its end, the time
// limit or the frames asked), 1 when it was refused or failed, had nowhere to land or did not end within
// its budget, 2 for options that name no battle.
int RunHeadlessBattle(const HeadlessOptions& options, bool dataDirGiven, int frameCap, std::FILE* out = stdout);
// The same for a session that has started.
int PlayHeadless(BattleSession& session, int frameCap);
