#pragma once

#include <string>

#include "masterdata/MasterEnums.h"

class IGameStage;

// Why an authored stage's waves cannot be played: its layout names a timeline that could not be read, or
// one without a wave (as the stage's sequence of the difficulty reads it). Either would play a battle
// without monsters and score it as won. Empty when the waves can be played, or when the layout names no
// timeline (the waves, if any, come from elsewhere).
std::string UnplayableWaves(IGameStage& stage, MasterDifficultyType difficulty);
