#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/UIComponent.h"
#include "platform/math/Color.h"
#include "platform/math/Gradient.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Graphic.h"

class GameManager;

// The stage panel's time display: during the last alertTime seconds its graphics cycle through the
// gradient and the time alert sounds once per entry.
class GameStageTimeGauge : public OrvAsset::UIComponent {
public:
    platform::Color defaultColor = platform::Color::White();
    float alertTime = 10.0f;
    // Evaluated at the seconds into the cycle, so it is authored over 0..gradientDuration.
    platform::Gradient gradient;
    float gradientDuration = 1.0f;
    std::vector<platform::Ref<platform::Graphic>> alertGraphics;
    GameManager* gameManager = nullptr;
    bool alert = false;

    // The layout class: "defaultColor", "alertTime", "gradient" ({"colorKeys": [[r, g, b, time] ...],
    // "alphaKeys": [[alpha, time] ...]}), "gradientDuration", "alertGraphics" (paths below the gauge).
    static void Read(platform::GameObject& object, const nlohmann::ordered_json& params);

    void Initialize(GameManager& manager);
    // Every frame, with the stage's time limit minus the phase time.
    void Refresh(float remainTime);

private:
    void Paint(platform::Color color);
    void StopAlert();
};
