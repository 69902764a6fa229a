#pragma once

#include <string>
#include <vector>

#include "battle/magics/GameMagic.h"
#include "battle/magics/TriggerUse.h"
#include "battle/manager/GameManager.h"
#include "platform/scene/Routine.h"

namespace platform {
class Collider2D;
class ParticleSystem;
} // namespace platform

// A signal trap that keeps an area effect running for its duration on the battle's 0.5 s tick, may
// trigger its neighbouring traps of listed ids while it works, and is then spent or armed again. The
// classes below say only what happens to the entities in the area.
class TriggerLastingMagic : public GameMagic {
public:
    using EntityList = GameManager::EntityList;

    TriggerUse use;
    bool isSpreading = false;
    std::vector<std::string> spreadingMagics;
    float spreadingTime = 0.0f;
    Parameter duration;
    // Shown while the trap works.
    platform::Ref<platform::ParticleSystem> activationFx;

    // The area, shared by the three classes: the selector, else a circle of the entity's radius.
    platform::Ref<platform::Collider2D> selector;
    // Searched in order; none means no effect.
    std::vector<TeamType> targetTeams;
    MasterAttackType attType = MasterAttackType::None;
    // Per second.
    Parameter dmg;

    // Run time.
    bool IsPowerOn = false;
    float effectDuration = 0.0f;
    float spreading = 0.0f;

    TRIGGER_MAGIC_TYPE_ANSWERS
    void Activate() override;
    void OnSignal() override;
    void Process(float deltaTime) override;

    virtual void OnPowerOn();
    virtual void OnPowerOff();
    // Every battle tick while powered.
    virtual void OnTickEvent() {}
    // Signals the magic on the grid point at the offset when it is one of the listed ids.
    void Spread(OrvAsset::Point offset);
    // The tick callback: false (and dropped) once the trap is gone or invalid.
    bool TickEvent();

protected:
    void OnInvalidate() override;
    void OffFx();
    // For each team in order: the targets in the area, the action on each.
    template <class Action> void ForEachTarget(Action&& action) {
        for (TeamType team : targetTeams) {
            FindTargets(team);
            for (const auto& target : targets) {
                if (GameEntity* entity = target.Get()) action(*entity);
            }
            targets.clear();
        }
    }
    // Half the per-second damage with full penetration, for a target team.
    void Damage(GameEntity& target, TeamType recordTeam);

    EntityList targets;

private:
    void FindTargets(TeamType team);
    platform::Routine FadeFx();
    std::vector<platform::Ref<platform::ParticleSystem>> fxParticles;
    bool fxParticlesBuilt = false;
    // The entity id the tick callback was registered for.
    int poweredEntityId = -1;
};

// Damages every target on each tick, whatever other traps of its id did.
class TriggerLastingDamageMagic : public TriggerLastingMagic {
public:
    TriggerLastingDamageMagic() { attType = MasterAttackType::Physics; }
    void OnTickEvent() override;
};

// Pulls the targets to its centre with attack and move locks, and damages them on its own tick.
class TriggerLastingPullMagic : public TriggerLastingMagic {
public:
    float period = 0.5f;
    // Distance per second.
    float power = 0.0f;
    float time = 0.0f;

    void Process(float deltaTime) override;
    void OnTick() override;

private:
    void Pull();
};

// Slows the targets' attacks and moves on each tick and damages them once per tick per id.
class TriggerLastingSlowMagic : public TriggerLastingMagic {
public:
    Parameter debuffDelay, debuffMove;

    void OnTickEvent() override;
};
