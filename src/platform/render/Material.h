#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Vector2.h"

namespace platform {

// Shader settings shared by the renderers that use it. Only what the game reads or writes is kept:
// a texture offset per named texture property.
class Material {
public:
    explicit Material(std::string name = {}) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

    void SetTextureOffset(std::string_view property, Vector2 offset) {
        offsets_[std::string(property)] = offset;
    }
    // Zero for a property never set.
    Vector2 GetTextureOffset(std::string_view property) const {
        auto it = offsets_.find(property);
        return it == offsets_.end() ? Vector2{} : it->second;
    }

private:
    std::string name_;
    std::map<std::string, Vector2, std::less<>> offsets_;
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace platform
