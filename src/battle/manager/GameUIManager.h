#pragma once

#include "battle/manager/GameSystem.h"

// The battle UI system: the link between the battle and its page and panels. It overrides no hook yet,
// so it passes through a battle without effect.
class GameUIManager : public GameSystem {};
