/*
 * Teaches the object layout how to build the widgets that arrange, follow or adjust rectangles.
 * Add registers a maker for each class name, and the helpers above it read vectors, axis switches
 * and shared settings from the JSON parameters. Makers that resolve paths are registered to run
 * after the children; the others need only their own object. Safe area settings go through a
 * cache, so panels with the same key hold the same record.
 */
#include "shell/widgets/LayoutWidgetClasses.h"

#include <map>
#include <memory>
#include <string>

#include "foundation/GlobalLogger.h"
#include "platform/layout/ObjectLayout.h"
#include "shell/ContentAsset.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/CircleLayoutPanel.h"
#include "shell/widgets/RaycastConfigurator.h"
#include "shell/widgets/RectTransformEvent.h"
#include "shell/widgets/SafeAreaPanel.h"
#include "shell/widgets/TransformFixer.h"
#include "shell/widgets/UIPositioningComponent.h"

namespace {

using Json = platform::ObjectLayout::Json;

// Takes exactly two numbers. Anything else, such as [1] or [1, "x"], gives the whole fallback,
// never one coordinate from each.
platform::Vector2 VectorOf(const Json& params, const char* key, platform::Vector2 fallback) {
    const auto found = params.find(key);
    if (found == params.end() || !found->is_array() || found->size() != 2 || !(*found)[0].is_number() ||
        !(*found)[1].is_number())
        return fallback;
    return {(*found)[0].get<float>(), (*found)[1].get<float>()};
}

// The fallback of each switch is its current value, so an absent key keeps the default of the
// component passed in. The fixer and the follower share this reader and may still start from
// different defaults.
void ReadAxes(const Json& params, TransformAxes& axes) {
    axes.usePositionX = params.value("usePositionX", axes.usePositionX);
    axes.usePositionY = params.value("usePositionY", axes.usePositionY);
    axes.usePositionZ = params.value("usePositionZ", axes.usePositionZ);
    axes.useRotationX = params.value("useRotationX", axes.useRotationX);
    axes.useRotationY = params.value("useRotationY", axes.useRotationY);
    axes.useRotationZ = params.value("useRotationZ", axes.useRotationZ);
    axes.useScaleX = params.value("useScaleX", axes.useScaleX);
    axes.useScaleY = params.value("useScaleY", axes.useScaleY);
    axes.useScaleZ = params.value("useScaleZ", axes.useScaleZ);
    axes.useLocalScale = params.value("useLocalScale", axes.useLocalScale);
    axes.useLateUpdate = params.value("useLateUpdate", axes.useLateUpdate);
}

// Panels of one layout share their settings record, read once per key; a key that cannot be read is
// logged once and leaves its panels without one.
std::shared_ptr<SafeAreaAsset> SafeAreaAssetOf(const std::string& key) {
    // Lives as long as the program and holds its records with shared ownership, so a record
    // outlasts the panels that use it. There is no lock, so calls belong on one thread.
    static std::map<std::string, std::shared_ptr<SafeAreaAsset>> cache;
    // A failed key is found here too, with a null pointer, which is why it is neither read nor
    // logged again.
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    auto asset = std::make_shared<SafeAreaAsset>();
    std::string error;
    if (!ReadContentRecord(key, *asset, error)) {
        GlobalLogger::LogError(LogCategory::Resource, "Failed to load resource(" + error + ").");
        // A failed read may have filled part of the record, so it is dropped and null is what gets
        // stored.
        asset.reset();
    }
    return cache[key] = asset;
}

void MakeCircle(platform::GameObject& object, const Json& params) {
    auto* panel = object.AddComponent<CircleLayoutPanel>();
    if (panel == nullptr) return;
    // Entries that are not numbers are left out and later ones move up: [10, "x", 30] gives 10 and
    // 30, so positions in the JSON and in the list can differ.
    for (const auto& angle : params.value("angleOffsets", Json::array()))
        if (angle.is_number()) panel->angleOffsets.push_back(angle.get<float>());
    for (const auto& info : params.value("offsetInfos", Json::array())) {
        if (!info.is_object()) continue;
        // An entry is kept even if its path finds nothing, with an empty reference; a missing
        // offset becomes a default Vector2.
        panel->offsetInfos.push_back(
            {LayoutRef<platform::RectTransform>(*panel, info, "transform"), VectorOf(info, "offset", {})});
    }
    // The setters come after both lists are filled, so they run on a panel that already has its
    // offsets. Absent keys pass the panel's current values back in.
    panel->SetStartAngle(params.value("startAngle", panel->StartAngle()));
    panel->SetDistance(params.value("distance", panel->Distance()));
}

}  // namespace

// Has to run before a layout that uses these names is built.
void LayoutWidgetClasses::Add() {
    platform::ObjectLayout::RegisterClassAfterChildren("CircleLayoutPanel", &MakeCircle);
    platform::ObjectLayout::RegisterClass("SafeAreaPanel",
                                          [](platform::GameObject& object, const Json& params) {
                                              auto* panel = object.AddComponent<SafeAreaPanel>();
                                              if (panel == nullptr) return;
                                              const std::string key = params.value("asset", std::string());
                                              // Without a key the panel is kept but gets no
                                              // settings record, and nothing is logged.
                                              if (key.empty()) return;
                                              panel->asset = SafeAreaAssetOf(key);
                                              // On an object already active it has refreshed without its
                                              // asset; a refresh starts from the authored offsets again.
                                              if (panel->isInitialized) panel->Refresh();
                                          });
    platform::ObjectLayout::RegisterClassAfterChildren(
        "UIPositioningComponent", [](platform::GameObject& object, const Json& params) {
            if (auto* follower = object.AddComponent<UIPositioningComponent>()) {
                follower->target = LayoutRef<platform::RectTransform>(*follower, params, "target");
                // An absent or malformed weight keeps the follower's own.
                follower->weight = VectorOf(params, "weight", follower->weight);
            }
        });
    platform::ObjectLayout::RegisterClass(
        "RaycastConfigurator",
        [](platform::GameObject& object, const Json&) { object.AddComponent<RaycastConfigurator>(); });
    platform::ObjectLayout::RegisterClass("TransformFixer",
                                          [](platform::GameObject& object, const Json& params) {
                                              if (auto* fixer = object.AddComponent<TransformFixer>())
                                                  ReadAxes(params, *fixer);
                                          });
    // Unlike the fixer, the follower has a target path to resolve, so it is made after the
    // children.
    platform::ObjectLayout::RegisterClassAfterChildren(
        "TransformFollower", [](platform::GameObject& object, const Json& params) {
            if (auto* follower = object.AddComponent<TransformFollower>()) {
                ReadAxes(params, *follower);
                // If the path finds nothing, target stays as the component was made; the axis
                // switches have been read by then either way.
                if (platform::GameObject* found = LayoutObject(*follower, params, "target"))
                    follower->target = &found->GetTransform();
            }
        });
    platform::ObjectLayout::RegisterClass(
        "RectTransformEvent",
        [](platform::GameObject& object, const Json&) { object.AddComponent<RectTransformEvent>(); });
}
