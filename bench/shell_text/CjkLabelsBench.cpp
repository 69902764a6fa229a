// A page of 50 new 20-character Chinese labels measured and rendered through the desktop's text cache in
// the CJK font, on SDL's software renderer: must fit in one 16 ms frame. A second pass of the same labels
// renders nothing (every label is a cache hit).
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "platform/sdl/FontSet.h"
#include "platform/sdl/TextCache.h"

namespace {

constexpr const char* kFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kCharacters[] = {"基", "地", "防", "御", "炮", "塔", "怪", "物", "能", "量", "护", "盾",
                                       "资", "源", "无", "人", "机", "星", "球", "攻", "击", "速", "度", "升"};

// 20 characters, different for every label and pass.
std::string Label(int seed) {
    std::string text;
    for (int i = 0; i < 20; ++i) text += kCharacters[(seed * 7 + i * (seed % 5 + 1)) % 24];
    return text + std::to_string(seed);
}

void BM_FiftyNewCjkLabels(benchmark::State& state) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    platform::sdl::FontSet fonts({kFont});
    platform::sdl::TextCache cache(renderer, fonts);
    int seed = 0;
    for (auto _ : state) {
        for (int i = 0; i < 50; ++i) {
            const std::string text = Label(seed++);
            benchmark::DoNotOptimize(cache.Width(text, 24));
            benchmark::DoNotOptimize(cache.Get(text, 24));
        }
    }
    state.counters["misses"] = double(cache.Misses());
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
BENCHMARK(BM_FiftyNewCjkLabels)->Unit(benchmark::kMillisecond);

void BM_FiftyCachedCjkLabels(benchmark::State& state) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    platform::sdl::FontSet fonts({kFont});
    platform::sdl::TextCache cache(renderer, fonts);
    for (int i = 0; i < 50; ++i) cache.Get(Label(i), 24);
    cache.ResetCounts();
    for (auto _ : state) {
        for (int i = 0; i < 50; ++i) {
            const std::string text = Label(i);
            benchmark::DoNotOptimize(cache.Width(text, 24));
            benchmark::DoNotOptimize(cache.Get(text, 24));
        }
    }
    state.counters["misses"] = double(cache.Misses());
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
BENCHMARK(BM_FiftyCachedCjkLabels)->Unit(benchmark::kMicrosecond);

}  // namespace
