/*
 * Areas that act on the entities inside them on each battle tick. A tick runs the base tick, fills
 * the shared target list for one team, gives effects or damage to it and clears it again. Effects
 * carry a limited time that is renewed while the target is still found, so nothing has to be
 * removed when a target leaves. Activation settles the team and lets parameters replace template
 * values before ticks use them. Because the list is shared, a class that acts on both teams makes
 * two passes, one after the other.
 */
#include "battle/magics/AreaMagics.h"

#include <array>

#include "battle/entities/GameAttackInfo.h"
#include "battle/entities/GameIconEffect.h"
#include "battle/entities/StatusEffect.h"
#include "battle/magics/MagicEffects.h"
#include "foundation/MathUtil.h"
#include "platform/math/Rounding.h"

using MagicEffects::KeepLarger;
using MagicEffects::KeepLonger;
using MagicEffects::KeepSmaller;

namespace {

// A heal or a stop lasts one second past the last tick that saw the target.
constexpr float AREA_FLOOR_TIME = 1.0f;

// Takes the parameter's integer value when it reads above 0; a missing row or 0 keeps the field.
void TakePositive(const Parameter& parameter, int& field) {
    // A negative value is ignored like 0, so a parameter cannot be used to switch a template value
    // off.
    if (const int value = parameter.IntValue(); value > 0) field = value;
}

// The amount is passed in because the classes that heal each have their own hpRecover field.
void GiveHeal(const GameMagic& magic, GameEntity& target, int hpRecover) {
    MagicEffects::Give<StatusEffect>(magic, target, "ef_hp_recover", [hpRecover](StatusEffect& e) {
        KeepLarger(e.hpRecover, hpRecover);
        KeepLonger(e.remainTime, AREA_FLOOR_TIME);
    });
}

void GiveNoAttack(const GameMagic& magic, GameEntity& target) {
    MagicEffects::GiveFor<NoAttackEffect>(magic, target, "ef_no_attack", AREA_FLOOR_TIME);
}

} // namespace

// Shared ---------------------------------------------------------------------------------------------------

void AreaMagic::Activate() {
    GameMagic::Activate();
    if (defaultTeam != TeamType::None) Configure(defaultTeam);
}

// Returns the member list itself, so the next call overwrites the result. It is cleared first,
// which leaves it empty when there is no manager.
AreaMagic::EntityList& AreaMagic::FindTargets(TeamType team, bool circleOnly) {
    GameManager* manager = Manager();
    targets.clear();
    if (manager == nullptr) return targets;
    // circleOnly skips the collider even when one is set; without a collider the circle is used in
    // either case.
    if (const platform::Collider2D* shape = selector.Get(); shape != nullptr && !circleOnly) {
        return manager->FindTargets(shape, team, targets);
    }
    return manager->FindTargets(position, radius, team, targets);
}

// Buffs --------------------------------------------------------------------------------------------------

namespace {

using BuffRow = AreaMagic::EffectRow<AreaBuffMagic>;

// merge is held by reference, which needs Give to run the callback before returning. The duration
// is renewed here so that each row states only the values it merges.
template <class Merge> void GiveBuff(const AreaBuffMagic& magic, GameEntity& target, const char* id, Merge merge) {
    MagicEffects::Give<StatusEffect>(magic, target, id, [&magic, &merge](StatusEffect& e) {
        merge(e);
        KeepLonger(e.remainTime, magic.duration);
    });
}

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr; the magic comes in as an argument instead. A magic with only buffAttValue and
// recoverValue above 0 runs two of the five rows.
constexpr std::array<BuffRow, 5> BUFF_ROWS = {{
    {"ef_buff_attack", [](const AreaBuffMagic& m) { return m.buffAttValue > 0; },
     [](const AreaBuffMagic& m, GameEntity& t) {
         GiveBuff(m, t, "ef_buff_attack", [&m](StatusEffect& e) { KeepLarger(e.att, m.buffAttValue); });
     }},
    {"ef_buff_def", [](const AreaBuffMagic& m) { return m.buffDefValue > 0; },
     [](const AreaBuffMagic& m, GameEntity& t) {
         GiveBuff(m, t, "ef_buff_def", [&m](StatusEffect& e) { KeepLarger(e.def, m.buffDefValue); });
     }},
    {"ef_buff_delay", [](const AreaBuffMagic& m) { return m.buffDelayRatio > 0 || m.buffDelayValue > 0; },
     [](const AreaBuffMagic& m, GameEntity& t) {
         GiveBuff(m, t, "ef_buff_delay", [&m](StatusEffect& e) {
             // A shorter delay is the benefit, so the value goes in negated and the smaller one is
             // kept: a buffDelayValue of 20 is merged as -20. The row runs when either the ratio
             // or the value is set, and the unset one merges a 0.
             KeepSmaller(e.delay, -m.buffDelayValue);
             KeepSmaller(e.delayRatio, -m.buffDelayRatio);
         });
     }},
    {"ef_buff_move", [](const AreaBuffMagic& m) { return m.buffMoveRatio > 0 || m.buffMoveValue > 0; },
     [](const AreaBuffMagic& m, GameEntity& t) {
         GiveBuff(m, t, "ef_buff_move", [&m](StatusEffect& e) {
             KeepLarger(e.move, m.buffMoveValue);
             KeepLarger(e.moveRatio, m.buffMoveRatio);
         });
     }},
    {"ef_hp_recover", [](const AreaBuffMagic& m) { return m.recoverValue > 0; },
     [](const AreaBuffMagic& m, GameEntity& t) {
         GiveBuff(m, t, "ef_hp_recover", [&m](StatusEffect& e) { KeepLarger(e.hpRecover, m.recoverValue); });
     }},
}};

} // namespace

// Takes the magic's own Team, where the debuffs take GetTargetTeam().
void AreaBuffMagic::OnTick() {
    GameMagic::OnTick();
    FindTargets(Team);
    GiveRows<AreaBuffMagic>(*this, BUFF_ROWS, ignoreLargeTarget);
    targets.clear();
}

// Debuffs ------------------------------------------------------------------------------------------------

namespace {

using DebuffRow = AreaMagic::EffectRow<AreaDebuffMagic>;

// Signs are the reverse of the buff table: delay goes in positive and keeps the larger, move goes
// in negated and keeps the smaller. A debuffMoveRatio of 30 is merged as -30.
constexpr std::array<DebuffRow, 2> DEBUFF_ROWS = {{
    {"ef_debuff_delay", [](const AreaDebuffMagic& m) { return m.debuffDelayRatio > 0 || m.debuffDelayValue > 0; },
     [](const AreaDebuffMagic& m, GameEntity& t) {
         MagicEffects::Give<StatusEffect>(m, t, "ef_debuff_delay", [&m](StatusEffect& e) {
             KeepLarger(e.delay, m.debuffDelayValue);
             KeepLarger(e.delayRatio, m.debuffDelayRatio);
             KeepLonger(e.remainTime, m.duration);
         });
     }},
    {"ef_debuff_move", [](const AreaDebuffMagic& m) { return m.debuffMoveRatio > 0 || m.debuffMoveValue > 0; },
     [](const AreaDebuffMagic& m, GameEntity& t) {
         MagicEffects::Give<StatusEffect>(m, t, "ef_debuff_move", [&m](StatusEffect& e) {
             KeepSmaller(e.move, -m.debuffMoveValue);
             KeepSmaller(e.moveRatio, -m.debuffMoveRatio);
             KeepLonger(e.remainTime, m.duration);
         });
     }},
}};

} // namespace

void AreaDebuffMagic::TakeParameters() {
    TakePositive(debuffDelayRatioParam, debuffDelayRatio);
    TakePositive(debuffDelayValueParam, debuffDelayValue);
    TakePositive(debuffMoveRatioParam, debuffMoveRatio);
    TakePositive(debuffMoveValueParam, debuffMoveValue);
    // Written out because duration is a float while TakePositive fills an int; a parameter of 3
    // gives 3.0, and whole numbers are all it can give.
    if (const int value = durationParam.IntValue(); value > 0) duration = static_cast<float>(value);
}

void AreaDebuffMagic::Activate() {
    AreaMagic::Activate();
    // Has to run before the first tick, since the rows test the fields and not the parameters.
    TakeParameters();
}

// Finds, gives and clears in one go, so a caller can fill the list for another team straight
// afterwards. Large units are not spared.
void AreaDebuffMagic::GiveDebuffs() {
    FindTargets(GetTargetTeam());
    GiveRows<AreaDebuffMagic>(*this, DEBUFF_ROWS, false);
    targets.clear();
}

void AreaDebuffMagic::OnTick() {
    GameMagic::OnTick();
    GiveDebuffs();
}

// Calls AreaMagic::Activate and not that of its direct base, so it has to take the debuff
// parameters itself.
void AreaDebuffAndRecoverMagic::Activate() {
    AreaMagic::Activate();
    TakeParameters();
    TakePositive(hpRecoverParam, hpRecover);
    // Only a lifetime of about 0 leaves RemainTime as it was.
    if (const float lifetime = lifetimeParam.FloatValue(); !OrvAsset::MathUtil::Approximately(lifetime, 0.0f)) {
        RemainTime = lifetime;
    }
}

void AreaDebuffAndRecoverMagic::OnTick() {
    GameMagic::OnTick();
    // The debuff pass comes first and leaves the list empty; the heal pass then fills it with the
    // magic's own team.
    GiveDebuffs();
    // The heal pass runs on every tick, with a heal of 0 too.
    FindTargets(Team);
    for (const auto& target : targets) {
        GameEntity* entity = target.Get();
        // The Large exemption covers the heal alone; the debuffs before it have no such test.
        if (entity == nullptr || (ignoreRecoverLargeTarget && entity->UnitType() == MasterUnitType::Large)) continue;
        GiveHeal(*this, *entity, hpRecover);
    }
    targets.clear();
}

// Stops, heals and seals ---------------------------------------------------------------------------------

void AreaNoAttackMagic::OnTick() {
    GameMagic::OnTick();
    FindTargets(GetTargetTeam());
    // A null test in a row means that the effect is always given. The table sits in the function
    // because no other method needs it.
    static constexpr std::array<EffectRow<AreaNoAttackMagic>, 1> rows = {{
        {"ef_no_attack", nullptr, [](const AreaNoAttackMagic& m, GameEntity& t) { GiveNoAttack(m, t); }},
    }};
    GiveRows<AreaNoAttackMagic>(*this, rows, ignoreLargeTarget);
    targets.clear();
}

void AreaRecoverMagic::OnTick() {
    GameMagic::OnTick();
    FindTargets(Team);
    // With no test in the row, an hpRecover of 0 is given as well.
    static constexpr std::array<EffectRow<AreaRecoverMagic>, 1> rows = {{
        {"ef_hp_recover", nullptr, [](const AreaRecoverMagic& m, GameEntity& t) { GiveHeal(m, t, m.hpRecover); }},
    }};
    GiveRows<AreaRecoverMagic>(*this, rows, ignoreLargeTarget);
    targets.clear();
}

// The properties are configured ahead of the base activation. With an hp of 0 or less they are
// left alone, and def is not read at all.
void AreaSealMagic::Activate() {
    if (const int sealHp = hp.IntValue(); sealHp > 0) {
        Property sealed;
        sealed.hp = sealHp;
        sealed.def = def.IntValue();
        Configure(sealed, std::string());
    }
    AreaMagic::Activate();
}

void AreaSealMagic::OnTick() {
    GameMagic::OnTick();
    FindTargets(GetTargetTeam());
    // Both on each target in turn: a sealed enemy neither attacks nor dies while it stays inside.
    for (const auto& target : targets) {
        GameEntity* entity = target.Get();
        // A reference in the list can be null, so each is tested before use.
        if (entity == nullptr) continue;
        GiveNoAttack(*this, *entity);
        static const std::string kImmortal = "ef_immortal_no_fx";  // built once, not for every target
        MagicEffects::GiveFor<ImmortalEffect>(*this, *entity, kImmortal, AREA_FLOOR_TIME);
    }
    targets.clear();
}

// Damage -------------------------------------------------------------------------------------------------

void AreaDamageMagic::Activate() {
    AreaMagic::Activate();
    // A duration of about 0 keeps the RemainTime already set.
    if (const float time = duration.FloatValue(); !OrvAsset::MathUtil::Approximately(time, 0.0f)) RemainTime = time;
    TakePositive(dmgParam, dmg);
}

int AreaDamageMagic::HitValue() const {
    // dmg per second at one hit per 0.5 s tick, or the full dmg every dmgTick ticks.
    return dmgTick <= 1 ? platform::RoundHalfToEven(static_cast<double>(dmg) * 0.5) : dmg;
}

void AreaDamageMagic::OnTick() {
    GameMagic::OnTick();
    // Counts ticks with nobody inside too, so an area that has stood empty for dmgTick ticks or
    // longer hits on the first tick that finds a target.
    ++tick;
    FindTargets(GetTargetTeam());
    // With a dmgTick of 4 and targets present throughout, three ticks pass without damage and the
    // fourth hits. A dmgTick of 0 or 1 hits on each tick that finds someone.
    if (targets.empty() || tick < dmgTick) {
        targets.clear();
        return;
    }
    // Reset only when a hit is due, even if CheckTickEffect then turns down each target.
    tick = 0;
    // Built once, so all targets of this tick are hit with the same value and from the same
    // position.
    GameAttackInfo record = GameAttackInfo::Without(GetTargetTeam(), position, position, attType, HitValue(), 999);
    record.actorType = ActorType;
    record.actorId = ActorId;
    for (const auto& target : targets) {
        GameEntity* entity = target.Get();
        // One magic id hurts an entity at most once between two of the entity's own ticks.
        if (entity == nullptr || !entity->CheckTickEffect(idTag)) continue;
        entity->BeHit(WeaponType::General, record, true);
    }
    targets.clear();
}

void DebuffMoveMagic::OnTick() {
    GameMagic::OnTick();
    // Passing true makes the area a circle of the entity's radius, even if a selector is set.
    FindTargets(GetTargetTeam(), true);
    static constexpr std::array<EffectRow<DebuffMoveMagic>, 1> rows = {{
        {"ef_debuff_move", nullptr, [](const DebuffMoveMagic& m, GameEntity& t) {
             MagicEffects::Give<StatusEffect>(m, t, "ef_debuff_move", [&m](StatusEffect& e) {
                 // Only the ratio is merged, under the same effect id as the area debuff's move
                 // row: a value of 25 goes in as -25.
                 KeepSmaller(e.moveRatio, -m.value);
                 KeepLonger(e.remainTime, m.effectDuration);
             });
         }},
    }};
    GiveRows<DebuffMoveMagic>(*this, rows, false);
    targets.clear();
}
