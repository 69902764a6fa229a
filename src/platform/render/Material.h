#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"

namespace platform {

// Shader settings shared by the renderers that use it. Only what the game reads or writes is kept:
// a texture offset per named texture property, and named numbers and vectors.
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

    void SetFloat(std::string_view property, float value) { floats_[std::string(property)] = value; }
    // Zero for a property never set.
    float GetFloat(std::string_view property) const {
        auto it = floats_.find(property);
        return it == floats_.end() ? 0.0f : it->second;
    }

    void SetVector(std::string_view property, Vector4 value) { vectors_[std::string(property)] = value; }
    // Zero for a property never set.
    Vector4 GetVector(std::string_view property) const {
        auto it = vectors_.find(property);
        return it == vectors_.end() ? Vector4{} : it->second;
    }

private:
    std::string name_;
    std::map<std::string, Vector2, std::less<>> offsets_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vector4, std::less<>> vectors_;
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace platform
