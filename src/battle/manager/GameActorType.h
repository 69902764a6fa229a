#pragma once

#include <cstdint>

// The kind of actor an attack or effect counts for.
enum class GameActorType : std::int32_t {
    None = 0,
    Building = 1,
    Skill = 2,
    Item = 3,
    Weapon = 4,
    Unit = 5,
};
