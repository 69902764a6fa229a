/*
 * Each factory checks its arguments, takes the next object from the pool for the requested id
 * through NextOf, and returns null when there is nothing usable, so callers must test the result.
 * A new skill or effect is attached to its entity first, then configured, activated and handed to
 * the second callback before the manager's After step runs. The find-or-add forms reuse what the
 * entity already carries and otherwise pass everything on to the add form. Magics have no host, so
 * they are placed by position and team instead.
 */
#pragma once

// The generic factories of GameManager: skills, effects and magics of a requested class. Include this
// header where AddSkill<T>, FindOrAddSkill<T>, AddEffect<T>, FindOrAddEffect<T> or CreateMagic<T> is
// called with a class of one's own.

#include "battle/entities/GameEffect.h"
#include "battle/entities/IGameMagic.h"
#include "battle/entities/IGameSkill.h"
#include "battle/manager/GameManager.h"
#include "foundation/Pool.h"

// A missing pool and a pool that yields null both give null without a report; only an object of
// another class is reported, for example under the key "effect burn" for kind "effect" and id
// "burn".
template <class T, class Base>
T* GameManager::NextOf(OrvAsset::Pool<Base>* pool, const char* kind, const std::string& id) {
    Base* next = pool != nullptr ? pool->GetNext() : nullptr;
    T* typed = dynamic_cast<T*>(next);
    // The key is made only when there is something to report.
    if (typed == nullptr && next != nullptr) {
        std::string key = kind;
        key += ' ';
        key += id;
        ReportTemplateError(key, "is not of the requested class");
    }
    return typed;
}

// The type_identity_t wrapper keeps the callbacks out of template deduction, so a plain lambda
// converts to std::function and T has to be named at the call.
template <class T>
T* GameManager::AddSkill(GameEntity* entity, const std::string& skillJson, const StatusBonusData& bonus,
                         std::type_identity_t<std::function<void(T&)>> onConfigure,
                         std::type_identity_t<std::function<void(T&)>> onAdded) {
    if (skillJson.empty() || !CanHost(entity)) return nullptr;
    T* skill = NextOf<T>(FindSkillPool(skillJson, bonus), "skill", skillJson);
    if (skill == nullptr) return nullptr;
    entity->AddSkill(*skill);
    // Configuration comes before Activate so that activation already sees the values the callback
    // sets.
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
        // This path never reaches AfterSkillAdded, so the entity is recalculated here to take in
        // what the callbacks changed.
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
    T* effect = NextOf<T>(FindEffectPool(effectId), "effect", effectId);
    if (effect == nullptr) return nullptr;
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
        // Both callbacks run on every call, also for an effect already present, so one that adds 5
        // to a strength of 10 leaves 15.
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
    T* magic = NextOf<T>(FindMagicPool(magicId), "magic", magicId);
    if (magic == nullptr) return nullptr;
    platform::Transform& transform = magic->GetTransform();
    // The height is dropped: a position of (3, 4, 7) puts the magic at (3, 4, 0).
    transform.SetPosition({position.x, position.y, 0.0f});
    // Resetting the rotation keeps a turn from an earlier use of a pooled object from carrying
    // over.
    transform.SetRotationZ(0.0f);
    magic->Configure(team);
    if (onConfigure) onConfigure(*magic);
    magic->Activate();
    magic->RecalculateProperty();
    return magic;
}
