#pragma once

#include <string>

#include <nlohmann/json.hpp>

class GameBuilding;
class GameEntity;
class GameUnit;

// A building's or unit's authored values, read from the parameters of its "GameBuilding" or "GameUnit"
// component in the bundled templates. Both kinds take "idTag", "gridSize", "radius" (world units),
// "customBulletId" and "sfxDie"; a building also "sfxBuilt", "noDebris", "noCoreShield",
// "checkBoardSprites" ({renderer: a child's name, sprite1, sprite2}) and "exitAnimator" (the controller
// path of a landmark's exit animation); a unit "dieAfterStageTimeOver", "isBattleBoss" and
// "creationCurve" (its spawn flight: "xCurve", "yCurve", "rotationCurve", "scaleCurve" as keyed curves,
// "distanceRange" {"min", "max"}, "duration"). The entity
// gets a body collider of its radius and a child "Target" that makes it findable.
class GameEntityAuthoring {
public:
    // False, with the reason naming the key, when the parameters are not a building's; nothing changes then.
    static bool Read(const nlohmann::ordered_json& params, GameBuilding& building, std::string* error = nullptr);
    static bool Read(const nlohmann::ordered_json& params, GameUnit& unit, std::string* error = nullptr);
};
