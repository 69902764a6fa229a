/*
 * Implements three boss attacks that animation events start by name: a timed crystal rain, an
 * instant three-way shockwave fan and a timed burst at one fixed spot. The two timed attacks run
 * as routines that wait one period after each shot, while the fan is fired within the call itself.
 * Bullets report back through callbacks bound to this caster, and there the stun, the ice and the
 * status effects are applied. The rain draws its cells from targetPoints, a member list that is
 * refilled when it runs dry and emptied when the cast finishes.
 */
#include "battle/casters/CrystalDragonCaster.h"

#include <algorithm>

#include "battle/casters/BossCasterSteps.h"
#include "battle/casters/SpreadVolley.h"
#include "battle/entities/GameBullet.h"
#include "battle/entities/GameIconEffect.h"
#include "battle/magics/StageObjectMagics.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/manager/IGameStage.h"
#include "platform/animation/AnimationEvents.h"

using BossCasterSteps::CellPosition;
using platform::Vector2;

namespace {

// Handed to ExceptInnerPoints with the boss's own cell, to drop the ground close to the boss from
// the rain.
constexpr int kBossClearance = 4;

Vector2 WorldOf(const GameBullet& bullet) {
    const platform::Vector3 at = bullet.GetTransform().Position();
    return {at.x, at.y};
}

// Raises a short remaining time but never cuts a longer one: an effect with 0.4 seconds left goes
// to 1, one with 3 seconds left keeps 3.
template <class E> void AtLeastOneSecond(GameManager& manager, GameEntity& target, const char* id,
                                         const GameSkillCaster& caster) {
    manager.FindOrAddEffect<E>(
        &target, id, [](E& effect) { effect.remainTime = std::max(effect.remainTime, 1.0f); },
        [&caster](E& effect) { caster.Stamp(effect); });
}

} // namespace

Caster_CrystalDragon::Caster_CrystalDragon() {
    // The static local makes the registration run once, on the first construction, however many
    // bosses follow. The comma expression turns the chained calls into the bool that the static
    // needs.
    static const bool registered = (platform::AnimationEvents::Register<Caster_CrystalDragon, GameSkillCaster>()
                                        .Method("FireCrystal", &Caster_CrystalDragon::FireCrystal)
                                        .Method("FireShockwave", &Caster_CrystalDragon::FireShockwave)
                                        .Method("FireChillingStrike", &Caster_CrystalDragon::FireChillingStrike),
                                    true);
    (void)registered;
}

void Caster_CrystalDragon::OnFinishCast() {
    GameSkillCaster::OnFinishCast();
    // Cells left by an unfinished rain are dropped, so the next cast does not start with them.
    targetPoints.clear();
}

void Caster_CrystalDragon::FireCrystal() { StartRoutine(FireCrystalRoutine()); }

void Caster_CrystalDragon::FireChillingStrike() { StartRoutine(FireChillingStrikeRoutine()); }

void Caster_CrystalDragon::AddCrystalPoints() {
    AddGroundPoints(targetPoints);
    ExceptInnerPoints(targetPoints, GridPoint(), kBossClearance);
}

platform::Routine Caster_CrystalDragon::FireCrystalRoutine() {
    AddCrystalPoints();
    if (targetPoints.empty()) co_return;
    // The copy keeps count, damage and timing the same across the waits, even if p changes while
    // crystals are falling.
    const CrystalDragonParams params = p;
    const std::optional<float> period = SpreadVolley::Period(params.crystalCount, params.crystalDuration);
    if (!period) co_return;
    GameAttackInfo record =
        BossCasterSteps::PlayerRecord(*this, 0, MasterAttackType::Energy, params.crystalAtt, params.crystalPen);
    for (int i = 0; i < params.crystalCount; ++i) {
        // The list can run dry in mid-rain, since the shots draw their cells from it and
        // OnFinishCast clears it. It is then refilled, so cells can repeat, and the check after
        // that ends the rain if no ground is found.
        if (targetPoints.empty()) AddCrystalPoints();
        if (targetPoints.empty()) co_return;
        const Vector2 target = CellPosition(BossCasterSteps::TakeRandomCell(targetPoints));
        // The shot starts away from the cell it aims at: with an offset of (0, 6), a target of (3,
        // 2) gives a start at (3, 8).
        record.position = target + crystalOffset;
        BossCasterSteps::FireAt(*this, "bt_bx_crystal_dragon_crystal", record, target, true,
                                {[this](GameBullet& bullet, GameEntity& hit) { OnHitCrystalRain(bullet, hit); }, {}, {}});
        co_await platform::WaitForSeconds{*period};
    }
}

// The stun length is read from p at the moment of the hit, unlike the damage, which was fixed in
// the record when the rain began.
void Caster_CrystalDragon::OnHitCrystalRain(GameBullet&, GameEntity& target) { StunOnHit(target, p.crystalStun, true); }

void Caster_CrystalDragon::FireShockwave() {
    GameEntity* self = entity.Get();
    if (self == nullptr) return;
    GameEntity* target = GetRandomTarget();
    if (target == nullptr) return;
    self->SetLook(target, true);
    const GameAttackInfo record = BossCasterSteps::PlayerRecord(*this, 1, MasterAttackType::Energy, p.waveAtt, p.wavePen);
    const Vector2 from = self->position;
    const Vector2 d = target->position - from;
    // k takes the values -1, 0 and 1, so a waveAngle of 20 turns the line to the target by -20, 0
    // and 20. The middle wave goes straight at the target.
    for (int k = -1; k <= 1; ++k) {
        const Vector2 aim = from + GameManager::RotationAngle(d, k * p.waveAngle);
        BossCasterSteps::FireAt(*this, "bt_bx_crystal_dragon_shockwave", record, aim, false,
                                {[this](GameBullet& bullet, GameEntity& hit) { OnHitShockwave(bullet, hit); }, {},
                                 [this](GameBullet& bullet) { OnRefreshShockwave(bullet); }});
    }
}

void Caster_CrystalDragon::OnHitShockwave(GameBullet&, GameEntity& target) { StunOnHit(target, p.waveStun, true); }

void Caster_CrystalDragon::OnRefreshShockwave(GameBullet& bullet) {
    const GameManager* manager = gameManager.Get();
    if (manager == nullptr) return;
    const Vector2 at = WorldOf(bullet);
    const OrvAsset::Point cell = IGameStage::GetGridPoint(at.x, at.y, 1);
    // Ice appears only where a unit could stand, so a wave crossing a blocked cell leaves nothing
    // there.
    if (!manager->CanStandAt(cell)) return;
    const std::string& iceId = iceList[BossCasterSteps::RandomIndex(iceList.size())];
    const auto seconds = static_cast<float>(p.waveIceDuration);
    CreateMagic<EmptyMagic>(CellPosition(cell), iceId, [seconds](EmptyMagic& ice) { ice.RemainTime = seconds; });
}

platform::Routine Caster_CrystalDragon::FireChillingStrikeRoutine() {
    GameEntity* self = entity.Get();
    if (self == nullptr) co_return;
    const GameEntity* target = GetRandomTarget();
    if (target == nullptr) co_return;
    // The position is copied once, so every strike of the burst goes to where the target stood at
    // the start, even if it moves away. The target pointer is also not needed after a wait.
    const Vector2 aim = target->position;
    self->SetLook(aim, true);
    const CrystalDragonParams params = p;
    const std::optional<float> period = SpreadVolley::Period(params.strikeCount, params.strikeDuration);
    if (!period) co_return;
    const GameAttackInfo record =
        BossCasterSteps::PlayerRecord(*this, 2, MasterAttackType::Energy, params.strikeAtt, params.strikePen);
    for (int i = 0; i < params.strikeCount; ++i) {
        BossCasterSteps::FireAt(*this, "bt_bx_crystal_dragon_chilling_strike", record, aim, true,
                                {[this](GameBullet& bullet, GameEntity& hit) { OnHitChillingStrike(bullet, hit); }, {},
                                 [this](GameBullet& bullet) { OnRefreshChillingStrike(bullet); }});
        co_await platform::WaitForSeconds{*period};
    }
}

void Caster_CrystalDragon::OnHitChillingStrike(GameBullet&, GameEntity& target) {
    GameManager* manager = gameManager.Get();
    if (manager == nullptr) return;
    AtLeastOneSecond<NoAttackEffect>(*manager, target, "ef_no_attack", *this);
    AtLeastOneSecond<NoRecoverEffect>(*manager, target, "ef_no_recover", *this);
}

void Caster_CrystalDragon::OnRefreshChillingStrike(GameBullet& bullet) {
    // Both references may be unset, and then the visual keeps its angle. Since fxLaser is one
    // object for all the strikes, the bullet refreshed last decides the rotation.
    platform::Transform* fx = fxLaser.Get();
    const platform::Transform* start = bullet.laserStart.Get();
    if (fx != nullptr && start != nullptr) fx->SetRotationZ(start->RotationZ());
}
