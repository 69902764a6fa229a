#pragma once

#include "foundation/MinMaxFloat.h"
#include "foundation/UITransitionComponent.h"
#include "platform/scene/Ref.h"

class CircleLayoutPanel;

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

protected:
    void OnShow(float ratio) override;
    void OnHide(float ratio) override;
};
