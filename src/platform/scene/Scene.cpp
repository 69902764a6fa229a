/*
 * Destroys a scene's roots where GameObject is a complete type, and lists them as non-owning
 * pointers.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/GameObject.h"

namespace platform {

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    for (const auto& root : roots_) roots.push_back(root.get());
    return roots;
}

}  // namespace platform
