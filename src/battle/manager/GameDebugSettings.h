#pragma once

#include "masterdata/MasterEnums.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The filters of the battle's debug log and the switches of its debug drawing, copied from the test
// harness at each start (all off without one). GameManager names them DebugFilterType, DebugFilter,
// DebugSettingsData and GizmoSettingsData.

enum class GameDebugFilterType : std::int32_t {
    None = 0,
    Player = 1,
    Monster = 2,
    Neutral = 4,
    Unit = 8,
    Building = 16,
    Magic = 32,
    Bullet = 64,
    Skill = 128,
    Effect = 256,
    Hit = 512,
    Feedback = 1024,
    Modify = 2048,
    LifeCycle = 4096,
    All = -1,
};

constexpr GameDebugFilterType operator|(GameDebugFilterType a, GameDebugFilterType b) {
    return static_cast<GameDebugFilterType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

// What a filter reads of an entity. `present` is false for a missing, destroyed or invalid entity; team is
// 0 None, 1 Player, 2 Monster.
struct GameDebugTarget {
    bool present = false;
    std::string id;
    int team = 0;
    MasterEntityType entityType = MasterEntityType::None;
};

struct GameDebugFilter {
    GameDebugFilterType type = GameDebugFilterType::None;
    std::vector<std::string> whiteList;
    std::vector<std::string> blackList;

    bool Check(const GameDebugTarget& target) const;
    // Every bit of `kind` is set in the filter's type.
    bool Check(GameDebugFilterType kind) const;
    bool Check(GameDebugFilterType kind, const GameDebugTarget& target) const;
};

struct GameDebugSettingsData {
    bool player = false;
    bool battle = false;
    std::optional<GameDebugFilter> battleFilter;

    // True without a filter, else the filter's answer.
    bool Check(const GameDebugTarget& target) const;
    bool Check(GameDebugFilterType kind) const;
    bool Check(GameDebugFilterType kind, const GameDebugTarget& target) const;
    std::string ToString() const;
};

struct GameGizmoSettingsData {
    bool aiPath = false;
    bool behaviour = false;

    std::string ToString() const;
};
