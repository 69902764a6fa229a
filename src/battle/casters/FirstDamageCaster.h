#pragma once

#include "battle/casters/GameSkillCaster.h"

// A caster that, besides its countdown, casts once as soon as its unit is first hurt in each life; any
// cast counts as that first one.
template <class P> class FirstDamageCaster : public GameParamCaster<P> {
public:
    bool isFirstCasted = false;

    void Configure(const std::string& skillParams) override {
        GameParamCaster<P>::Configure(skillParams);
        isFirstCasted = false;
    }
    void OnProcess(float deltaTime) override {
        (void)deltaTime;
        const GameEntity* self = this->entity.Get();
        if (isFirstCasted || self == nullptr || !this->IsAbleCast() || !(self->HpRatio() < 1.0f)) return;
        isFirstCasted = true;
        GameSkillCaster::Cast();
    }
    void OnStartCast() override {
        isFirstCasted = true;
        GameSkillCaster::OnStartCast();
    }

protected:
    // The behaviour target while it is a valid entity at least `distance` from the unit.
    GameEntity* TargetAtLeast(float distance) const {
        const GameEntity* self = this->entity.Get();
        if (self == nullptr || !self->behaviourTarget.IsEntityValid()) return nullptr;
        GameEntity* target = self->behaviourTarget.entity.Get();
        if (target == nullptr || (target->position - self->position).Magnitude() < distance) return nullptr;
        return target;
    }
};
