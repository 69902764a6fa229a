#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/ui/TextMeasure.h"

namespace platform::sdl {

class FontSet;

// Rendered strings as textures, by text and pixel size. Each is rendered once in white and drawn with
// its colour as colour modulation, so a label that fades or changes colour keeps its texture. The
// least recently used entries leave once the cache is full.
class TextCache {
public:
    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    TextCache(SDL_Renderer* renderer, FontSet& fonts, size_t capacity = 2048);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // One line of plain text; null for an empty text or one that cannot be rendered.
    const Line* Get(std::string_view text, int pixelSize);
    int LineHeight(int pixelSize);
    // The width of one line of plain text as Get renders it, without rendering it.
    float Width(std::string_view text, int pixelSize);

    uint64_t Hits() const { return hits_; }
    uint64_t Misses() const { return misses_; }
    size_t Size() const { return entries_.size(); }
    void ResetCounts() { hits_ = misses_ = 0; }

private:
    struct Entry {
        Line line;
        std::list<std::string>::iterator use;
    };

    Line Render(std::string_view text, int pixelSize);

    SDL_Renderer* renderer_;
    FontSet& fonts_;
    size_t capacity_;
    std::unordered_map<std::string, Entry> entries_;
    std::list<std::string> uses_;  // most recent first
    uint64_t hits_ = 0;
    uint64_t misses_ = 0;
};

// The text cache's font as the measure of interface text layouts.
class TextCacheMeasure : public TextMeasure {
public:
    explicit TextCacheMeasure(TextCache& cache) : cache_(cache) {}
    float Width(std::string_view text, int pixelSize) const override { return cache_.Width(text, pixelSize); }
    float LineHeight(int pixelSize) const override { return float(cache_.LineHeight(pixelSize)); }

private:
    TextCache& cache_;
};

}  // namespace platform::sdl
