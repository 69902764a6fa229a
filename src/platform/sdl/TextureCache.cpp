#include "platform/sdl/TextureCache.h"

#include <SDL2/SDL_image.h>

#include "platform/device/Log.h"
#include "platform/device/Storage.h"

namespace platform::sdl {

TextureCache::TextureCache(SDL_Renderer* renderer, std::string folder)
    : renderer_(renderer), folder_(std::move(folder)) {
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        Log::Warning(std::string("SDL_image cannot read PNG files: ") + IMG_GetError());
}

TextureCache::~TextureCache() {
    for (auto& [name, art] : art_) {
        if (art.texture) SDL_DestroyTexture(art.texture);
    }
    IMG_Quit();
}

bool TextureCache::IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        const std::string_view segment = name.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

const TextureCache::Art* TextureCache::Get(std::string_view name) {
    if (auto it = art_.find(std::string(name)); it != art_.end())
        return it->second.texture ? &it->second : nullptr;
    Art art;
    if (IsSafeName(name)) {
        const std::string path = folder_ + "/" + std::string(name) + ".png";
        // Most names have no art yet: a missing file is the flat shape's cue, not worth a line.
        if (Storage::FileExists(path)) {
            if (SDL_Surface* surface = IMG_Load(path.c_str())) {
                art.texture = SDL_CreateTextureFromSurface(renderer_, surface);
                art.width = surface->w;
                art.height = surface->h;
                SDL_FreeSurface(surface);
                if (!art.texture) Log::Warning("sprite " + path + " cannot be uploaded: " + SDL_GetError());
            } else {
                Log::Warning("sprite " + path + " cannot be read: " + IMG_GetError());
            }
        }
    } else {
        Log::Warning("sprite name '" + std::string(name) +
                     "' is not a plain content name: drawn without art");
    }
    if (art.texture) SDL_SetTextureBlendMode(art.texture, SDL_BLENDMODE_BLEND);
    auto [it, inserted] = art_.emplace(std::string(name), art);
    return it->second.texture ? &it->second : nullptr;
}

size_t TextureCache::Loaded() const {
    size_t count = 0;
    for (const auto& [name, art] : art_) count += art.texture != nullptr;
    return count;
}

}  // namespace platform::sdl
