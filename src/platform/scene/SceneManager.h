#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/AsyncOperation.h"
#include "platform/scene/Event.h"

namespace platform {

class GameObject;
class Scene;

enum class LoadSceneMode { Single, Additive };

// Named scenes built by registered builders. Loading in Single mode first unloads every loaded
// scene (not the persistent one); Additive keeps them. New objects go to the active scene.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void RegisterScene(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);

    // Null, with a logged error, when no scene of that name is registered.
    static Scene* LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // The load happens on the next frame; null when no scene of that name is registered.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys the scene's objects and forgets the scene; false when it is not loaded.
    static bool UnloadScene(std::string_view name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    static Scene* GetSceneByName(std::string_view name);
    static Scene& GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static int SceneCount();
    static Scene* GetSceneAt(int index);
    // The scene of the objects kept across scene changes.
    static Scene& PersistentScene();

    static Event<Scene&>& SceneLoaded();
    static Event<const std::string&>& SceneUnloaded();
};

// Keeps a root object (or the root of the given object) across scene changes.
void DontDestroyOnLoad(GameObject& object);

}  // namespace platform
