#pragma once

#include "foundation/MinMaxFloat.h"
#include "foundation/UITransitionComponent.h"
#include "platform/scene/Ref.h"
#include "shell/widgets/CircleLayoutPanel.h"

// A ring that opens and closes with its transition: while showing, the circle grows over the distance
// range and turns from a full turn back to its start angle; while hiding it shrinks and turns on.
class SlotLayoutPanel : public OrvAsset::UITransitionComponent {
public:
    platform::Ref<CircleLayoutPanel> layoutPanel;
    OrvAsset::MinMaxFloat distanceRange;
    float angleStart = 90.0f;
    float angleMove = 360.0f;

    // Lays the ring out again.
    virtual void Refresh();

    // The ring's pose at a transition ratio.
    float ShowDistance(float ratio) const { return distanceRange.Value(ratio); }
    float ShowAngle(float ratio) const { return angleStart + (ratio - 1.0f) * angleMove; }
    float HideDistance(float ratio) const { return distanceRange.Value(1.0f - ratio); }
    float HideAngle(float ratio) const { return angleStart + angleMove * ratio; }

protected:
    void OnShow(float ratio) override;
    void OnHide(float ratio) override;

private:
    void Pose(float distance, float angle);
};
