#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/math/Vector4.h"
#include "platform/render/Sprite.h"

namespace platform {

// Per-renderer shader values laid over its materials: floats and textures by property name. A renderer
// keeps a copy; changing a block changes nothing until it is set on the renderer again.
class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
    // 0 for a property never set.
    float GetFloat(std::string_view name) const {
        const auto found = floats_.find(name);
        return found == floats_.end() ? 0.0f : found->second;
    }
    void SetTexture(std::string_view name, SpritePtr texture) { textures_[std::string(name)] = std::move(texture); }
    SpritePtr GetTexture(std::string_view name) const {
        const auto found = textures_.find(name);
        return found == textures_.end() ? nullptr : found->second;
    }
    // A texture as a whole picture (a wavy sprite's), beside the sprites above.
    void SetTexture(std::string_view name, TexturePtr texture) { rawTextures_[std::string(name)] = std::move(texture); }
    TexturePtr GetTexture2D(std::string_view name) const {
        const auto found = rawTextures_.find(name);
        return found == rawTextures_.end() ? nullptr : found->second;
    }
    void SetVector(std::string_view name, Vector4 value) { vectors_[std::string(name)] = value; }
    bool HasVector(std::string_view name) const { return vectors_.find(name) != vectors_.end(); }
    // Zero for a property never set.
    Vector4 GetVector(std::string_view name) const {
        const auto found = vectors_.find(name);
        return found == vectors_.end() ? Vector4{} : found->second;
    }
    bool HasFloat(std::string_view name) const { return floats_.find(name) != floats_.end(); }
    bool IsEmpty() const { return floats_.empty() && textures_.empty() && rawTextures_.empty() && vectors_.empty(); }
    void Clear() {
        floats_.clear();
        textures_.clear();
        rawTextures_.clear();
        vectors_.clear();
    }

private:
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, SpritePtr, std::less<>> textures_;
    std::map<std::string, TexturePtr, std::less<>> rawTextures_;
    std::map<std::string, Vector4, std::less<>> vectors_;
};

} // namespace platform
