#pragma once

#include <vector>

#include "battle/skills/GameSkill.h"
#include "platform/render/Sprite.h"

// Skills that put an effect on their own entity when it is hit or its hp falls: armour stacks, a short
// invincibility, a phantom look, rage.

struct HitDefSkillProperty {
    int stack = 0;
    int defDown = 0;
    int defUp = 0;
    float duration = 0.0f;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("stack", &HitDefSkillProperty::stack, kSummed),
                               SkillField("defDown", &HitDefSkillProperty::defDown, kSummed),
                               SkillField("defUp", &HitDefSkillProperty::defUp, kSummed),
                               SkillField("duration", &HitDefSkillProperty::duration, kSummed));
    }
};
// Each hit adds a stack of (defUp - defDown) defence, up to `stack` stacks; the lower defence is kept.
class HitDefSkill final : public GameSkillOf<HitDefSkillProperty> {
public:
    const char* ClassName() const override { return "HitDefSkill"; }
    void OnEntityBeHit(GameAttackInfo& attackInfo, bool& isAttackBlocked) override;
};

struct ReactiveArmourSkillProperty {
    int stack = 0;
    int def = 0;
    float duration = 0.0f;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("stack", &ReactiveArmourSkillProperty::stack, kSummed),
                               SkillField("def", &ReactiveArmourSkillProperty::def, kSummed),
                               SkillField("duration", &ReactiveArmourSkillProperty::duration, kSummed));
    }
};
// Each hit adds a stack of `def` defence, up to `stack` stacks.
class ReactiveArmourSkill final : public GameSkillOf<ReactiveArmourSkillProperty> {
public:
    const char* ClassName() const override { return "ReactiveArmourSkill"; }
    void OnEntityBeHit(GameAttackInfo& attackInfo, bool& isAttackBlocked) override;
};

struct HitInvincibleSkillProperty {
    float duration = 0.0f;
    float period = 0.0f;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("duration", &HitInvincibleSkillProperty::duration, kSummed),
                               SkillField("period", &HitInvincibleSkillProperty::period, kSummed));
    }
};
// A hit makes the entity invincible for `duration`, at most once per `period`; the hit itself lands.
class HitInvincibleSkill final : public GameSkillOf<HitInvincibleSkillProperty> {
public:
    const char* ClassName() const override { return "HitInvincibleSkill"; }
    void Activate(GameEntity& entity) override;
    void OnEntityBeHit(GameAttackInfo& attackInfo, bool& isAttackBlocked) override;

private:
    float lastActiveTime = -999.0f;
};

struct PhantomSkillProperty {
    float duration = 0.0f;
    float delay = 0.0f;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("duration", &PhantomSkillProperty::duration, kSummed),
                               SkillField("delay", &PhantomSkillProperty::delay, kSummed));
    }
};
// A hit turns the entity into an untargetable phantom with the template's frames for `duration`, at most
// once per `delay`.
class PhantomSkill final : public GameSkillOf<PhantomSkillProperty> {
public:
    std::vector<platform::SpritePtr> moveSprites;
    std::vector<platform::SpritePtr> attackSprites;

    const char* ClassName() const override { return "PhantomSkill"; }
    void Activate(GameEntity& entity) override;
    void OnEntityBeHit(GameAttackInfo& attackInfo, bool& isAttackBlocked) override;

private:
    // Restarts with each entity: a pooled copy does not carry another entity's last trigger.
    float lastActivateTime = 0.0f;
};

struct RageSkillProperty {
    int hpRatio = 0;
    int attRatio = 0;
    int def = 0;
    int move = 0;
    static constexpr auto Fields() {
        return std::make_tuple(SkillField("hpRatio", &RageSkillProperty::hpRatio),
                               SkillField("attRatio", &RageSkillProperty::attRatio, kSummed),
                               SkillField("def", &RageSkillProperty::def, kSummed),
                               SkillField("move", &RageSkillProperty::move, kSummed));
    }
};
// Once the entity's hp falls to hpRatio percent it rages for the rest of its life: more attack, defence
// and move, and the template's frames.
class RageSkill final : public GameSkillOf<RageSkillProperty> {
public:
    std::vector<platform::SpritePtr> moveSprites;
    std::vector<platform::SpritePtr> attackSprites;

    const char* ClassName() const override { return "RageSkill"; }
    void Activate(GameEntity& entity) override;
    void Deactivate() override;
    void OnEntityHpChanged() override;

    bool IsActivated() const { return isActivated; }

private:
    bool isActivated = false;
    std::vector<platform::SpritePtr> originalMoveSprites;
    std::vector<platform::SpritePtr> originalAttackSprites;
};
