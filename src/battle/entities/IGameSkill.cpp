/*
 * Binds a skill to its JSON text and bonus, attaches it to an entity and reports its end to the
 * manager.
 */
#include "battle/entities/IGameSkill.h"

#include "battle/entities/GameEntity.h"
#include "battle/manager/GameManager.h"
#include "masterdata/SkillIdData.h"

void IGameSkill::Initialize(GameManager& manager, const std::string& json, const StatusBonusData& skillBonus) {
    GameComponent::Initialize(manager);
    skillJson = json;
    bonus = skillBonus;
    SkillId = ReadSkillId(json);
}

void IGameSkill::Activate(GameEntity& entity) {
    Attach(entity);
}

void IGameSkill::Deactivate() {
    // When Detach returns false the manager is not notified; otherwise it is told before Forget
    // runs.
    if (!Detach()) return;
    if (GameManager* manager = Manager()) manager->OnDeactivateSkill(*this);
    Forget();
}

std::string IGameSkill::ReadSkillId(const std::string& json) {
    const std::optional<SkillIdData> data = SkillIdData::FromJson(json);
    return data && data->id ? *data->id : std::string();
}
