#pragma once

#include <optional>
#include <string>

#include "foundation/CurveRecord.h"
#include <nlohmann/json.hpp>

namespace platform {
class GameObject;
}

// What the stage's animated system objects share in their templates: reading a component's parameters
// as a record (a bad record is logged with the object's name and leaves the defaults) and the animator
// that carries their authored clips.
namespace StageAnimatorAuthoring {

template <class R> bool Read(const char* className, const platform::GameObject& object, const nlohmann::ordered_json& params, R& record);
void LogRefused(const char* className, const platform::GameObject& object, const std::string& error);
// An animator running the controller at the path ("animation/x"); none for an empty path.
void AddAnimator(platform::GameObject& object, const std::string& controller);
// The curve of a record when one was given, else the fallback.
inline OrvAsset::FromToCurve CurveOr(const std::optional<OrvAsset::CurveRecord>& record, const OrvAsset::FromToCurve& fallback) {
    return record ? record->ToFromToCurve() : fallback;
}

} // namespace StageAnimatorAuthoring

#include "platform/records/JsonNodeRecord.h"

template <class R>
bool StageAnimatorAuthoring::Read(const char* className, const platform::GameObject& object, const nlohmann::ordered_json& params,
                                  R& record) {
    std::string error;
    if (platform::TryFromJson(params, record, &error)) return true;
    LogRefused(className, object, error);
    return false;
}
