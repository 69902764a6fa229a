#pragma once

#include <functional>
#include <string>

#include "battle/entities/GamePlayerCastListeners.h"
#include "battle/manager/GameActorType.h"
#include "foundation/Point.h"
#include "platform/scene/Ref.h"
#include "platform/math/Vector2.h"

class GameBullet;
class GameEntity;
class GameManager;
class IGameTimeGauge;
namespace platform {
class Transform;
} // namespace platform

// Where the summoning magics and the trojan horse put what they create: beside the summoner with a
// neighbour fallback, or at a tile a bullet is launched to. The magics differ only in the parameters.
namespace SummonPlacement {

// Monsters need a free standing tile, magics any ground tile.
enum class Use { Monster, Magic };

bool IsUsable(const GameManager& manager, OrvAsset::Point point, Use use);

// The tile under a world position.
OrvAsset::Point TileOf(platform::Vector2 position);

// The creation point, or the summoner's position without one, when its tile is usable (and not skipped);
// else beside the summoner's own tile towards its first usable neighbour (below, above, left, right),
// else that tile's centre. With snap the point is the centre of its tile.
platform::Vector2 Direct(const GameManager& manager, const GameEntity& summoner, const platform::Transform* creation,
                         Use use, bool snap, bool skipCreation);

// The centre of a random usable tile of the square of half size range around the summoner's tile, both
// offsets at least rangeMin in size (the summoner's position when none); range 0: a random ground point
// (at most 10 redraws until it is ground or a player building), adjusted for a unit's creation.
platform::Vector2 LaunchTarget(const GameManager& manager, const GameEntity& summoner, int range, int rangeMin, Use use);

// Fires bulletId from fire (the summoner's position without one) at target with the summoner as attacker,
// attack 0 and penetration 0, and calls onLanded when the bullet is destroyed, also after the summoner is
// gone. Nothing lands when the bullet cannot be fired.
void Launch(GameManager& manager, GameEntity& summoner, platform::Transform* fire, const std::string& bulletId,
            platform::Vector2 target, GamePlayerCastListeners& listeners, std::function<void(GameBullet&)> onLanded);

// count (at least 1) monsters of the id at a point, with no resource to drop.
void SpawnMonsters(GameManager& manager, const std::string& unitId, int count, bool isShield, platform::Vector2 at,
                   bool createImmediately);
// count (at least 1) Monster-team magics of the id at a point, acting for the given actor.
void SpawnMagics(GameManager& manager, const std::string& magicId, int count, platform::Vector2 at,
                 GameActorType actorType, const std::string& actorId);

// One creation of a summon entry: what is made at the point where it arrives.
struct Creation {
    Use use = Use::Monster;
    std::string id;
    int count = 1;
    bool isShield = false;
    bool createImmediately = false;
    GameActorType actorType = GameActorType::None;
    std::string actorId;

    void SpawnAt(GameManager& manager, platform::Vector2 at) const;
};

// A summon entry's creation: direct without a bullet, else launched to its target, where it spawns when
// the bullet is destroyed.
void Create(GameManager& manager, GameEntity& summoner, const platform::Transform* creation, platform::Transform* fire,
            const std::string& bulletId, int range, int rangeMin, bool snap, Creation what,
            GamePlayerCastListeners& listeners);

// A danger time gauge at the entity's position filled to value of max; none without the battle's UI system.
void ShowDangerGauge(GameManager& manager, const GameEntity& at, platform::Ref<IGameTimeGauge>& gauge, float value,
                     float max);
// Deactivates the gauge, when there is one, and forgets it.
void DropGauge(platform::Ref<IGameTimeGauge>& gauge);

} // namespace SummonPlacement
