#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

// References in an element's layout parameters: paths relative to the element's object.
inline platform::GameObject* LayoutObject(const platform::Component& owner, const nlohmann::ordered_json& params,
                                          const char* key) {
    const auto path = params.find(key);
    if (path == params.end() || !path->is_string()) return nullptr;
    platform::Transform* found = owner.GetTransform().Find(path->get<std::string>());
    return found != nullptr ? &found->GetGameObject() : nullptr;
}

template <class T>
T* LayoutRef(const platform::Component& owner, const nlohmann::ordered_json& params, const char* key) {
    platform::GameObject* object = LayoutObject(owner, params, key);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// A list of paths under the key, each to an object with a T; paths that name nothing are skipped.
template <class T>
std::vector<platform::Ref<T>> LayoutRefList(const platform::Component& owner, const nlohmann::ordered_json& params,
                                            const char* key) {
    std::vector<platform::Ref<T>> list;
    const auto paths = params.find(key);
    if (paths == params.end() || !paths->is_array()) return list;
    for (const auto& path : *paths) {
        if (!path.is_string()) continue;
        platform::Transform* found = owner.GetTransform().Find(path.get<std::string>());
        if (found == nullptr) continue;
        if (T* component = found->GetGameObject().GetComponent<T>()) list.emplace_back(component);
    }
    return list;
}
