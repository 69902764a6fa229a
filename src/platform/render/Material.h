#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"
#include "platform/render/Sprite.h"

namespace platform {

// Shader settings shared by the renderers that use it. Only what the game reads or writes is kept:
// a texture offset per named texture property, and named numbers and vectors.
class Material {
public:
    explicit Material(std::string name = {}) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    // The shader it was made from, by name; empty for a material made without one.
    const std::string& ShaderName() const { return shaderName_; }
    void SetShaderName(std::string shader) { shaderName_ = std::move(shader); }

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
    bool HasVector(std::string_view property) const { return vectors_.find(property) != vectors_.end(); }
    // Zero for a property never set.
    Vector4 GetVector(std::string_view property) const {
        auto it = vectors_.find(property);
        return it == vectors_.end() ? Vector4{} : it->second;
    }

    // Kept as a number, as shaders read them.
    void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
    int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }

    void SetColor(std::string_view property, Color value) { colors_[std::string(property)] = value; }
    // Transparent black for a property never set.
    Color GetColor(std::string_view property) const {
        auto it = colors_.find(property);
        return it == colors_.end() ? Color{0.0f, 0.0f, 0.0f, 0.0f} : it->second;
    }

    void SetTexture(std::string_view property, TexturePtr texture) { textures_[std::string(property)] = std::move(texture); }
    // Null for a property never set.
    TexturePtr GetTexture(std::string_view property) const {
        auto it = textures_.find(property);
        return it == textures_.end() ? nullptr : it->second;
    }

private:
    std::string name_;
    std::string shaderName_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, TexturePtr, std::less<>> textures_;
    std::map<std::string, Vector2, std::less<>> offsets_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vector4, std::less<>> vectors_;
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace platform
