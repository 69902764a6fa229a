/*
 * Rebuilds an entity's current property record from its base record and the effects attached to
 * it, then pushes the result into animations, path following and the shield visual. The skill and
 * effect lists feed this: event hooks and the frame step walk them, drop items that ended or no
 * longer belong here, and recalculate once if something was dropped. Current hp and shield survive
 * a rebuild and shift with their maxima, which depends on the last recorded maxima and angry gain
 * kept between passes. Turning angry or raging also runs a rebuild, and one rebuild can start
 * another when both states are set.
 */
#include "battle/entities/GameEntity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "battle/entities/GameEffect.h"
#include "battle/entities/IGameSkill.h"
#include "battle/entities/StatusEffect.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/entities/IGameSkillCaster.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGameEffector.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "platform/math/Rounding.h"
#include "platform/records/TextFormat.h"
#include "platform/animation/Animator.h"
#include "platform/pathfinding/PathFollower.h"

// The current property record rebuilt through the effects, and the skills and effects the entity hosts.

namespace {

// A live object also counts as stale once its EntityId differs from the host's, so an item reused
// for another entity is not mistaken for one of this entity's.
template <class T> bool IsStale(const platform::Ref<T>& item, int entityId) {
    const T* behaviour = item.Get();
    return behaviour == nullptr || behaviour->EntityId != entityId;
}

// Removes stale items by index; the walk continues at the freed index.
template <class T, class F>
bool WalkHosted(std::vector<platform::Ref<T>>& list, int entityId, const F& action) {
    bool removed = false;
    // The size is read again on each pass and the item is reached by index, so an action that
    // appends to the list does not invalidate the walk; the appended item is visited too.
    for (size_t i = 0; i < list.size();) {
        if (IsStale(list[i], entityId)) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            removed = true;
            continue;
        }
        T* behaviour = list[i].Get();
        action(*behaviour);
        ++i;
    }
    return removed;
}

// Compares by object address and removes only the first match. A null item matches the first
// reference that no longer resolves, which is how ProcessPresent clears dead entries.
template <class T> bool Erase(std::vector<platform::Ref<T>>& list, const T* item) {
    const auto found = std::find_if(list.begin(), list.end(), [item](const auto& ref) { return ref.Get() == item; });
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

} // namespace

// Skills hear the event before effects. Both walks finish before the single recalculation, so
// several stale items cost one rebuild, and none happens when both lists were clean.
void GameEntity::InvokeSkillEvent(platform::FunctionRef<void(IGameSkillEvent&)> action) {
    const bool skillRemoved = WalkHosted(skills, EntityId, action);
    const bool effectRemoved = WalkHosted(effects, EntityId, action);
    if (skillRemoved || effectRemoved) RecalculateProperty();
}

// Recalculation --------------------------------------------------------------------------------------------

void GameEntity::RecalculateProperty() {
    // Hp and shield are running values, not derived ones, so they are carried across the reset to
    // the base record. Everything else in the record starts again from base, which keeps effect
    // bonuses from piling up over repeated calls.
    const int hp = property.hp;
    const int shield = property.shield;
    property = baseProperty;
    property.hp = hp;
    property.shield = shield;
    // The scale goes back to one before the effects run, so scaling applied in an earlier pass
    // does not compound.
    GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});

    // Angry and raging monsters gain a share of their base hp as a higher maximum; hp follows it up when
    // the state begins and back (capped) when it ends.
    const bool angryOrRage = isAngry || isRage;
    const MasterGamePlaySetting& play = MasterData::GamePlaySetting();
    // The gain is a share of base hp, not of the maximum. With a ratio of 0.5 and base hp 101 the
    // product is 50.5, which rounds to the even 50. The sum is widened to 64 bits so that a large
    // maximum saturates instead of overflowing.
    const int hpGain = angryOrRage ? platform::RoundHalfToEven(play.AngryUnitHpUpRatio() *
                                                               static_cast<float>(baseProperty.hp))
                                   : 0;
    property.hpMax = platform::SaturateToInt(static_cast<std::int64_t>(property.hpMax) + hpGain);

    // Without effects the maxima are only recorded; hp and shield stay, at most at them.
    const bool follow = !effects.empty() || hpGain != 0 || appliedAngryHpGain != 0;
    appliedAngryHpGain = hpGain;
    const Property base = baseProperty;
    // This iterates the live list, so OnRecalculateProperty must not add or remove effects on this
    // entity. Effects apply in list order, each seeing the changes of those before it in property
    // and the same untouched base.
    for (const platform::Ref<GameEffect>& ref : effects) {
        GameEffect* effect = ref.Get();
        // An effect no longer attached here (a resisted stun) changes nothing.
        if (effect != nullptr && effect->EntityId == EntityId && effect->Host() == this) {
            effect->OnRecalculateProperty(base, property);
        }
    }
    // For example, once an effect that raised the maximum from 100 to 150 is gone, hp 120 is cut
    // to 100 while hp 80 stays 80. Recording the maxima here gives the next effect a correct
    // starting point.
    if (!follow) {
        lastHpMax = property.hpMax;
        lastShieldMax = property.shieldMax;
        // The last effect that raised a maximum takes what it gave with it.
        property.hp = std::min(property.hp, property.hpMax);
        property.shield = std::min(property.shield, property.shieldMax);
    } else {
        if (property.hpMax != lastHpMax) {
            // A negative lastHpMax means no maximum has been recorded yet, so there is no
            // difference to apply. Otherwise hp moves by the change: at 80 of 100, a gain of 30
            // gives 110 of 130, and losing it gives 110 + 100 - 130 = 80 again.
            if (lastHpMax >= 0) {
                property.hp = std::min(platform::SaturateToInt(static_cast<std::int64_t>(property.hp) +
                                                               property.hpMax - lastHpMax),
                                       property.hpMax);
            } else if (hpGain > 0) {
                // Spawned angry: the gain comes with the state.
                property.hp = std::min(platform::SaturateToInt(static_cast<std::int64_t>(property.hp) + hpGain),
                                       property.hpMax);
            }
            lastHpMax = property.hpMax;
        }
        // Shield follows its maximum in the same way, but on the first pass it is left as it is,
        // since the angry state adds nothing to shieldMax.
        if (property.shieldMax != lastShieldMax) {
            if (lastShieldMax >= 0) {
                property.shield = std::min(platform::SaturateToInt(static_cast<std::int64_t>(property.shield) +
                                                                   property.shieldMax - lastShieldMax),
                                           property.shieldMax);
            }
            lastShieldMax = property.shieldMax;
        }
    }

    // Placed after the effects, so a fixed range discards whatever they did to it; the minimum
    // range below still applies.
    if (property.isRangeFixed) property.range = baseProperty.range;

    // Without a manager the configured minimums fall back to 0, so the clamps below still keep
    // these values from going negative.
    const GameManager* manager = Manager();
    const int minAtt = manager != nullptr ? manager->GameSetting_MinAtt : 0;
    const int minDelay = manager != nullptr ? manager->GameSetting_MinDelay : 0;
    const int minRange = manager != nullptr ? manager->GameSetting_MinRange : 0;
    property.def = std::max(property.def, 0);
    property.shield = std::max(property.shield, 0);
    // The configured minimum applies only to entities that had attack to begin with; one with
    // OriginalAtt 0 may stay at 0 instead of being lifted to minAtt. Range below is treated the
    // same way.
    property.att = std::max(property.att, OriginalAtt >= 1 ? minAtt : 0);
    property.pen = std::max(property.pen, 0);
    // Two lower bounds apply in turn and the larger wins: with delayLimit 30 and minDelay 20, a
    // delay of 5 becomes 30.
    property.delay = std::max(property.delay, property.delayLimit);
    property.delay = std::max(property.delay, EntityType() == MasterEntityType::Magic ? 10 : minDelay);
    property.range = std::max(property.range, OriginalAtt >= 1 ? minRange : 0);
    property.effectRange = std::max(property.effectRange, 0);
    property.move = std::max(property.move, 0);

    if (angryOrRage) {
        if (isRage && isAngry) {
            // Leaving the angry state recalculates again, as a raging entity alone.
            SetAngry(false);
            return;
        }
        // The bonus comes after the minimum clamp and is taken from base attack, so effect bonuses
        // are not multiplied. With ratio 0.5, base 50 and a current 70, the result is 70 + 25 =
        // 95.
        property.att = platform::SaturateToInt(
            static_cast<std::int64_t>(property.att) +
            platform::RoundHalfToEven(play.AngryUnitAttUpRatio() * static_cast<float>(baseProperty.att)));
        if (isRage) {
            property.move = platform::SaturateToInt(static_cast<std::int64_t>(property.move) + play.RageUnitSpeedUp());
        }
    }

    const MasterUnitType unitType = UnitType();
    const bool large = unitType == MasterUnitType::Large || unitType == MasterUnitType::Boss;
    // Range is held in hundredths of the unit used by RealRange. A range of 150 gives RealRange
    // 1.5 and counts as ranged for an ordinary unit, but not for a large one or a boss, which
    // needs at least 200.
    IsRanged = property.range > (large ? 199 : 99);
    RealRange = static_cast<float>(property.range) * 0.01f;
    RealRangeSqr = RealRange * RealRange;

    if (OriginalMove > 0) {
        if (OrvAsset::SpriteAnimation* move = animationSet.moveAnim.Get()) {
            if (property.isStunned) {
                move->SetFramePerSecond(0.0f);
            } else if (baseProperty.move > 0) {
                // Playback scales with the ratio of current to base move: a frame speed of 12 with
                // move at half its base plays at 12 * 2 * 0.5 = 12, and at full base move at 24.
                // The branch above base move 0 guards the division.
                move->SetFramePerSecond(moveAnimFrameSpeed * 2.0f * static_cast<float>(property.move) /
                                        static_cast<float>(baseProperty.move));
            } else {
                move->SetFramePerSecond(moveAnimFrameSpeed);
            }
            const GameEntityCurveData* curve = animationSet.moveCurve.get();
            // A stun does not zero moveReal; it stops the animation above and the path follower
            // below, each on its own.
            moveReal = (curve != nullptr ? curve->MoveFactor() : 1.0f) * static_cast<float>(property.move) *
                       GameManager::BEHAVIOUR_MOVE_FACTOR;
        } else {
            moveReal = static_cast<float>(property.move) * GameManager::BEHAVIOUR_MOVE_FACTOR;
        }
    }
    if (OriginalAtt > 0) {
        if (OrvAsset::SpriteAnimation* attack = animationSet.attackAnim.Get()) {
            // A delay of 100 plays the attack at its stored frame speed and 200 at half of it. A
            // delay below 1 keeps the stored speed, which avoids dividing by zero.
            attack->SetFramePerSecond(property.delay < 1 ? attackAnimFrameSpeed
                                                         : attackAnimFrameSpeed * 100.0f /
                                                               static_cast<float>(property.delay));
        }
        if (platform::Animator* animator = animationSet.attackAnimator.Get()) {
            animator->SetSpeed(GetAttackAnimationSpeed());
        }
    }
    if (platform::PathFollower* follower = ai.Get()) {
        follower->SetMaxSpeed(property.isStunned ? 0.0f : moveReal * 0.01f);
    }
    // Runs last because it reads property.shield, which has its final value only after the follow
    // and clamp steps.
    RefreshShieldFx();
}

// Speed is the original delay over the current one, so going from 100 to 50 doubles it. Non-synced
// animators and entities without an original delay play at normal speed, while a current delay
// below 1 returns 0 and halts the animator.
float GameEntity::GetAttackAnimationSpeed() const {
    if (animationSet.attackAnimatorNonSync || OriginalDelay <= 0) return 1.0f;
    if (property.delay < 1) return 0.0f;
    return static_cast<float>(OriginalDelay) / static_cast<float>(property.delay);
}

void GameEntity::RefreshShieldFx() {
    GameManager* manager = Manager();
    IGameEffector* effector = manager != nullptr ? manager->Effector() : nullptr;
    // Blueprints never show a shield visual, whatever their shield value. The reference is dropped
    // even without an effector, so a later call can create a new visual.
    if (property.shield < 1 || IsBluePrint) {
        if (effector != nullptr) effector->ClearShieldEffect(fxShield.Get());
        fxShield = nullptr;
        return;
    }
    // An existing visual is kept, which makes repeated calls cheap and prevents a second one from
    // being stacked on the first.
    if (fxShield || effector == nullptr) return;
    fxShield = EntityType() == MasterEntityType::Building ? effector->SetShieldBuildingEffect(this)
                                                          : effector->SetShieldUnitEffect(this);
}

void GameEntity::SetAngry(bool value) {
    // Setting the same value again returns early, so the refresh, the recalculation and the target
    // search run only on a real change. RecalculateProperty relies on the flag being written
    // before OnChangeAngry is called.
    if (isAngry == value) return;
    isAngry = value;
    OnChangeAngry();
}

void GameEntity::SetRage(bool value) {
    if (isRage == value) return;
    isRage = value;
    OnChangeRage();
}

void GameEntity::OnChangeAngry() {
    emotionSetData.Refresh(this);
    RefreshMass();
    RecalculateProperty();
    // The search comes after the recalculation, so the entity already has its new range and attack
    // when it looks for a target.
    if (!aiSearchDisabled) SearchTarget();
}

void GameEntity::OnChangeRage() {
    emotionSetData.Refresh(this);
    RefreshMass();
    RecalculateProperty();
    if (!aiSearchDisabled) SearchTarget();
}

// Per-frame steps --------------------------------------------------------------------------------------

namespace {

// Processes every item present when the step began; an ended or stale one leaves the list and is
// deactivated while still attached here. Stops when the host becomes invalid.
template <class T>
bool ProcessPresent(GameEntity& host, std::vector<platform::Ref<T>>& list,
                    std::span<const platform::Ref<T>> present, float deltaTime) {
    bool removed = false;
    for (const platform::Ref<T>& ref : present) {
        // Checked before each item because processing the previous one may have invalidated the
        // host. Returning removed rather than false still reports what was already taken out.
        if (!host.IsValid) return removed;
        T* item = ref.Get();
        const bool stale = item == nullptr || item->EntityId != host.EntityId;
        // A true result from Process means the item stays; false ends it.
        if (!stale && item->Process(deltaTime)) continue;
        // The item may already have left the list during its own Process call, so a removal is
        // reported only if Erase found it.
        if (Erase(list, item)) removed = true;
        // An item that has since attached to another host is left active, since it now belongs
        // there.
        if (item != nullptr && item->Host() == &host) item->Deactivate();
    }
    return removed;
}

// An entity mostly hosts a few items: their copy is kept in place, so its first step with them (a unit's
// first effect, say) needs no buffer of its own; longer lists use the entity's reused buffers.
constexpr std::size_t kHostedInPlace = 8;

template <class T>
bool ProcessHosted(GameEntity& host, std::vector<platform::Ref<T>>& list,
                   platform::Snapshots<platform::Ref<T>>& copies, float deltaTime) {
    // Up to 8 items are copied to the stack and a ninth switches to the snapshot buffer. Either
    // way the step walks a copy, so Process may add or remove items; those added wait for the next
    // step.
    if (list.size() <= kHostedInPlace) {
        std::array<platform::Ref<T>, kHostedInPlace> present;
        const auto end = std::copy(list.begin(), list.end(), present.begin());
        return ProcessPresent<T>(host, list, {present.begin(), end}, deltaTime);
    }
    const auto present = copies.Take(list);
    return ProcessPresent<T>(host, list, present.Items(), deltaTime);
}

} // namespace

void GameEntity::ProcessSkillAndEffect(float deltaTime) {
    const GameManager* manager = Manager();
    if (!IsValid || (manager != nullptr && manager->IsPaused)) return;
    bool removed = false;
    if (!testSettings.isSkillDisabled) removed = ProcessHosted(*this, skills, skillSnapshots, deltaTime);
    // A skill may have invalidated the entity, in which case its effects must not run.
    if (!IsValid) return;
    // ProcessHosted stands on the left of the || on purpose: with removed first, a dropped skill
    // would short-circuit the expression and the effects would miss this frame.
    removed = ProcessHosted(*this, effects, effectSnapshots, deltaTime) || removed;
    if (removed && IsValid) RecalculateProperty();
}

void GameEntity::ProcessProperties(float deltaTime) {
    const GameManager* manager = Manager();
    if (!IsValid || (manager != nullptr && manager->IsPaused) || IsBluePrint || IsBuilding) return;
    if (property.hpRecover != 0 && property.hp < property.hpMax) {
        // Recovery is per second, and the fraction is carried between frames. At 3 per second and
        // 0.1 s frames the remainder grows by 0.3; the fourth frame reaches 1.2, gives 1 hp and
        // keeps 0.2.
        hpRecoverRemain += static_cast<float>(property.hpRecover) * deltaTime;
        const int n = platform::TruncateToInt(hpRecoverRemain);
        ModifyHp(n, false);
        // A refused gain is lost, not saved up.
        hpRecoverRemain -= static_cast<float>(n);
    }
    const float stageTime = manager != nullptr ? manager->StageTime : 0.0f;
    const float delay = manager != nullptr ? manager->GameSetting_BuildingShieldRecoverDelay : 0.0f;
    // Shield recovery also waits after a hit: with a delay of 5 and a hit at stage time 20, it
    // resumes at 25. The remainder is left untouched during the wait.
    if (property.shieldRecover != 0 && property.shield < property.shieldMax && stageTime >= lastHitTime + delay) {
        shieldRecoverRemain += static_cast<float>(property.shieldRecover) * deltaTime;
        const int n = platform::TruncateToInt(shieldRecoverRemain);
        ModifyShield(n, false);
        shieldRecoverRemain -= static_cast<float>(n);
    }
    ProcessDmgCancel(deltaTime);
}

// Hosting ------------------------------------------------------------------------------------------------

void GameEntity::ConfigureSkill(std::string_view skillJson, const StatusBonusData& bonus) {
    // A spent entry of an earlier activation lends its text's room, so a pooled entity configured again
    // copies its skill texts without allocating.
    if (activatingSkills.empty()) {
        configuredSkills.emplace_back(std::string(skillJson), bonus);
        return;
    }
    std::string text = std::move(activatingSkills.back().first);
    activatingSkills.pop_back();
    // Assigning into the moved string reuses its capacity; constructing a new one would give up
    // the buffer just taken over.
    text.assign(skillJson);
    configuredSkills.emplace_back(std::move(text), bonus);
}

void GameEntity::ConfigureEffect(const std::string& effectId) {
    configuredEffects.push_back(effectId);
}

void GameEntity::ConfigureCaster(const std::string& skillParams, bool isEnabled) {
    IGameSkillCaster* caster = SkillCaster.Get();
    if (caster == nullptr) return;
    // The parameters are set before the caster is switched on or off, so it is not enabled with
    // its previous configuration.
    caster->Configure(skillParams);
    caster->SetEnabled(isEnabled);
}

void GameEntity::AddSkill(IGameSkill& skill) {
    if (!IsValid) return;
    // Duplicates are not checked. A skill whose EntityId does not match this entity's is treated
    // as stale and dropped by the next walk.
    skills.emplace_back(&skill);
    ++skillsAdded;
    LogDebug(GameDebugFilterType::Skill, [&] {
        return platform::Format("[Game] Entity({0}, {1}) got skill. Skill : {2}", Id, EntityId, skill.SkillJson());
    });
}

void GameEntity::RemoveSkill(const std::string& skillId) {
    if (skillId.empty()) return;
    // Removal erases from skills, so the loop reads a copy. Every live skill with this id is
    // removed, not just the first.
    const std::vector<platform::Ref<IGameSkill>> present = skills;
    for (const platform::Ref<IGameSkill>& ref : present) {
        if (IGameSkill* skill = ref.Get(); skill != nullptr && skill->SkillId == skillId) RemoveSkill(*skill);
    }
}

// Unlike the effect version, this does not recalculate properties.
void GameEntity::RemoveSkill(IGameSkill& skill) {
    skill.Deactivate();
    Erase(skills, &skill);
}

void GameEntity::AddEffect(GameEffect& effect) {
    if (!IsValid) return;
    // Adding does not recalculate here, so the effect's changes reach property only with the next
    // RecalculateProperty call.
    effects.emplace_back(&effect);
    const GameManager* manager = Manager();
    const IGameEffector* effector = manager != nullptr ? manager->Effector() : nullptr;
    const float scale = IsLargeUnit() && effector != nullptr ? effector->LargeUnitShieldScale() : 1.0f;
    effect.GetTransform().SetLocalScale({scale, scale, scale});
}

void GameEntity::RemoveEffect(const std::string& effectId) {
    if (effectId.empty()) return;
    // A removal may change the list; the walk reads a reused copy of it.
    const auto present = effectSnapshots.Take(effects);
    for (const platform::Ref<GameEffect>& ref : present.Items()) {
        if (GameEffect* effect = ref.Get(); effect != nullptr && effect->EffectId == effectId) RemoveEffect(*effect);
    }
    // Each match has already triggered its own recalculation through the overload below; this one
    // runs even if nothing matched. An empty id returns earlier without any.
    RecalculateProperty();
}

void GameEntity::RemoveEffect(GameEffect& effect) {
    effect.Deactivate();
    // The effect has to leave the list before the recalculation, which would otherwise still walk
    // over it.
    Erase(effects, &effect);
    RecalculateProperty();
}

bool GameEntity::CheckTickEffect(const std::string& effectId) {
    return tickEffectSet.Insert(effectId);
}

void GameEntity::ClearSkillAndEffect() {
    // The list is emptied before any skill is deactivated, so a Deactivate that calls back into
    // RemoveSkill finds nothing to erase and cannot disturb this loop. The clear that follows is
    // needed because a moved-from vector has unspecified contents. Effects get the same treatment,
    // and no recalculation is done here.
    const std::vector<platform::Ref<IGameSkill>> presentSkills = std::move(skills);
    skills.clear();
    for (const platform::Ref<IGameSkill>& ref : presentSkills) {
        if (IGameSkill* skill = ref.Get(); skill != nullptr && skill->Host() == this) skill->Deactivate();
    }
    const std::vector<platform::Ref<GameEffect>> presentEffects = std::move(effects);
    effects.clear();
    for (const platform::Ref<GameEffect>& ref : presentEffects) {
        if (GameEffect* effect = ref.Get(); effect != nullptr && effect->Host() == this) effect->Deactivate();
    }
}

// Hooks of the entity's own changes -----------------------------------------------------------------------

void GameEntity::OnEntityShieldChanged() {
    InvokeSkillEvent([](IGameSkillEvent& e) { e.OnEntityShieldChanged(); });
    // Comes after the event because a skill or effect may change the shield again while handling
    // it.
    RefreshShieldFx();
}

void GameEntity::OnEntityAfterShieldDmg(int dmg) {
    InvokeSkillEvent([dmg](IGameSkillEvent& e) { e.OnEntityAfterShieldDmg(dmg); });
}

void GameEntity::OnEntityHpChanged() {
    InvokeSkillEvent([](IGameSkillEvent& e) { e.OnEntityHpChanged(); });
    // Checked once the skills and effects have reacted, so it sees the hp they leave behind.
    CheckInvincibility();
    RefreshShieldFx();
}

void GameEntity::OnEntityAfterHpDmg(int dmg) {
    InvokeSkillEvent([dmg](IGameSkillEvent& e) { e.OnEntityAfterHpDmg(dmg); });
}

// Special product -----------------------------------------------------------------------------------------

void GameEntity::SetSpecialProduct(const std::string& id) {
    SpecialProduct = id;
    // An empty id is only recorded; the visual and the status effect of an earlier product are not
    // touched here.
    if (id.empty()) return;
    GameManager* manager = Manager();
    if (manager == nullptr) return;
    if (IGameEffector* effector = manager->Effector()) {
        // The old visual is cleared before the reference is overwritten, since afterwards nothing
        // here could reach it.
        effector->ClearSpecialProductEffect(fxSpecialProduct.Get());
        fxSpecialProduct = effector->SetSpecialProductEffect(this);
    }
    const MasterSpecialProduct master = MasterData::GetSpecialProduct(id);
    // A null buffer means the id has no master record. The visual is already set by then, but no
    // status effect is configured.
    if (master.ByteBuffer() == nullptr) return;
    // The effect id is the same for all products, and the callback assigns every listed stat
    // instead of adding to it, so configuring an existing effect again replaces the former
    // product's values.
    manager->FindOrAddEffect<StatusEffect>(this, "ef_special_product", [&master](StatusEffect& effect) {
        effect.hp = master.Hp();
        effect.hpRatio = master.HpRatio();
        effect.def = master.Def();
        effect.shield = master.Shield();
        effect.shieldRatio = master.ShieldRatio();
        effect.att = master.Att();
        effect.attRatio = master.AttRatio();
        effect.pen = master.Pen();
        effect.delay = master.Delay();
        effect.delayRatio = master.DelayRatio();
        effect.range = master.Range();
        effect.hpRecover = master.HpRecover();
        effect.shieldRecover = master.ShieldRecover();
        effect.reduceDmg = master.ReduceDmg();
        effect.remainTime = 9999.0f;
    });
}
