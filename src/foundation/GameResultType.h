#pragma once

// The result of a battle.
enum class GameResultType {
    None = 0,
    Succeeded = 1,
    Failed = 2,
    Surrendered = 3,
};
