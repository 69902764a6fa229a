/*
 * Gives on-death skills a common frame: the template reacts to the death, searches the area around
 * the body for the entity's own team and hands each ally to the subclass's Apply. A subclass adds
 * only its property record and that one step. The record must have a `range` member, because the
 * template reads it for the search.
 */
#pragma once

#include "battle/manager/GameManager.h"
#include "battle/skills/GameSkill.h"

// On death, something for every ally within `range` world units of the body (the dying entity is no
// longer targetable, so it is not among them). The area list is the skill's own, emptied after use.
template <SkillRecord P> class DeathAllySkill : public GameSkillOf<P> {
public:
    // Without an entity or a manager nothing is searched or applied, but the base hook has run by
    // then. Members of the base are reached through this-> because the base depends on P and plain
    // names would not be looked up in it.
    void OnEntityDie(bool isSuicide) override {
        GameSkill::OnEntityDie(isSuicide);
        GameEntity* entity = this->Entity();
        GameManager* manager = this->Manager();
        if (entity == nullptr || manager == nullptr) return;
        manager->FindTargets(entity->position, static_cast<float>(this->property.range), entity->Team, targets);
        for (const platform::Ref<GameEntity>& item : targets) {
            // A reference in the list can be empty, so Apply is handed only allies that still
            // exist.
            if (GameEntity* ally = item.Get()) Apply(*ally);
        }
        targets.clear();
    }

protected:
    // Called during the walk over `targets`, so an override must not cause that list to change.
    virtual void Apply(GameEntity& ally) = 0;

private:
    GameManager::EntityList targets;
};

struct DeathBuffRecoverSkillProperty {
    int range = 0;
    int att = 0;
    int def = 0;
    // Goes to ModifyHp as a plain amount of hp, not as a percentage.
    int recover = 0;
    float duration = 0.0f;
    static constexpr auto Fields() {
        using P = DeathBuffRecoverSkillProperty;
        return std::make_tuple(SkillField("range", &P::range, kSummed), SkillField("att", &P::att, kSummed),
                               SkillField("def", &P::def, kSummed), SkillField("recover", &P::recover, kSummed),
                               SkillField("duration", &P::duration, kSummed));
    }
};

// Defence and attack buffs, then a heal.
class DeathBuffRecoverSkill final : public DeathAllySkill<DeathBuffRecoverSkillProperty> {
public:
    const char* ClassName() const override { return "DeathBuffRecoverSkill"; }

protected:
    void Apply(GameEntity& ally) override;
};

struct DeathInvincibleSkillProperty {
    int range = 0;
    float duration = 0.0f;
    static constexpr auto Fields() {
        using P = DeathInvincibleSkillProperty;
        return std::make_tuple(SkillField("range", &P::range, kSummed), SkillField("duration", &P::duration, kSummed));
    }
};

// Gives each ally an ImmortalEffect timed by `duration`, with no heal.
class DeathInvincibleSkill final : public DeathAllySkill<DeathInvincibleSkillProperty> {
public:
    const char* ClassName() const override { return "DeathInvincibleSkill"; }

protected:
    void Apply(GameEntity& ally) override;
};

struct DeathRecoverSkillProperty {
    int range = 0;
    int recover = 0;
    static constexpr auto Fields() {
        using P = DeathRecoverSkillProperty;
        return std::make_tuple(SkillField("range", &P::range, kSummed), SkillField("recover", &P::recover, kSummed));
    }
};

// The heal alone, without any effect left on the ally.
class DeathRecoverSkill final : public DeathAllySkill<DeathRecoverSkillProperty> {
public:
    const char* ClassName() const override { return "DeathRecoverSkill"; }

protected:
    void Apply(GameEntity& ally) override;
};
