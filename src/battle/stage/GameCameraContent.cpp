/*
 * Builds the camera component from a scene's JSON parameters. The registered factory adds the
 * component and calls ReadParameters, which resolves the rig's object paths, puts filters on the
 * main camera, applies the default size and then reads the tuning values. The small readers share
 * one convention: they return false and write the key and the reason to the error string, and the
 * first failure ends the reading. Values are applied as they are read, so the order of the steps
 * decides what a failed reading leaves behind.
 */
#include <array>
#include <cmath>
#include <set>
#include <string_view>

#include "battle/manager/GameScene.h"
#include "battle/stage/GameCamera.h"
#include "foundation/CurveRecord.h"
#include "foundation/GlobalLogger.h"
#include "platform/scene/GameObject.h"
#include "platform/records/JsonRecord.h"
#include "platform/render/CameraFilters.h"
#include "platform/ui/Camera.h"

namespace {

using Json = nlohmann::ordered_json;

// Always returns false, so that a reader can report and leave in one statement. A null error drops
// the text but still fails.
bool Fail(std::string* error, std::string_view key, std::string_view what) {
    if (error != nullptr) *error = std::string(key) + ": " + std::string(what);
    return false;
}

bool ReadFloat(const Json& value, std::string_view key, float& out, std::string* error) {
    if (!value.is_number()) return Fail(error, key, "expected a number");
    const float read = value.get<float>();
    // The check follows the narrowing to float, so a number that is finite in the JSON but too
    // large for a float, such as 1e39, is refused too.
    if (!std::isfinite(read)) return Fail(error, key, "expected a finite number");
    out = read;
    return true;
}

// Either member may be left out and then keeps its current value: {"max": 4} changes only b. The
// first is written before the second is read, so a bad second value leaves the first one applied.
bool ReadPair(const Json& value, std::string_view key, const char* first, const char* second, float& a, float& b,
              std::string* error) {
    if (!value.is_object()) return Fail(error, key, std::string("expected {\"") + first + "\", \"" + second + "\"}");
    for (const auto& item : value.items()) {
        if (item.key() != first && item.key() != second) return Fail(error, std::string(key) + "." + item.key(), "unknown key");
    }
    if (const auto found = value.find(first); found != value.end() && !ReadFloat(*found, std::string(key) + "." + first, a, error)) {
        return false;
    }
    if (const auto found = value.find(second); found != value.end() && !ReadFloat(*found, std::string(key) + "." + second, b, error)) {
        return false;
    }
    return true;
}

bool ReadColor(const Json& value, std::string_view key, platform::Color& out, std::string* error) {
    if (!value.is_array() || value.size() != 4) return Fail(error, key, "expected [r, g, b, a]");
    // Collected here first, so a bad component leaves the colour as it was. Components are only
    // checked to be finite; they are not limited to 0..1.
    std::array<float, 4> rgba{};
    for (size_t i = 0; i < 4; ++i) {
        if (!ReadFloat(value[i], key, rgba[i], error)) return false;
    }
    out = {rgba[0], rgba[1], rgba[2], rgba[3]};
    return true;
}

// {"from", "to", "duration"} with optional "keys"; without keys the curve is a straight line.
bool ReadCurve(const Json& value, std::string_view key, OrvAsset::FromToCurve& out, std::string* error) {
    OrvAsset::CurveRecord record;
    // The record reader reports a bad value by throwing; the exception is turned into the same
    // false-and-reason result that the other readers give.
    try {
        platform::FromJson(value, record);
    } catch (const std::exception& failure) {
        return Fail(error, key, failure.what());
    }
    if (!value.is_object()) return Fail(error, key, "expected a curve object");
    for (const auto& item : value.items()) {
        const std::string_view name = item.key();
        if (name != "keys" && name != "from" && name != "to" && name != "duration") {
            return Fail(error, std::string(key) + "." + item.key(), "unknown key");
        }
    }
    // Replaces the whole curve: what the JSON leaves out comes from the record, not from the curve
    // the field held before.
    out = record.ToFromToCurve();
    if (!out.curve) out.curve = OrvAsset::FromToCurve::DefaultLinear().curve;
    return true;
}

// The path is looked up from the camera's own transform, so the rig's objects must already exist
// below it. Null means failure, with the reason already written, and callers only have to return
// false.
platform::GameObject* Find(platform::GameObject& root, const Json& value, std::string_view key, std::string* error) {
    if (!value.is_string()) {
        Fail(error, key, "expected an object path");
        return nullptr;
    }
    platform::Transform* found = root.GetTransform().Find(value.get<std::string>());
    if (found == nullptr) Fail(error, key, "no object \"" + value.get<std::string>() + "\" below the camera");
    return found != nullptr ? &found->GetGameObject() : nullptr;
}

// An object that already carries a camera keeps it, so naming one object under two keys gives both
// fields the same camera.
platform::Camera* CameraOn(platform::GameObject& object) {
    platform::Camera* view = object.GetComponent<platform::Camera>();
    return view != nullptr ? view : object.AddComponent<platform::Camera>();
}

// A filter made here starts off: the camera switches each on when its battle asks for it.
template <class T> T* FilterOn(platform::GameObject& object) {
    if (T* filter = object.GetComponent<T>()) return filter;
    T* made = object.AddComponent<T>();
    if (made != nullptr) made->SetEnabled(false);
    return made;
}

} // namespace

void GameCamera::RegisterComponent() {
    GameScene::RegisterComponentAfterChildren("GameCamera", [](platform::GameObject& object, const Json& params) {
        GameCamera* made = object.AddComponent<GameCamera>();
        std::string error;
        // A failed reading is logged but the component stays on the object, with the values read
        // before the failure and the defaults for the rest.
        if (made != nullptr && !made->ReadParameters(params, &error)) {
            GlobalLogger::LogError(LogCategory::Game, "[GameCamera] " + object.Name() + ": " + error);
        }
    });
}

bool GameCamera::ReadParameters(const Json& params, std::string* error) {
    if (!params.is_object()) return Fail(error, "GameCamera", "expected object");
    platform::GameObject& root = GetGameObject();
    // Each row ties a JSON key to its field. The loop below reads it, checks that it is finite and
    // adds the key to the known set, so a new plain float needs only a row here.
    const std::pair<const char*, float*> floats[] = {
        {"scrollSpeed", &scrollSpeed},
        {"restoreSpeed", &restoreSpeed},
        {"restrictFactor", &restrictFactor},
        {"largeShakingUpdatePeriod", &largeShakingUpdatePeriod},
        {"largeShakingUpdateChance", &largeShakingUpdateChance},
        {"largeShakingSize", &largeShakingSize},
        {"largeShakingAccel", &largeShakingAccel},
        {"shakeAttenuation", &shakeAttenuation},
        {"skillOrthoLerp", &skillOrthoLerp},
        {"closeOutSpeed", &closeOutSpeed},
        {"defaultZoomMobile", &defaultZoomMobile},
        {"grayscaleApply", &grayscaleApply},
    };
    const std::pair<const char*, OrvAsset::FromToCurve*> curves[] = {
        {"adjustCurve", &adjustCurve},
        {"clearCurve", &clearCurve},
        {"clearCenterCurveSpaceship", &clearCenterCurveSpaceship},
        {"clearFlyCurveSpaceship", &clearFlyCurveSpaceship},
    };
    const std::pair<const char*, platform::Color*> colors[] = {
        {"filterSuperHexagonNormalColor", &filterSuperHexagonNormalColor},
        {"filterSuperHexagonSpecialColor", &filterSuperHexagonSpecialColor},
    };
    const std::pair<const char*, platform::Ref<platform::Camera>*> cameras[] = {
        {"camera", &camera}, {"uiCamera", &uiCamera}, {"highlightCamera", &highlightCamera}};
    const std::pair<const char*, platform::Ref<platform::Transform>*> nodes[] = {{"upperPivot", &upperPivot},
                                                                                 {"pivot", &pivot}};

    // The rig first, so the default size lands on its cameras.
    for (const auto& [key, field] : nodes) {
        // A missing key is no error: the reference stays as it was. Only a path that is present
        // and cannot be resolved fails.
        if (const auto found = params.find(key); found != params.end()) {
            platform::GameObject* node = Find(root, *found, key, error);
            if (node == nullptr) return false;
            *field = platform::Ref<platform::Transform>(&node->GetTransform());
        }
    }
    for (const auto& [key, field] : cameras) {
        if (const auto found = params.find(key); found != params.end()) {
            platform::GameObject* node = Find(root, *found, key, error);
            if (node == nullptr) return false;
            *field = platform::Ref<platform::Camera>(CameraOn(*node));
        }
    }
    if (const auto found = params.find("otherCameras"); found != params.end()) {
        if (!found->is_array()) return Fail(error, "otherCameras", "expected a list of object paths");
        // The list replaces the earlier one instead of adding to it. A bad path further on leaves
        // the cameras found before it in the list.
        otherCameras.clear();
        for (const Json& path : *found) {
            platform::GameObject* node = Find(root, path, "otherCameras", error);
            if (node == nullptr) return false;
            otherCameras.emplace_back(CameraOn(*node));
        }
    }
    // The filters live on the main camera, whose frame they change.
    if (platform::Camera* view = camera.Get()) {
        platform::GameObject& host = view->GetGameObject();
        filterChromatical = platform::Ref<platform::ChromaticAberrationFilter>(FilterOn<platform::ChromaticAberrationFilter>(host));
        filterSuperHexagon = platform::Ref<platform::HexagonOverlayFilter>(FilterOn<platform::HexagonOverlayFilter>(host));
        filterGrayscale = platform::Ref<platform::GrayscaleFilter>(FilterOn<platform::GrayscaleFilter>(host));
        filterGroundGlow = platform::Ref<platform::GlowFilter>(FilterOn<platform::GlowFilter>(host));
        filterColor = platform::Ref<platform::ColorAdjustFilter>(FilterOn<platform::ColorAdjustFilter>(host));
    }

    if (const auto found = params.find("size"); found != params.end()) {
        float size = 0.0f;
        if (!ReadFloat(*found, "size", size, error)) return false;
        // Zero and negative sizes are refused before either the default or the cameras change.
        if (size <= 0.0f) return Fail(error, "size", "expected a size above 0");
        orthographicSizeDefault = size;
        SetOrthographicSize(size);
    }

    // Starts with the keys that no table covers; the loops below add the table keys. "class" is
    // accepted here but not read.
    std::set<std::string> known = {"class", "size", "zoomRange", "screenAdjust", "shakeFrame", "otherCameras"};
    for (const auto& [key, field] : floats) {
        known.insert(key);
        const auto found = params.find(key);
        if (found == params.end()) continue;
        // Read into a copy so that the range checks below run before the field changes: a
        // restrictFactor of 0 is refused and the old factor stays.
        float read = *field;
        if (!ReadFloat(*found, key, read, error)) return false;
        // The damping raises the factor to a power and the drift clamps its speed by the acceleration.
        const std::string_view name = key;
        if (name == "restrictFactor" && read <= 0.0f) return Fail(error, key, "expected a factor above 0");
        if (name == "largeShakingAccel" && read < 0.0f) return Fail(error, key, "expected 0 or more");
        *field = read;
    }
    for (const auto& [key, field] : curves) {
        known.insert(key);
        if (const auto found = params.find(key); found != params.end() && !ReadCurve(*found, key, *field, error)) return false;
    }
    for (const auto& [key, field] : colors) {
        known.insert(key);
        if (const auto found = params.find(key); found != params.end() && !ReadColor(*found, key, *field, error)) return false;
    }
    // These were read above; they are added here only so that the final check accepts them.
    for (const auto& entry : cameras) known.insert(entry.first);
    for (const auto& entry : nodes) known.insert(entry.first);
    if (const auto found = params.find("zoomRange"); found != params.end()) {
        if (!ReadPair(*found, "zoomRange", "min", "max", zoomRange.min, zoomRange.max, error)) return false;
    }
    if (const auto found = params.find("screenAdjust"); found != params.end()) {
        if (!ReadPair(*found, "screenAdjust", "x", "y", screenAdjust.x, screenAdjust.y, error)) return false;
    }
    if (const auto found = params.find("shakeFrame"); found != params.end()) {
        // A number written with a fraction part is refused even when it is whole: 60 passes, 60.0
        // does not.
        if (!found->is_number_integer()) return Fail(error, "shakeFrame", "expected an integer");
        shakeFrame = found->get<int>();
    }
    // Runs last because the known set is complete only now. A misspelt key therefore makes the
    // reading fail after all the valid values have been applied.
    for (const auto& item : params.items()) {
        if (!known.contains(item.key())) return Fail(error, item.key(), "unknown key");
    }
    return true;
}
