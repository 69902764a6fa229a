/*
 * Counts battle time and, once per period, pulses shield into the other buildings that the manager
 * finds for the entity's team in range. A pulse both renews a lasting effect on each target and
 * adds shield at once.
 */
#include "battle/skills/ShieldGeneratorSkill.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

void ShieldGeneratorSkill::Activate(GameEntity& entity) {
    GameSkill::Activate(entity);
    // A pooled copy acts as a fresh one for each entity, so a new generator never pulses at once.
    time = 0.0f;
}

bool ShieldGeneratorSkill::Process(float deltaTime) {
    time += deltaTime;
    if (time < property.period) return true;
    // Subtracting keeps the surplus: with a period of 5, a time of 5.02 leaves 0.02 for the next
    // pulse.
    time -= property.period;
    // On an id mismatch the pulse is dropped, yet its period is still used up.
    if (GameEntity* own = Entity(); own != nullptr && own->EntityId == EntityId) Pulse(*own);
    return true;
}

void ShieldGeneratorSkill::Pulse(GameEntity& own) {
    if (!fxName.empty()) {
        if (platform::Transform* fx = GetTransform().Find(fxName)) fx->GetGameObject().SetActive(true);
    }
    GameManager* manager = Manager();
    if (manager == nullptr) return;
    manager->FindBuildings(own.gridPoint, own.EffectRange(), own.Team, targets);
    // Outlasts the gap to the next pulse, so the effect does not lapse in between.
    const float keep = property.period + skillrules::REFRESH_TIME;
    for (const platform::Ref<GameBuilding>& item : targets) {
        GameBuilding* target = item.Get();
        if (target == nullptr || skillrules::IsSelf(*this, *target)) continue;
        const int amount = skillrules::OfFraction(shieldFraction, own.ShieldMax());
        skillrules::FindOrAddCredited<StatusEffect>(*this, target, "ef_shield_add", [amount, keep](StatusEffect& effect) {
            skillrules::KeepLarger(effect.shield, amount, effect.remainTime, keep);
        });
        target->ModifyShield(amount, true);
    }
    targets.clear();
}
