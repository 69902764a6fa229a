#pragma once

#include "battle/manager/GameSystem.h"

// The battle's effect player (pooled particles, marks, help bubbles) as the manager sees it; the stage
// subsystem's GameEffector derives from it and adds its operations.
class IGameEffector : public GameSystem {};
