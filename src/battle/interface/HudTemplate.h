#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/GlobalLogger.h"
#include "foundation/ObjectTemplate.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

// A HUD panel's authored element template: {"parent": path below the panel, "object": node} in the
// panel's layout parameters. The node is never shown itself; each copy is built from it under the
// parent (the panel's own object when the path is empty or names nothing).
template <class T> class HudTemplate {
public:
    // False when the key holds no template (the panel then makes no copies).
    bool Read(const platform::Component& owner, const nlohmann::ordered_json& params, const char* key) {
        const auto entry = params.find(key);
        if (entry == params.end() || !entry->is_object()) return false;
        const auto object = entry->find("object");
        if (object == entry->end() || !object->is_object()) return false;
        platform::Transform* parent = &owner.GetTransform();
        if (const auto path = entry->find("parent"); path != entry->end() && path->is_string()) {
            if (platform::Transform* found = owner.GetTransform().Find(path->get<std::string>())) parent = found;
        }
        parent_ = parent;
        node_ = std::make_shared<const nlohmann::ordered_json>(*object);
        return true;
    }
    explicit operator bool() const { return node_ != nullptr; }
    platform::Transform* Parent() const { return parent_.Get(); }

    // A copy under the parent, inactive until its owner shows it; null (logged) when it cannot be built.
    T* Make() const { return Make(parent_.Get()); }
    T* Make(platform::Transform* parent) const {
        if (node_ == nullptr) return nullptr;
        try {
            platform::GameObject* made = platform::ObjectLayout::Build(*node_, parent);
            T* component = made != nullptr ? made->GetComponent<T>() : nullptr;
            if (component == nullptr) {
                if (made != nullptr) platform::Object::Destroy(made);
                return nullptr;
            }
            made->SetActive(false);
            return component;
        } catch (const std::runtime_error& error) {
            GlobalLogger::LogError(LogCategory::UI, std::string("HudTemplate: ") + error.what());
            return nullptr;
        }
    }
    OrvAsset::ObjectTemplate<T> Maker() const {
        if (node_ == nullptr) return {};
        return OrvAsset::ObjectTemplate<T>([copy = *this](platform::Transform* parent) { return copy.Make(parent); });
    }

private:
    std::shared_ptr<const nlohmann::ordered_json> node_;
    platform::Ref<platform::Transform> parent_;
};
