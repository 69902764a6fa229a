#pragma once

#include <functional>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"

namespace OrvAsset {

// What a pool or list copies: a maker of a fresh T under a parent. Empty means no template.
template <class T> class ObjectTemplate {
public:
    using Maker = std::function<T*(platform::Transform* parent)>;

    ObjectTemplate() = default;
    ObjectTemplate(Maker maker) : maker_(std::move(maker)) {} // NOLINT: a maker is a template

    // The registered object template at path; the component T on its root.
    static ObjectTemplate FromPath(std::string path) {
        return ObjectTemplate([path = std::move(path)](platform::Transform* parent) -> T* {
            platform::GameObject* object = platform::Templates::Instantiate(path, parent);
            if constexpr (std::is_same_v<T, platform::GameObject>) {
                return object;
            } else {
                return object ? object->GetComponent<T>() : nullptr;
            }
        });
    }

    explicit operator bool() const { return static_cast<bool>(maker_); }
    T* Instantiate(platform::Transform* parent) const { return maker_ ? maker_(parent) : nullptr; }

private:
    Maker maker_;
};

} // namespace OrvAsset
