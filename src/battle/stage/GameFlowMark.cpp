#include "battle/stage/GameFlowMark.h"

#include "platform/GameObject.h"
#include "platform/Time.h"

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

void GameDamageMark::Show(int value, platform::Vector3 position) {
    text = std::to_string(value);
    GameFlowMark::Show(position);
}

void GameRewardMark::Show(int value, platform::Vector3 position) {
    text = "+" + std::to_string(value);
    GameFlowMark::Show(position);
}
