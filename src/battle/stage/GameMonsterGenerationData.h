#pragma once

#include <string>

// One monster of a wave, due at one moment of stage time.
struct GameMonsterGenerationData {
    float time = 0.0f; // seconds of stage time
    std::string location;
    std::string id;
    bool isShield = false;
    // This monster's share of its wave's value.
    int value = 0;
    float clipDuration = 0.0f;
    // Seconds from the start of its wave.
    float clipTime = 0.0f;

    GameMonsterGenerationData Clone() const { return *this; }
    // "[23.3] mo_crawler  [4]", the location after the time when there is one.
    std::string ToString() const;

    bool operator==(const GameMonsterGenerationData&) const = default;
};
