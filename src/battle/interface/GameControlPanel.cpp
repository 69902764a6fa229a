/*
 * Drives a circle layout from a show/hide transition: each ratio from 0 to 1 becomes a radius and
 * a start angle. ReadLayout builds the ring, finds or adds its circle and gives it the two curves
 * that time the transitions.
 */
#include "battle/interface/GameControlPanel.h"

#include <memory>

#include "foundation/UITransitionCurve.h"
#include "platform/scene/GameObject.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/CircleLayoutPanel.h"

void GameControlPanel::Refresh() {
    if (CircleLayoutPanel* layout = layoutPanel.Get()) layout->Refresh();
}

// With the default angles of 90 and 360, the start angle runs from -270 at ratio 0 to 90 at ratio
// 1, while the radius grows from min to max. The ring therefore ends exactly on angleStart.
void GameControlPanel::OnShow(float ratio) {
    CircleLayoutPanel* layout = layoutPanel.Get();
    if (layout == nullptr) return;
    layout->SetDistance(distanceRange.min + (distanceRange.max - distanceRange.min) * ratio);
    layout->SetStartAngle(angleStart + (ratio - 1.0f) * angleMove);
}

// Starts where OnShow ends, at the max radius and angleStart, so there is no jump. It keeps
// turning the same way, from 90 to 450 by default, as the radius shrinks to min.
void GameControlPanel::OnHide(float ratio) {
    CircleLayoutPanel* layout = layoutPanel.Get();
    if (layout == nullptr) return;
    layout->SetDistance(distanceRange.min + (distanceRange.max - distanceRange.min) * (1.0f - ratio));
    layout->SetStartAngle(angleStart + angleMove * ratio);
}

void GameControlPanel::ReadLayout(platform::GameObject& object, const nlohmann::ordered_json& params) {
    auto* ring = object.AddComponent<GameControlPanel>();
    if (ring == nullptr) return;
    // The circle comes with the ring when its object has none, so the battle scene can name a bare object.
    if (platform::GameObject* circle = LayoutObject(*ring, params, "layoutPanel")) {
        CircleLayoutPanel* layout = circle->GetComponent<CircleLayoutPanel>();
        ring->layoutPanel = layout != nullptr ? layout : circle->AddComponent<CircleLayoutPanel>();
    }
    // Anything but an array of exactly two numbers is ignored and the default range stays.
    if (const auto range = params.find("distanceRange");
        range != params.end() && range->is_array() && range->size() == 2 && (*range)[0].is_number() &&
        (*range)[1].is_number()) {
        ring->distanceRange = {(*range)[0].get<float>(), (*range)[1].get<float>()};
    }
    ring->angleStart = params.value("angleStart", ring->angleStart);
    ring->angleMove = params.value("angleMove", ring->angleMove);
    ring->ignoreTimeScale = params.value("ignoreTimeScale", true);
    // The ring only turns and spreads: the curves move nothing, they time the ratio.
    const float duration = params.value("duration", 0.25f);
    // Each direction gets its own curve object, both with the same duration.
    for (const bool show : {true, false}) {
        auto curve = std::make_shared<OrvAsset::UITransitionCurveAsset>();
        curve->data.ignorePosition = true;
        curve->data.ignoreRotation = true;
        curve->data.ignoreScale = true;
        curve->data.duration = duration;
        show ? ring->SetShowCurve(curve) : ring->SetHideCurve(curve);
    }
}
