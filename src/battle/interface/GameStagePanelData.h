#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/math/Color.h"

// The authored settings a stage panel shares with its monster-remain panel.
class GameStagePanelData {
public:
    // Seconds of battle time between the end of the landing and the panel showing itself.
    float showDelay = 0.0f;
    // A count while the mission is open, and once it is done (and a monster count of 0).
    platform::Color colorMission = platform::Color::White();
    platform::Color colorMissionCompleted = platform::Color::White();

    // {"showDelay": s, "colorMission": [r, g, b, a], "colorMissionCompleted": [r, g, b, a]}; missing keys
    // keep their defaults. Throws std::runtime_error naming the key for a value of the wrong kind.
    static std::shared_ptr<const GameStagePanelData> Read(const nlohmann::ordered_json& params,
                                                          const std::string& where);
};
