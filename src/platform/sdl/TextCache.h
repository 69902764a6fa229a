#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/ui/TextMeasure.h"

typedef struct _TTF_Font TTF_Font;

namespace platform::sdl {

class FontSet;

// Rendered strings as textures, by text, pixel size and font file (empty: the configured font). Each is
// rendered once in white and drawn with its colour as colour modulation, so a label that fades or changes
// colour keeps its texture. The least recently used entries leave once the cache is full. Measured widths
// are kept alike, since measuring a text of glyphs the font library has not cached costs nearly as much as
// rendering it.
class TextCache {
public:
    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    // A font file of its own is tried first, then the configured paths.
    TextCache(SDL_Renderer* renderer, FontSet& fonts, std::vector<std::string> configuredPaths = {},
              size_t capacity = 2048);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // One line of plain text; null for an empty text or one that cannot be rendered.
    const Line* Get(std::string_view text, int pixelSize, std::string_view font = {});
    int LineHeight(int pixelSize, std::string_view font = {});
    // The width of one line of plain text as Get renders it, without rendering it.
    float Width(std::string_view text, int pixelSize, std::string_view font = {});

    uint64_t Hits() const { return hits_; }
    uint64_t Misses() const { return misses_; }
    size_t Size() const { return entries_.size(); }
    void ResetCounts() { hits_ = misses_ = 0; }

private:
    struct Entry {
        Line line;
        std::list<std::string>::iterator use;
    };

    Line Render(std::string_view text, int pixelSize, FontSet& fonts);
    FontSet& FontsOf(std::string_view font);
    void ReportMissingGlyph(std::string_view text, TTF_Font* font, const std::string& path);
    static const std::string& KeyOf(std::string& key, std::string_view text, int pixelSize, std::string_view font);

    SDL_Renderer* renderer_;
    FontSet& fonts_;
    std::vector<std::string> configuredPaths_;
    std::unordered_map<std::string, std::unique_ptr<FontSet>> fontFiles_;
    size_t capacity_;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<std::string, float> widths_;
    std::string key_;  // reused for lookups
    std::unordered_set<std::string> reportedFonts_;
    std::list<std::string> uses_;  // most recent first
    uint64_t hits_ = 0;
    uint64_t misses_ = 0;
};

// The text cache's font as the measure of interface text layouts.
class TextCacheMeasure : public TextMeasure {
public:
    explicit TextCacheMeasure(TextCache& cache) : cache_(cache) {}
    float Width(std::string_view text, int pixelSize, std::string_view font) const override {
        return cache_.Width(text, pixelSize, font);
    }
    float LineHeight(int pixelSize, std::string_view font) const override {
        return float(cache_.LineHeight(pixelSize, font));
    }

private:
    TextCache& cache_;
};

}  // namespace platform::sdl
