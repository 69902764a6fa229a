#pragma once

#include <map>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "battle/entities/GameEntity.h"
#include "battle/manager/GameScene.h"
#include "foundation/GlobalLogger.h"
#include "platform/scene/GameObject.h"
#include "platform/records/JsonNodeRecord.h"

// Makers of the scene classes a unit template adds beside its entity: the path seeker and follower,
// the rigid body, the sprite animations, the attack animator and the hit-point bar, one file each. A part
// on a child object finds its entity up the tree, so the part's record lands in the entity's look data
// before the manager initialises it.
namespace GameEntityPartMakers {

using Makers = std::map<std::string, GameScene::ComponentMaker>;

void AddSeeker(Makers& makers);
void AddPathFollower(Makers& makers);
void AddRigidbody(Makers& makers);
void AddSpriteAnimation(Makers& makers);
void AddAttackAnimator(Makers& makers);
// The hit-point bar, bound to its entity's hpBar.
void AddHpBar(Makers& makers);

inline void AddAll(Makers& makers) {
    AddSeeker(makers);
    AddPathFollower(makers);
    AddRigidbody(makers);
    AddSpriteAnimation(makers);
    AddAttackAnimator(makers);
    AddHpBar(makers);
}

// Reads a part's parameters into its record, then checks them with check (an error text, empty when
// good); a bad record is logged with the class and object and left at its defaults, like an entity's.
template <class Record, class Check>
bool Read(const nlohmann::ordered_json& params, Record& record, const platform::GameObject& object,
          const char* className, Check check) {
    std::string error;
    Record read;
    if (platform::TryFromJson(params, read, &error)) error = check(read);
    if (!error.empty()) {
        GlobalLogger::LogError(LogCategory::Game, std::string("[") + className + "] " + object.Name() + ": " + error);
        return false;
    }
    record = std::move(read);
    return true;
}

// The entity the part belongs to: on the part's object or the nearest one above it; null when none.
inline GameEntity* OwnerOf(platform::GameObject& object) { return object.GetComponentInParent<GameEntity>(true); }

} // namespace GameEntityPartMakers
