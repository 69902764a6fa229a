#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/Vector4.h"
#include "platform/render/Sprite.h"

namespace platform {

// Per-renderer shader values laid over its materials: floats and textures by property name. A renderer
// keeps a copy; changing a block changes nothing until it is set on the renderer again.
// A block holds a few names, so each kind is a short list that keeps its room: setting a name already
// there, clearing, and copying over a block of no more names allocate nothing (an entity's hit flash
// writes its blocks and hands them to its renderers every frame it flashes).
class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float value) { Set(floats_, name, value); }
    // 0 for a property never set.
    float GetFloat(std::string_view name) const { return Get(floats_, name, 0.0f); }
    void SetTexture(std::string_view name, SpritePtr texture) { Set(textures_, name, std::move(texture)); }
    SpritePtr GetTexture(std::string_view name) const { return Get(textures_, name, SpritePtr{}); }
    // A texture as a whole picture (a wavy sprite's), beside the sprites above.
    void SetTexture(std::string_view name, TexturePtr texture) { Set(rawTextures_, name, std::move(texture)); }
    TexturePtr GetTexture2D(std::string_view name) const { return Get(rawTextures_, name, TexturePtr{}); }
    void SetVector(std::string_view name, Vector4 value) { Set(vectors_, name, value); }
    bool HasVector(std::string_view name) const { return Find(vectors_, name) != nullptr; }
    // Zero for a property never set.
    Vector4 GetVector(std::string_view name) const { return Get(vectors_, name, Vector4{}); }
    bool HasFloat(std::string_view name) const { return Find(floats_, name) != nullptr; }
    bool IsEmpty() const { return floats_.empty() && textures_.empty() && rawTextures_.empty() && vectors_.empty(); }
    void Clear() {
        floats_.clear();
        textures_.clear();
        rawTextures_.clear();
        vectors_.clear();
    }

private:
    template <class V>
    using List = std::vector<std::pair<std::string, V>>;

    template <class V>
    static const V* Find(const List<V>& list, std::string_view name) {
        for (const auto& [key, value] : list) {
            if (key == name) return &value;
        }
        return nullptr;
    }
    template <class V>
    static V Get(const List<V>& list, std::string_view name, V fallback) {
        const V* found = Find(list, name);
        return found != nullptr ? *found : std::move(fallback);
    }
    template <class V>
    static void Set(List<V>& list, std::string_view name, V value) {
        for (auto& [key, held] : list) {
            if (key == name) {
                held = std::move(value);
                return;
            }
        }
        list.emplace_back(std::string(name), std::move(value));
    }

    List<float> floats_;
    List<SpritePtr> textures_;
    List<TexturePtr> rawTextures_;
    List<Vector4> vectors_;
};

}  // namespace platform
