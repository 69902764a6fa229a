#pragma once

#include <cstdio>

// The battles the loaded master data offers, as the battle options name them: planets with their
// stages, expeditions, operations, the buildings a deck can hold, weapons, challenge modes and boosters.
void PrintBundledContent(std::FILE* out);
