/*
 * Runs one fade at a time: StartShow and StartHide set the state flags and rewind time, and Update
 * feeds the active curve through Step. IsShown flips when a fade begins, not when it ends.
 */
#include "foundation/ShowAndHideUIComponent.h"

#include <algorithm>

#include "platform/scene/Time.h"

namespace OrvAsset {

void ShowAndHideUIComponent::StartShow() {
    IsShown = true;
    showing = true;
    hiding = false;
    time = 0.0f;
}

void ShowAndHideUIComponent::StartHide() {
    IsShown = false;
    showing = false;
    hiding = true;
    time = 0.0f;
}

void ShowAndHideUIComponent::Start() {
    if (showOnStart && (!IsShown || reShowOnClick)) StartShow();
}

void ShowAndHideUIComponent::Show() {
    if (IsShown && !reShowOnClick) return;
    StartShow();
}

void ShowAndHideUIComponent::Hide() {
    if (IsShown) StartHide();
}

void ShowAndHideUIComponent::Step(const FromToCurve& curve, bool& running) {
    SetAlpha(curve.Evaluate(CurveDirection::FORWARD, time));
    // Capping at the duration makes the end test exact; a curve of duration 0 finishes in its
    // first step.
    time = std::min(time + platform::Time::DeltaTime(), curve.duration);
    if (time < curve.duration) return;
    // The last step shows the end value instead of the one a frame before it.
    SetAlpha(curve.Evaluate(CurveDirection::FORWARD, curve.duration));
    running = false;
    // The automatic delays count from the end of a fade.
    stateTime = 0.0f;
}

void ShowAndHideUIComponent::Update() {
    const float dt = platform::Time::DeltaTime();
    // This runs before the steps below, so a fade started here draws its first value in the same
    // update.
    if (IsShown && !showing && autoHideAfterShow) {
        stateTime += dt;
        if (stateTime >= autoHideTime) StartHide();
    } else if (!IsShown && !hiding && autoShowAfterHide) {
        stateTime += dt;
        if (stateTime >= autoShowTime && (!IsShown || reShowOnClick)) StartShow();
    }
    if (showing) Step(showCurve, showing);
    if (hiding) Step(hideCurve, hiding);
}

} // namespace OrvAsset
