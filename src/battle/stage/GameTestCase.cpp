#include "battle/stage/GameTestCase.h"

#include <algorithm>

#include "battle/casters/GameSkillCaster.h"
#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameUnit.h"
#include "battle/entities/GameWeaponSlot.h"
#include "battle/entities/IGameMagic.h"
#include "battle/manager/BattleServices.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGamePlayer.h"
#include "battle/stage/GameTestEntity.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

void GameTestCase::Ready(GameManager& manager) {
    // A restart readies the case again: nothing of the battle before is carried over.
    Clear();
    gameManager = &manager;
    const platform::GameObject& self = GetGameObject();
    const std::vector<GameEntity*> placed = self.GetComponentsInChildren<GameEntity>(true);
    for (GameEntity* entity : placed) entity->GetGameObject().SetActive(false);
    for (GameEntity* entity : placed) Create(*entity);
    const std::vector<GameTestEntity*> spots = self.GetComponentsInChildren<GameTestEntity>(true);
    for (GameTestEntity* spot : spots) spot->GetGameObject().SetActive(false);
    for (GameTestEntity* spot : spots) Create(*spot);
    if (type == TestType::Weapon) CreateLander();
}

void GameTestCase::Clear() {
    creationInfoMap.clear();
    newEntities.clear();
    pendingCreations.clear();
    listening.clear();
    if (platform::GameObject* object = lander.Get()) platform::Object::Destroy(object);
    lander = nullptr;
}

void GameTestCase::CreateLander() {
    GameManager* manager = gameManager.Get();
    if (manager == nullptr) return;
    const IBattleShell::PlayerSkinData skin = BattleServices::Shell().LoadPlayerSkinDataAsset("ps_default");
    // Under the manager, not the case: the manager keeps the harness hidden while the battle runs, and a
    // hidden lander would neither be seen nor hit.
    platform::GameObject* object = skin.landerPrefab.Instantiate(&manager->GetTransform());
    GameBuilding* building = object != nullptr ? object->GetComponent<GameBuilding>() : nullptr;
    if (building == nullptr) {
        if (object != nullptr) platform::Object::Destroy(object);
        return;
    }
    lander = object;
    object->SetName(skin.landerName);
    building->Initialize(*manager);
    building->Configure(static_cast<IGamePlayer*>(nullptr), 1, nullptr);
    building->Activate();
    const platform::Vector3 at = GetTransform().Position();
    building->MovePosition({at.x + static_cast<float>(area.x) * 0.5f, at.y - static_cast<float>(area.y) * 0.5f});
    if (GameWeaponSlot* slot = object->GetComponent<GameWeaponSlot>()) {
        UserDataRecords::WeaponInfo weapon;
        weapon.id = weaponSettings.weaponId;
        weapon.hv = true;
        slot->Set(*manager, weapon);
    }
}

void GameTestCase::Process(float deltaTime) {
    (void)deltaTime;
    CreatePending();
    if (type != TestType::Move || !moveSettings.repeat) return;
    const platform::Transform* start = moveSettings.startPosition.Get();
    const platform::Transform* end = moveSettings.endPosition.Get();
    if (start == nullptr || end == nullptr) return;
    const platform::Vector3 from = start->Position();
    const platform::Vector3 to = end->Position();
    for (const NewEntity& item : std::vector<NewEntity>(newEntities)) {
        GameEntity* entity = item.Get();
        if (entity == nullptr) continue;
        const float dx = entity->position.x - to.x;
        const float dy = entity->position.y - to.y;
        if (dx * dx + dy * dy <= 2.25f) entity->MovePosition({from.x, from.y});
        // A boss walking the loop casts no special attack.
        if (entity->UnitType() == MasterUnitType::Boss) {
            if (auto* caster = dynamic_cast<GameSkillCaster*>(entity->SkillCaster.Get())) caster->SetStateNames({});
        }
    }
}

void GameTestCase::Listen(GameEntity& entity) {
    // Gone already while it was being made: nothing to hear, and its object may soon be another entity.
    GameManager* manager = gameManager.Get();
    if (manager == nullptr || !manager->IsValidEntity(entity.EntityId)) return;
    platform::Subscription subscription =
        entity.OnInvalidateEntity().Subscribe([this](GameEntity& gone) { OnInvalidateEntity(gone); });
    // A pooled object that comes back has lost its listeners on removal: subscribe it again.
    const auto known = std::find_if(listening.begin(), listening.end(),
                                    [&entity](const Listening& item) { return item.entity.Get() == &entity; });
    if (known != listening.end()) {
        known->subscription = std::move(subscription);
    } else {
        listening.push_back({platform::Ref<GameEntity>(&entity), std::move(subscription)});
    }
    newEntities.push_back({platform::Ref<GameEntity>(&entity), entity.EntityId});
}

void GameTestCase::OnInvalidateEntity(GameEntity& entity) {
    std::erase_if(newEntities, [&entity](const NewEntity& item) { return item.entity.Get() == &entity; });
    GameManager* manager = gameManager.Get();
    if (manager == nullptr || !recreateOnDie || !manager->IsValidEntity(entity.EntityId)) return;
    // Only a creation's first entity has a record: the others re-create nothing.
    const auto found = creationInfoMap.find(entity.EntityId);
    if (found == creationInfoMap.end() || found->second.count < 1) return;
    // Made at the case's next step, not inside the entity's invalidation: an entity that goes as soon as it
    // is made would otherwise be re-created over and over within one frame.
    pendingCreations.push_back(found->second);
}

void GameTestCase::CreatePending() {
    std::vector<CreationInfo> due;
    due.swap(pendingCreations);
    for (const CreationInfo& info : due) Create(info);
}
