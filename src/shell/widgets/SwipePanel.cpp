/*
 * Turns drags, wheel steps and direct calls into one scroll position and places the views from it.
 * Wheel steps and the end of a drag go through MoveTo, which settles on a whole index and either
 * jumps or starts a curve routine. The drag, the routine and the jump each write position and then
 * call Refresh. A drag needs its calls in order: pointer down records the start, begin drag
 * decides isValid, and the later calls do nothing unless it is set.
 */
#include "shell/widgets/SwipePanel.h"

#include <algorithm>
#include <cmath>

#include "foundation/MathUtil.h"
#include "foundation/ShellServices.h"
#include "platform/input/Input.h"
#include "platform/math/Rounding.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/events/EventSystem.h"
#include "shell/widgets/GestureScale.h"

using OrvAsset::MathUtil;

namespace {

bool IsAboutZero(float value) { return MathUtil::Approximately(value, 0.0f); }

// Several relays can deliver one drag in one frame; each kind is handled once per frame.
bool FirstThisFrame(int64_t& handledFrame) {
    const int64_t frame = platform::Time::FrameCount();
    if (handledFrame == frame) return false;
    handledFrame = frame;
    return true;
}

float DragThreshold() {
    const platform::EventSystem* system = platform::EventSystem::Current();
    return system != nullptr ? static_cast<float>(system->PixelDragThreshold()) : platform::Input::DragThreshold();
}

}  // namespace

float SwipePanel::Spacing() const {
    const platform::RectTransform* target = spacingSizeTarget.Get();
    if (target == nullptr) return spacing;
    const platform::Rect rect = target->GetRect();
    // The larger of the two wins: with spacing 300 and a target 400 wide, one index is 400 long.
    return std::max(spacing, direction == DirectionType::Vertical ? rect.height : rect.width);
}

int SwipePanel::GetIndexUnclamped(float p) const {
    const float s = Spacing();
    if (IsAboutZero(s)) return 0;
    // Halves go to the even index: at spacing 100, position 250 gives 2 and 350 gives 4.
    return platform::RoundHalfToEven(static_cast<double>(p) / static_cast<double>(s));
}

int SwipePanel::GetIndexClamped(float p) const {
    const int64_t n = static_cast<int64_t>(indexRange.max) + 1;
    int64_t i = GetIndexUnclamped(p);
    if (n == 0) return static_cast<int>(i);
    // A remainder of a negative number is never positive in C++, so n is added, and the last
    // remainder turns n itself into 0: with n = 5, -1 gives 4 and -5 gives 0.
    if (i < 0) i = i % n + n;
    return static_cast<int>(i % n);
}

void SwipePanel::Awake() {
    for (const platform::Ref<SwipeListener>& ref : listeners) {
        SwipeListener* listener = ref.Get();
        if (listener == nullptr) continue;
        listenerSubscriptions_.push_back(listener->OnBeginDrag().Subscribe([this](auto& data) { OnBeginDrag(data); }));
        listenerSubscriptions_.push_back(listener->OnDrag().Subscribe([this](auto& data) { OnDrag(data); }));
        listenerSubscriptions_.push_back(listener->OnEndDrag().Subscribe([this](auto& data) { OnEndDrag(data); }));
    }
    for (const platform::Ref<ScrollListener>& ref : wheelListeners) {
        ScrollListener* listener = ref.Get();
        if (listener == nullptr) continue;
        listenerSubscriptions_.push_back(listener->onScroll.Subscribe([this] {
            platform::PointerEventData wheel;
            wheel.scrollDelta = platform::Input::MouseScrollDelta();
            // A notice without vertical movement is dropped here, since OnScroll would take 0 for
            // a step back.
            if (wheel.scrollDelta.y != 0.0f) OnScroll(wheel);
        }));
    }
    deltaScale = GestureDeltaScale(*this);
    position = Spacing() * static_cast<float>(startIndex);
}

void SwipePanel::OnEnable() {
    if (refreshOnEnable) Refresh();
}

void SwipePanel::Refresh() {
    if (!components.empty()) {
        const float s = Spacing();
        const float count = static_cast<float>(components.size());
        const float half = count * 0.5f;
        const float min = -s * half;
        const float max = s * half;
        const float length = s * count;
        for (size_t i = 0; i < components.size(); ++i) {
            SwipeComponent* view = components[i].Get();
            if (view == nullptr) continue;
            float b = s * static_cast<float>(i) - position;
            // A window of no length holds only 0; the wrap would divide by it.
            if (IsAboutZero(length)) {
                b = 0.0f;
            } else if (b < min) {
                // Shifts the view by whole window lengths. Five views at spacing 100 span -250 to
                // 250; at position 300 view 0 starts at -300, trunc(550 / 500) is 1, and it lands
                // at 200, where it shows index (200 + 300) / 100 = 5.
                b = b + length * std::trunc(std::fabs(b + min) / length);
            } else if (b > max) {
                b = b - length * std::trunc(std::fabs(b + max) / length);
            }
            if (platform::RectTransform* rect = view->GetRectTransform()) {
                platform::Vector2 anchored = rect->AnchoredPosition();
                (direction == DirectionType::Vertical ? anchored.y : anchored.x) = b;
                rect->SetAnchoredPosition(anchored);
            }
            view->Refresh(GetIndex(b + position));
        }
    }
    onRefresh_.Invoke(*this);
}

void SwipePanel::PlaySlideSound() const {
    ShellServices::Play(sfxSlide.empty() ? std::string(kDefaultSlideSound) : sfxSlide, false);
}

void SwipePanel::MoveTo(int index, bool isImmediately) {
    const float s = Spacing();
    // Another step during a running slide stays silent. The handle has to be tested here, before
    // it is cleared below.
    if (routine.IsDone() && !isImmediately && !MathUtil::Approximately(s * static_cast<float>(index), position)) {
        PlaySlideSound();
    }
    StopAllRoutines();
    routine = {};
    const bool single = indexRange.range() < 1;
    if (single) {
        index = 0;
    } else if (!isLoop) {
        index = indexRange.Clamp(index);
    } else if (index != GetIndex(position)) {
        // Stepping past an end continues from the other end's copy without a visible jump.
        const float window = s * static_cast<float>(static_cast<int64_t>(indexRange.max) + 1);
        // With max 4 and spacing 100, a step back from 0 asks for -1: position becomes 500, which
        // still shows index 0, and the slide runs one step from 500 to 400. Without the shift it
        // would cross the whole row.
        if (index < 0) {
            position += window;
            index = indexRange.max;
        } else if (index > indexRange.max) {
            position -= window;
            index = 0;
        }
    }
    startIndex = index;
    const float target = s * static_cast<float>(index);
    if (isImmediately || single || !GetGameObject().ActiveInHierarchy()) {
        position = target;
        Refresh();
        return;
    }
    curve.from = position;
    curve.to = target;
    routine = StartRoutine(curve.UnscaledRoutine(
        [this](float value) {
            position = value;
            Refresh();
        },
        [this] { routine = {}; }));
}

void SwipePanel::SetScrollRectsEnabled(bool enabled) {
    for (const platform::Ref<platform::ScrollRect>& ref : scrollRects) {
        if (platform::ScrollRect* view = ref.Get()) view->SetEnabled(enabled);
    }
}

void SwipePanel::OnScroll(const platform::PointerEventData& data) {
    if (!TakesGestures()) return;
    MoveTo(IndexUnclamped() + (data.scrollDelta.y < 0.0f ? 1 : -1), false);
}

void SwipePanel::OnPointerDown(platform::PointerEventData& data) {
    if (!TakesGestures()) return;
    pointDownPosition = data.position;
}

void SwipePanel::OnBeginDrag(platform::PointerEventData& data) {
    if (!TakesGestures() || !FirstThisFrame(onBeginDragFrame)) return;
    dragPosition = position;
    // Enough movement along the axis makes the swipe valid and takes the scroll rects out of play.
    // With less, the drag still moves the panel unless doNotWorkOtherDirection is set, and the
    // scroll rects are left as they are.
    if (std::fabs(Along(data.position - pointDownPosition)) >= DragThreshold()) {
        SetScrollRectsEnabled(false);
        isValid = true;
    } else {
        isValid = !doNotWorkOtherDirection;
    }
}

void SwipePanel::OnDrag(platform::PointerEventData& data) {
    if (!TakesGestures() || !FirstThisFrame(onDragFrame) || !isValid) return;
    // Dragging towards lower coordinates raises the position by half the scaled distance: a delta
    // of -20 at scale 1 adds 10. The sum is kept apart from the shown position, or the resistance
    // would be applied again to its own result.
    dragPosition += Along(data.delta) * deltaScale * -0.5f;
    float shown = dragPosition;
    if (restrictFactor > 0.0f) {
        const float s = Spacing();
        const float lo = s * static_cast<float>(indexRange.min);
        const float hi = s * static_cast<float>(indexRange.max);
        if (dragPosition < lo) {
            // With an exponent of 0.5, a drag 100 units past the end shows as 10.
            shown = lo - std::pow(lo - dragPosition, restrictFactor);
        } else if (dragPosition > hi) {
            shown = hi + std::pow(dragPosition - hi, restrictFactor);
        }
    }
    position = shown;
    Refresh();
}

void SwipePanel::OnEndDrag(platform::PointerEventData& data) {
    if (!TakesGestures() || !FirstThisFrame(onEndDragFrame) || !isValid) return;
    const float delta = Along(data.delta);
    // No movement is no speed, even over a frame of no duration (0 / 0 would read as a flick).
    const float speed = delta == 0.0f ? 0.0f : delta / platform::Time::UnscaledDeltaTime();
    int target = GetIndexUnclamped(position);
    // A flick goes one index on from the nearest. With a threshold of 10 the limit is 5 units per
    // second, so a last delta of -4 in 0.02 seconds, at position 130 and spacing 100, turns target
    // 1 into 2.
    if (!(std::fabs(speed) < DragThreshold() * 0.5f)) target += delta > 0.0f ? -1 : 1;
    MoveTo(target, false);
    SetScrollRectsEnabled(true);
}
