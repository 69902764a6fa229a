/*
 * Turns lines of text into white textures and measures them, both through the same choice of font,
 * so that layouts follow the font that is drawn. A lookup builds its key in the shared buffer
 * key_; on a miss Get asks FontsOf for a font set, renders with SDL_ttf and falls back to the
 * built-in bitmap font when no font opens or the rendering fails. The entries and the use list
 * stay in step: each entry holds its place in the list, whose back is evicted first.
 */
#include "platform/sdl/TextCache.h"

#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/device/Log.h"
#include "platform/sdl/BitmapFont.h"
#include "platform/sdl/FontSet.h"

namespace platform::sdl {

namespace {

// The bitmap font grows in whole steps: the size is rounded to the nearest multiple of the glyph
// height, so 2.4 heights give 2, and a size far below one height still gives 1.
int BitmapScale(int pixelSize) {
    const int scale = int(std::lround(pixelSize / double(BitmapFont::kHeight)));
    return scale < 1 ? 1 : scale;
}

// Decodes one UTF-8 character; a bad byte reads as '?' and moves on by one.
char32_t NextCharacter(std::string_view text, size_t& i) {
    const auto byte = static_cast<unsigned char>(text[i++]);
    if (byte < 0x80) return byte;
    int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : -1;
    // A sequence cut off by the end of the text gives '?' with i just past its lead byte, so its
    // remaining continuation bytes each read as '?' in turn.
    if (extra < 0 || i + size_t(extra) > text.size()) return '?';
    // The shift leaves the lead byte's own bits: for C3 A9 one byte follows, so C3 & 1F is 3, and
    // 3 << 6 joined with 29 makes E9, the letter é.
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

// A character the font lacks is drawn as a box: said once per font, since a box reads as no text at all.
void TextCache::ReportMissingGlyph(std::string_view text, TTF_Font* font, const std::string& path) {
    if (reportedFonts_.count(path) != 0) return;
    for (size_t i = 0; i < text.size();) {
        const char32_t c = NextCharacter(text, i);
        if (c <= 0x20 || c == 0xA0 || TTF_GlyphIsProvided32(font, c)) continue;
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", unsigned(c));
        Log::Warning("font " + path + " lacks the glyph " + code + ": it is drawn as a box");
        reportedFonts_.insert(path);
        return;
    }
}

// A capacity of 0 becomes 1: Get evicts before it inserts, and with 0 it would ask an empty use
// list for its back.
TextCache::TextCache(SDL_Renderer* renderer, FontSet& fonts, std::vector<std::string> configuredPaths, size_t capacity)
    : renderer_(renderer), fonts_(fonts), configuredPaths_(std::move(configuredPaths)),
      capacity_(capacity < 1 ? 1 : capacity) {}

// SDL frees a renderer's textures along with it, so the cache has to go before its renderer does.
TextCache::~TextCache() {
    for (auto& [key, entry] : entries_) {
        if (entry.line.texture) SDL_DestroyTexture(entry.line.texture);
    }
}

FontSet& TextCache::FontsOf(std::string_view font) {
    if (font.empty()) return fonts_;
    auto it = fontFiles_.find(std::string(font));
    if (it == fontFiles_.end()) {
        std::vector<std::string> paths{std::string(font)};
        paths.insert(paths.end(), configuredPaths_.begin(), configuredPaths_.end());
        it = fontFiles_.emplace(std::string(font), std::make_unique<FontSet>(std::move(paths))).first;
    }
    return *it->second;
}

// The text comes last, so line breaks inside it cannot be mistaken for the ones that end the font
// and the size. The result is the passed buffer itself and holds only until the next call with
// that buffer.
const std::string& TextCache::KeyOf(std::string& key, std::string_view text, int pixelSize, std::string_view font) {
    key.assign(font);
    key += '\n';
    key += std::to_string(pixelSize);
    key += '\n';
    key += text;
    return key;
}

int TextCache::LineHeight(int pixelSize, std::string_view font) {
    if (TTF_Font* ttf = FontsOf(font).At(pixelSize)) return TTF_FontLineSkip(ttf);
    return BitmapFont::kHeight * BitmapScale(pixelSize) + 1;
}

float TextCache::Width(std::string_view text, int pixelSize, std::string_view font) {
    if (text.empty()) return 0.0f;
    const std::string& key = KeyOf(key_, text, pixelSize, font);
    if (auto it = widths_.find(key); it != widths_.end()) return it->second;
    // Below zero means not measured, so a real width of 0 from the font is kept and does not start
    // the fallback.
    float measured = -1.0f;
    if (TTF_Font* ttf = FontsOf(font).At(pixelSize)) {
        int width = 0;
        int height = 0;
        const std::string owned(text);
        if (TTF_SizeUTF8(ttf, owned.c_str(), &width, &height) == 0) measured = float(width);
    }
    if (measured < 0.0f) {
        int characters = 0;
        for (size_t i = 0; i < text.size(); ++characters) NextCharacter(text, i);
        measured = float(characters * BitmapFont::kWidth * BitmapScale(pixelSize));
    }
    // Widths are small; a full table starts again rather than tracking use.
    if (widths_.size() >= capacity_ * 4) widths_.clear();
    widths_.emplace(key, measured);
    return measured;
}

TextCache::Line TextCache::Render(std::string_view text, int pixelSize, FontSet& fonts) {
    SDL_Surface* surface = nullptr;
    const std::string owned(text);
    if (TTF_Font* font = fonts.At(pixelSize)) {
        ReportMissingGlyph(text, font, fonts.Path());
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

// The pointer stays good until its entry is evicted, which a later Get that misses can do, so use
// it before asking for another text. A text that failed to render stays cached and gives null
// again without a new attempt.
const TextCache::Line* TextCache::Get(std::string_view text, int pixelSize, std::string_view font) {
    if (text.empty()) return nullptr;
    const std::string& lookup = KeyOf(key_, text, pixelSize, font);
    if (auto it = entries_.find(lookup); it != entries_.end()) {
        ++hits_;
        // Splicing moves the list node itself, so the iterator stored in the entry stays valid and
        // no string is copied.
        uses_.splice(uses_.begin(), uses_, it->second.use);
        return it->second.line.texture ? &it->second.line : nullptr;
    }
    ++misses_;
    std::string key = lookup;
    if (entries_.size() >= capacity_) {
        auto oldest = entries_.find(uses_.back());
        if (oldest->second.line.texture) SDL_DestroyTexture(oldest->second.line.texture);
        entries_.erase(oldest);
        uses_.pop_back();
    }
    // The key goes to the front first, because the entry below stores uses_.begin() as its own
    // place.
    uses_.push_front(key);
    auto [it, inserted] = entries_.emplace(std::move(key), Entry{Render(text, pixelSize, FontsOf(font)), uses_.begin()});
    return it->second.line.texture ? &it->second.line : nullptr;
}

}  // namespace platform::sdl
