/*
 * Runs a boss on two tracks: attacks started by animation events, and a tentacle phase that
 * Process advances by itself. OnReady collects the turrets and subscribes to their power changes.
 * SummonGiantTentacle then powers them and shields the boss, and Process lifts the shield once no
 * valid turret is powered. Venom spreads over many frames through its own list, venomTargetPoints,
 * while Shout keeps a tick handler registered until ShoutEnd. OnFinishCast clears the venom's
 * cells and ends the shout, so a cast that is cut short leaves neither behind.
 */
#include "battle/casters/LordOfTerror2Caster.h"

#include "battle/casters/CasterHelpers.h"

#include <algorithm>

#include "battle/entities/GameIconEffect.h"
#include "battle/entities/StatusEffect.h"
#include "battle/magics/AreaMagics.h"
#include "battle/magics/TurretMagics.h"
#include "battle/manager/IGameHpBar.h"
#include "battle/manager/IGameStage.h"
#include "platform/scene/Time.h"
#include "platform/animation/AnimationEvents.h"

using platform::Vector2;

namespace {


}  // namespace

Caster_LordOfTerror2::Caster_LordOfTerror2() {
    // Registered once, by the first construction. The tentacle phase has no event here, since it
    // does not depend on the boss's animation.
    static const bool registered =
        (platform::AnimationEvents::Register<Caster_LordOfTerror2, GameSkillCaster>()
             .Method("Summon", &Caster_LordOfTerror2::Summon)
             .Method("Venom", &Caster_LordOfTerror2::Venom)
             .Method("Shout", &Caster_LordOfTerror2::Shout)
             .Method("ShoutEnd", &Caster_LordOfTerror2::ShoutEnd),
         true);
    (void)registered;
}

void Caster_LordOfTerror2::Configure(const std::string& skillParams) {
    TerrorCaster<LordOfTerror2Params>::Configure(skillParams);
    masterTentacle = MasterData::GetMonster(std::string("mo_p_tentacle"));
    masterEgg = MasterData::GetMonster(std::string("mo_p_egg"));
    // With this flag down, Process waits for the health threshold again; the timer counts only
    // after the first summon.
    firstGiantTentacleSummon = false;
    giantTentacleSummonTime = 0.0f;
    isGiantTentacleLive = false;
}

void Caster_LordOfTerror2::Invalidate() {
    // The handlers capture this caster, so they are dropped before the base class tears down the
    // rest.
    powerSubscriptions.clear();
    TerrorCaster<LordOfTerror2Params>::Invalidate();
}

void Caster_LordOfTerror2::OnReady() {
    TerrorCaster<LordOfTerror2Params>::OnReady();
    giantTentacles.clear();
    powerSubscriptions.clear();
    GameManager* manager = gameManager.Get();
    if (manager == nullptr) return;
    GameManager::RefList<IGameMagic> found;
    manager->FindMagics("mg_giant_tentacle", found);
    for (const platform::Ref<IGameMagic>& ref : found) {
        auto* turret = dynamic_cast<TurretMagic*>(ref.Get());
        if (turret == nullptr) continue;
        giantTentacles.emplace_back(turret);
        // Taking the larger time keeps a longer effect: 20 seconds left become 999, while 1500
        // stay 1500. The effect carries the turret's own actor, not the boss's.
        manager->FindOrAddEffect<NoKnockBackEffect>(
            turret, "ef_no_knockback",
            [](NoKnockBackEffect& effect) { effect.remainTime = std::max(effect.remainTime, 999.0f); },
            [turret](NoKnockBackEffect& effect) {
                effect.ActorType = turret->ActorType;
                effect.ActorId = turret->ActorId;
            });
        powerSubscriptions.push_back(turret->OnPower().Subscribe(
            [this](TurretMagic& powered, bool isOn) { OnTentaclePower(powered, isOn); }));
    }
}

bool Caster_LordOfTerror2::Process(float deltaTime) {
    GameEntity* self = entity.Get();
    // The phase runs every frame whether or not the boss can cast.
    if (self != nullptr && self->IsValid && isValid) {
        if (!firstGiantTentacleSummon) {
            // The first summon depends on health alone: at the default 0.9, a boss with 1000
            // health summons at 900 or below. Later ones depend on time alone.
            if (self->HpRatio() <= giantTentacleSummonHp) {
                firstGiantTentacleSummon = true;
                SummonGiantTentacle();
            }
        } else if (!isGiantTentacleLive) {
            // The pause is counted only while the tentacles are down. With a pause of 10, a frame
            // that reaches 10.02 summons and starts again from 0; the extra 0.02 is not carried
            // over.
            giantTentacleSummonTime += deltaTime;
            if (giantTentacleSummonTime >= p.giantTentacleSummon) {
                giantTentacleSummonTime = 0.0f;
                SummonGiantTentacle();
            }
        }
        // This check follows a summon within the same call, so if the list holds no valid turret,
        // the protection just given is taken away at once. Polling the turrets also covers one
        // that is gone or no longer valid, without waiting for a power event.
        if (isGiantTentacleLive) {
            const bool powered = std::any_of(
                giantTentacles.begin(), giantTentacles.end(), [](const platform::Ref<TurretMagic>& ref) {
                    const TurretMagic* turret = ref.Get();
                    return turret != nullptr && turret->IsValid && turret->IsPowered();
                });
            if (!powered) {
                self->RemoveEffect("ef_immortal_no_fx");
                self->SetTargetExcepted(false);
                ShowImmortal(false);
                isGiantTentacleLive = false;
            }
        }
    }
    return TerrorCaster<LordOfTerror2Params>::Process(deltaTime);
}

void Caster_LordOfTerror2::OnFinishCast() {
    TerrorCaster<LordOfTerror2Params>::OnFinishCast();
    venomTargetPoints.clear();
    // Without this call, a cast broken off before its ShoutEnd event would leave the bullets
    // slowed and the tick registered.
    ShoutEnd();
}

void Caster_LordOfTerror2::ShowImmortal(bool on) {
    if (platform::GameObject* fx = fxImmortal.Get()) fx->SetActive(on);
}

void Caster_LordOfTerror2::SummonGiantTentacle() {
    GameManager* manager = gameManager.Get();
    GameEntity* self = entity.Get();
    if (manager == nullptr || self == nullptr) return;
    for (const platform::Ref<TurretMagic>& ref : giantTentacles) {
        TurretMagic* turret = ref.Get();
        if (turret == nullptr || !turret->IsValid) continue;
        turret->SetCustomObjects("fx_on", true);
        turret->PowerOn();
        turret->ModifyHp(turret->HpMax(), false);
        if (IGameHpBar* bar = turret->hpBar.Get()) bar->ClearTime();
    }
    // The effect's time is only a long upper bound; the phase really ends when Process removes the
    // effect by this same name. The name, the target exclusion and the visual must therefore be
    // set here and undone there together.
    manager->FindOrAddEffect<ImmortalEffect>(
        self, "ef_immortal_no_fx",
        [](ImmortalEffect& effect) { effect.remainTime = std::max(effect.remainTime, 999.0f); },
        [this](ImmortalEffect& effect) { Stamp(effect); });
    self->SetTargetExcepted(true);
    ShowImmortal(true);
    isGiantTentacleLive = true;
}

void Caster_LordOfTerror2::OnTentaclePower(TurretMagic& turret, bool isOn) {
    if (isOn) return;
    GameEntity* self = entity.Get();
    if (self == nullptr) return;
    GameAttackInfo record = GameAttackInfo::FromAttacker(*self, turret.GetFirePosition(1), nullptr, 0, 0);
    // Two settings share a name: the Parameter giantTentacleSummon is the number of monsters
    // thrown, while p.giantTentacleSummon is the pause between summons.
    AddNearStandPoint(targetPoints, turret.gridPoint, giantTentacleSummonRange.IntValue());
    const int count = giantTentacleSummon.IntValue();
    for (int i = 0; i < count; ++i) {
        // Cells are drawn without being removed, so two bullets may land on the same one. With no
        // cell to choose from, the bullet goes to the zero point.
        const OrvAsset::Point cell =
            targetPoints.empty() ? OrvAsset::Point::zero
                                 : targetPoints[static_cast<size_t>(
                                       GameManager::Random(0, static_cast<int>(targetPoints.size())))];
        Fire("bt_mg_giant_tentacle_summon", record, CasterHelpers::CellPosition(cell), {}, [this](GameBullet& bullet) {
            // Looked up again because this runs when the bullet ends, well after the handler
            // returned.
            GameManager* manager = gameManager.Get();
            if (manager == nullptr || masterTentacle.ByteBuffer() == nullptr) return;
            const platform::Vector3 at = bullet.GetTransform().Position();
            manager->CreateUnit(masterTentacle, false, true, {at.x, at.y, 0.0f}, true);
        });
    }
}

void Caster_LordOfTerror2::Summon() {
    GameAttackInfo record = NoAttackRecord(0);
    record.targetTeam = TeamType::Player;
    if (const std::optional<SummonData> picked = PickSummon(p.summonList, p.summonFactor)) {
        for (int i = 0; i < static_cast<int>(picked->c); ++i) {
            Fire("bt_bx_lord_of_terror2_summon", record, NextDropPoint(), {},
                 SummonOnEnd(picked->id, p.summonShield));
        }
    }
    // With eggCount 1, eggFactor 0.01 and a stage time of 60, the sum is 2.6 and 3 eggs are
    // thrown. Exact halves go to the even number: 2.5 gives 2, 3.5 gives 4. Eggs come even when no
    // monster was picked.
    const int eggs = platform::RoundHalfToEven(p.eggCount + p.eggFactor * StageTime() + 1.0f);
    for (int i = 0; i < eggs; ++i) {
        Fire("bt_bx_lord_of_terror2_summon", record, NextDropPoint(), {},
             SummonOnEnd("mo_p_egg", p.summonShield));
    }
    // Both volleys draw from one list, so they share no cell until it runs out. Clearing it makes
    // the next summon look at the buildings afresh.
    targetPoints.clear();
}

void Caster_LordOfTerror2::SortNearestFirst(PointList& cells, Vector2 from) {
    std::stable_sort(cells.begin(), cells.end(), [from](OrvAsset::Point a, OrvAsset::Point b) {
        return (CasterHelpers::CellPosition(a) - from).SqrMagnitude() < (CasterHelpers::CellPosition(b) - from).SqrMagnitude();
    });
}

void Caster_LordOfTerror2::Venom() { StartRoutine(VenomRoutine()); }

platform::Routine Caster_LordOfTerror2::VenomRoutine() {
    GameManager* manager = gameManager.Get();
    const GameEntity* self = entity.Get();
    if (manager == nullptr || self == nullptr) co_return;
    AddGroundPoints(venomTargetPoints);
    if (manager->IsBattleTest()) {
        const OrvAsset::Point g = GridPoint();
        ExceptInnerPoints(venomTargetPoints, {g.x, g.y + 1}, 2);
    }
    const Vector2 from = self->position;
    // The loop below stops at the first cell out of reach, so it relies on this order. The order
    // is fixed from the starting position, although the centre follows the boss.
    SortNearestFirst(venomTargetPoints, from);
    float elapsed = 0.0f;
    size_t read = 0;
    GameAttackInfo record = AttackRecord(0, 0, 1);
    record.targetTeam = TeamType::Player;
    record.attType = MasterAttackType::Energy;
    const float ratio = p.venomRatio;
    while (elapsed < venomCurve.duration) {
        elapsed += platform::Time::DeltaTime();
        // The cast's end emptied the list: the spread reaches no further cell.
        if (venomTargetPoints.empty()) break;
        const float radius = venomCurve.Evaluate(elapsed);
        const GameEntity* boss = entity.Get();
        const Vector2 centre = boss != nullptr ? boss->position : from;
        // A radius of 2 takes in squared distances up to 4; a cell at 5 stops the scan and is
        // tried again next frame with a larger radius.
        while (read < venomTargetPoints.size() &&
               (CasterHelpers::CellPosition(venomTargetPoints[read]) - centre).SqrMagnitude() <= radius * radius) {
            // Each cell gets one draw, because read moves on either way: at a ratio of 0.3, about
            // three cells in ten receive venom.
            if (GameManager::Random() < ratio) {
                Fire("bt_bx_lord_of_terror2_venom", record, CasterHelpers::CellPosition(venomTargetPoints[read]), {},
                     [this](GameBullet& ended) { OnDestroyVenom(ended); });
            }
            ++read;
        }
        co_await platform::NextFrame{};
    }
    venomTargetPoints.clear();
}

void Caster_LordOfTerror2::OnDestroyVenom(GameBullet& bullet) {
    const platform::Vector3 at = bullet.GetTransform().Position();
    const int dmg = p.venomDmg;
    const auto duration = static_cast<float>(p.venomDuration);
    CreateMagic<AreaDamageMagic>({at.x, at.y}, "mg_bx_lord_of_terror2_venom",
                                 [dmg, duration](AreaDamageMagic& venom) {
                                     venom.dmg = dmg;
                                     venom.RemainTime = duration;
                                 });
}

void Caster_LordOfTerror2::Shout() {
    GameManager* manager = gameManager.Get();
    if (manager == nullptr) return;
    manager->SetPlayerBulletSlowDown(p.shoutMissileSlow);
    manager->RegisterTickEvent(this, [this] { return OnShoutTick(); });
}

bool Caster_LordOfTerror2::OnShoutTick() {
    GameManager* manager = gameManager.Get();
    const GameEntity* self = entity.Get();
    if (manager == nullptr || self == nullptr || !self->ValidateTickEvent()) return false;
    const int slow = p.shoutSlow;
    manager->FindTargets(
        TeamType::Player, [](GameEntity& found) { return found.EntityType() == MasterEntityType::Building; },
        targets);
    for (const platform::Ref<GameEntity>& ref : targets) {
        manager->FindOrAddEffect<StatusEffect>(
            ref.Get(), "ef_debuff_delay",
            [slow](StatusEffect& effect) {
                // A weaker shout leaves a stronger debuff as it is.
                if (slow < effect.delayRatio) return;
                // An equal value also passes the test, so each tick renews the shout's own debuff
                // to at least 1 second. A slow of 30 replaces 20 but leaves 50 untouched, time
                // included.
                effect.delayRatio = slow;
                effect.remainTime = std::max(effect.remainTime, 1.0f);
            },
            [this](StatusEffect& effect) { Stamp(effect); });
    }
    targets.clear();
    return true;
}

void Caster_LordOfTerror2::ShoutEnd() {
    if (GameManager* manager = gameManager.Get()) {
        // This may run twice for one shout, or with none active, since OnFinishCast calls it after
        // every cast.
        manager->SetPlayerBulletSlowDown(0.0f);
        manager->UnregisterTickEvent(this);
    }
    targets.clear();
}
