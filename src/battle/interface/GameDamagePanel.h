#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "battle/interface/GamePanel.h"
#include "platform/scene/Ref.h"

namespace platform {
class Animator;
class GameObject;
} // namespace platform

// The screen overlay that follows the lander's health: its animator's "hp" parameter is the health
// ratio every frame (1 = full), and its clips shake the battle camera through Shake.
class GameDamagePanel : public GamePanel {
public:
    platform::Ref<platform::Animator> animator;
    std::vector<platform::Ref<platform::GameObject>> fx;

    // The layout class: "animator" (a controller path; the animator goes on the panel's object) and
    // "fx" (paths).
    static void Read(platform::GameObject& object, const nlohmann::ordered_json& params);

    void Initialize(GameManager& manager, IGamePage* page) override;
    void OnFinishLand() override;
    void Process(float deltaTime) override;
    // Called by the overlay's clips.
    void Shake(float power);

    float Hp() const { return hp_; }

private:
    void SetHp(float value);
    float hp_ = 1.0f;
};
