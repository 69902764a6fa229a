/*
 * Sets up the UI manager from its scene parameters in two steps. ReadParameters checks the JSON
 * and stores plain values, templates and object paths without touching the object tree.
 * ResolveReferences then looks those paths up below the manager's own object and fills the live
 * references, so it has to run after the parameters are read and the child objects exist. Bad JSON
 * is reported with a reason, while a path that leads nowhere silently becomes a null reference.
 */
#include "battle/manager/GameUIManager.h"

#include "foundation/UITransitionComponent.h"
#include "platform/scene/Transform.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using Json = nlohmann::ordered_json;

namespace {

// The keys of the single references, each an object path below the system's object.
constexpr const char* kReferenceKeys[] = {
    "canvas", "canvasGroup", "buttonLand", "buildPanel", "managementPanel", "sketchPanel", "overlayCanvas",
    "fieldOuterShadowTop", "fieldOuterShadowBottom", "fieldOuterShadowLeft", "fieldOuterShadowRight",
    "fieldOuterBlackTop", "fieldOuterBlackBottom", "fieldOuterBlackLeft", "fieldOuterBlackRight", "indicator",
    "landmarkIndicatorRoot", "skillAnimation", "skillAnimator", "skillCameraTransform", "imagePlanet",
    "monsterOutIndicator", "beginnerGuideRoot",
};

// Always returns false, so a caller can record the reason and leave in one statement. A null error
// pointer just drops the text.
bool Fail(std::string* error, const std::string& key, const std::string& what) {
    if (error != nullptr) *error = key + ": " + what;
    return false;
}

// The output list is emptied first, so reading again replaces the paths instead of adding to them.
// If a later entry is not text, the entries before it stay in the list although the result is
// false.
bool ReadPaths(const Json& value, const std::string& key, std::vector<std::string>& paths, std::string* error) {
    if (!value.is_array()) return Fail(error, key, "expected a list of object paths");
    paths.clear();
    for (const Json& path : value) {
        if (!path.is_string()) return Fail(error, key, "expected a list of object paths");
        paths.push_back(path.get<std::string>());
    }
    return true;
}

} // namespace

bool GameUIManager::ReadParameters(const Json& params, std::string* error) {
    if (!params.is_object()) return Fail(error, "GameUIManager", "expected object");
    // An absent key is not an error and keeps whatever path was stored before. Reading stops at
    // the first wrong value, and everything stored up to that point remains.
    for (const char* key : kReferenceKeys) {
        const auto found = params.find(key);
        if (found == params.end()) continue;
        if (!found->is_string()) return Fail(error, key, "expected an object path");
        referencePaths[key] = found->get<std::string>();
    }
    if (const auto found = params.find("subCanvases"); found != params.end()) {
        if (!ReadPaths(*found, "subCanvases", subCanvasPaths, error)) return false;
    }
    if (const auto found = params.find("skillEffectInfos"); found != params.end()) {
        if (!found->is_array()) return Fail(error, "skillEffectInfos", "expected a list");
        skillEffectPaths.clear();
        for (const Json& info : *found) {
            // The order of the tests matters: the entry must be an object and hold the key before
            // it is indexed, because indexing a const JSON object by a missing key is undefined.
            if (!info.is_object() || !info.contains("tag") || !info["tag"].is_string()) {
                return Fail(error, "skillEffectInfos", "each entry needs a tag");
            }
            std::vector<std::string> objs;
            // The object list may be left out, which gives a tag with no objects. A list that is
            // present must be valid, or the whole read fails.
            if (info.contains("objs") && !ReadPaths(info["objs"], "skillEffectInfos.objs", objs, error)) return false;
            skillEffectPaths.emplace_back(info["tag"].get<std::string>(), std::move(objs));
        }
    }
    const std::pair<const char*, float*> floats[] = {{"skillCameraOrthographicSize", &skillCameraOrthographicSize},
                                                     {"skillCameraLerpTime", &skillCameraLerpTime}};
    for (const auto& [key, field] : floats) {
        const auto found = params.find(key);
        if (found == params.end()) continue;
        if (!found->is_number()) return Fail(error, key, "expected a number");
        *field = found->get<float>();
    }
    if (const auto found = params.find("canvasOrderOffset"); found != params.end()) {
        // Stricter than the float fields above: those take any JSON number, while this one refuses
        // a value written as 2.0.
        if (!found->is_number_integer()) return Fail(error, "canvasOrderOffset", "expected an integer");
        canvasOrderOffset = found->get<int>();
    }
    const std::pair<const char*, AuthoredTemplate<GameTimeGauge>*> gauges[] = {
        {"monsterTimeGaugeTemplate", &monsterTimeGaugeTemplate}, {"buildTimeGaugeTemplate", &buildTimeGaugeTemplate},
        {"debrisTimeGaugeTemplate", &debrisTimeGaugeTemplate},   {"chargeTimeGaugeTemplate", &chargeTimeGaugeTemplate},
        {"dangerTimeGaugeTemplate", &dangerTimeGaugeTemplate},
    };
    std::string why;
    // The template's own reason is put behind the key, giving for example "buildTimeGaugeTemplate:
    // object: expected an object node". Nothing is built here; Read only keeps the node and the
    // parent path.
    for (const auto& [key, authored] : gauges) {
        const auto found = params.find(key);
        if (found != params.end() && !authored->Read(*found, &why)) return Fail(error, key, why);
    }
    if (const auto found = params.find("specialProductIndicatorTemplate"); found != params.end()) {
        if (!specialProductIndicatorTemplate.Read(*found, &why)) return Fail(error, "specialProductIndicatorTemplate", why);
    }
    if (const auto found = params.find("landmarkIndicator"); found != params.end()) {
        if (!landmarkIndicator.Read(*found, &why)) return Fail(error, "landmarkIndicator", why);
    }
    return true;
}

void GameUIManager::ResolveReferences() {
    platform::Transform& self = GetTransform();
    // Null covers both a key that was never authored and a path that finds nothing, so the two
    // cannot be told apart afterwards.
    const auto object = [this, &self](const std::string& key) -> platform::GameObject* {
        const auto found = referencePaths.find(key);
        if (found == referencePaths.end()) return nullptr;
        platform::Transform* at = self.Find(found->second);
        return at != nullptr ? &at->GetGameObject() : nullptr;
    };
    // The second argument is a null pointer that is never dereferenced; only its type counts, and
    // it tells the lambda which component to look for. An object that exists but lacks that
    // component also gives a null reference.
    const auto component = [&object](const std::string& key, auto* kind) {
        using T = std::remove_pointer_t<decltype(kind)>;
        platform::GameObject* found = object(key);
        return platform::Ref<T>(found != nullptr ? found->template GetComponent<T>() : nullptr);
    };
    canvas = component("canvas", static_cast<platform::Canvas*>(nullptr));
    canvasGroup = component("canvasGroup", static_cast<platform::CanvasGroup*>(nullptr));
    buttonLand = component("buttonLand", static_cast<OrvAsset::UITransitionComponent*>(nullptr));
    buildPanel = component("buildPanel", static_cast<IGamePanel*>(nullptr));
    managementPanel = component("managementPanel", static_cast<IGamePanel*>(nullptr));
    sketchPanel = component("sketchPanel", static_cast<IGamePanel*>(nullptr));
    overlayCanvas = component("overlayCanvas", static_cast<OrvAsset::UITransitionComponent*>(nullptr));
    const std::pair<const char*, platform::Ref<platform::SpriteRenderer>*> frame[] = {
        {"fieldOuterShadowTop", &fieldOuterShadowTop},     {"fieldOuterShadowBottom", &fieldOuterShadowBottom},
        {"fieldOuterShadowLeft", &fieldOuterShadowLeft},   {"fieldOuterShadowRight", &fieldOuterShadowRight},
        {"fieldOuterBlackTop", &fieldOuterBlackTop},       {"fieldOuterBlackBottom", &fieldOuterBlackBottom},
        {"fieldOuterBlackLeft", &fieldOuterBlackLeft},     {"fieldOuterBlackRight", &fieldOuterBlackRight},
    };
    // The key and the field travel as a pair, so a new frame sprite needs its entry here as well
    // as its key in kReferenceKeys; without the latter its path is never read.
    for (const auto& [key, field] : frame) *field = component(key, static_cast<platform::SpriteRenderer*>(nullptr));
    indicator = component("indicator", static_cast<GameIndicator*>(nullptr));
    landmarkIndicatorRoot = object("landmarkIndicatorRoot");
    skillAnimation = object("skillAnimation");
    skillAnimator = component("skillAnimator", static_cast<platform::Animator*>(nullptr));
    platform::GameObject* cameraTarget = object("skillCameraTransform");
    // Takes the transform straight from the object, with no component lookup, so any object can
    // serve as the camera target.
    skillCameraTransform = cameraTarget != nullptr ? &cameraTarget->GetTransform() : nullptr;
    imagePlanet = component("imagePlanet", static_cast<platform::Image*>(nullptr));
    monsterOutIndicator = component("monsterOutIndicator", static_cast<platform::RectTransform*>(nullptr));
    platform::GameObject* guideRoot = object("beginnerGuideRoot");
    beginnerGuideRoot = guideRoot != nullptr ? &guideRoot->GetTransform() : nullptr;
    // Cleared first so that resolving again does not list a canvas twice. Paths without a canvas
    // are skipped, so this list can be shorter than subCanvasPaths and their positions need not
    // match.
    subCanvases.clear();
    for (const std::string& path : subCanvasPaths) {
        platform::Transform* at = self.Find(path);
        if (platform::Canvas* found = at != nullptr ? at->GetGameObject().GetComponent<platform::Canvas>() : nullptr) {
            subCanvases.emplace_back(found);
        }
    }
    skillEffectInfos.clear();
    for (const auto& [tag, paths] : skillEffectPaths) {
        SkillEffectInfo info{tag, {}};
        for (const std::string& path : paths) {
            if (platform::Transform* at = self.Find(path)) info.objs.emplace_back(&at->GetGameObject());
        }
        // The tag is added even when none of its paths was found, so the entries stay in step with
        // skillEffectPaths and only the object lists shrink.
        skillEffectInfos.push_back(std::move(info));
    }
}
