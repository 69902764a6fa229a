/*
 * Passes one finger's pointer events to the page and turns two or more fingers into zoom. Update
 * polls the touches for ProcessFingers, which sets canceled; the pointer handlers read that flag
 * to hold back down, up and click. It lasts until no finger is left, so the last finger of a pinch
 * does not click.
 */
#include "battle/interface/GameTouchPanel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/input/Input.h"

namespace {

// The tolerance is a millionth of the larger value, with a tiny floor so that two zeros still
// compare equal.
bool Approximately(float a, float b) {
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::min());
    return std::fabs(b - a) < tolerance;
}

} // namespace

void GameTouchPanel::OnPointerDown(platform::PointerEventData& data) {
    if (canceled) return;
    touchDown = true;
    if (IGameTouchTarget* target = page) target->OnTouchDown(data);
}

void GameTouchPanel::OnPointerUp(platform::PointerEventData& data) {
    if (canceled) return;
    if (IGameTouchTarget* target = page) target->OnTouchUp(data);
}

void GameTouchPanel::OnPointerClick(platform::PointerEventData& data) {
    if (!touchDown || canceled) return;
    if (IGameTouchTarget* target = page) target->OnClick(data);
}

void GameTouchPanel::OnBeginDrag(platform::PointerEventData& data) {
    // A press that became a drag must not end as a click, and OnPointerClick requires touchDown.
    touchDown = false;
    dragging = true;
    lastDragEventData = data;
    if (IGameTouchTarget* target = page) target->OnBeginDrag(data);
}

void GameTouchPanel::OnDrag(platform::PointerEventData& data) {
    lastDragEventData = data;
    if (!dragging) return;
    if (IGameTouchTarget* target = page) target->OnDrag(data);
}

void GameTouchPanel::OnEndDrag(platform::PointerEventData& data) {
    if (dragging) {
        if (IGameTouchTarget* target = page) target->OnEndDrag(data);
    }
    lastDragEventData.reset();
    dragging = false;
}

void GameTouchPanel::Update() {
    // A mouse counts no fingers, so its pointer events always pass.
    fingers_.clear();
    for (const platform::Touch& touch : platform::Input::Touches()) fingers_.push_back(touch.position);
    ProcessFingers(fingers_);
}

// Takes the widest pair: fingers at (0, 0), (300, 0) and (0, 400) give 500. It stops at touchCount
// because zoomPositions never shrinks and may hold old entries.
float GameTouchPanel::Spread() const {
    float spread = 0.0f;
    const int count = std::min<int>(touchCount, int(zoomPositions.size()));
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            spread = std::max(spread, (zoomPositions[size_t(i)] - zoomPositions[size_t(j)]).Magnitude());
        }
    }
    return spread;
}

void GameTouchPanel::ProcessFingers(const std::vector<platform::Vector2>& fingers) {
    IGameTouchTarget* target = page;
    const int n = int(fingers.size());
    if (n <= 1) {
        if (n == 0) canceled = false;
        touchCount = n;
        if (zooming) {
            zooming = false;
            if (target != nullptr) target->OnEndZoom();
        }
        return;
    }
    if (!canceled) {
        canceled = true;
        if (dragging) {
            // There is no pointer event at this point, so the drag is closed with the copy of its
            // last one.
            if (target != nullptr && lastDragEventData) target->OnEndDrag(*lastDragEventData);
            dragging = false;
        }
        if (target != nullptr) target->OnTouchCancel();
    }
    if (!zooming) {
        zooming = true;
        if (target != nullptr) target->OnBeginZoom();
    }
    if (zoomPositions.size() < size_t(n)) zoomPositions.resize(size_t(n));
    for (int i = 0; i < n; ++i) zoomPositions[size_t(i)] = fingers[size_t(i)];
    if (n == touchCount) {
        const float spread = Spread();
        if (!Approximately(spread, lastMaxTouchDistance)) {
            // With a unit of 100, a spread going from 200 to 250 sends 0.5; fingers closing in
            // send a negative amount.
            if (target != nullptr) target->OnZoom((spread - lastMaxTouchDistance) / zoomUnitTouch);
            lastMaxTouchDistance = spread;
        }
    } else {
        // A changed finger count only sets a new starting distance, so adding or lifting a finger
        // causes no zoom jump. The count is stored first because Spread reads it.
        touchCount = n;
        lastMaxTouchDistance = Spread();
    }
}
