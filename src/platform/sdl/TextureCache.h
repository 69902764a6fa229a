#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/ui/SpriteAlpha.h"

namespace platform::sdl {

// Pictures from content by name: "<folder>/<name>.svg" or ".png" in the first folder that has one,
// read once through SDL2_image. An SVG is rasterised once per size it is drawn at (sizes rounded up to
// a power of two), a PNG is kept as it is. A name without a file, with a file that cannot be read
// (logged once) or one that would leave the folder (logged once) is remembered as having no art.
class TextureCache {
public:
    struct Art {
        SDL_Texture* texture = nullptr;  // at the picture's own size
        int width = 0;                   // the picture's own size in pixels (an SVG's width and height)
        int height = 0;
        std::string svg;                                   // the text of a vector picture, else empty
        std::vector<std::pair<int, SDL_Texture*>> sized;   // rasterisations by their longer side
        std::string path;                                  // the file it was read from
        // The alpha of each pixel at the picture's own size, row by row from the top; read when first asked.
        bool alphaRead = false;
        std::vector<uint8_t> alpha;
    };

    TextureCache(SDL_Renderer* renderer, std::vector<std::string> folders);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null for a name without art.
    Art* Get(std::string_view name);
    // A texture of the picture for drawing about `pixels` across its longer side: a vector picture is
    // rasterised at the next power of two (8 to 1024) once, a bitmap is its own texture.
    SDL_Texture* Sized(Art& art, float pixels);

    // The picture's alpha (0..1) at a point (uv 0..1 from its bottom-left corner); 1 where it cannot be read.
    float AlphaAt(Art& art, float u, float v);

    size_t Loaded() const;
    // Rasterisations made since the cache was made (each size of each vector picture once).
    size_t Rasterisations() const { return rasterisations_; }

    // Names may use "/" for sub-folders; empty names, absolute names, "." and ".." segments and
    // backslashes are refused.
    static bool IsSafeName(std::string_view name);

private:
    bool Load(const std::string& folder, std::string_view name, Art& art);
    SDL_Texture* Upload(SDL_Surface* surface, const std::string& path, bool smooth);

    SDL_Renderer* renderer_;
    std::vector<std::string> folders_;
    std::unordered_map<std::string, Art> art_;  // misses hold a null texture
    size_t rasterisations_ = 0;
};

// Pointer hits on pictures: a sprite's alpha from the art of its name; a sprite without art is opaque.
class ArtAlpha : public SpriteAlpha {
public:
    explicit ArtAlpha(TextureCache& cache) : cache_(cache) {}
    float Alpha(const Sprite& sprite, Vector2 uv) const override;

private:
    TextureCache& cache_;
};

}  // namespace platform::sdl
