/*
 * Places the boss marks and prepares the Spaceship stage, choosing the work by stage type. The
 * marks stand at bossPosition, so the locations must be set up before them. For a Spaceship stage,
 * solid cells within an inner range get path-blocker objects, and the highest and lowest rows
 * where something can stand become the docking rows. Missing content there is logged and set-up
 * goes on, ending with the scheduling of the pirate ships.
 */
#include "battle/manager/BattleServices.h"
#include "battle/manager/GameManager.h"
#include "battle/stage/GamePathFinding.h"
#include "battle/stage/GamePlayerShip.h"
#include "battle/stage/GameStage.h"
#include "foundation/GlobalLogger.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/tilemap/Tilemap.h"

// Set-up by stage type: the boss marks, and the Spaceship station's path blockers and docking rows.

namespace {

// A copy of the path finder's path-blocker object: its name, its layer and its collider.
platform::GameObject* CopyPathBlocker(const platform::GameObject& original, platform::Transform& parent) {
    platform::GameObject* blocker = platform::GameObject::Create(original.Name(), &parent);
    blocker->SetLayer(original.Layer());
    // Radius and trigger flag are all that is taken from the collider. An original without a
    // circle collider gives a blocker without one.
    if (const auto* circle = original.GetComponent<platform::CircleCollider2D>()) {
        blocker->AddComponent<platform::CircleCollider2D>(circle->Radius())->SetTrigger(circle->IsTrigger());
    }
    return blocker;
}

} // namespace

// Keeps the points of the outermost row seen so far, whatever order they arrive in. Upside, rows
// 4, 4, 6, 5, 6 first collect two points; the first 6 replaces them, 5 is dropped and the last 6
// joins, leaving two points in row 6.
void GameStage::OfferConnectionPoint(std::vector<OrvAsset::Point>& points, OrvAsset::Point point, bool upside) {
    if (points.empty() || point.y == points.front().y) {
        points.push_back(point);
        return;
    }
    const bool beyond = upside ? point.y > points.front().y : point.y < points.front().y;
    if (beyond) points.assign(1, point);
}

// Loads the prefab as a child of the stage and puts it upright at the boss's position. Returns
// null if no object was made, which callers store as it is.
platform::GameObject* GameStage::CreateMark(const std::string& templateId) {
    platform::GameObject* mark = BattleServices::Shell().LoadGameSystemPrefab(templateId).Instantiate(&GetTransform());
    if (mark == nullptr) return nullptr;
    mark->GetTransform().SetPosition({bossPosition.x, bossPosition.y, 0.0f});
    mark->GetTransform().SetRotationZ(0.0f);
    return mark;
}

void GameStage::CreateMarks() {
    const bool endless = Manager()->GameMode == MasterGameModeType::Endless;
    switch (type) {
    case MasterStageType::Boss:
    case MasterStageType::LandmarkBoss:
        if (!endless) {
            bossMark = CreateMark("ingame_boss_mark");
        } else {
            endlessMark = CreateMark("ingame_endless_mark");
            // The template depends on the boss: an id of "boss_a" would load
            // "ingame_boss_after_boss_a".
            endlessBossAfter = CreateMark("ingame_boss_after_" + bossMonsterId);
        }
        break;
    case MasterStageType::Spaceship: SetUpSpaceship(); break;
    case MasterStageType::SpaceBoss:
        bossMark = CreateMark("ingame_boss_mark_light");
        // Both phase flags are reset, so the battle starts in the first phase.
        SpaceBossStage.isSecondPhaseReady = false;
        SpaceBossStage.isSecondPhase = false;
        break;
    default: break;
    }
}

void GameStage::SetUpSpaceship() {
    GameManager* manager = Manager();
    GamePlayerShip* station = GetGameObject().GetComponentInChildren<GamePlayerShip>(true);
    // Stored even when null, so later users of the stage's ship have to check it.
    SpaceshipStage.playerShip = station;
    // Content errors of the station: the battle runs on, but towers and docking go without them.
    if (station == nullptr) {
        GlobalLogger::LogError(LogCategory::Game, "[GameStage] No player ship in the Spaceship stage.");
    } else {
        if (station->GetTower(true) == nullptr) GlobalLogger::LogError(LogCategory::Game, "[GameStage] No player ship tower(TopTower).");
        if (station->GetTower(false) == nullptr) GlobalLogger::LogError(LogCategory::Game, "[GameStage] No player ship tower(BottomTower).");
    }
    // The tilemaps carry no collider of their own; the path finder leaves the "Ground" layer out of its
    // graphs on Spaceship stages instead.
    const platform::Rect bounds = Bounds();
    // The bounds drawn in by 11 on the left and right and by 7 at the top and bottom. Bounds of 40
    // by 24 from (-20, -12) leave 18 by 10 from (-9, -5).
    const platform::Rect range(bounds.XMin() + 11.0f, bounds.YMin() + 7.0f, bounds.width - 22.0f, bounds.height - 14.0f);
    const platform::Vector3 origin = GetTransform().Position();
    // The cast gives null for another kind of path finder as well as for none; both lead to the
    // error below and no blockers.
    const auto* finder = dynamic_cast<const GamePathFinding*>(manager->GamePathFinding());
    const platform::GameObject* original = finder != nullptr ? finder->PathBlocker() : nullptr;
    if (original == nullptr) {
        // Nothing else closes space to the path graphs; bare objects would only hide that.
        GlobalLogger::LogError(LogCategory::Game, "[GameStage] No path blocker for the Spaceship stage.");
    } else {
        for (const platform::Tilemap* tilemap : {static_cast<const platform::Tilemap*>(GroundTilemap()), static_cast<const platform::Tilemap*>(BackgroundTilemap())}) {
            if (tilemap == nullptr) continue;
            for (const platform::Vector3Int& cell : tilemap->UsedCells()) {
                // Cells with no collider or one of another shape, and cells off z 0, get no
                // blocker.
                if (cell.z != 0 || tilemap->GetColliderType(cell) != platform::TileColliderType::Grid) continue;
                const OrvAsset::Point point = LocalPositionToPoint(cell.x, cell.y);
                // Grid points are relative to the stage, while the range test and the blocker's
                // position use world coordinates, so the stage's origin is added.
                const platform::Vector2 world{origin.x + static_cast<float>(point.x), origin.y + static_cast<float>(point.y)};
                // The lower edges belong to the range and the upper ones do not: with x from -9 to
                // 9, a cell at -9 is taken and one at 9 is not.
                const bool inside = world.x >= range.XMin() && world.x < range.XMax() && world.y >= range.YMin() && world.y < range.YMax();
                // Ground and background can both be solid at the same point; the map's key makes
                // sure that one blocker is created there.
                if (!inside || SpaceshipStage.pathBlockers.contains(point)) continue;
                platform::GameObject* blocker = CopyPathBlocker(*original, GetTransform());
                blocker->GetTransform().SetPosition({world.x, world.y, 0.0f});
                blocker->SetActive(true);
                SpaceshipStage.pathBlockers.emplace(point, blocker);
            }
        }
    }
    for (const OrvAsset::Point& point : groundPoints) {
        if (!manager->CanStandAt(point)) continue;
        // Each standable point is offered to both lists, so if they all lie in one row, the two
        // docking rows are the same.
        OfferConnectionPoint(SpaceshipStage.upsideConnectionPoints, point, true);
        OfferConnectionPoint(SpaceshipStage.downsideConnectionPoints, point, false);
    }
    if (SpaceshipStage.upsideConnectionPoints.empty()) {
        GlobalLogger::LogError(LogCategory::Game, "[GameStage] No upside connection point in the Spaceship stage.");
    }
    if (SpaceshipStage.downsideConnectionPoints.empty()) {
        GlobalLogger::LogError(LogCategory::Game, "[GameStage] No downside connection point in the Spaceship stage.");
    }
    // The indexes go back to the first connection point before the pirate ships are scheduled.
    SpaceshipStage.upsideIndex = 0;
    SpaceshipStage.downsideIndex = 0;
    SchedulePirateShips();
}
