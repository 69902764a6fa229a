#pragma once

#include "battle/entities/GameEntityBehaviour.h"
#include "battle/entities/GameEntityProperty.h"
#include "battle/manager/GameActorType.h"
#include "platform/scene/Ref.h"

#include <string>
#include <vector>

namespace platform {
class Transform;
}

// A status effect on one entity, pooled per effect id ("ef_" ids): it changes the entity's current
// record when the entity recalculates, reacts to the entity's events through the hooks, or acts on the
// battle tick. The caller's configure step decides how a second application meets the first.
class GameEffect : public GameEntityBehaviour {
public:
    // Authored: moved to the entity's head pivot on activation.
    std::vector<platform::Ref<platform::Transform>> headPivots;
    GameActorType ActorType = GameActorType::None;
    std::string ActorId;
    std::string EffectId;

    GameEntity* Entity() const { return Host(); }

    using GameComponent::Initialize;
    // Once per pooled copy.
    virtual void Initialize(GameManager& manager, const std::string& effectId);
    // Attaches the effect to the entity: a child of it, counting for its actor.
    virtual void Activate(GameEntity& entity);
    // Detaches the effect and hands it back to the manager.
    virtual void Deactivate();
    // True while the effect lasts.
    virtual bool Process(float deltaTime) {
        (void)deltaTime;
        return true;
    }
    // The effect and its entity are present and the entity's tick validation holds.
    virtual bool ValidateTickEvent() const;
    // Adds the effect's changes to the entity's current record.
    virtual void OnRecalculateProperty(const GameEntityProperty& baseProperty, GameEntityProperty& property) {
        (void)baseProperty, (void)property;
    }
    std::string ToString() const;

protected:
    virtual const char* ClassName() const { return "GameEffect"; }
    // Registers fn as this effect's one tick handler; it is dropped once it answers false.
    void RegisterTick(std::function<bool()> fn);
};

// An effect that lasts remainTime seconds; deactivation zeroes the time.
class GameTimedEffect : public GameEffect {
public:
    float remainTime = 0.0f;

    bool Process(float deltaTime) override {
        remainTime -= deltaTime;
        return remainTime > 0.0f;
    }
    void Deactivate() override {
        GameEffect::Deactivate();
        if (zeroTimeOnDeactivate) remainTime = 0.0f;
    }

protected:
    bool zeroTimeOnDeactivate = true;
};
