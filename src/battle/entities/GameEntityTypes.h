#pragma once

#include <cstdint>

#include "playerdata/PlayerDataEnums.h"

// The enumerations of the battle's entities. GameEntity inherits them, so they read GameEntity::TeamType
// and so on; headers that only need the enumerations (the manager's) include this one alone.
struct GameEntityTypes {
    enum class TeamType : std::int32_t { None = 0, Player = 1, Monster = 2 };
    enum class BehaviourType : std::int32_t { Idle = 0, Move = 1, Attack = 2 };
    enum class BehaviourTargetType : std::int32_t { None = 0, Entity = 1, Position = 2, Cancel = 9 };
    using TargetModeType = ::TargetModeType;
    enum class WeaponType : std::int32_t { General = 0, Single = 1, Range = 2 };
    enum class EffectActivationType : std::int32_t { Disabled = 0, CanActive = 1, Activated = 2 };
    enum class StencilModeType : std::int32_t { None = 0, Mask = 1, Drawer = 2 };
    enum class MaterialType : std::int32_t { DEFAULT = 0, INTERACTION = 1, MISSION = 2 };

    // Monster for Player, Player for Monster, None otherwise.
    static constexpr TeamType GetTargetTeam(TeamType team) {
        switch (team) {
        case TeamType::Player: return TeamType::Monster;
        case TeamType::Monster: return TeamType::Player;
        default: return TeamType::None;
        }
    }
    static const char* ToString(TeamType team);
};
