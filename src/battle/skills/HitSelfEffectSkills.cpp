/*
 * Reacts to hits and hp changes by putting effects on the skill's own entity. The stacking skills
 * keep their count on the effect, while the timed ones keep their last trigger time in the skill
 * and compare it with the stage time. Rage also swaps the entity's animation frames, so its
 * Activate has to save the normal ones before Deactivate can restore them. State that belongs to
 * one entity is reset in Activate, since a skill object can be activated again for another.
 */
#include "battle/skills/HitSelfEffectSkills.h"

#include <algorithm>

#include "battle/entities/GameFilterEffects.h"
#include "battle/entities/StatusEffect.h"
#include "battle/skills/SkillEffectRules.h"
#include "foundation/SpriteAnimation.h"

using skillrules::FindOrAddCredited;
using skillrules::RaiseTime;

namespace {

// Multiplied in 64 bits, so a large stack count times a large step is clamped instead of
// overflowing.
int Stacked(int stacks, int step) {
    return platform::SaturateToInt(static_cast<std::int64_t>(stacks) * step);
}

float StageTime(const GameSkill& skill) {
    const GameManager* manager = skill.Manager();
    return manager != nullptr ? manager->StageTime : 0.0f;
}

// An empty list leaves the current frames alone, so a skill without sprites of its own does not
// blank the entity.
void SetFrames(platform::Ref<OrvAsset::SpriteAnimation>& animation, const std::vector<platform::SpritePtr>& sprites) {
    if (OrvAsset::SpriteAnimation* shown = animation.Get(); shown != nullptr && !sprites.empty()) {
        shown->SetSprites(sprites);
    }
}

std::vector<platform::SpritePtr> FramesOf(const platform::Ref<OrvAsset::SpriteAnimation>& animation) {
    const OrvAsset::SpriteAnimation* shown = animation.Get();
    return shown != nullptr ? shown->Sprites() : std::vector<platform::SpritePtr>();
}

} // namespace

void HitDefSkill::OnEntityBeHit(GameAttackInfo& attackInfo, bool& isAttackBlocked) {
    (void)attackInfo, (void)isAttackBlocked;
    // A defUp of 5 and a defDown of 15 give a step of -10 per stack.
    const int step = platform::SaturateToInt(static_cast<std::int64_t>(property.defUp) - property.defDown);
    FindOrAddCredited<StatusEffect>(*this, Entity(), "ef_hit_def", [this, step](StatusEffect& effect) {
        // At the cap the count stays put, but the hit still goes on to refresh the time.
        effect.stack = std::min(effect.stack + 1, property.stack);
        // With a step of -10, stacks 1, 2 and 3 offer -10, -20 and -30, and the lowest value
        // reached is kept.
        effect.def = std::min(effect.def, Stacked(effect.stack, step));
        RaiseTime(effect.remainTime, property.duration);
    });
}

void ReactiveArmourSkill::OnEntityBeHit(GameAttackInfo& attackInfo, bool& isAttackBlocked) {
    (void)attackInfo, (void)isAttackBlocked;
    static const std::string kReactiveArmour = "ef_reactive_armour";  // built once, not at every hit
    FindOrAddCredited<StatusEffect>(*this, Entity(), kReactiveArmour, [this](StatusEffect& effect) {
        effect.stack = std::min(effect.stack + 1, property.stack);
        // The mirror of HitDefSkill: with a def of 4 the stacks offer 4, 8 and 12, and the highest
        // is kept.
        effect.def = std::max(effect.def, Stacked(effect.stack, property.def));
        RaiseTime(effect.remainTime, property.duration);
    });
}

void HitInvincibleSkill::Activate(GameEntity& entity) {
    GameSkill::Activate(entity);
    // Far enough back that a hit at stage time 0 triggers at once for a period of up to 999
    // seconds.
    lastActiveTime = -999.0f;
}

void HitInvincibleSkill::OnEntityBeHit(GameAttackInfo& attackInfo, bool& isAttackBlocked) {
    (void)attackInfo, (void)isAttackBlocked;
    const float now = StageTime(*this);
    // With a period of 10 and a last trigger at 30, a hit at 39.9 is ignored and one at 40 counts.
    // Ignored hits do not move the last trigger time.
    if (now < lastActiveTime + property.period) return;
    lastActiveTime = now;
    static const std::string kInvincibility = "ef_invincibility";  // built once, not at every hit
    FindOrAddCredited<ImmortalEffect>(*this, Entity(), kInvincibility,
                                      [this](ImmortalEffect& effect) { RaiseTime(effect.remainTime, property.duration); });
}

void PhantomSkill::Activate(GameEntity& entity) {
    GameSkill::Activate(entity);
    // Counted from the start of the stage, unlike HitInvincibleSkill: with a delay of 5, hits
    // before stage time 5 do nothing.
    lastActivateTime = 0.0f;
}

void PhantomSkill::OnEntityBeHit(GameAttackInfo& attackInfo, bool& isAttackBlocked) {
    (void)attackInfo, (void)isAttackBlocked;
    const float now = StageTime(*this);
    if (now < lastActivateTime + property.delay) return;
    lastActivateTime = now;
    FindOrAddCredited<PhantomEffect>(*this, Entity(), "ef_phantom", [this](PhantomEffect& effect) {
        effect.moveSprites = moveSprites;
        effect.attackSprites = attackSprites;
        RaiseTime(effect.remainTime, property.duration);
    });
}

void RageSkill::Activate(GameEntity& entity) {
    GameSkill::Activate(entity);
    originalMoveSprites = FramesOf(entity.animationSet.moveAnim);
    originalAttackSprites = FramesOf(entity.animationSet.attackAnim);
    isActivated = false;
}

void RageSkill::OnEntityHpChanged() {
    GameEntity* own = Entity();
    if (own == nullptr || isActivated) return;
    // An hpRatio of 30 compares against 0.3, so an entity at 0.31 waits and one at 0.25 rages.
    if (own->HpRatio() > static_cast<float>(property.hpRatio) * 0.01f) return;
    // Stays set until the next Activate, so healing does not end the rage and later hp changes do
    // not apply it again.
    isActivated = true;
    SetFrames(own->animationSet.moveAnim, moveSprites);
    SetFrames(own->animationSet.attackAnim, attackSprites);
    FindOrAddCredited<StatusEffect>(*this, own, "ef_rage", [this](StatusEffect& effect) {
        effect.attRatio = std::max(effect.attRatio, property.attRatio);
        effect.def = std::max(effect.def, property.def);
        effect.move = std::max(effect.move, property.move);
        effect.remainTime = skillrules::LASTING_TIME;
    });
}

void RageSkill::Deactivate() {
    // Done before the base Deactivate, so the restore does not depend on Entity() still answering
    // afterwards. If rage never began, this writes back the frames taken in Activate.
    if (GameEntity* own = Entity()) {
        SetFrames(own->animationSet.moveAnim, originalMoveSprites);
        SetFrames(own->animationSet.attackAnim, originalAttackSprites);
    }
    GameSkill::Deactivate();
}
