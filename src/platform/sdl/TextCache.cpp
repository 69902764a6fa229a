#include "platform/sdl/TextCache.h"

#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <string>

#include "platform/device/Log.h"
#include "platform/sdl/BitmapFont.h"
#include "platform/sdl/FontSet.h"

namespace platform::sdl {

namespace {

int BitmapScale(int pixelSize) {
    const int scale = int(std::lround(pixelSize / double(BitmapFont::kHeight)));
    return scale < 1 ? 1 : scale;
}

// Decodes one UTF-8 character; a bad byte reads as '?' and moves on by one.
char32_t NextCharacter(std::string_view text, size_t& i) {
    const auto byte = static_cast<unsigned char>(text[i++]);
    if (byte < 0x80) return byte;
    int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : -1;
    if (extra < 0 || i + size_t(extra) > text.size()) return '?';
    char32_t c = byte & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    return c;
}

// The text in the built-in font, white on clear.
SDL_Surface* RenderBitmap(std::string_view text, int pixelSize) {
    std::u32string characters;
    for (size_t i = 0; i < text.size();) characters.push_back(NextCharacter(text, i));
    const int scale = BitmapScale(pixelSize);
    const int width = int(characters.size()) * BitmapFont::kWidth * scale;
    const int height = BitmapFont::kHeight * scale;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_FillRect(surface, nullptr, 0);
    for (size_t n = 0; n < characters.size(); ++n) {
        const uint8_t* rows = BitmapFont::Glyph(characters[n]);
        for (int y = 0; y < BitmapFont::kHeight; ++y) {
            for (int x = 0; x < BitmapFont::kWidth; ++x) {
                if ((rows[y] & (1 << (BitmapFont::kWidth - 1 - x))) == 0) continue;
                const SDL_Rect dot{(int(n) * BitmapFont::kWidth + x) * scale, y * scale, scale, scale};
                SDL_FillRect(surface, &dot, 0xFFFFFFFFu);
            }
        }
    }
    return surface;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, FontSet& fonts, size_t capacity)
    : renderer_(renderer), fonts_(fonts), capacity_(capacity < 1 ? 1 : capacity) {}

TextCache::~TextCache() {
    for (auto& [key, entry] : entries_) {
        if (entry.line.texture) SDL_DestroyTexture(entry.line.texture);
    }
}

int TextCache::LineHeight(int pixelSize) {
    if (TTF_Font* font = fonts_.At(pixelSize)) return TTF_FontLineSkip(font);
    return BitmapFont::kHeight * BitmapScale(pixelSize) + 1;
}

float TextCache::Width(std::string_view text, int pixelSize) {
    if (text.empty()) return 0.0f;
    if (TTF_Font* font = fonts_.At(pixelSize)) {
        int width = 0;
        int height = 0;
        const std::string owned(text);
        if (TTF_SizeUTF8(font, owned.c_str(), &width, &height) == 0) return float(width);
    }
    int characters = 0;
    for (size_t i = 0; i < text.size(); ++characters) NextCharacter(text, i);
    return float(characters * BitmapFont::kWidth * BitmapScale(pixelSize));
}

TextCache::Line TextCache::Render(std::string_view text, int pixelSize) {
    SDL_Surface* surface = nullptr;
    const std::string owned(text);
    if (TTF_Font* font = fonts_.At(pixelSize)) {
        surface = TTF_RenderUTF8_Blended(font, owned.c_str(), SDL_Color{255, 255, 255, 255});
        if (!surface) Log::Warning(std::string("text cannot be rendered: ") + TTF_GetError());
    }
    if (!surface) surface = RenderBitmap(text, pixelSize);
    Line line;
    if (!surface) return line;
    line.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    line.width = surface->w;
    line.height = surface->h;
    SDL_FreeSurface(surface);
    if (line.texture) SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
    return line;
}

const TextCache::Line* TextCache::Get(std::string_view text, int pixelSize) {
    if (text.empty()) return nullptr;
    std::string key = std::to_string(pixelSize);
    key += '\n';
    key += text;
    if (auto it = entries_.find(key); it != entries_.end()) {
        ++hits_;
        uses_.splice(uses_.begin(), uses_, it->second.use);
        return it->second.line.texture ? &it->second.line : nullptr;
    }
    ++misses_;
    if (entries_.size() >= capacity_) {
        auto oldest = entries_.find(uses_.back());
        if (oldest->second.line.texture) SDL_DestroyTexture(oldest->second.line.texture);
        entries_.erase(oldest);
        uses_.pop_back();
    }
    uses_.push_front(key);
    auto [it, inserted] = entries_.emplace(std::move(key), Entry{Render(text, pixelSize), uses_.begin()});
    return it->second.line.texture ? &it->second.line : nullptr;
}

}  // namespace platform::sdl
