#pragma once

#include <cstdio>

// The application's start of play without a window: start-up opens the title, a key is pressed as soon
// as the title takes input, and the run goes on at a fixed 1/60 s per frame until the lobby is open and
// the title unloaded (the intro, on a save that has not seen it, plays to its end). It prints one line per
// step of the road, then quits the application, which saves the record. Exit 0 when the lobby was
// reached, 1 when start-up failed or the lobby was not reached within frameCap frames (when positive;
// else 20 s of frames).
int RunHeadlessTitle(int frameCap, std::FILE* out = stdout);
