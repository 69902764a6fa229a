#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/FromTo01Curve.h"
#include "foundation/FromToCurve.h"
#include "foundation/LogCategory.h"
#include "platform/math/Curve.h"
#include "platform/records/JsonField.h"

namespace OrvAsset {

// The authored form of a keyframe curve between two values: its keys, the two values and, for a timed
// curve, its duration. A record without keys stands for "no curve" (the curve answers its start value).
struct CurveRecord {
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
        static constexpr auto JsonFields() {
            return std::make_tuple(platform::JsonField("time", &Key::time), platform::JsonField("value", &Key::value),
                                   platform::JsonField("inTangent", &Key::inTangent),
                                   platform::JsonField("outTangent", &Key::outTangent));
        }
    };

    std::vector<Key> keys;
    float from = 0.0f;
    float to = 0.0f;
    float duration = 1.0f;
    // Past the last key: "Clamp" (or absent), "Loop" or "PingPong".
    std::string postWrap;

    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("keys", &CurveRecord::keys),
                               platform::JsonField("from", &CurveRecord::from),
                               platform::JsonField("to", &CurveRecord::to),
                               platform::JsonField("duration", &CurveRecord::duration),
                               platform::JsonField("postWrap", &CurveRecord::postWrap));
    }

    std::shared_ptr<platform::Curve> Curve() const {
        if (keys.empty()) return nullptr;
        std::vector<platform::Keyframe> frames;
        frames.reserve(keys.size());
        for (const Key& key : keys) frames.emplace_back(key.time, key.value, key.inTangent, key.outTangent);
        auto curve = std::make_shared<platform::Curve>(std::move(frames));
        if (postWrap == "Loop") curve->SetPostWrapMode(platform::WrapMode::Loop);
        if (postWrap == "PingPong") curve->SetPostWrapMode(platform::WrapMode::PingPong);
        return curve;
    }
    FromToCurve ToFromToCurve() const { return {Curve(), from, to, duration}; }
    FromTo01Curve ToFromTo01Curve() const { return {Curve(), from, to}; }
};

// The curve record under `key` of an authored component's parameters. Without the key the curve stays as
// it was; so does it with a bad record, which is logged as "<owner>.<key>: <why>".
void ReadCurveParameter(const char* owner, const nlohmann::ordered_json& params, const char* key, FromToCurve& curve,
                        LogCategory category = LogCategory::UI);

} // namespace OrvAsset
