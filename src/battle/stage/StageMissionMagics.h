#pragma once

// The mission objects the stage counts, from the magics subsystem.

#include "battle/magics/AreaMagics.h"
#include "battle/magics/GameMagic.h"
#include "battle/magics/MonsterCaveMagic.h"
#include "battle/magics/TrojanHorseMagic.h"
#include "battle/magics/TurretMagics.h"

// The magic classes as scene components, so that the stage's templates ("mg_monster_cave",
// "mg_trojan_horse") can be read.
void RegisterMissionMagicComponents();
