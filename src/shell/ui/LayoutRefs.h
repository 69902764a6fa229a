#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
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
