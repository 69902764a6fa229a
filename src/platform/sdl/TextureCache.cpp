/*
 * Finds pictures by name in the art folders and keeps them as textures until the cache is
 * destroyed. Get loads a name at its first request and stores the outcome, art or none, in art_;
 * since entries are not removed, the pointer it returns stays valid as long as the cache. Sized
 * and AlphaAt later work on such an entry from the SVG text or file path that Load left in it, and
 * add their results to it. An empty svg makes both treat the picture as a bitmap.
 */
#include "platform/sdl/TextureCache.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/device/Log.h"
#include "platform/device/Storage.h"
#include "platform/render/Sprite.h"

namespace platform::sdl {

namespace {

constexpr int kSmallestRaster = 8;
constexpr int kLargestRaster = 1024;

// Doubling from the smallest side keeps the sizes per picture few, at most eight: 100 pixels give
// 128, 64 stay 64, 3 give 8 and 3000 stop at 1024.
int RasterSide(float pixels) {
    int side = kSmallestRaster;
    while (side < kLargestRaster && float(side) < pixels) side *= 2;
    return side;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::vector<std::string> folders)
    : renderer_(renderer), folders_(std::move(folders)) {
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        Log::Warning(std::string("SDL_image cannot read PNG files: ") + IMG_GetError());
}

TextureCache::~TextureCache() {
    for (auto& [name, art] : art_) {
        if (art.texture) SDL_DestroyTexture(art.texture);
        for (auto& [side, texture] : art.sized)
            if (texture) SDL_DestroyTexture(texture);
    }
    IMG_Quit();
}

bool TextureCache::IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    // The loop runs once more when start equals the length, so a trailing slash is caught:
    // "icons/" yields "icons" and then an empty segment, which is refused.
    while (start <= name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        const std::string_view segment = name.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

SDL_Texture* TextureCache::Upload(SDL_Surface* surface, const std::string& path, bool smooth) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // A vector picture is rasterised near the size it is drawn at: linear sampling keeps its edges
        // smooth; a bitmap keeps its pixels.
        if (smooth) SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    } else {
        Log::Warning("sprite " + path + " cannot be uploaded: " + SDL_GetError());
    }
    return texture;
}

// True ends the search, even when the file found cannot be read: a broken SVG hides a PNG beside
// it and the same name in later folders.
bool TextureCache::Load(const std::string& folder, std::string_view name, Art& art) {
    const std::string base = folder + "/" + std::string(name);
    // Most names have no art in a given folder: a missing file is the next folder's cue, not worth a line.
    if (Storage::FileExists(base + ".svg")) {
        const std::string path = base + ".svg";
        if (const std::optional<std::vector<uint8_t>> bytes = Storage::ReadFile(path)) art.svg.assign(bytes->begin(), bytes->end());
        // Text that is no SVG document is refused here: the image library keeps a little memory of every
        // document it parses but cannot size.
        if (art.svg.find("<svg") == std::string::npos) {
            Log::Warning("sprite " + path + " cannot be read: it is no SVG document");
            art.svg.clear();
            return true;
        }
        // SDL reads straight from art.svg without copying it, so the text must stay unchanged
        // until source is closed.
        SDL_RWops* source = SDL_RWFromConstMem(art.svg.data(), int(art.svg.size()));
        SDL_Surface* surface = source ? IMG_LoadSVG_RW(source) : nullptr;
        if (source) SDL_RWclose(source);
        // A picture without an area is refused, as Sized divides by its width or height.
        if (surface == nullptr || surface->w <= 0 || surface->h <= 0) {
            Log::Warning("sprite " + path + " cannot be read: " + IMG_GetError());
            if (surface) SDL_FreeSurface(surface);
            art.svg.clear();
            return true;
        }
        art.width = surface->w;
        art.height = surface->h;
        art.path = path;
        art.texture = Upload(surface, path, true);
        SDL_FreeSurface(surface);
        return true;
    }
    if (Storage::FileExists(base + ".png")) {
        const std::string path = base + ".png";
        if (SDL_Surface* surface = IMG_Load(path.c_str())) {
            art.width = surface->w;
            art.height = surface->h;
            art.path = path;
            art.texture = Upload(surface, path, false);
            SDL_FreeSurface(surface);
        } else {
            Log::Warning("sprite " + path + " cannot be read: " + IMG_GetError());
        }
        return true;
    }
    return false;
}

TextureCache::Art* TextureCache::Get(std::string_view name) {
    if (auto it = art_.find(std::string(name)); it != art_.end())
        return it->second.texture ? &it->second : nullptr;
    Art art;
    if (IsSafeName(name)) {
        for (const std::string& folder : folders_)
            if (Load(folder, name, art)) break;
    } else {
        Log::Warning("sprite name '" + std::string(name) + "' is not a plain content name: drawn without art");
    }
    // Stored even without a texture, so a name without art is neither searched for nor logged
    // again.
    auto [it, inserted] = art_.emplace(std::string(name), std::move(art));
    return it->second.texture ? &it->second : nullptr;
}

SDL_Texture* TextureCache::Sized(Art& art, float pixels) {
    // The negated comparison sends a NaN size down this path too.
    if (art.svg.empty() || !(pixels > 0.0f)) return art.texture;
    const int side = RasterSide(pixels);
    for (const auto& [made, texture] : art.sized)
        if (made == side) return texture;
    // The longer side gets the size, the other follows the picture's proportions.
    const bool wide = art.width >= art.height;
    // A picture of 200 by 50 drawn at 100 pixels gets side 128 and becomes 128 by 32; the minimum
    // of 1 keeps a very thin one from rounding to nothing.
    const int width = wide ? side : std::max(1, int(std::lround(float(side) * art.width / art.height)));
    const int height = wide ? std::max(1, int(std::lround(float(side) * art.height / art.width))) : side;
    SDL_Texture* texture = nullptr;
    SDL_RWops* source = SDL_RWFromConstMem(art.svg.data(), int(art.svg.size()));
    if (SDL_Surface* surface = source ? IMG_LoadSizedSVG_RW(source, width, height) : nullptr) {
        texture = Upload(surface, "(" + std::to_string(side) + " px)", true);
        SDL_FreeSurface(surface);
    }
    if (source) SDL_RWclose(source);
    ++rasterisations_;
    // A failed size is remembered too, drawn with the picture's own texture.
    art.sized.emplace_back(side, texture);
    return texture ? texture : art.texture;
}

float TextureCache::AlphaAt(Art& art, float u, float v) {
    if (!art.alphaRead) {
        // Set before the attempt, so a picture whose alpha cannot be read is tried and logged
        // once, not at each hit.
        art.alphaRead = true;
        SDL_Surface* surface = nullptr;
        if (!art.svg.empty()) {
            if (SDL_RWops* source = SDL_RWFromConstMem(art.svg.data(), int(art.svg.size()))) {
                surface = IMG_LoadSVG_RW(source);
                SDL_RWclose(source);
            }
        } else if (!art.path.empty()) {
            surface = IMG_Load(art.path.c_str());
        }
        // RGBA32 puts the bytes in the order R, G, B, A on either endianness, so the alpha is byte
        // 3 of each pixel.
        SDL_Surface* rgba = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        // The sizes must agree because the table is indexed by the width and height stored at
        // loading, and a bitmap's file may have changed since.
        if (rgba && rgba->w == art.width && rgba->h == art.height && SDL_LockSurface(rgba) == 0) {
            art.alpha.resize(size_t(art.width) * size_t(art.height));
            const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
            for (int y = 0; y < art.height; ++y)
                for (int x = 0; x < art.width; ++x)
                    art.alpha[size_t(y) * size_t(art.width) + size_t(x)] =
                        pixels[y * rgba->pitch + x * 4 + 3];
            SDL_UnlockSurface(rgba);
        } else {
            Log::Warning("sprite " + art.path + ": its alpha cannot be read; hits on it count everywhere");
        }
        if (rgba) SDL_FreeSurface(rgba);
        if (surface) SDL_FreeSurface(surface);
    }
    if (art.alpha.empty()) return 1.0f;
    const int x = std::clamp(int(std::floor(u * float(art.width))), 0, art.width - 1);
    // v counts from the bottom, rows from the top: at height 64, v = 0.25 gives row 48, and v = 0
    // gives 64, clamped to the last row, 63.
    const int y = std::clamp(int(std::floor((1.0f - v) * float(art.height))), 0, art.height - 1);
    return float(art.alpha[size_t(y) * size_t(art.width) + size_t(x)]) / 255.0f;
}

// The lookup goes through Get, so a hit can be what first loads a picture.
float ArtAlpha::Alpha(const Sprite& sprite, Vector2 uv) const {
    TextureCache::Art* art = cache_.Get(sprite.Name());
    return art != nullptr ? cache_.AlphaAt(*art, uv.x, uv.y) : 1.0f;
}

size_t TextureCache::Loaded() const {
    size_t count = 0;
    // Names remembered without art are not counted, nor are the extra sizes of a vector picture.
    for (const auto& [name, art] : art_) count += art.texture != nullptr;
    return count;
}

}  // namespace platform::sdl
