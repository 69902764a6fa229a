#pragma once

#include <vector>

namespace platform {

// One key of a curve: the value at a time, with the slopes on either side (value per second).
// An infinite tangent makes the segment a step that holds the earlier key's value.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_, float inTangent_ = 0.0f, float outTangent_ = 0.0f)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
    constexpr bool operator==(const Keyframe&) const = default;
};

// What a curve answers before its first or after its last key.
enum class WrapMode { Clamp, Loop, PingPong };

// A keyframe curve: cubic Hermite segments between keys sorted by time.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys);

    // Straight line through (t0, v0) and (t1, v1).
    static Curve Linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends: slow start, slow finish.
    static Curve EaseInOut(float t0, float v0, float t1, float v1);

    // 0 without keys, the key's value with one key.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return keys_; }
    int Length() const { return static_cast<int>(keys_.size()); }
    // Inserts in time order; a key at the time of an existing one is refused (-1), else its index.
    int AddKey(Keyframe key);
    void SetKeys(std::vector<Keyframe> keys);

    WrapMode PreWrapMode() const { return preWrap_; }
    WrapMode PostWrapMode() const { return postWrap_; }
    void SetPreWrapMode(WrapMode mode) { preWrap_ = mode; }
    void SetPostWrapMode(WrapMode mode) { postWrap_ = mode; }

private:
    float EvaluateInside(float time) const;

    std::vector<Keyframe> keys_;
    WrapMode preWrap_ = WrapMode::Clamp;
    WrapMode postWrap_ = WrapMode::Clamp;
};

} // namespace platform
