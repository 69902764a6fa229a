#include "battle/stage/StageMissionMagics.h"

#include "battle/entities/GameUnit.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameScene.h"
#include "platform/GameObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/LayerMask.h"

namespace {

template <class T> void RegisterMissionMagic(const char* className) {
    GameScene::RegisterComponent(className, [](platform::GameObject& object, const nlohmann::ordered_json& params) {
        T* magic = object.AddComponent<T>();
        if (magic == nullptr) return;
        magic->idTag = params.value("idTag", std::string());
        magic->radius = params.value("radius", 1.0f);
        magic->RadiusSqr = magic->radius * magic->radius;
        platform::GameObject* target = platform::GameObject::Create("Target", &object.GetTransform());
        if (const int layer = platform::LayerMask::NameToLayer("EntityTarget"); layer >= 0) target->SetLayer(layer);
        magic->targetCollider = target->AddComponent<platform::CircleCollider2D>(magic->radius);
    });
}

} // namespace

void RegisterMissionMagicComponents() {
    RegisterMissionMagic<MonsterCaveMagic>("MonsterCaveMagic");
    RegisterMissionMagic<TrojanHorseMagic>("TrojanHorseMagic");
}

void TrojanHorseMagic::Create(const MasterMonster& master, bool isShield, bool isResourceEmpty, platform::Vector2 spawn,
                              float, float, std::function<void(GameUnit*)>) {
    GameManager* manager = Manager();
    if (manager == nullptr || IsDestroyed) return;
    manager->CreateUnit(master, isShield, isResourceEmpty, {spawn.x, spawn.y, 0.0f}, false);
}
