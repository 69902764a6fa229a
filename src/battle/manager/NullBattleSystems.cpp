#include "battle/manager/NullBattleSystems.h"

#include "platform/GameObject.h"
#include "platform/ui/Camera.h"

void NullGameCamera::Awake() {
    battleCamera_ = GetGameObject().AddComponent<platform::Camera>();
    auto* ui = platform::GameObject::Create("UICamera", &GetTransform());
    uiCamera_ = ui->AddComponent<platform::Camera>();
}

platform::Routine NullGamePathFinding::Ready(GameManager&) {
    co_return;
}
