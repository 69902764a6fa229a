/*
 * Runs a boss's attacks as animation event handlers: laser shots with a blast along their column,
 * a push that slides buildings to new cells, and meteors that leave fires. FireLaser stores the
 * column in laserX and BoomLaser reads it, so the blast belongs after the shot. Force picks
 * buildings and landing cells and moves both its lists into PushRoutine, whose PushFinisher ends
 * the temporary state. The meteors of one cast share targetPoints and fireIndex, which
 * OnFinishCast resets.
 */
#include "battle/casters/AlphaGodCaster.h"

#include <algorithm>

#include "battle/casters/CasterHelpers.h"
#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameBullet.h"
#include "battle/magics/AreaMagics.h"
#include "battle/magics/GameMagic.h"
#include "battle/manager/BattleServices.h"
#include "battle/manager/IGamePlayer.h"
#include "battle/manager/IGameStage.h"
#include "foundation/CollectionExtension.h"
#include "platform/animation/AnimationEvents.h"

using platform::Vector2;

namespace {

// Counted rightwards from the boss's column: with the boss at column 10, a building has to stand
// at column 17 or beyond to be pushed.
constexpr int kFarColumns = 6;
// Limits how close a landing cell may come: with the boss at column 10, none lies left of column
// 15.
constexpr int kNearestColumns = 5;
constexpr const char* kAmmoBox = "mg_ammo_box";
constexpr const char* kAutoTurret = "mg_auto_turret";


// Counterpart of the lift in Force. The building must already be at its final position, because
// its grid point is refreshed here.
void Restore(GameEntity& building) {
    building.UpdateGridPoint();
    building.ResetBodyConstraints();
    building.SetCollider(true, false);
    building.SetTargetExcepted(false);
}

// What a push leaves behind however it ends: each building still the same entity restored on its landing
// cell, every landing block cleared and the effect copies destroyed.
struct PushFinisher {
    // These refer to PushRoutine's parameters, which live in the coroutine frame and outlast the
    // finisher, a local of the same frame.
    platform::Ref<GameManager>& battle;
    std::vector<Caster_AlphaGod::ForceInfo>& infos;
    std::vector<platform::Ref<platform::GameObject>>& fx;
    // Set once the curve has run to its end. While it is false the destructor moves the buildings
    // itself, so a push cut short leaves none between two cells.
    bool landed = false;
    ~PushFinisher() {
        GameManager* manager = battle.Get();
        for (const Caster_AlphaGod::ForceInfo& info : infos) {
            if (info.IsValid()) {
                GameEntity& building = *info.target.Get();
                if (!landed) building.MovePosition(info.end);
                Restore(building);
            }
            // Done for entries that are no longer valid too: Force blocked the cell whatever
            // became of the building later, and nothing else in the push unblocks it.
            if (manager != nullptr) manager->ClearBuildBlocked(info.endPoint);
        }
        infos.clear();
        for (const platform::Ref<platform::GameObject>& copy : fx) {
            if (platform::GameObject* object = copy.Get()) platform::Object::Destroy(object);
        }
        fx.clear();
    }
};

} // namespace

Caster_AlphaGod::Caster_AlphaGod() {
    // The registration chain runs as the initializer of a function-local static, so it happens
    // once, at the first construction; the comma operator drops its result and yields true.
    static const bool registered = (platform::AnimationEvents::Register<Caster_AlphaGod, GameSkillCaster>()
                                        .Method("FireLaser", &Caster_AlphaGod::FireLaser)
                                        .Method("BoomLaser", &Caster_AlphaGod::BoomLaser)
                                        .Method("Force", &Caster_AlphaGod::Force)
                                        .Method("FireMeteor", &Caster_AlphaGod::FireMeteor),
                                    true);
    (void)registered;
}

void Caster_AlphaGod::OnFinishCast() {
    GameSkillCaster::OnFinishCast();
    targetPoints.clear();
    // Back at zero, the next cast's first meteor again passes true to TakeFallPoint.
    fireIndex = 0;
}

OrvAsset::Point Caster_AlphaGod::BossCell() const { return GridPoint(); }

void Caster_AlphaGod::FireLaser() {
    GameEntity* target = GetRandomTarget();
    if (target == nullptr) return;
    // Only the target's column is used. The shots run vertically through it, over rows counted
    // from the boss's own row and not from the target's.
    laserX = IGameStage::GetGridPoint(target->position.x, target->position.y, 1).x;
    const OrvAsset::Point b = BossCell();
    const GameAttackInfo record = NoAttackRecord(0);
    const Vector2 top{static_cast<float>(laserX), static_cast<float>(b.y + laserTop)};
    const Vector2 bottom{static_cast<float>(laserX), static_cast<float>(b.y + laserBottom)};
    // Two bullets cross the column in opposite directions. Both carry NoAttackRecord; laserAtt and
    // laserPen are applied in BoomLaser.
    FireLine("bt_bx_alphagod_laser", record, top, bottom);
    FireLine("bt_bx_alphagod_laser", record, bottom, top);
}

void Caster_AlphaGod::BoomLaser() {
    GameManager* manager = gameManager.Get();
    const GameEntity* self = entity.Get();
    if (manager == nullptr || self == nullptr) return;
    if (platform::ParticleSystem* fx = fxBoom.Get()) {
        fx->GetTransform().SetPosition({static_cast<float>(laserX), self->position.y, 0.0f});
        fx->Play();
    }
    // Both ends are included, so the defaults -7 and 7 visit 15 cells centred on the boss's row.
    for (int i = laserBottom; i <= laserTop; ++i) {
        const OrvAsset::Point cell{laserX, BossCell().y + i};
        if (GameBuilding* building = manager->FindBuilding(cell, true)) {
            // A building of a team takes a hit from a record made for that same team; one without
            // a team dies at once, with no damage worked out.
            if (building->Team != TeamType::None) {
                GameAttackInfo record = GameAttackInfo::Without(building->Team, building->position, building->position,
                                                                MasterAttackType::Energy, p.laserAtt, p.laserPen);
                Stamp(record);
                building->BeHit(GameEntity::WeaponType::Range, record, false);
            } else {
                building->Die(false);
            }
        }
        // Looked up whether or not the cell had a building, so one blast can affect both.
        auto* magic = dynamic_cast<GameMagic*>(manager->FindMagic(cell, false));
        if (magic == nullptr) continue;
        if (magic->idTag == kAmmoBox) {
            magic->OnSignal();
        } else if (magic->idTag == kAutoTurret) {
            // The flag goes on before OnSignal so that it already holds while the signal is
            // handled. Afterwards the remaining time drops to zero and Boom adds an explosion at
            // the same position.
            magic->IsSignalSoundOff = true;
            magic->OnSignal();
            magic->RemainTime = 0.0f;
            Boom(magic->position.x, magic->position.y);
        }
    }
}

void Caster_AlphaGod::Boom(float x, float y) {
    GameManager* manager = gameManager.Get();
    if (manager == nullptr) return;
    // Start and aim are the same point, so the bullet has no distance to cover. The record names
    // the Monster team, where the meteor's names Player.
    GameAttackInfo record = GameAttackInfo::Without(TeamType::Monster, {x, y}, {x, y}, MasterAttackType::Physics,
                                                    p.boomAtt, p.boomPen);
    Stamp(record);
    manager->FireBullet("bt_bx_alphagod_boom", record, Vector2{x, y}, true);
}

void Caster_AlphaGod::Force() {
    GameManager* manager = gameManager.Get();
    GameEntity* self = entity.Get();
    if (manager == nullptr || self == nullptr) return;
    const OrvAsset::Point c = BossCell();
    const auto far = [c](const GameEntity& found) { return found.gridPoint.x > c.x + kFarColumns; };
    manager->FindTargets(
        TeamType::Player,
        [&far](GameEntity& found) { return found.EntityType() == MasterEntityType::Building && far(found); }, targets);
    GameManager::Filtering(self, targets);
    const IGamePlayer* player = manager->Player.Get();
    const GameEntity* core = player != nullptr ? player->CoreEntity() : nullptr;
    // Dead references and the player's core leave the list before the draw, so neither can use up
    // one of the forceCount picks.
    std::erase_if(targets, [core](const platform::Ref<GameEntity>& ref) { return ref.Get() == nullptr || ref.Get() == core; });
    // The battle's generator, so a seed lifts the same buildings.
    CasterHelpers::BattleDraw draw;
    OrvAsset::CollectionExtension::LimitAndShuffle(targets, p.forceCount, draw);
    forceInfos.clear();
    PointList cells;
    for (const platform::Ref<GameEntity>& ref : targets) {
        GameEntity* building = ref.Get();
        if (building == nullptr || !far(*building)) continue;
        const OrvAsset::Point t = building->gridPoint;
        cells.clear();
        // Tries columns from the farthest allowed towards the building and stops after the first
        // one with a buildable cell, so all candidates share a column. With forceX -4, the boss at
        // column 10 and the building at 17, i starts at max(-4, -2) = -2, which tries column 15
        // and then 16. A forceX of zero or more pushes nothing.
        for (int i = std::max(p.forceX, c.x - t.x + kNearestColumns); i <= -1 && cells.empty(); ++i) {
            for (int j = -p.forceYRange; j <= p.forceYRange; ++j) {
                const OrvAsset::Point cell{t.x + i, t.y + j};
                if (manager->CanBuildAt(cell)) cells.push_back(cell);
            }
        }
        // Skipped before anything on the building is changed. A building lifted without an entry
        // in forceInfos would never be restored.
        if (cells.empty()) continue;
        if (platform::Rigidbody2D* body = building->body.Get()) body->SetConstraints(platform::RigidbodyConstraints2D::None);
        building->SetCollider(false, false);
        building->SetTargetExcepted(true);
        // Indexing this way relies on Random leaving out its upper bound.
        const OrvAsset::Point e = cells[static_cast<size_t>(GameManager::Random(0, static_cast<int>(cells.size())))];
        // Later buildings of the same push cannot choose it.
        manager->SetBuildBlocked(e);
        // The id is stored beside the reference so that IsValid can tell when the object has come
        // to stand for another entity. The two positions drive the slide; the cell is kept for
        // unblocking.
        forceInfos.push_back({building->EntityId, building, building->position, CasterHelpers::CellPosition(e), e});
        if (!fxForce.empty()) {
            const auto maker = BattleServices::Shell().LoadGameSystemPrefab(fxForce);
            if (platform::GameObject* copy = maker.Instantiate(&building->GetTransform())) {
                copy->GetTransform().SetPosition({building->position.x, building->position.y, 0.0f});
                copy->GetTransform().SetRotationZ(0.0f);
                copy->SetActive(true);
                forceFxList.emplace_back(copy);
            }
        }
    }
    targets.clear();
    // The exchange leaves both members empty, so a second Force cannot disturb the entries of a
    // push that is still moving.
    StartRoutine(PushRoutine(manager, std::exchange(forceInfos, {}), std::exchange(forceFxList, {})));
}

// Takes its arguments by value because the coroutine outlives the call that starts it; references
// to the caller's temporaries would dangle after the first suspension.
platform::Routine Caster_AlphaGod::PushRoutine(platform::Ref<GameManager> battle, std::vector<ForceInfo> infos,
                                               std::vector<platform::Ref<platform::GameObject>> fx) {
    // Stopped with the boss midway, the finisher still lands and restores what it lifted.
    PushFinisher finisher{battle, infos, fx};
    const OrvAsset::FromTo01Curve height = forceYCurve;
    co_await forceCurve.Routine([&infos, &height](float t, float v) {
        for (const ForceInfo& info : infos) {
            // Checked at each step, since a building can be destroyed or reused while the push is
            // under way.
            if (!info.IsValid()) continue;
            // A straight line by v, with the height for time t added to y. From x 8 to x 4, a v of
            // 0.25 gives x 7.
            info.target.Get()->MovePosition({info.start.x + (info.end.x - info.start.x) * v,
                                             info.start.y + (info.end.y - info.start.y) * v + height.Evaluate(t)});
        }
    });
    finisher.landed = true;
}

void Caster_AlphaGod::FireMeteor() {
    GameManager* manager = gameManager.Get();
    GameEntity* self = entity.Get();
    if (manager == nullptr || self == nullptr) return;
    const OrvAsset::Point target = TakeFallPoint(targetPoints, fireIndex == 0);
    const Vector2 at = CasterHelpers::CellPosition(target);
    // The meteor starts at an offset from its landing position: with the defaults -5 and -10, a
    // landing at (3, 2) starts from (-2, -8).
    GameAttackInfo record = GameAttackInfo::Without(TeamType::Player, {at.x + meteorX, at.y + meteorY},
                                                    {at.x + meteorX, at.y + meteorY}, MasterAttackType::Energy,
                                                    p.meteorAtt, p.meteorPen);
    Stamp(record);
    if (const platform::Transform* fire = self->GetFirePosition(0)) record.z = fire->Position().z;
    GameBullet* bullet = manager->FireBullet("bt_bx_alphagod_meteor", record, at, false);
    // The fires come from this callback, so a meteor that was not created leaves none, yet the
    // shot still counts in fireIndex.
    if (bullet != nullptr) bulletListeners.Listen(*bullet, {}, [this](GameBullet& ended) { OnMeteorHit(ended); });
    ++fireIndex;
}

void Caster_AlphaGod::OnMeteorHit(GameBullet& bullet) {
    GameManager* manager = gameManager.Get();
    if (manager == nullptr) return;
    const platform::Vector3 at = bullet.GetTransform().Position();
    // Centred on where the bullet really ended, not on the cell it was aimed at.
    AddNearStandPoint(firePoints, IGameStage::GetGridPoint(at.x, at.y, 1), 2);
    // Cells that already hold a magic are dropped, so a new fire is not laid over one.
    std::erase_if(firePoints, [manager](OrvAsset::Point cell) { return manager->FindMagic(cell, false) != nullptr; });
    const AlphaGodParams params = p;
    // Each draw takes its cell off the list, so the fires spread out. With fireCount 5 and 3 cells
    // left, 3 fires are made.
    for (int i = 0; i < params.fireCount && !firePoints.empty(); ++i) {
        const size_t index = static_cast<size_t>(GameManager::Random(0, static_cast<int>(firePoints.size())));
        const OrvAsset::Point cell = firePoints[index];
        firePoints.erase(firePoints.begin() + static_cast<std::ptrdiff_t>(index));
        CreateMagic<AreaDamageMagic>(CasterHelpers::CellPosition(cell), params.fireMagicId, [params](AreaDamageMagic& fire) {
            fire.dmg = params.fireDmg;
            fire.RemainTime = params.fireDuration;
        });
    }
    // Leftover cells would otherwise be candidates for the next meteor, wherever it lands.
    firePoints.clear();
}
