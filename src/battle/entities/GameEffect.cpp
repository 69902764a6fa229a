/*
 * Binds a pooled effect to an entity and releases it again. Activate attaches it, copies the
 * entity's actor and parents the effect to the entity; Deactivate undoes the attachment and
 * reports to the manager. Tick handlers go through the manager, with ValidateTickEvent telling
 * whether the effect still belongs to a live host.
 */
#include "battle/entities/GameEffect.h"

#include "battle/entities/GameEntity.h"
#include "battle/manager/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/records/TextFormat.h"

void GameEffect::Initialize(GameManager& manager, const std::string& effectId) {
    GameComponent::Initialize(manager);
    EffectId = effectId;
}

void GameEffect::Activate(GameEntity& entity) {
    Attach(entity);
    ActorType = entity.ActorType;
    ActorId = entity.ActorId;
    // The scale AddEffect gave stays: effect objects on large units are shown larger.
    platform::Transform& transform = GetTransform();
    transform.SetParent(&entity.GetTransform(), false);
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    transform.SetLocalRotationZ(0.0f);
    if (const platform::Transform* head = entity.HeadPivot()) {
        const platform::Vector3 at = head->Position();
        for (const platform::Ref<platform::Transform>& pivot : headPivots) {
            if (platform::Transform* moved = pivot.Get()) moved->SetPosition(at);
        }
    }
}

void GameEffect::Deactivate() {
    // A second call finds nothing to detach and ends here, so the manager is told once per
    // activation.
    if (!Detach()) return;
    // Told before the actor fields are cleared, while they still say whom the effect counted for.
    if (GameManager* manager = Manager()) manager->OnDeactivateEffect(*this);
    ActorType = GameActorType::None;
    ActorId.clear();
    Forget();
    GetGameObject().SetActive(false);
}

bool GameEffect::ValidateTickEvent() const {
    const GameEntity* entity = Entity();
    // The ids are compared because a pooled entity can return under another EntityId.
    return IsValid && entity != nullptr && entity->EntityId == EntityId && entity->ValidateTickEvent();
}

void GameEffect::RegisterTick(std::function<bool()> fn) {
    if (GameManager* manager = Manager()) manager->RegisterTickEvent(this, std::move(fn));
}

std::string GameEffect::ToString() const {
    const GameEntity* entity = Entity();
    if (entity == nullptr) return platform::Format("[{0}] Owner: none", std::string(ClassName()));
    return platform::Format("[{0}] Owner: {1}({2})", std::string(ClassName()), entity->Id, entity->EntityId);
}
