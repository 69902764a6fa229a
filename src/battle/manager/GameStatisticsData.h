#pragma once

#include "battle/manager/GameActorType.h"
#include "platform/render/Sprite.h"

#include <cstdint>
#include <string>

// The damage statistics of one actor in one battle, kept by id.
struct GameStatisticsData {
    bool isSpriteLoaded = false;
    platform::SpritePtr sprite; // the actor's icon, looked up by the statistics panel
    GameActorType actor = GameActorType::None;
    std::string id;
    std::int32_t totalHit = 0;
    std::int32_t totalDamaged = 0;
    std::int32_t totalKill = 0;
    std::int32_t totalDeath = 0;
};
