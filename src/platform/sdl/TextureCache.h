#pragma once

#include <SDL2/SDL.h>

#include <string>
#include <string_view>
#include <unordered_map>

namespace platform::sdl {

// Pictures from content by name: "<folder>/<name>.png", read once through SDL2_image. A name without
// a file, with a file that cannot be read (logged once) or one that would leave the folder (logged
// once) is remembered as having no art.
class TextureCache {
public:
    struct Art {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    TextureCache(SDL_Renderer* renderer, std::string folder);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null for a name without art.
    const Art* Get(std::string_view name);
    size_t Loaded() const;

    // Names may use "/" for sub-folders; empty names, absolute names, "." and ".." segments and
    // backslashes are refused.
    static bool IsSafeName(std::string_view name);

private:
    SDL_Renderer* renderer_;
    std::string folder_;
    std::unordered_map<std::string, Art> art_;  // misses hold a null texture
};

}  // namespace platform::sdl
