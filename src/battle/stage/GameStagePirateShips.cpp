/*
 * Runs the pirate ships above and below the station from schedule to wreck. SchedulePirateShips
 * turns the monster generations into an ordered list per side, and ProcessPirateShips works
 * through each list one entry at a time. A ship's approach ends in DockPirateShip, which opens its
 * deck and exits to the stage; when its time is up a shot is fired, and the end of that shot calls
 * DestroyPirateShip, which closes them again. The flag isProcessing ties these steps together, and
 * delayed callbacks find their entry by side and index. CheckSides meanwhile clears sides that
 * have no ship.
 */
#include <algorithm>
#include <cstddef>
#include <limits>

#include "battle/entities/GameAttackInfo.h"
#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameBullet.h"
#include "battle/entities/GameEntity.h"
#include "battle/manager/GameDebris.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGamePathFinding.h"
#include "battle/manager/IGamePlayer.h"
#include "battle/stage/GamePirateShip.h"
#include "battle/stage/GamePirateShipData.h"
#include "battle/stage/GamePlayerShip.h"
#include "battle/stage/GameStage.h"
#include "battle/stage/GameStageLayouts.h"
#include "foundation/GlobalLogger.h"
#include "platform/math/Rounding.h"
#include "platform/scene/Templates.h"
#include "platform/tilemap/Tilemap.h"

// The pirate ships of Spaceship stages: the schedule set-up builds from the waves, the frame step that
// flies each side's ships in and shoots them down, docking, destruction and the side check.

namespace {

constexpr const char* PIRATE_SHIP_BULLET_ID = "bt_player_ship";
constexpr const char* UPSIDE_TAG = "up";
constexpr const char* DOWNSIDE_TAG = "down";
constexpr float SIDE_CHECK_PERIOD = 0.5f;
// Beyond this height a side's monsters and buildings are on the ships' part of the map.
constexpr float SIDE_LIMIT = 3.5f;
// A ship starts its approach this long before its flight must end.
constexpr float APPROACH_LEAD = 0.5f;

// The upper bound of Random is exclusive, so it works as an index limit. An empty list yields the
// origin.
OrvAsset::Point RandomPoint(const std::vector<OrvAsset::Point>& points) {
    if (points.empty()) return {0, 0};
    return points[static_cast<size_t>(GameManager::Random(0, static_cast<int>(points.size())))];
}

// The limit itself counts as on the side. Heights between -3.5 and 3.5 belong to neither side,
// which protects what stands on the station.
bool OnSide(float y, bool isUpside) { return isUpside ? y >= SIDE_LIMIT : y <= -SIDE_LIMIT; }

// Both graphs are rebuilt from the current blockers, so this has to follow the SetPathBlocker
// calls.
void RequestRescans(GameManager& manager) {
    if (IGamePathFinding* pathFinding = manager.GamePathFinding()) {
        pathFinding->UpdateRealGraph();
        pathFinding->UpdateIdealGraph();
    }
}

} // namespace

// Schedule ------------------------------------------------------------------------------------------

void GameStage::SchedulePirateShips() {
    SpaceshipStageInfo& info = SpaceshipStage;
    info.upsideIndex = 0;
    info.downsideIndex = 0;
    if (currentMonsterSequence == nullptr) return;
    const GamePirateShipData& data = GamePirateShipData::Current();
    // The lowest float makes the first generation of a side fall outside any gap, so it starts a
    // ship.
    float previousUp = std::numeric_limits<float>::lowest();
    float previousDown = std::numeric_limits<float>::lowest();
    // Whether the side's current run of generations has a ship: a run whose layout is missing has none,
    // and its later generations must not lengthen the ship before it.
    bool upHasShip = false;
    bool downHasShip = false;
    for (const GameMonsterGenerationData& generation : currentMonsterSequence->GenerationList()) {
        // Any location other than "up" is treated as the lower side.
        const bool isUpside = generation.location == UPSIDE_TAG;
        float& previous = isUpside ? previousUp : previousDown;
        bool& hasShip = isUpside ? upHasShip : downHasShip;
        std::vector<SpaceshipStageInfo::PirateShipInfo>& infos = isUpside ? info.upsideInfos : info.downsideInfos;
        // Generations close together share a ship. With a gap of 10 and a remain time of 5, times
        // 0, 8 and 30 give two ships: the first starts at 0 and its finish moves from 10 to 8 + 5
        // = 13, while 30 lies beyond 8 + 10 and starts the second.
        if (generation.time <= previous + data.shipTimeGap) {
            if (hasShip) infos.back().finishTime = generation.time + data.shipRemainTime;
        } else {
            const size_t before = infos.size();
            SchedulePirateShip(generation, isUpside);
            // The list grows only if a layout could be built, so its size tells whether this run
            // got a ship.
            hasShip = infos.size() > before;
        }
        // Updated for each generation, so the gap is measured from the latest one and not from the
        // start of the run. The list is expected in time order.
        previous = generation.time;
    }
}

void GameStage::SchedulePirateShip(const GameMonsterGenerationData& generation, bool isUpside) {
    const int number = GameManager::Random(1, SPACESHIP_STAGE_PIRATE_PREFAB_NUMBER_MAX);
    const std::string path = GameStageLayouts::PirateShipPrefabPath(GameStageLayouts::PIRATE_SHIP_PLANET_ID, number);
    // The ship's layout is a child of this stage and has a GameStage of its own, added when the
    // layout is built. The GamePirateShip has to come from the layout's scene part.
    platform::GameObject* object = platform::Templates::Instantiate(path, &GetTransform());
    GameStage* layout = object != nullptr ? object->GetComponent<GameStage>() : nullptr;
    GamePirateShip* ship = object != nullptr ? object->GetComponent<GamePirateShip>() : nullptr;
    if (layout == nullptr || ship == nullptr) {
        // A content error: the ship is left out, and its generations find another exit or are dropped.
        GlobalLogger::LogError(LogCategory::Game, "[GameStage] No pirate ship layout(" + path + ").");
        if (object != nullptr) platform::Object::Destroy(object);
        return;
    }
    // Hidden until StartPirateShipApproach switches it on.
    object->SetActive(false);
    // The ship's ground tilemap carries no collider of its own: on Spaceship stages the path graphs leave
    // the "Ground" layer out, so its cells never shape them.
    layout->RefreshTilemaps();
    const GamePirateShipData& data = GamePirateShipData::Current();
    SpaceshipStageInfo::PirateShipInfo info;
    info.isUpside = isUpside;
    info.startTime = generation.time;
    // Holds for a run of one generation. If more follow, SchedulePirateShips replaces it.
    info.finishTime = generation.time + data.shipTimeGap;
    info.stage = layout;
    info.ship = ship;
    // The deck row nearest the station: the lowest for a ship above it, the highest for one below.
    for (const OrvAsset::Point& point : layout->GroundPoints()) OfferConnectionPoint(info.connectionPoints, point, !isUpside);
    (isUpside ? SpaceshipStage.upsideInfos : SpaceshipStage.downsideInfos).push_back(std::move(info));
}

// Frame step ----------------------------------------------------------------------------------------

void GameStage::ProcessPirateShips(float deltaTime) {
    SpaceshipStageInfo& info = SpaceshipStage;
    for (const bool isUpside : {true, false}) {
        int& index = isUpside ? info.upsideIndex : info.downsideIndex;
        std::vector<SpaceshipStageInfo::PirateShipInfo>& infos = isUpside ? info.upsideInfos : info.downsideInfos;
        // The index moves on only when the current ship's time is over, so a side's next ship
        // cannot start its approach before that.
        if (index >= 0 && index < static_cast<int>(infos.size()) && ProcessPirateShip(infos[static_cast<size_t>(index)])) {
            ++index;
        }
    }
    CheckSides(deltaTime);
}

// Returns whether the ship's time is over, which lets the caller move on. An entry whose time
// passed before it ever approached is skipped without a flight or a shot.
bool GameStage::ProcessPirateShip(SpaceshipStageInfo::PirateShipInfo& info) {
    GameManager* manager = Manager();
    if (manager == nullptr) return false;
    const std::vector<SpaceshipStageInfo::PirateShipInfo>& infos = info.isUpside ? SpaceshipStage.upsideInfos : SpaceshipStage.downsideInfos;
    const float t = manager->StageTime;
    const bool finished = info.finishTime < t;
    // Only the stage's own ships fly: their callbacks find them again by side and place.
    const auto own = std::find_if(infos.begin(), infos.end(), [&info](const SpaceshipStageInfo::PirateShipInfo& entry) { return &entry == &info; });
    if (own == infos.end()) return finished;
    const size_t index = static_cast<size_t>(own - infos.begin());
    const float flightTime = GamePirateShipData::Current().FlightTime();
    // With a flight of 3 seconds and a start at 20, the approach begins at 20 - 3 - 0.5 = 16.5.
    // The flag keeps it from starting again on later steps.
    if (!finished && t >= info.startTime - flightTime - APPROACH_LEAD && !info.isProcessing) {
        StartPirateShipApproach(info.isUpside, index);
    }
    if (finished && info.isProcessing) ShootPirateShip(info.isUpside, index);
    return finished;
}

// The pointer is good only until the list changes, so code that runs later keeps side and index
// and asks again.
GameStage::SpaceshipStageInfo::PirateShipInfo* GameStage::FindPirateShip(bool isUpside, size_t index) {
    std::vector<SpaceshipStageInfo::PirateShipInfo>& infos = isUpside ? SpaceshipStage.upsideInfos : SpaceshipStage.downsideInfos;
    return index < infos.size() ? &infos[index] : nullptr;
}

void GameStage::StartPirateShipApproach(bool isUpside, size_t index) {
    // Used without a check: the index must come from the list itself, as it does in
    // ProcessPirateShip.
    SpaceshipStageInfo::PirateShipInfo& info = *FindPirateShip(isUpside, index);
    info.isProcessing = true;
    // Both points are drawn once and handed to the animation and to DockPirateShip, so the cells
    // that open match the place where the ship arrives.
    const OrvAsset::Point targetPoint =
        RandomPoint(isUpside ? SpaceshipStage.upsideConnectionPoints : SpaceshipStage.downsideConnectionPoints);
    const OrvAsset::Point shipPoint = RandomPoint(info.connectionPoints);
    if (GameStage* layout = info.stage.Get()) layout->GetGameObject().SetActive(true);
    if (GamePirateShip* ship = info.ship.Get()) {
        // The stage may be gone when the flight ends, so the callback holds a reference it can
        // test instead of a bare pointer.
        const platform::Ref<GameStage> self(this);
        ship->PlayAppearingAnim(targetPoint, shipPoint, GetTransform().Position(), isUpside, [self, isUpside, index, targetPoint, shipPoint] {
            if (GameStage* stage = self.Get()) stage->DockPirateShip(isUpside, index, targetPoint, shipPoint);
        });
    }
    // Counted from the start of the approach, not from docking. While the count is above zero
    // CheckSides leaves the side alone; DestroyPirateShip takes it back.
    ++(isUpside ? SpaceshipStage.upsideShipCount : SpaceshipStage.downsideShipCount);
    GamePlayerShip* station = SpaceshipStage.playerShip.Get();
    if (GamePlayerShipTower* tower = station != nullptr ? station->GetTower(isUpside) : nullptr) tower->IsCharging(true);
    onPirateShipAppear.Invoke(info);
}

void GameStage::ShootPirateShip(bool isUpside, size_t index) {
    GameManager* manager = Manager();
    const SpaceshipStageInfo::PirateShipInfo& info = *FindPirateShip(isUpside, index);
    GamePlayerShip* station = SpaceshipStage.playerShip.Get();
    GamePlayerShipTower* tower = station != nullptr ? station->GetTower(isUpside) : nullptr;
    // Comes before the early returns, so the tower stops charging even if no shot follows.
    if (tower != nullptr) tower->IsCharging(false);
    // A battle that is over keeps its docked ship.
    if (manager == nullptr || !manager->IsLive) return;
    IGamePlayer* player = manager->Player.Get();
    GameBuilding* attacker = player != nullptr ? player->CoreEntity() : nullptr;
    const GamePirateShip* ship = info.ship.Get();
    // Without a core building to act as the attacker there is no shot, and the ship stays docked.
    if (attacker == nullptr || ship == nullptr) return;
    const GameAttackInfo record =
        GameAttackInfo::FromAttacker(*attacker, tower != nullptr ? tower->FirePosition() : nullptr, nullptr, 0, 0);
    const platform::Vector3 at = ship->GetTransform().Position();
    GameBullet* bullet = manager->FireBullet(PIRATE_SHIP_BULLET_ID, record, platform::Vector2{at.x, at.y}, true);
    if (bullet == nullptr) {
        GlobalLogger::LogError(LogCategory::Game, std::string("[GameStage] No pirate ship shot(") + PIRATE_SHIP_BULLET_ID + ").");
        return;
    }
    const platform::Ref<GameStage> self(this);
    // The ship is destroyed when the bullet ends, not when it is fired, so until then its deck
    // stays open and isProcessing stays set.
    pirateShotSubscriptions.push_back(bullet->OnBulletDestroy().Subscribe([self, isUpside, index](GameBullet&) {
        if (GameStage* stage = self.Get()) stage->DestroyPirateShip(isUpside, index);
    }));
}

// Docking and destruction -----------------------------------------------------------------------------

void GameStage::DockPirateShip(bool isUpside, size_t index, OrvAsset::Point targetPoint, OrvAsset::Point shipPoint) {
    SpaceshipStageInfo::PirateShipInfo* info = FindPirateShip(isUpside, index);
    GameStage* layout = info != nullptr ? info->stage.Get() : nullptr;
    GameManager* manager = Manager();
    // A ship shot down during its flight opens nothing.
    if (layout == nullptr || manager == nullptr || !info->isProcessing) return;
    const GamePirateShipData& data = GamePirateShipData::Current();
    const int g = platform::RoundHalfToEven((isUpside ? data.upsideOffset : data.downsideOffset).y);
    // Moves the ship's cells so that its connection point lies g cells from the station's edge.
    // With target (2, 4), ship point (1, -3) and g = 2 the offset is (1, 9), and the ship point
    // lands on (2, 6).
    const OrvAsset::Point offset{targetPoint.x - shipPoint.x, targetPoint.y - shipPoint.y + g};
    const platform::Tilemap* ground = layout->GroundTilemap();
    const platform::Tilemap* wall = layout->WallTilemap();
    const std::string tag = isUpside ? UPSIDE_TAG : DOWNSIDE_TAG;
    if (ground != nullptr) {
        // The upper bounds are exclusive.
        const platform::BoundsInt bounds = ground->CellBounds();
        for (int y = bounds.yMin(); y < bounds.yMax(); ++y) {
            for (int x = bounds.xMin(); x < bounds.xMax(); ++x) {
                const platform::Vector3Int cell{x, y, 0};
                const StairsTile* tile = ground->GetTile<StairsTile>(cell);
                if (tile == nullptr) continue;
                // Walled deck cells are neither exits nor walkable, so they never enter the
                // stage's path data.
                if (wall != nullptr && wall->GetColliderType(cell) == platform::TileColliderType::Grid) continue;
                const OrvAsset::Point local = LocalPositionToPoint(x, y);
                const OrvAsset::Point p{local.x + offset.x, local.y + offset.y};
                if (tile->m_NotBuildable && tile->m_Tag == "out") {
                    auto location = std::make_shared<LocationInfo>();
                    location->type = LocationType::MonsterOut;
                    location->point = p;
                    location->tag = tag;
                    auto out = std::make_shared<MonsterOutLocationInfo>();
                    out->locationInfo = std::move(location);
                    // If a deck has several exits, the map keeps the last one scanned for the tag,
                    // while the list holds them all.
                    monsterOutLocationMap[tag] = out;
                    monsterOutLocationList.push_back(out);
                    MonsterOutPointSet.insert(p);
                    // The ship remembers its own exits, so DestroyPirateShip can remove these and
                    // no others.
                    info->monsterOutLocationInfos.push_back(std::move(out));
                }
                if (ground->GetColliderType(cell) == platform::TileColliderType::None) {
                    SetPathBlocker(p, false, true);
                    info->pathPoints.insert(p);
                }
            }
        }
    }
    // The bridge from the station's edge to the deck: walkable, not buildable.
    for (int i = 1; i <= std::abs(g); ++i) {
        const OrvAsset::Point p{targetPoint.x, targetPoint.y + (isUpside ? i : -i)};
        SetPathBlocker(p, false, false);
        info->pathPoints.insert(p);
    }
    // Asked for once after all cells are set, not for each cell.
    RequestRescans(*manager);
}

void GameStage::DestroyPirateShip(bool isUpside, size_t index) {
    SpaceshipStageInfo::PirateShipInfo* info = FindPirateShip(isUpside, index);
    GameManager* manager = Manager();
    // A pooled shot ends again later under another owner; its ship has gone by then.
    if (info == nullptr || !info->isProcessing || manager == nullptr) return;
    // Cleared at once, so a second call for the same ship returns above and the count cannot drop
    // twice.
    info->isProcessing = false;
    GamePirateShip* ship = info->ship.Get();
    if (ship != nullptr) ship->PlayDestroyingAnim();
    onPirateShipDestroy.Invoke(*info);
    if (GameStage* layout = info->stage.Get()) layout->GetGameObject().SetActive(true);
    ClearSide(isUpside);
    // The side's next ship may have docked before this one's shot landed: what it holds stays open.
    PointSet heldByNext;
    for (const SpaceshipStageInfo::PirateShipInfo& other : isUpside ? SpaceshipStage.upsideInfos : SpaceshipStage.downsideInfos) {
        if (&other != info && other.isProcessing) heldByNext.insert(other.pathPoints.begin(), other.pathPoints.end());
    }
    for (const OrvAsset::Point& point : info->pathPoints) {
        if (!heldByNext.contains(point)) SetPathBlocker(point, true, false);
    }
    for (const MonsterOutLocationInfoPtr& out : info->monsterOutLocationInfos) {
        // The next ship may already have put its own exit under this tag, so the map entry goes
        // only if it is still this ship's.
        const MonsterOutLocationInfoPtr* entry = monsterOutLocationMap.Find(out->locationInfo->tag);
        if (entry != nullptr && *entry == out) monsterOutLocationMap.erase(out->locationInfo->tag);
        std::erase(monsterOutLocationList, out);
        const OrvAsset::Point at = out->locationInfo->point;
        // The point stays in the set while another exit uses the same cell.
        if (std::none_of(monsterOutLocationList.begin(), monsterOutLocationList.end(),
                         [at](const MonsterOutLocationInfoPtr& other) { return other->locationInfo->point == at; })) {
            MonsterOutPointSet.erase(at);
        }
    }
    RequestRescans(*manager);
    --(isUpside ? SpaceshipStage.upsideShipCount : SpaceshipStage.downsideShipCount);
}

// Side check ----------------------------------------------------------------------------------------

void GameStage::ClearSide(bool isUpside) {
    GameManager* manager = Manager();
    if (manager == nullptr) return;
    manager->ForEachEntity([isUpside](GameEntity& entity) {
        if (!entity.IsValid || entity.IsAirDrop || !OnSide(entity.GetTransform().Position().y, isUpside)) return;
        if (entity.Team == GameEntityTypes::TeamType::Monster) {
            entity.Die(true);
        } else if (auto* building = dynamic_cast<GameBuilding*>(&entity)) {
            // Set before the death, so that it is already in effect when the building dies.
            building->NoDebris(true);
            building->Die(true);
        }
    });
}

// Runs about twice a second and carries the rest of the period over. The time is used up even if
// there is no manager to act on it.
void GameStage::CheckSides(float deltaTime) {
    SpaceshipStageInfo& info = SpaceshipStage;
    info.sideCheck += deltaTime;
    if (info.sideCheck <= SIDE_CHECK_PERIOD) return;
    info.sideCheck -= SIDE_CHECK_PERIOD;
    GameManager* manager = Manager();
    if (manager == nullptr) return;
    for (const bool isUpside : {true, false}) {
        // A ship that is approaching, docked or under fire counts here, so a side is cleared only
        // when it has none.
        if ((isUpside ? info.upsideShipCount : info.downsideShipCount) != 0) continue;
        ClearSide(isUpside);
        // Debris is removed only in this check; ClearSide on its own handles entities.
        manager->ForEachDebris([isUpside](GameDebris& debris) {
            if (OnSide(debris.GetTransform().Position().y, isUpside)) debris.Remove();
        });
    }
}
