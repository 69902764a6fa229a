#pragma once

#include <algorithm>
#include <string>

#include "battle/entities/GameEntity.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameManagerTemplates.h"

// The one rule by which magics give status effects: one effect per id per entity, and a magic never
// weakens what is stored. A positive value becomes the larger of the two, a value stored negative the
// smaller, the time the longer; the giver's actor is stamped on the effect each time it gives it.
namespace MagicEffects {

inline void KeepLarger(int& stored, int value) { stored = std::max(stored, value); }
inline void KeepSmaller(int& stored, int value) { stored = std::min(stored, value); }
inline void KeepLonger(float& stored, float time) { stored = std::max(stored, time); }

// Gives the effect of the id to the target through the manager's find-or-add, with the merge and the
// giver's actor. Nothing for a missing manager or an invalid or dead target (the manager refuses them).
template <class T, class Merge>
T* Give(const GameEntity& giver, GameEntity& target, const std::string& effectId, Merge&& merge) {
    GameManager* manager = giver.Manager();
    if (manager == nullptr) return nullptr;
    const GameActorType actorType = giver.ActorType;
    const std::string& actorId = giver.ActorId;
    return manager->FindOrAddEffect<T>(&target, effectId, std::forward<Merge>(merge), [actorType, &actorId](T& effect) {
        effect.ActorType = actorType;
        effect.ActorId = actorId;
    });
}

// The plain timed form: only the time is merged.
template <class T> T* GiveFor(const GameEntity& giver, GameEntity& target, const std::string& effectId, float time) {
    return Give<T>(giver, target, effectId, [time](T& effect) { KeepLonger(effect.remainTime, time); });
}

} // namespace MagicEffects
