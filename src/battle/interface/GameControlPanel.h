#pragma once

#include <nlohmann/json.hpp>

#include "foundation/MinMaxFloat.h"
#include "foundation/UITransitionComponent.h"
#include "platform/scene/Ref.h"

class CircleLayoutPanel;
namespace platform {
class GameObject;
}

// The ring of buttons around a selected map point (build ring, management ring): a show/hide transition
// that spirals its buttons out onto their circle while turning one full angleMove, and back in.
class GameControlPanel : public OrvAsset::UITransitionComponent {
public:
    platform::Ref<CircleLayoutPanel> layoutPanel;
    // The circle's radius from fully closed (min) to fully open (max).
    OrvAsset::MinMaxFloat distanceRange{0.0f, 1.0f};
    float angleStart = 90.0f;
    float angleMove = 360.0f;

    // Lays the buttons out again.
    void Refresh();

    // The layout class "GameControlPanel": layoutPanel (a path; a CircleLayoutPanel is added there when the
    // object has none), distanceRange [min, max], angleStart,
    // angleMove, duration (seconds of each transition), ignoreTimeScale (default on).
    static void ReadLayout(platform::GameObject& object, const nlohmann::ordered_json& params);

protected:
    void OnShow(float ratio) override;
    void OnHide(float ratio) override;
};
