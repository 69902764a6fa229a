#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/GameObject.h"

// A battle test scene of the development content: the stage to play on, its time limit, and the test
// cases with their spots, move nodes and entity settings, as JSON:
//
//     {"development": true, "stage": "Ingame/Stage/Prefab/dev/battle_test_field", "difficulty": "Normal",
//      "timeLimit": 60,
//      "testCases": [{"name": "walk", "type": "Move", "position": [-10, 4], "area": [20, 8],
//                     "recreateOnDie": true, "onShield": false, "buildingDelay": [0, 0],
//                     "moveSettings": {"startPosition": [-9, 0], "endPosition": [9, 0], "repeat": true},
//                     "entitySettings": [{"key": "a", "count": 3, "type": "Unit", "id": "mo_alpaca",
//                                         "level": 1, "test": {"isImmortal": true}}],
//                     "entities": [{"key": "a", "position": [-9, 0]}], "weaponId": ""}]}
//
// Unknown keys, kinds and malformed values are refused, naming the key.
struct BattleTestScene {
    std::string stage;
    int timeLimit = 60;
    // The tester with its cases, detached: attach it where it should live.
    std::unique_ptr<platform::GameObject> tester;

    // Builds the scene from its text; throws std::runtime_error naming the key for a bad text.
    static BattleTestScene Parse(std::string_view text);
};
