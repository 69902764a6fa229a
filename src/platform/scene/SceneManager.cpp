/*
 * Loads, unloads and finds scenes by name, with SceneManager as a static front for state held by
 * the Engine. A load runs the registered builder on a new Scene, marks it loaded, wakes its roots
 * together and then raises the loaded event. An unload takes the scene out of the list, destroys
 * its objects, frees it and then raises the unloaded event. The async forms queue an operation
 * that makes the same calls later. DontDestroyOnLoad moves a root to the persistent scene, which
 * is held apart from that list.
 */
#include "platform/scene/SceneManager.h"

#include <exception>

#include "platform/scene/Engine.h"
#include "platform/device/Log.h"

namespace platform {

// Registering a name again replaces its builder.
void SceneManager::RegisterScene(std::string name, Builder builder) {
    Engine::Instance().sceneBuilders_[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
    const auto& builders = Engine::Instance().sceneBuilders_;
    return builders.find(std::string(name)) != builders.end();
}

Scene* SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    return Engine::Instance().LoadSceneNow(std::string(name), mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not registered");
        return nullptr;
    }
    // The operation runs after this call returns, so it captures its own copy of the name; the
    // view's characters may be gone by then.
    auto operation = std::make_shared<AsyncOperation>([sceneName = std::string(name), mode] {
        // Nobody is there to catch: the failure is logged and the operation completes.
        try {
            Engine::Instance().LoadSceneNow(sceneName, mode);
        } catch (const std::exception& e) {
            Log::Error("Scene '" + sceneName + "' failed to load: " + e.what());
        } catch (...) {
            Log::Error("Scene '" + sceneName + "' failed to load");
        }
        return true;
    });
    Engine::Instance().QueueAsyncOperation(operation);
    return operation;
}

bool SceneManager::UnloadScene(std::string_view name) { return Engine::Instance().UnloadSceneNow(name); }

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    if (!GetSceneByName(name)) return nullptr;
    auto operation = std::make_shared<AsyncOperation>([sceneName = std::string(name)] {
        Engine::Instance().UnloadSceneNow(sceneName);
        return true;
    });
    Engine::Instance().QueueAsyncOperation(operation);
    return operation;
}

Scene* SceneManager::GetSceneByName(std::string_view name) { return Engine::Instance().FindScene(name); }

Scene& SceneManager::GetActiveScene() { return *Engine::Instance().activeScene_; }

bool SceneManager::SetActiveScene(Scene* scene) {
    Engine& engine = Engine::Instance();
    // A scene still being built is refused too, since loaded_ turns true only after its builder
    // has ended.
    if (scene == nullptr || !scene->IsLoaded() || scene == engine.persistentScene_.get()) return false;
    engine.activeScene_ = scene;
    return true;
}

int SceneManager::SceneCount() { return static_cast<int>(Engine::Instance().scenes_.size()); }

Scene* SceneManager::GetSceneAt(int index) {
    auto& scenes = Engine::Instance().scenes_;
    if (index < 0 || index >= static_cast<int>(scenes.size())) return nullptr;
    return scenes[static_cast<size_t>(index)].get();
}

Scene& SceneManager::PersistentScene() { return *Engine::Instance().persistentScene_; }

Event<Scene&>& SceneManager::SceneLoaded() { return Engine::Instance().sceneLoaded_; }

Event<const std::string&>& SceneManager::SceneUnloaded() { return Engine::Instance().sceneUnloaded_; }

void DontDestroyOnLoad(GameObject& object) {
    Engine& engine = Engine::Instance();
    GameObject& root = object.GetTransform().Root().GetGameObject();
    Scene* from = root.GetScene();
    Scene* to = engine.persistentScene_.get();
    if (from == nullptr || from == to) return;
    for (size_t i = 0; i < from->roots_.size(); ++i) {
        if (from->roots_[i].get() == &root) {
            // Ownership moves first, then the emptied slot is erased, so no null root stays in the
            // old scene's list.
            to->roots_.push_back(std::move(from->roots_[i]));
            from->roots_.erase(from->roots_.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    // Only the root changes lists, but its whole tree has to name the new scene.
    root.SetSceneRecursive(to);
}

// Additive loads may repeat a name; the scene loaded earliest is the one found.
Scene* Engine::FindScene(std::string_view name) const {
    for (const auto& scene : scenes_) {
        if (scene->Name() == name) return scene.get();
    }
    return nullptr;
}

Scene* Engine::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
    const auto builder = sceneBuilders_.find(name);
    if (builder == sceneBuilders_.end()) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not registered");
        return nullptr;
    }
    auto fresh = std::make_unique<Scene>(name);
    Scene* scene = fresh.get();
    if (mode == LoadSceneMode::Single) {
        // The new scene is the active one while the old ones go, so that what their OnDestroy and
        // SceneUnloaded handlers create lands in it, never in a freed scene.
        activeScene_ = scene;
        // Each old scene leaves the list before its objects are destroyed, so handlers that look
        // up scenes no longer find it. Testing the list afresh on each turn also holds up if a
        // handler changes it.
        while (!scenes_.empty()) {
            std::unique_ptr<Scene> old = std::move(scenes_.back());
            scenes_.pop_back();
            DestroySceneObjects(*old);
            // Copied because the event is raised after the scene, and the name inside it, is gone.
            const std::string oldName = old->Name();
            old.reset();
            sceneUnloaded_.Invoke(oldName);
        }
    }
    scenes_.push_back(std::move(fresh));

    // A builder may itself load a scene; saving the outer value lets the outer build go on with
    // its own scene afterwards.
    Scene* outer = buildingScene_;
    buildingScene_ = scene;
    // A builder that throws still ends its build: what it made loads like any scene, so the engine
    // keeps a consistent set of loaded scenes, and the caller hears of the failure afterwards.
    std::exception_ptr failure;
    try {
        builder->second(*scene);
    } catch (...) {
        failure = std::current_exception();
    }
    buildingScene_ = outer;

    // Objects wake once the whole scene exists, so Awake can see every object of it (and may destroy
    // or move other roots). Those the builder kept across scene changes wake with them.
    scene->loaded_ = true;
    // The roots are gathered before any object wakes, because waking may change the lists being
    // walked here.
    std::vector<Ref<GameObject>> roots;
    for (const auto& root : scene->roots_) roots.emplace_back(root.get());
    for (const auto& root : persistentScene_->roots_) roots.emplace_back(root.get());
    GameObject::ActivateTogether(roots);
    sceneLoaded_.Invoke(*scene);
    // Rethrown last, so objects are awake and the loaded event has been raised before the caller
    // sees the failure.
    if (failure) std::rethrow_exception(failure);
    return scene;
}

bool Engine::UnloadSceneNow(std::string_view name) {
    for (size_t i = 0; i < scenes_.size(); ++i) {
        if (scenes_[i]->Name() != name) continue;
        // Keeping at least one scene guarantees a front scene to fall back on as the active one.
        if (scenes_.size() == 1) {
            Log::Error("Unloading the last loaded scene is not supported");
            return false;
        }
        std::unique_ptr<Scene> scene = std::move(scenes_[i]);
        scenes_.erase(scenes_.begin() + static_cast<std::ptrdiff_t>(i));
        // With scenes A and B loaded and A active, unloading A leaves B in front and makes it
        // active. This comes before the destruction, so objects created by OnDestroy don't go to
        // the dying scene.
        if (activeScene_ == scene.get()) activeScene_ = scenes_.front().get();
        DestroySceneObjects(*scene);
        const std::string sceneName = scene->Name();
        scene.reset();
        sceneUnloaded_.Invoke(sceneName);
        return true;
    }
    return false;
}

void Engine::DestroySceneObjects(Scene& scene) {
    for (size_t i = scene.roots_.size(); i-- > 0;) {
        // Destroying one root may remove others, so the index is checked again. With three roots,
        // if destroying index 2 empties the list, indexes 1 and 0 are skipped.
        if (i < scene.roots_.size()) Object::DestroyImmediate(scene.roots_[i].get());
    }
    scene.roots_.clear();
}

}  // namespace platform
