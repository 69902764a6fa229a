#pragma once

#include <cstdint>

// Kinds stored in the save file or handed between player data, the lobby and the battle. They are
// defined here, at the lowest layer that stores them, and used as they are by the layers above.

enum class TrophyType : std::int32_t {
    None = 0,
    Bronze = 1,
    Silver = 2,
    Gold = 3,
    Platinum = 4,
    Diamond = 5
};

enum class TechStateType : std::int32_t { None = 0, Disabled = 1, Available = 2, Activated = 3 };

// Grid directions; Up is y + 1.
enum class DirectionType : std::int32_t { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

// How a building or unit picks its target. The battle's entities use this type for theirs.
enum class TargetModeType : std::int32_t {
    None = 0,
    Melee = 1,
    Range = 2,
    Large = 3,
    Suicide = 4,
    LowHp = 5,
    HighHp = 6,
};

// Sort keys of the lobby's icon lists. Player data only keeps the chosen key per list.
enum class EntitySortingType : std::int32_t {
    None = 0,
    Level_Down = 1,
    Unlock_Down = 2,
    BuildingLevel_Down = 3,
    Chapter_Down = 4,
    Enhance_Down = 5,
    Resource_Down = 6,
    Power_Down = 7,
    Grade_Down = 8,
    Get_Down = 9,
    Level_Up = 10,
    Unlock_Up = 11,
    BuildingLevel_Up = 12,
    Chapter_Up = 13,
    Enhance_Up = 14,
    Resource_Up = 15,
    Power_Up = 16,
    Grade_Up = 17,
    Get_Up = 18,
};
