#pragma once

// The generic factories of GameManager: skills, effects and magics of a requested class. Include this
// header where AddSkill<T>, FindOrAddSkill<T>, AddEffect<T>, FindOrAddEffect<T> or CreateMagic<T> is
// called with a class of one's own.

#include "battle/entities/GameEffect.h"
#include "battle/entities/IGameMagic.h"
#include "battle/entities/IGameSkill.h"
#include "battle/manager/GameManager.h"
#include "foundation/Pool.h"

template <class T>
T* GameManager::AddSkill(GameEntity* entity, const std::string& skillJson, const StatusBonusData& bonus,
                         std::type_identity_t<std::function<void(T&)>> onConfigure,
                         std::type_identity_t<std::function<void(T&)>> onAdded) {
    if (skillJson.empty() || !CanHost(entity)) return nullptr;
    OrvAsset::Pool<IGameSkill>* pool = FindSkillPool(skillJson, bonus);
    IGameSkill* next = pool != nullptr ? pool->GetNext() : nullptr;
    T* skill = dynamic_cast<T*>(next);
    if (skill == nullptr) {
        if (next != nullptr) ReportTemplateError("skill " + skillJson, "is not of the requested skill class");
        return nullptr;
    }
    entity->AddSkill(*skill);
    if (onConfigure) onConfigure(*skill);
    skill->Activate(*entity);
    if (onAdded) onAdded(*skill);
    AfterSkillAdded(*entity, *skill);
    return skill;
}

template <class T>
T* GameManager::FindOrAddSkill(GameEntity* entity, const std::string& skillJson, const StatusBonusData& bonus,
                               std::type_identity_t<std::function<void(T&)>> onConfigure,
                               std::type_identity_t<std::function<void(T&)>> onAdded) {
    if (skillJson.empty() || !CanHost(entity)) return nullptr;
    // The skill found keeps its bonus and is not activated again.
    if (T* existing = entity->FindSkill<T>(IGameSkill::ReadSkillId(skillJson))) {
        if (onConfigure) onConfigure(*existing);
        if (onAdded) onAdded(*existing);
        entity->RecalculateProperty();
        return existing;
    }
    return AddSkill<T>(entity, skillJson, bonus, std::move(onConfigure), std::move(onAdded));
}

template <class T>
T* GameManager::AddEffect(GameEntity* entity, const std::string& effectId,
                          std::type_identity_t<std::function<void(T&)>> onConfigure,
                          std::type_identity_t<std::function<void(T&)>> onAdded) {
    if (effectId.empty() || !CanHost(entity)) return nullptr;
    OrvAsset::Pool<GameEffect>* pool = FindEffectPool(effectId);
    GameEffect* next = pool != nullptr ? pool->GetNext() : nullptr;
    T* effect = dynamic_cast<T*>(next);
    if (effect == nullptr) {
        if (next != nullptr) ReportTemplateError("effect " + effectId, "is not of the requested effect class");
        return nullptr;
    }
    entity->AddEffect(*effect);
    if (onConfigure) onConfigure(*effect);
    effect->Activate(*entity);
    if (onAdded) onAdded(*effect);
    AfterEffectAdded(*entity, *effect);
    return effect;
}

template <class T>
T* GameManager::FindOrAddEffect(GameEntity* entity, const std::string& effectId,
                                std::type_identity_t<std::function<void(T&)>> onConfigure,
                                std::type_identity_t<std::function<void(T&)>> onAdded) {
    if (effectId.empty() || !CanHost(entity)) return nullptr;
    // One effect per id per entity: the callbacks merge strengths and durations into the one found.
    if (T* existing = entity->FindEffect<T>(effectId)) {
        if (onConfigure) onConfigure(*existing);
        if (onAdded) onAdded(*existing);
        entity->RecalculateProperty();
        return existing;
    }
    return AddEffect<T>(entity, effectId, std::move(onConfigure), std::move(onAdded));
}

template <class T>
T* GameManager::CreateMagic(TeamType team, platform::Vector3 position, const std::string& magicId,
                            std::type_identity_t<std::function<void(T&)>> onConfigure) {
    if (magicId.empty()) return nullptr;
    OrvAsset::Pool<IGameMagic>* pool = FindMagicPool(magicId);
    IGameMagic* next = pool != nullptr ? pool->GetNext() : nullptr;
    T* magic = dynamic_cast<T*>(next);
    if (magic == nullptr) {
        if (next != nullptr) ReportTemplateError("magic " + magicId, "is not of the requested magic class");
        return nullptr;
    }
    platform::Transform& transform = magic->GetTransform();
    transform.SetPosition({position.x, position.y, 0.0f});
    transform.SetRotationZ(0.0f);
    magic->Configure(team);
    if (onConfigure) onConfigure(*magic);
    magic->Activate();
    magic->RecalculateProperty();
    return magic;
}
