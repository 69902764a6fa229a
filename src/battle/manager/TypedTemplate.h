#pragma once

#include "battle/manager/BattleServices.h"
#include "platform/scene/GameObject.h"

// The T on the root of a copy of a battle template; a copy without one is destroyed at once.
template <class T> OrvAsset::ObjectTemplate<T> TypedTemplate(IBattleShell::Template maker) {
    if (!maker) return {};
    return OrvAsset::ObjectTemplate<T>([maker = std::move(maker)](platform::Transform* parent) -> T* {
        platform::GameObject* object = maker.Instantiate(parent);
        if (object == nullptr) return nullptr;
        T* component = object->GetComponent<T>();
        if (component == nullptr) platform::Object::DestroyImmediate(object);
        return component;
    });
}
