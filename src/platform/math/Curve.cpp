/*
 * Evaluates keyframe curves. Keys are kept in time order by SetKeys and AddKey, and the binary
 * searches depend on that. Evaluate handles the degenerate cases, folds a time outside the keys
 * back into their range by the wrap mode, and leaves the interpolation to EvaluateInside.
 */
#include "platform/math/Curve.h"

#include <algorithm>
#include <cmath>

namespace platform {

Curve::Curve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero below, so the curve becomes a single key and v1 is dropped.
    if (t0 == t1) return Curve({Keyframe(t0, v0)});
    const float slope = (v1 - v0) / (t1 - t0);
    return Curve({Keyframe(t0, v0, 0.0f, slope), Keyframe(t1, v1, slope, 0.0f)});
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return Curve({Keyframe(t0, v0)});
    return Curve({Keyframe(t0, v0), Keyframe(t1, v1)});
}

// Keys with equal times are kept here, in the order given, although AddKey refuses them.
void Curve::SetKeys(std::vector<Keyframe> keys) {
    // Keys nearly always come in order; a stable sort would take a buffer from the heap even then.
    const auto earlier = [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; };
    if (!std::is_sorted(keys.begin(), keys.end(), earlier)) {
        std::stable_sort(keys.begin(), keys.end(), earlier);
    }
    keys_ = std::move(keys);
}

int Curve::AddKey(Keyframe key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == key.time) return -1;
    const auto inserted = keys_.insert(at, key);
    return static_cast<int>(inserted - keys_.begin());
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1 || std::isnan(time)) return keys_.front().value;
    const float first = keys_.front().time;
    const float last = keys_.back().time;
    const float length = last - first;
    // Keys that all share one time have no range to wrap in, and the divisions below would be by
    // zero.
    if (length <= 0.0f) return keys_.front().value;
    if (time < first || time > last) {
        const WrapMode mode = time < first ? preWrap_ : postWrap_;
        const float offset = time - first;
        switch (mode) {
        case WrapMode::Clamp: return time < first ? keys_.front().value : keys_.back().value;
        // Rounding down also handles times before the first key: with keys from 0 to 2, time -0.5
        // becomes -0.5 + 2 = 1.5.
        case WrapMode::Loop: time = first + (offset - std::floor(offset / length) * length); break;
        case WrapMode::PingPong: {
            // One cycle runs forth and back. With keys from 0 to 2, time 3 gives cycle 3, mirrored
            // to 4 - 3 = 1.
            const float cycle = offset - std::floor(offset / (2.0f * length)) * 2.0f * length;
            time = first + (cycle <= length ? cycle : 2.0f * length - cycle);
            break;
        }
        }
    }
    return EvaluateInside(time);
}

float Curve::EvaluateInside(float time) const {
    // Finds the first key strictly later than time, so k0.time <= time < k1.time and dt is above
    // zero even with duplicate times.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    if (next == keys_.end()) return keys_.back().value;
    if (next == keys_.begin()) return keys_.front().value;
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    const float dt = k1.time - k0.time;
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, hence the factor dt to match s running from 0 to 1.
    // Halfway, the values weigh 0.5 each and the tangents 0.125 and -0.125.
    return h00 * k0.value + h10 * k0.outTangent * dt + h01 * k1.value + h11 * k1.inTangent * dt;
}

} // namespace platform
