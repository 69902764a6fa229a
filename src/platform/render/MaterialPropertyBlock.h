#pragma once

#include <map>
#include <string>
#include <string_view>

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
    bool IsEmpty() const { return floats_.empty() && textures_.empty(); }
    void Clear() {
        floats_.clear();
        textures_.clear();
    }

private:
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, SpritePtr, std::less<>> textures_;
};

} // namespace platform
