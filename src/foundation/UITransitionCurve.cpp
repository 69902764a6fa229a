/*
 * Evaluates and plays an authored transition. Apply turns a time into a ratio and poses the
 * rectangle and group from it; Play is the coroutine behind the Routine overloads and calls Apply
 * once per frame until the duration is reached.
 */
#include "foundation/UITransitionCurve.h"

#include <algorithm>

#include "platform/scene/Time.h"

namespace OrvAsset {

namespace {
FromTo01Curve Zero() {
    // Both ends are 0, so the channel adds nothing.
    return {FromTo01Curve::DefaultLinear().curve, 0.0f, 0.0f};
}
} // namespace

UITransitionCurve UITransitionCurve::Default() {
    UITransitionCurve c;
    c.xPositionCurve = Zero();
    c.xPositionWidthCurve = Zero();
    c.yPositionCurve = Zero();
    c.yPositionHeightCurve = Zero();
    c.xRotationCurve = Zero();
    c.yRotationCurve = Zero();
    c.zRotationCurve = Zero();
    c.xScaleCurve = FromTo01Curve::Default();
    c.yScaleCurve = FromTo01Curve::Default();
    c.alphaCurve = FromTo01Curve::Default();
    return c;
}

UITransitionCurve UITransitionCurve::Copy() const {
    UITransitionCurve c = *this;
    // Each curve gets its own Copy() after the plain assignment. A newly added curve field must
    // join this list.
    for (FromTo01Curve* sub : {&c.xPositionCurve, &c.xPositionWidthCurve, &c.yPositionCurve,
                               &c.yPositionHeightCurve, &c.xRotationCurve, &c.yRotationCurve,
                               &c.zRotationCurve, &c.xScaleCurve, &c.yScaleCurve, &c.alphaCurve}) {
        *sub = sub->Copy();
    }
    return c;
}

void UITransitionCurve::Apply(platform::RectTransform* rect, platform::CanvasGroup* group, float time) const {
    // 0.25 seconds of a 0.5 second transition gives 0.5. A zero duration gives 1, the end pose,
    // whatever the time.
    const float ratio = duration > 0.0f ? time / duration : 1.0f;
    if (rect != nullptr) {
        if (!ignorePosition) {
            const platform::Rect r = rect->GetRect();
            // A units value of 10 and a width value of -1 on a rectangle 200 wide give x = 10 -
            // 200 = -190.
            rect->SetAnchoredPosition(
                {xPositionCurve.Evaluate(ratio) + xPositionWidthCurve.Evaluate(ratio) * r.width,
                 yPositionCurve.Evaluate(ratio) + yPositionHeightCurve.Evaluate(ratio) * r.height});
        }
        if (!ignoreRotation) {
            rect->SetLocalEulerAngles({xRotationCurve.Evaluate(ratio), yRotationCurve.Evaluate(ratio),
                                       zRotationCurve.Evaluate(ratio)});
        }
        if (!ignoreScale)
            rect->SetLocalScale({xScaleCurve.Evaluate(ratio), yScaleCurve.Evaluate(ratio), 1.0f});
    }
    if (group != nullptr) group->SetAlpha(alphaCurve.Evaluate(ratio));
}

platform::Routine UITransitionCurve::Routine(platform::Ref<platform::RectTransform> rect,
                                             platform::Ref<platform::CanvasGroup> group, bool scaled,
                                             std::function<void(float)> action,
                                             std::function<void()> onEnd) const {
    // Play takes the curve by value, so the coroutine does not depend on this object staying
    // alive.
    return Play(*this, rect, group, scaled, std::move(action), std::move(onEnd));
}

platform::Routine UITransitionCurve::Play(UITransitionCurve curve,
                                          platform::Ref<platform::RectTransform> rect,
                                          platform::Ref<platform::CanvasGroup> group, bool scaled,
                                          std::function<void(float)> action, std::function<void()> onEnd) {
    float time = 0.0f;
    curve.Apply(rect.Get(), group.Get(), 0.0f);
    if (action) action(0.0f);
    if (curve.duration > 0.0f) {
        // The start pose is held for one frame, so the frame that started the transition does not
        // count towards its time.
        co_await platform::NextFrame{};
        while (time < curve.duration) {
            float step = scaled ? platform::Time::DeltaTime() : platform::Time::UnscaledDeltaTime();
            // A 0.1 second frame advances only SMOOTH_MAX_FRAME_TIME, so a one-second transition
            // takes about 30 frames at least.
            if (curve.smooth && step >= SMOOTH_MAX_FRAME_TIME) step = SMOOTH_MAX_FRAME_TIME;
            time = std::min(time + step, curve.duration);
            curve.Apply(rect.Get(), group.Get(), time);
            if (action) action(time / curve.duration);
            co_await platform::NextFrame{};
        }
    }
    // The loop's last step has already reached the duration, so action receives 1 twice, a frame
    // apart, and must tolerate that. With a zero duration it gets 0 and then 1 without a wait.
    curve.Apply(rect.Get(), group.Get(), curve.duration);
    if (action) action(1.0f);
    if (onEnd) onEnd();
}

} // namespace OrvAsset
