#pragma once

#include <tuple>

#include "foundation/CurveRecord.h"
#include "foundation/FromTo01Curve.h"

namespace platform {
class SpriteRenderer;
}

// A scale and fade animation for sprites over a duration in seconds.
class SpriteCurveData {
public:
    OrvAsset::FromTo01Curve scale;
    OrvAsset::FromTo01Curve alpha;
    float duration = 0.0f;

    // The animation at a time: the sprite's uniform scale and its alpha; nothing for a missing sprite. A
    // duration of about 0 shows the end; the normalized time is not clamped.
    void Evaluate(platform::SpriteRenderer* sprite, float time) const;

    // The authored form: the two curves as curve records.
    struct Record {
        OrvAsset::CurveRecord scale;
        OrvAsset::CurveRecord alpha;
        float duration = 0.0f;
        static constexpr auto JsonFields() {
            return std::make_tuple(platform::JsonField("scale", &Record::scale),
                                   platform::JsonField("alpha", &Record::alpha),
                                   platform::JsonField("duration", &Record::duration));
        }
        SpriteCurveData ToData() const { return {scale.ToFromTo01Curve(), alpha.ToFromTo01Curve(), duration}; }
    };
};
