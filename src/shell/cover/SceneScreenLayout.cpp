/*
 * Lets object layouts build a scene cover from JSON parameters. Register hands AddClasses to the
 * layout system, AddClasses ties the class name to a factory, and the factory adds the component
 * and has Read fill its public fields. Clip names are searched for in one animator controller,
 * while the path lists are followed from the cover's own transform. A clip name or listed path
 * that matches nothing leaves a null clip or a shorter list, and the read goes on.
 */
#include "shell/cover/SceneScreenLayout.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimatorControllerLibrary.h"
#include "platform/layout/ObjectLayout.h"
#include "shell/cover/SceneScreen.h"
#include "shell/ui/LayoutRefs.h"

namespace {

using Json = platform::ObjectLayout::Json;

// A clip of the controller by name, wherever a state plays it.
std::shared_ptr<const platform::AnimationClip> ClipOf(const std::shared_ptr<const platform::AnimatorController>& controller,
                                                      const Json& params, const char* key) {
    // An absent key reads as an empty name, which ends in no clip, just as a missing controller
    // does.
    const std::string name = params.value(key, std::string());
    if (!controller || name.empty()) return nullptr;
    for (const platform::AnimatorLayer& layer : controller->layers) {
        for (const platform::AnimatorState& state : layer.states) {
            // The clip's own name is compared, not the state's, and the first match in layer and
            // state order wins. States without a clip are passed over.
            if (state.clip && state.clip->name == name) return state.clip;
        }
    }
    return nullptr;
}

// Gives an empty list when the key is absent or holds no array, and drops entries that are not
// strings: ["A", 3, "B"] yields A and B.
std::vector<std::string> Paths(const Json& params, const char* key) {
    std::vector<std::string> paths;
    const auto list = params.find(key);
    if (list == params.end() || !list->is_array()) return paths;
    for (const Json& path : *list) {
        if (path.is_string()) paths.push_back(path.get<std::string>());
    }
    return paths;
}

platform::GameObject* ObjectAt(const platform::Component& owner, const std::string& path) {
    platform::Transform* found = owner.GetTransform().Find(path);
    return found != nullptr ? &found->GetGameObject() : nullptr;
}

void Read(SceneScreen& cover, const Json& params) {
    const auto controller = platform::AnimatorControllerLibrary::Load(params.value("animation", std::string()));
    cover.drapeAnimation = ClipOf(controller, params, "drapeAnimation");
    cover.revealAnimation = ClipOf(controller, params, "revealAnimation");
    cover.sfxDrape = params.value("sfxDrape", std::string());
    cover.sfxLoop = params.value("sfxLoop", std::string());
    cover.sfxReveal = params.value("sfxReveal", std::string());
    // The field's present value is the default, so an absent key keeps the initial 0 of these
    // three.
    cover.minDuration = params.value("minDuration", cover.minDuration);
    cover.shakePower = params.value("shakePower", cover.shakePower);
    cover.maxTipNumber = params.value("maxTipNumber", cover.maxTipNumber);
    cover.loadingImage = LayoutRef<OrvAsset::UISpriteAnimation>(cover, params, "loadingImage");
    cover.imageContents = LayoutRef<platform::Image>(cover, params, "imageContents");
    cover.imagePlanet = LayoutRef<platform::Image>(cover, params, "imagePlanet");
    cover.imageBackground = LayoutRef<platform::Image>(cover, params, "imageBackground");
    cover.textTip = LayoutRef<LocalizationText>(cover, params, "textTip");
    if (platform::GameObject* pivot = LayoutObject(cover, params, "shakePivot")) cover.shakePivot = &pivot->GetTransform();
    // A path that finds no object is left out and later ones move up: with the second of three
    // missing, the third lands at index 1. Entries are appended, so reading twice into one cover
    // would double them.
    for (const std::string& path : Paths(params, "imageBackgrounds")) {
        if (platform::GameObject* object = ObjectAt(cover, path)) cover.imageBackgrounds.push_back(object->GetComponent<platform::Image>());
    }
    for (const std::string& path : Paths(params, "subChapterBackgrounds")) {
        if (platform::GameObject* object = ObjectAt(cover, path)) cover.subChapterBackgrounds.push_back(object);
    }
    for (const std::string& path : Paths(params, "etcContentsBackgrounds")) {
        if (platform::GameObject* object = ObjectAt(cover, path)) cover.etcContentsBackgrounds.push_back(object);
    }
}

void AddClasses() {
    // Read looks its elements up at once, so the children have to exist before the factory runs.
    platform::ObjectLayout::RegisterClassAfterChildren("SceneScreen", [](platform::GameObject& object, const Json& params) {
        if (SceneScreen* cover = object.AddComponent<SceneScreen>()) Read(*cover, params);
    });
}

}  // namespace

void SceneScreenLayout::Register() {
    // The static's initialiser runs once however often Register is called; the comma expression
    // merely gives it a value to store.
    static const bool added = (platform::ObjectLayout::AddDefaults(&AddClasses), true);
    (void)added;
}
