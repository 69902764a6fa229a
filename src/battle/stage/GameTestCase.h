#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle/entities/GameEntity.h"
#include "foundation/MinMaxFloat.h"
#include "masterdata/MasterEnums.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

class GameEntityTestSetting;
class GameManager;
class GameSkillCaster;
class GameTestEntity;
namespace platform {
class Transform;
}

// One field of a battle test: it creates the monsters, buildings and magics described under it (placed
// entities, or spots keyed to its entity settings), re-creates them when they go, walks them round a
// Move loop, and in a Weapon case sets down a lander wearing a weapon.
class GameTestCase : public platform::Component {
public:
    enum class TestType { None = 0, Attack = 1, Move = 2, Skill = 3, Weapon = 4, Custom = 100 };

    struct AttackSettings {
        OrvAsset::MinMaxFloat buildingDelay{0.0f, 0.0f};
    };
    struct MoveSettings {
        platform::Ref<platform::Transform> startPosition;
        platform::Ref<platform::Transform> endPosition;
        bool repeat = true;
    };
    struct EntitySettings {
        std::string key;
        int count = 0;
        MasterEntityType type = MasterEntityType::None;
        std::string id;
        int level = 0;
        platform::Ref<GameEntityTestSetting> test;
    };
    struct WeaponSettings {
        std::string weaponId;
    };
    struct CreationInfo {
        platform::Vector3 position;
        int count = 0;
        MasterEntityType type = MasterEntityType::None;
        std::string idTag;
        int levelTag = 0;
        platform::Ref<GameSkillCaster> skillCaster;
        platform::Ref<GameEntityTestSetting> test;
    };

    // Width and height of the case's field in cells; its top-left corner is the case's position.
    platform::Vector2Int area;
    TestType type = TestType::None;
    bool recreateOnDie = true;
    bool onShield = false;
    AttackSettings attackSettings;
    MoveSettings moveSettings;
    std::vector<EntitySettings> entitySettings;
    WeaponSettings weaponSettings;

    // Hides what is placed under the case and creates it; a Weapon case sets down its lander.
    void Ready(GameManager& manager);
    // Makes the creations whose first entity went since the last step, then runs the Move loop.
    void Process(float deltaTime);

    void Create(const GameEntity& placed);
    void Create(const GameTestEntity& placeholder);
    void Create(const CreationInfo& info);
    void OnInvalidateEntity(GameEntity& entity);

    // A made entity with the id it was made under: a pooled object that came back as another entity is
    // no longer this one.
    struct NewEntity {
        platform::Ref<GameEntity> entity;
        int entityId = -1;
        GameEntity* Get() const {
            GameEntity* made = entity.Get();
            return made != nullptr && made->EntityId == entityId ? made : nullptr;
        }
    };

    const std::vector<NewEntity>& NewEntities() const { return newEntities; }
    const std::map<int, CreationInfo>& CreationInfoMap() const { return creationInfoMap; }
    GameManager* Manager() const { return gameManager.Get(); }

private:
    GameEntity* CreateOne(const CreationInfo& info);
    GameEntity* CreateMagic(const CreationInfo& info);
    GameEntity* CreateBuilding(const CreationInfo& info);
    GameEntity* CreateUnit(const CreationInfo& info);
    void CreateLander();
    void Listen(GameEntity& entity);
    void CreatePending();
    void Clear();

    platform::Ref<GameManager> gameManager;
    std::map<int, CreationInfo> creationInfoMap;
    std::vector<NewEntity> newEntities;
    std::vector<CreationInfo> pendingCreations;
    struct Listening {
        platform::Ref<GameEntity> entity;
        platform::Subscription subscription;
    };
    std::vector<Listening> listening;
    // The lander of the last Ready, gone at the next.
    platform::Ref<platform::GameObject> lander;
};
