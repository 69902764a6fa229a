/*
 * Chooses where summoned monsters and magics appear and creates them there. Create either spawns
 * at once at the point from Direct, or draws a tile with LaunchTarget, fires a bullet through
 * Launch and spawns in its landing callback. Both choices test tiles with IsUsable, except for the
 * random ground point of a zero range. Nothing is stored here between calls: the gauge reference
 * and the listeners belong to the caller and must be passed in again.
 */
#include "battle/magics/SummonPlacement.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/entities/GameAttackInfo.h"
#include "battle/entities/GameBullet.h"
#include "battle/entities/GameEntity.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/manager/GameUIManager.h"
#include "battle/manager/IGameTimeGauge.h"
#include "battle/manager/IGameStage.h"
#include "foundation/CollectionExtension.h"
#include "masterdata/MasterData.h"
#include "platform/scene/Transform.h"

namespace SummonPlacement {

namespace {

// The neighbours tried for a blocked creation point, with the shift towards each.
struct Side {
    // The offset names the neighbour tile to test, while the shift is half that step, so the point
    // moves only halfway towards the neighbour.
    OrvAsset::Point offset;
    platform::Vector2 shift;
};
// The order is the priority, as Direct stops at the first usable side.
constexpr Side SIDES[] = {{{0, -1}, {0.0f, -0.5f}}, {{0, 1}, {0.0f, 0.5f}}, {{-1, 0}, {-0.5f, 0.0f}}, {{1, 0}, {0.5f, 0.0f}}};

// Up to ten redraws of a ground point that fails the test.
constexpr int GROUND_REDRAWS = 10;

} // namespace

bool IsUsable(const GameManager& manager, OrvAsset::Point point, Use use) {
    if (use == Use::Monster) return manager.CanStandAt(point);
    const IGameStage* stage = manager.Stage.Get();
    // Without a stage no tile counts as ground, so magics end up at the fallback points of Direct
    // and LaunchTarget.
    return stage != nullptr && stage->IsGroundTile(point);
}

OrvAsset::Point TileOf(platform::Vector2 position) { return IGameStage::GetGridPoint(position.x, position.y, 1); }

platform::Vector2 Direct(const GameManager& manager, const GameEntity& summoner, const platform::Transform* creation,
                         Use use, bool snap, bool skipCreation) {
    const platform::Vector3 from = creation != nullptr ? creation->Position() : summoner.GetTransform().Position();
    platform::Vector2 p{from.x, from.y};
    // The fallback starts from the summoner's own tile, even when the blocked point was a creation
    // point elsewhere.
    if (skipCreation || !IsUsable(manager, TileOf(p), use)) {
        const platform::Vector3 own = summoner.GetTransform().Position();
        const OrvAsset::Point tile = TileOf({own.x, own.y});
        // Set before the search, so it stands when all four sides are blocked. For a summoner on
        // tile (4, 7) with (4, 6) blocked and (4, 8) usable, the point moves from this centre by
        // 0.5 in y.
        p = tile.ToVector();
        for (const Side& side : SIDES) {
            if (!IsUsable(manager, tile + side.offset, use)) continue;
            // A snapped point skips the shift, which keeps it on the summoner's own tile instead
            // of on the border between two.
            if (!snap) p = p + side.shift;
            break;
        }
    }
    if (snap) p = TileOf(p).ToVector();
    return p;
}

platform::Vector2 LaunchTarget(const GameManager& manager, const GameEntity& summoner, int range, int rangeMin, Use use) {
    const platform::Vector3 own = summoner.GetTransform().Position();
    platform::Vector2 target{own.x, own.y};
    if (range != 0) {
        const OrvAsset::Point centre = TileOf(target);
        std::vector<OrvAsset::Point> usable;
        // A negative range works like its positive size; only 0 selects the ground branch below.
        const int r = std::abs(range);
        for (int dx = -r; dx <= r; ++dx) {
            // Each offset must reach rangeMin by itself, which cuts out whole rows and columns,
            // not just the middle. Range 2 gives 25 candidates with rangeMin 0, but 16 with
            // rangeMin 1, and none with rangeMin 3.
            if (std::abs(dx) < rangeMin) continue;
            for (int dy = -r; dy <= r; ++dy) {
                if (std::abs(dy) < rangeMin) continue;
                const OrvAsset::Point point = centre + OrvAsset::Point(dx, dy);
                if (IsUsable(manager, point, use)) usable.push_back(point);
            }
        }
        if (!usable.empty()) target = OrvAsset::CollectionExtension::Random(usable).ToVector();
        return target;
    }
    // This branch ignores use: monsters and magics share the same ground points.
    const IGameStage* stage = manager.Stage.Get();
    if (stage == nullptr || stage->GroundPoints().empty()) return target;
    const std::vector<OrvAsset::Point>& ground = stage->GroundPoints();
    OrvAsset::Point point = OrvAsset::CollectionExtension::Random(ground);
    // With the first draw that makes at most eleven, and the last one is used even if it fails the
    // test.
    for (int redraw = 0; redraw < GROUND_REDRAWS && !manager.IsGroundOrPlayerBuilding(point); ++redraw) {
        point = OrvAsset::CollectionExtension::Random(ground);
    }
    const platform::Vector3 adjusted = manager.AdjustUnitCreationPosition(point);
    return {adjusted.x, adjusted.y};
}

void Launch(GameManager& manager, GameEntity& summoner, platform::Transform* fire, const std::string& bulletId,
            platform::Vector2 target, GamePlayerCastListeners& listeners, std::function<void(GameBullet&)> onLanded) {
    const GameAttackInfo record = GameAttackInfo::FromAttacker(summoner, fire, nullptr, 0, 0);
    GameBullet* bullet = manager.FireBullet(bulletId, record, target, true);
    if (bullet == nullptr) return;
    // The callback is moved into the caller's listeners and runs after this call has returned, so
    // it must not hold references to locals.
    listeners.Listen(*bullet, {}, std::move(onLanded));
}

void SpawnMonsters(GameManager& manager, const std::string& unitId, int count, bool isShield, platform::Vector2 at,
                   bool createImmediately) {
    if (unitId.empty()) return;
    // Looked up once and shared by the whole group, which is created at one and the same point.
    const MasterMonster master = MasterData::GetMonster(unitId);
    for (int i = 0; i < std::max(1, count); ++i) {
        manager.CreateUnit(master, isShield, true, {at.x, at.y, 0.0f}, createImmediately);
    }
}

void SpawnMagics(GameManager& manager, const std::string& magicId, int count, platform::Vector2 at,
                 GameActorType actorType, const std::string& actorId) {
    if (magicId.empty()) return;
    for (int i = 0; i < std::max(1, count); ++i) {
        manager.CreateMagic(GameEntity::TeamType::Monster, {at.x, at.y, 0.0f}, magicId,
                            [actorType, actorId](IGameMagic& made) {
                                made.ActorType = actorType;
                                made.ActorId = actorId;
                            });
    }
}

void Creation::SpawnAt(GameManager& manager, platform::Vector2 at) const {
    // The shield and createImmediately settings reach monsters only, the actor magics only.
    if (use == Use::Monster) SpawnMonsters(manager, id, count, isShield, at, createImmediately);
    else SpawnMagics(manager, id, count, at, actorType, actorId);
}

void Create(GameManager& manager, GameEntity& summoner, const platform::Transform* creation, platform::Transform* fire,
            const std::string& bulletId, int range, int rangeMin, bool snap, Creation what,
            GamePlayerCastListeners& listeners) {
    if (what.id.empty()) return;
    if (bulletId.empty()) {
        what.SpawnAt(manager, Direct(manager, summoner, creation, what.use, snap, false));
        return;
    }
    const platform::Vector2 target = LaunchTarget(manager, summoner, range, rangeMin, what.use);
    GameManager* battle = &manager;
    // The creation is moved in because the callback runs later. It spawns at the drawn target,
    // wherever the bullet itself ended.
    Launch(manager, summoner, fire, bulletId, target, listeners,
           [battle, what = std::move(what), target](GameBullet&) { what.SpawnAt(*battle, target); });
}

void ShowDangerGauge(GameManager& manager, const GameEntity& at, platform::Ref<IGameTimeGauge>& gauge, float value,
                     float max) {
    GameUIManager* ui = manager.UIManager();
    if (ui == nullptr) return;
    // A second signal shows one gauge, not a forgotten one beside it.
    DropGauge(gauge);
    gauge = ui->CreateDangerTimeGauge(at.GetTransform().Position());
    // The new gauge is filled at once, so it does not wait for the caller's next refresh.
    if (IGameTimeGauge* shown = gauge.Get()) shown->Refresh(value, max);
}

void DropGauge(platform::Ref<IGameTimeGauge>& gauge) {
    if (IGameTimeGauge* shown = gauge.Get()) shown->Deactivate();
    // Forgotten even when the gauge is already gone, so a second call finds nothing to do.
    gauge = {};
}

} // namespace SummonPlacement
