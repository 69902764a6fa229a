#pragma once

#include <string>

// One wave as authored or built: `count` monsters of one id from one monster-out location, spread over
// `duration` seconds from second `time` of the stage.
class GameMonsterGenerationClip {
public:
    int time = 0;     // seconds of stage time
    int duration = 0; // seconds
    // The tag of the monster-out location; empty means any.
    std::string location;
    std::string id;
    int count = 0;
    bool isShield = false;
    // Shared among the wave's monsters (their kill gold in stronghold defence).
    int value = 0;

    GameMonsterGenerationClip Clone() const { return *this; }
    // "[030] mo_crawler x 6 (10s)  [0]", the location after the time when there is one.
    std::string ToString() const;

    bool operator==(const GameMonsterGenerationClip&) const = default;
};
