#pragma once

#include "battle/casters/CasterHelpers.h"

#include <functional>
#include <string>
#include <vector>

#include "battle/entities/GameEntity.h"
#include "battle/magics/MagicRef.h"
#include "battle/manager/GameManager.h"
#include "foundation/FromTo01Curve.h"
#include "foundation/Point.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/math/Vector2.h"

// What the moving casters share: taking a unit out of reach while it moves and giving it back, cell
// positions and picks, and the flight of a thrown monster.
namespace CasterMoves {

// Colliders off, excepted from targeting, knock-back and force cleared.
void Except(GameEntity& entity);
// Colliders on and targetable again.
void Restore(GameEntity& entity);

using CasterHelpers::CellPosition;
// Where the entity stands within its cell.
inline platform::Vector2 SubCellOffset(const GameEntity& entity, OrvAsset::Point cell) {
    return entity.position - CellPosition(cell);
}
// One cell chosen uniformly with the engine generator; the list must not be empty.
OrvAsset::Point PickCell(const std::vector<OrvAsset::Point>& cells);
// The cell nearest to a position by squared distance; the first in the list on a tie.
OrvAsset::Point NearestCell(const std::vector<OrvAsset::Point>& cells, platform::Vector2 to);
// The player's position (its core's), the origin without a player.
platform::Vector2 PlayerPosition(const GameManager& manager);
// The entity's rotation about z in degrees, 0 to 360.
float RotationDegrees(const GameEntity& entity);

// A thrown monster's flight along three curves over a linear time of `flyTime`: position by pCurve, height
// by yCurve, spin by rCurve (mirrored when it looks left). After every frame it stops when the battle is
// closed or the monster is gone or handed out again; landed then runs only for that same monster.
struct Flight {
    platform::Ref<GameManager> manager;
    MagicRef<GameEntity> target;
    platform::Vector2 start;
    platform::Vector2 end;
    OrvAsset::FromTo01Curve pCurve;
    OrvAsset::FromTo01Curve yCurve;
    OrvAsset::FromTo01Curve rCurve;
    float flyTime = 1.0f;
    float angle = 0.0f;
    std::function<void(GameEntity&)> landed;
};
platform::Routine Fly(Flight flight);
// Runs the flight on the application's persistent host, so it goes on when the thrower leaves.
void StartFlight(Flight flight);

} // namespace CasterMoves
