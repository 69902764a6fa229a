#include "battle/stage/GameMark.h"

#include "battle/entities/GameEntity.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

void GameMark::Show(GameEntity& entity) {
    GetTransform().SetParent(&entity.GetTransform(), false);
    GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    Showing();
}

void GameMark::Awake() {
    if (platform::Transform* parent = GetTransform().Parent()) home = &parent->GetGameObject();
}

void GameMark::GoHome() {
    if (platform::GameObject* parent = home.Get()) GetTransform().SetParent(&parent->GetTransform());
}

void GameMark::Show(platform::Vector3 position) {
    GoHome();
    GetTransform().SetPosition({position.x, position.y, 0.0f});
    Showing();
}

void GameMark::Showing() {
    isUsing = true;
    isHiding = false;
    GetGameObject().SetActive(true);
}

void GameMark::Hide() {
    if (!isUsing || isHiding) return;
    isHiding = true;
    hideTime = 0.0f;
    if (hideDuration <= 0.0f) Free();
}

void GameMark::Update() {
    if (!isHiding) return;
    hideTime += platform::Time::UnscaledDeltaTime();
    if (hideTime >= hideDuration) Free();
}

void GameMark::Free() {
    GoHome();
    isUsing = isHiding = false;
    GetGameObject().SetActive(false);
}
