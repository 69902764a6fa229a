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
    host = &entity;
    EntityId = entity.EntityId;
    IsValid = true;
    isUsing = true;
    GetGameObject().SetActive(true);
}

void IGameSkill::Deactivate() {
    if (!isUsing) return;
    isUsing = false;
    IsValid = false;
    host = nullptr;
    if (GameManager* manager = Manager()) manager->OnDeactivateSkill(*this);
    EntityId = -1;
}

std::string IGameSkill::ReadSkillId(const std::string& json) {
    const std::optional<SkillIdData> data = SkillIdData::FromJson(json);
    return data && data->id ? *data->id : std::string();
}
