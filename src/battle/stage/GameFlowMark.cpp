#include "battle/stage/GameFlowMark.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

void GameFlowMark::Show(platform::Vector3 position) {
    GetTransform().SetPosition({position.x, position.y, 0.0f});
    isUsing = true;
    time = 0.0f;
    GetGameObject().SetActive(true);
}

void GameFlowMark::Update() {
    if (!isUsing) return;
    time += platform::Time::UnscaledDeltaTime();
    if (time < duration) return;
    isUsing = false;
    GetGameObject().SetActive(false);
}

void GameTextMark::ShowText(std::string shown, platform::Vector3 position) {
    text = std::move(shown);
    GameFlowMark::Show(position);
}
