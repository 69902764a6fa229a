/*
 * Poses the ring from a transition ratio, and does nothing while no layout is attached.
 */
#include "lobby/decks/SlotLayoutPanel.h"

void SlotLayoutPanel::Refresh() {
    if (CircleLayoutPanel* layout = layoutPanel.Get()) layout->Refresh();
}

void SlotLayoutPanel::OnShow(float ratio) {
    UITransitionComponent::OnShow(ratio);
    // With the default angles, ratio 0.25 gives 90 - 270 = -180 and ratio 1 gives 90.
    Pose(ShowDistance(ratio), ShowAngle(ratio));
}

void SlotLayoutPanel::OnHide(float ratio) {
    UITransitionComponent::OnHide(ratio);
    Pose(HideDistance(ratio), HideAngle(ratio));
}

void SlotLayoutPanel::Pose(float distance, float angle) {
    CircleLayoutPanel* layout = layoutPanel.Get();
    if (layout == nullptr) return;
    layout->SetDistance(distance);
    layout->SetStartAngle(angle);
}
