/*
 * Forwards to the magics subsystem, so the stage registers its mission objects through one call.
 */
#include "battle/stage/StageMissionMagics.h"

#include "battle/magics/MagicContent.h"

void RegisterMissionMagicComponents() { MagicContent::RegisterComponents(); }
