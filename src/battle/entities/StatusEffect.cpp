/*
 * Implements effects that alter an entity's property record while they last. A recalculation
 * passes in the base record and the one being built, and the effect writes its flat and percentage
 * bonuses, or a stun or immortal flag, into the latter. Activation decides whether a stun is
 * resisted and which immortality visual is shown, and deactivation clears the numeric bonuses.
 */
#include "battle/entities/StatusEffect.h"

#include "battle/entities/GameEntity.h"
#include "battle/manager/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/math/Rounding.h"

namespace {

// current += flat + rnd(base x ratio x 0.01), the product base x ratio taken as an integer.
void Raise(std::int32_t& current, std::int32_t base, int flat, int ratio) {
    // The share comes from base, not current, so percentages of several effects add up instead of
    // compounding. With current 60, base 50, flat 10 and ratio 25, the product 1250 gives 12.5,
    // which rounds to the even 12, and the result is 82. The 64-bit product cannot overflow, and
    // the sum is clamped to the int range.
    const std::int64_t product = static_cast<std::int64_t>(base) * ratio;
    const std::int64_t share = platform::RoundHalfToEven(static_cast<double>(product) * 0.01);
    current = platform::SaturateToInt(static_cast<std::int64_t>(current) + flat + share);
}

void Add(std::int32_t& current, int flat) {
    current = platform::SaturateToInt(static_cast<std::int64_t>(current) + flat);
}

bool IsBoss(const GameEntity* entity) {
    return entity != nullptr && entity->UnitType() == MasterUnitType::Boss;
}

platform::GameObject* Child(platform::Transform& parent, std::string_view name) {
    platform::Transform* found = parent.Find(name);
    return found != nullptr ? &found->GetGameObject() : nullptr;
}

void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* target = object.Get()) target->SetActive(shown);
}

} // namespace

void StatusEffect::Deactivate() {
    GameTimedEffect::Deactivate();
    // Zeroed so that the next activation of this object does not inherit bonuses from the last
    // one.
    hp = hpRatio = def = defRatio = shield = shieldRatio = att = attRatio = 0;
    pen = penRatio = delay = delayRatio = range = rangeRatio = move = moveRatio = 0;
    knockBack = knockBackRatio = 0;
    hpRecover = shieldRecover = dmgToShield = dmgToLarge = dmgToSuicide = dmgToWall = 0;
    critical = reduceDmg = stunChance = 0;
    stack = 0;
}

void StatusEffect::OnRecalculateProperty(const GameEntityProperty& base, GameEntityProperty& p) {
    Raise(p.hpMax, base.hpMax, hp, hpRatio);
    Raise(p.def, base.def, def, defRatio);
    Raise(p.shieldMax, base.shieldMax, shield, shieldRatio);
    Raise(p.att, base.att, att, attRatio);
    Raise(p.pen, base.pen, pen, penRatio);
    Raise(p.delay, base.delay, delay, delayRatio);
    Raise(p.range, base.range, range, rangeRatio);
    Raise(p.move, base.move, move, moveRatio);
    Raise(p.knockBack, base.knockBack, knockBack, knockBackRatio);
    Add(p.hpRecover, hpRecover);
    Add(p.shieldRecover, shieldRecover);
    Add(p.dmgToShield, dmgToShield);
    Add(p.dmgToLarge, dmgToLarge);
    Add(p.dmgToSuicide, dmgToSuicide);
    Add(p.dmgToWall, dmgToWall);
    Add(p.critical, critical);
    Add(p.reduceDmg, reduceDmg);
    Add(p.stunChance, stunChance);
}

// The base activation comes first so that a resisted stun has something to detach. With a
// StunResist of 20 the threshold is 0.2, and a draw at or below it ends the effect.
void StunEffect::Activate(GameEntity& entity) {
    GameTimedEffect::Activate(entity);
    // Resisted: detached at once; the entity's next pass drops it.
    if (GameManager::Random() <= static_cast<float>(entity.StunResist()) * 0.01f) Deactivate();
}

void StunEffect::OnRecalculateProperty(const GameEntityProperty&, GameEntityProperty& p) {
    // A boss keeps the effect attached but is not flagged as stunned.
    if (!IsBoss(Entity())) p.isStunned = true;
}

void ImmortalEffect::Awake() {
    platform::Transform& transform = GetTransform();
    // A reference that is already set is kept; a child that is not found leaves it null, and Show
    // then skips it.
    if (!fxUnit) fxUnit = Child(transform, "FxUnit");
    if (!fxUnitLarge) fxUnitLarge = Child(transform, "FxUnitLarge");
    if (!fxGeneral) fxGeneral = Child(transform, "FxGeneral");
}

void ImmortalEffect::Activate(GameEntity& entity) {
    GameTimedEffect::Activate(entity);
    const bool unit = entity.EntityType() == MasterEntityType::Unit;
    const MasterUnitType type = entity.UnitType();
    // All three visuals are set on every activation, so one left on by an earlier entity is
    // switched off. A unit of another type, such as a Boss, shows none of them.
    Show(fxUnit, unit && (type == MasterUnitType::Small || type == MasterUnitType::Herd));
    Show(fxUnitLarge, unit && type == MasterUnitType::Large);
    Show(fxGeneral, !unit);
}

void ImmortalEffect::OnRecalculateProperty(const GameEntityProperty&, GameEntityProperty& p) {
    p.isImmortal = true;
}
