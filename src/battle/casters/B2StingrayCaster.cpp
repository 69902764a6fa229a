/*
 * Drives a boss that launches bullets which become units, bombards along a line, and marks a
 * target before shooting at it. Summon and Bombard start routines that wait between shots, while
 * Aim and AimFire are single steps. OnReady prepares the launch cells that each summoning run
 * copies, and Configure looks up the unit to create. Aim hands its choice on only through the
 * position of aimFx, so it has to run before AimFire.
 */
#include "battle/casters/B2StingrayCaster.h"

#include <algorithm>

#include "battle/casters/BossCasterSteps.h"
#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameBullet.h"
#include "battle/manager/IGameCamera.h"
#include "battle/manager/IGamePlayer.h"
#include "foundation/MinMaxFloat.h"
#include "masterdata/MasterData.h"
#include "platform/animation/AnimationEvents.h"

using BossCasterSteps::CellPosition;
using platform::Vector2;

namespace {

constexpr int kRingRadius = 3;
constexpr int kLandingRadius = 8;
constexpr float kTopRaise = 10.0f;

Vector2 WorldOf(const platform::Ref<platform::Transform>& transform) {
    const platform::Transform* t = transform.Get();
    // A marker that is unset or gone yields a default Vector2, so callers need no check of their
    // own.
    if (t == nullptr) return {};
    const platform::Vector3 at = t->Position();
    return {at.x, at.y};
}

} // namespace

Caster_B2Stingray::Caster_B2Stingray() {
    static const bool registered = (platform::AnimationEvents::Register<Caster_B2Stingray, GameSkillCaster>()
                                        .Method("Summon", &Caster_B2Stingray::Summon)
                                        .Method("Bombard", &Caster_B2Stingray::Bombard)
                                        .Method("Aim", &Caster_B2Stingray::Aim)
                                        .Method("AimFire", &Caster_B2Stingray::AimFire),
                                    true);
    (void)registered;
}

void Caster_B2Stingray::Configure(const std::string& skillParams) {
    GameParamCaster::Configure(skillParams);
    masterStingray = MasterData::GetMonster("mo_stingray");
}

void Caster_B2Stingray::OnReady() {
    GameParamCaster::OnReady();
    // Cleared first so that a repeated call does not pile up cells.
    points.clear();
    gridPoint = GridPoint() + OrvAsset::Point(0, 1);
    AddNearPoint(points, gridPoint, kRingRadius);
    // Filling to radius 3 and taking out radius 2 leaves only the outer ring, centred one row
    // above the boss's cell.
    ExceptInnerPoints(points, gridPoint, kRingRadius - 1);
}

void Caster_B2Stingray::Summon() { StartRoutine(SummonRoutine()); }

void Caster_B2Stingray::Bombard() { StartRoutine(BombardRoutine()); }

platform::Routine Caster_B2Stingray::SummonRoutine() {
    // Draws are made from this copy, so points stays whole for the next run.
    targetPoints.insert(targetPoints.end(), points.begin(), points.end());
    if (targetPoints.empty()) co_return;
    for (int i = 0; i < p.summonCount && !targetPoints.empty(); ++i) {
        const OrvAsset::Point launch = BossCasterSteps::TakeRandomCell(targetPoints);
        AddNearStandPoint(targetPointsInner, gridPoint, kLandingRadius);
        // Attack and penetration are zero: the bullet only carries the unit to its landing place,
        // where the callback creates it.
        const GameAttackInfo record =
            BossCasterSteps::PlayerRecordAt(*this, CellPosition(launch), MasterAttackType::Physics, 0, 0, false);
        BossCasterSteps::FireAt(*this, "bt_bx_b2_stingray_summon", record,
                                CellPosition(BossCasterSteps::RandomCell(targetPointsInner)), false,
                                {{}, [this](GameBullet& bullet) { OnSummonBulletDestroy(bullet); }, {}});
        targetPointsInner.clear();
        co_await platform::WaitForSeconds{p.summonPeriod};
    }
    targetPoints.clear();
}

void Caster_B2Stingray::OnSummonBulletDestroy(GameBullet& bullet) {
    GameManager* manager = gameManager.Get();
    if (manager == nullptr) return;
    // Unlike the other casters' summons these carry their resource.
    manager->CreateUnit(masterStingray, false, bullet.GetTransform().Position(), true);
}

// Spreads the shots evenly from 0 to 1 with both ends included: of 5 shots, index 1 gives 0.25 and
// index 4 gives 1. A single shot gets 0, which also keeps the division away from zero.
float Caster_B2Stingray::BombardFraction(int index, int count) {
    if (count <= 1) return 0.0f;
    return std::clamp(static_cast<float>(index) / static_cast<float>(count - 1), 0.0f, 1.0f);
}

Vector2 Caster_B2Stingray::TopAdjust(Vector2 point) const {
    const GameManager* manager = gameManager.Get();
    return IGameCamera::TopAdjust(manager != nullptr ? manager->GameCamera() : nullptr, point, kTopRaise);
}

platform::Routine Caster_B2Stingray::BombardRoutine() {
    const Vector2 start = WorldOf(bombardStart);
    const Vector2 end = WorldOf(bombardEnd);
    // One height is drawn for the whole run and each shot adds its own noise to it. With a height
    // of 2 and bombardNoise 0.5, shots are aimed between 1.5 and 2.5.
    const float y = OrvAsset::MinMaxFloat(WorldOf(bombardBottom).y, WorldOf(bombardTop).y).random();
    // Copied so that all shots of a run use the same values across the waits.
    const B2StingrayParams params = p;
    for (int i = 0; i < params.bombardCount; ++i) {
        const float shift = GameManager::Random(-params.bombardNoise, params.bombardNoise);
        // From x -4 to x 4, 5 shots fall at -4, -2, 0, 2 and 4.
        const float x = start.x + BombardFraction(i, params.bombardCount) * (end.x - start.x);
        const Vector2 at{x, y + shift};
        // The raised point is where the shot starts; the bullet is still aimed at the unraised
        // one.
        const GameAttackInfo record = BossCasterSteps::PlayerRecordAt(*this, TopAdjust(at), MasterAttackType::Physics,
                                                                      params.bombardAtt, params.bombardPen, true);
        BossCasterSteps::FireAt(*this, "bt_bx_b2_stingray_bombard", record, at, false);
        co_await platform::WaitForSeconds{params.bombardPeriod};
    }
}

void Caster_B2Stingray::Aim() {
    GameManager* manager = gameManager.Get();
    GameEntity* self = entity.Get();
    if (manager == nullptr || self == nullptr) return;
    const IGamePlayer* player = manager->Player.Get();
    GameEntity* core = player != nullptr ? player->CoreEntity() : nullptr;
    manager->FindTargets(TeamType::Player, targets);
    GameManager::Filtering(self, targets);
    GameEntity* target = nullptr;
    long best = 0;
    for (const platform::Ref<GameEntity>& ref : targets) {
        GameEntity* found = ref.Get();
        if (found == nullptr || found == core) continue;
        const long sturdiness = static_cast<long>(found->Hp()) + found->Shield();
        // Health and shield count together, so 100 with a shield of 50 beats 120 without one. The
        // strict comparison keeps the first found on a tie, and the null test lets the first
        // candidate in even at a sum of 0.
        if (target == nullptr || sturdiness > best) {
            target = found;
            best = sturdiness;
        }
    }
    targets.clear();
    // The core was passed over in the loop and is taken only when nothing else was found.
    if (target == nullptr) target = core;
    Vector2 mark{};
    if (target != nullptr) {
        self->SetLook(target, true);
        mark = target->position;
    }
    if (platform::ParticleSystem* fx = aimFx.Get()) {
        // Only x and y follow the target; z is kept so the effect stays at its own depth.
        fx->GetTransform().SetPosition({mark.x, mark.y, fx->GetTransform().Position().z});
        fx->Play();
    }
}

void Caster_B2Stingray::AimFire() {
    platform::Vector2 at{};
    // Reads the mark and not the target, so the shot goes to the marked spot even if the target
    // has since moved or died.
    if (const platform::ParticleSystem* fx = aimFx.Get()) {
        const platform::Vector3 mark = fx->GetTransform().Position();
        at = {mark.x, mark.y};
    }
    const GameAttackInfo record =
        BossCasterSteps::PlayerRecordAt(*this, TopAdjust(at), MasterAttackType::Energy, p.aimAtt, p.aimPen, true);
    BossCasterSteps::FireAt(*this, "bt_bx_b2_stingray_aim", record, at, false);
}
