// The desktop renderer on a heavy synthetic scene: 400 monsters, 150 buildings and 300 bullets, a 60 x 40
// tilemap, a line, a few bursts and a HUD of labels, at 1280 x 720 on SDL's software renderer in a
// private X server, once with the bundled pictures and once with ids and tiles that have none (flat
// shapes). Target: a frame (collect, draw, present) under 16 ms; the pictures are rasterised once, never
// per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/draw/DrawCollector.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/Desktop.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/tilemap/Grid.h"
#include "platform/tilemap/Tile.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/VirtualDisplay.h"

using namespace platform;

namespace {

constexpr int kWidth = 60;
constexpr int kHeight = 40;
// Bundled ids (pictures) and the same kinds under names without art (flat shapes).
constexpr const char* kMonsters[2][4] = {{"mo_slime", "mo_brutex", "mo_spitterx", "mo_crawlerx"},
                                         {"mo_bomber", "mo_brute", "mo_spitter", "mo_crawler"}};
constexpr const char* kBuildings[2][4] = {
    {"bd_cannon", "bd_laser", "bd_missile", "ne_normalwallx"},
    {"bd_basic_cannon_01", "bd_laser_tower_02", "bd_missile_tower_03", "ne_n01_normalwall"}};
constexpr const char* kBullet[2] = {"bt_cannon", "bt_bd_basic_cannon"};
constexpr const char* kTiles[2][3] = {{"flat_ground", "flat_water", "flat_wall"},
                                      {"n01_ground_0", "n01_water_0", "n01_cliff_0"}};

struct HeavyScene {
    std::vector<Transform*> movers;
    std::vector<Text*> labels;
    Tilemap* tilemap = nullptr;

    explicit HeavyScene(bool pictures = false) {
        const int art = pictures ? 1 : 0;
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        // The whole 60 x 40 map in view, as in a zoomed-out battle.
        eye->AddComponent<Camera>()->SetOrthographicSize(21.0f);
        eye->GetTransform().SetPosition({30, 20, -10});

        GameObject* grid = GameObject::Create("Grid");
        grid->AddComponent<Grid>();
        tilemap = GameObject::Create("Ground", &grid->GetTransform())->AddComponent<Tilemap>();
        auto ground = std::make_shared<Tile>("ground");
        ground->sprite = kTiles[art][0];
        auto water = std::make_shared<Tile>("water");
        water->sprite = kTiles[art][1];
        auto wall = std::make_shared<Tile>("wall");
        wall->sprite = kTiles[art][2];
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const bool edge = x == 0 || y == 0 || x == kWidth - 1 || y == kHeight - 1;
                const bool pond = (x - 30) * (x - 30) + (y - 20) * (y - 20) < 40;
                tilemap->SetTile({x, y, 0}, edge ? wall : pond ? water : ground);
            }
        }
        auto add = [this](const char* id, float x, float y, bool moves, const std::string& sprite = {}) {
            GameObject* o = GameObject::Create(id);
            auto* renderer = o->AddComponent<SpriteRenderer>();
            if (!sprite.empty()) renderer->SetSprite(MakeSprite(sprite));
            o->GetTransform().SetPosition({x, y, 0});
            if (moves) movers.push_back(&o->GetTransform());
        };
        for (int i = 0; i < 150; ++i)
            add(kBuildings[art][i % 4], float(5 + (i * 7) % 50), float(5 + (i * 3) % 30), false);
        for (int i = 0; i < 400; ++i)
            // A bundled monster draws the frames of its walk.
            add(kMonsters[art][i % 4], float(2 + (i * 13) % 56), float(2 + (i * 5) % 36), true,
                pictures ? std::string("monster/") + kMonsters[art][i % 4] + "_move_" + std::to_string(i % 4) : "");
        for (int i = 0; i < 300; ++i)
            add(kBullet[art], float(3 + (i * 11) % 54), float(3 + (i * 17) % 34), true);

        auto* laser = GameObject::Create("laser")->AddComponent<LineRenderer>();
        laser->SetPositions({{10, 10, 0}, {40, 30, 0}});
        laser->SetStartWidth(0.1f);
        laser->SetEndWidth(0.1f);
        for (int i = 0; i < 10; ++i)
            GameObject::Create("hit")->AddComponent<ParticleSystem>()->GetTransform().SetPosition(
                {float(i * 5), 20, 0});

        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<CanvasScaler>()->SetReferenceResolution({1280, 720});
        canvas->AddComponent<Canvas>();
        for (int i = 0; i < 12; ++i) {
            auto* text = GameObject::Create("label", &canvas->GetTransform())->AddComponent<Text>();
            RectTransform& r = text->GetRectTransform();
            r.SetAnchorMin({0, 1});
            r.SetAnchorMax({0, 1});
            r.SetPivot({0, 1});
            r.SetAnchoredPosition({10.0f + 210.0f * float(i % 6), -10.0f - 30.0f * float(i / 6)});
            r.SetSizeDelta({200, 28});
            text->SetFontSize(18);
            text->SetText("Resource <color=#FFD27A>" + std::to_string(i * 100) + "</color>");
            labels.push_back(text);
        }
    }

    // What changes between two frames of a battle: everything that moves moves, one label counts.
    void Advance(int frame) {
        for (size_t i = 0; i < movers.size(); ++i) {
            Vector3 p = movers[i]->Position();
            p.x += 0.05f * std::cos(float(i + frame) * 0.1f);
            p.y += 0.05f * std::sin(float(i + frame) * 0.1f);
            movers[i]->SetPosition(p);
        }
        labels[0]->SetText("Time " + std::to_string(frame / 60));
    }
};

std::unique_ptr<sdl::Desktop> OpenWindow(benchmark::State& state) {
    auto& display = testsupport::VirtualDisplay::Shared();
    if (!display.Ready()) {
        state.SkipWithError(display.Error().c_str());
        return nullptr;
    }
    sdl::WindowSettings settings;
    settings.software = true;
    settings.vsync = false;
    settings.audio = false;
    std::string reason;
    auto desktop = sdl::Desktop::Open(settings, reason);
    if (!desktop) state.SkipWithError(reason.c_str());
    return desktop;
}

// Arg 0: flat shapes; 1: the bundled pictures.
void BM_HeavyFrame(benchmark::State& state) {
    Engine::Reset();
    auto desktop = OpenWindow(state);
    if (!desktop) return;
    HeavyScene scene(state.range(0) == 1);
    Engine::Instance().Step(1.0f / 60.0f);
    sdl::TextCache& text = desktop->Renderer().Text();
    text.ResetCounts();
    int frame = 0;
    for (auto _ : state) {
        scene.Advance(++frame);
        desktop->Draw(DrawCollector::Collect());
        desktop->Present();
    }
    const double lookups = double(text.Hits() + text.Misses());
    state.counters["text_hit_rate"] = lookups > 0 ? double(text.Hits()) / lookups : 0.0;
    state.counters["tilemap_redraws"] = desktop->Renderer().Tilemaps().Redraws();
    state.counters["pictures"] = desktop->Renderer().LastSprites().pictures;
    state.counters["shapes"] = desktop->Renderer().LastSprites().shapes;
    // Rasterisations over the whole run: a handful, however many frames.
    state.counters["rasterisations"] = double(desktop->Renderer().Art().Rasterisations());
    desktop.reset();
    Engine::Reset();
}
BENCHMARK(BM_HeavyFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The window's start with the whole art set: every generated picture read and rasterised at the
// battle's size, in a cache of its own.
void BM_LoadWholeArtSet(benchmark::State& state) {
    Engine::Reset();
    auto desktop = OpenWindow(state);
    if (!desktop) return;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GAME_GENERATED_ART))
        if (entry.path().extension() == ".svg")
            names.push_back(std::filesystem::relative(entry.path(), GAME_GENERATED_ART).replace_extension().string());
    SDL_Renderer* renderer = desktop->Renderer().GetPainter().Renderer();
    for (auto _ : state) {
        sdl::TextureCache cache(renderer, {GAME_GENERATED_ART});
        for (const std::string& name : names)
            if (sdl::TextureCache::Art* art = cache.Get(name)) benchmark::DoNotOptimize(cache.Sized(*art, 48.0f));
    }
    state.counters["pictures"] = double(names.size());
    desktop.reset();
    Engine::Reset();
}
BENCHMARK(BM_LoadWholeArtSet)->Unit(benchmark::kMillisecond)->Iterations(2);

// The null back end's share of a frame: listing the records.
void BM_HeavyCollect(benchmark::State& state) {
    Engine::Reset();
    HeavyScene scene;
    Engine::Instance().Step(1.0f / 60.0f);
    for (auto _ : state) benchmark::DoNotOptimize(DrawCollector::Collect());
    Engine::Reset();
}
BENCHMARK(BM_HeavyCollect)->Unit(benchmark::kMicrosecond);

// A changed cell: the whole 60 x 40 picture is drawn again.
void BM_TilemapRedraw(benchmark::State& state) {
    Engine::Reset();
    auto desktop = OpenWindow(state);
    if (!desktop) return;
    HeavyScene scene;
    Engine::Instance().Step(1.0f / 60.0f);
    int frame = 0;
    for (auto _ : state) {
        scene.tilemap->SetTileAnchor({0.5f, 0.5f, float(++frame % 2)});
        desktop->Draw(DrawCollector::Collect());
    }
    desktop.reset();
    Engine::Reset();
}
BENCHMARK(BM_TilemapRedraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
