// The wavy sprite's grid: a full build of a 16 x 16 grid (17 x 17 quads, 324 vertices) against a rebuild
// that nothing calls for, which should cost only the comparison. The stage builds one grid per grass
// tuft and prop when the map is dressed and sets textures again as it recycles them. No floor: the
// skipped rebuild is the baseline the build is read against.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "shell/widgets/WavySprite.h"

namespace {

WavySprite& MakeGrass() {
    platform::Engine::Reset();
    auto* object = platform::GameObject::Create("Grass");
    object->SetActive(false);
    auto* sprite = object->AddComponent<WavySprite>();
    sprite->mat = std::make_shared<platform::Material>("grass");
    object->SetActive(true);
    sprite->SetDivisionsX(16);
    sprite->SetDivisionsY(16);
    return *sprite;
}

// Two textures of different aspect in turn: every set builds the grid anew.
void BM_WavySpriteBuild16x16(benchmark::State& state) {
    WavySprite& sprite = MakeGrass();
    const auto wide = std::make_shared<platform::Texture>("grass_wide", 256, 128);
    const auto tall = std::make_shared<platform::Texture>("grass_tall", 128, 256);
    bool flip = false;
    for (auto _ : state) {
        sprite.SetTexture((flip = !flip) ? wide : tall);
        benchmark::DoNotOptimize(sprite.Mesh());
    }
    state.counters["vertices"] = static_cast<double>(sprite.Mesh()->Vertices().size());
    platform::Engine::Reset();
}
BENCHMARK(BM_WavySpriteBuild16x16);

// The same texture and an unchanged aspect: no rebuild, only the texture applied again.
void BM_WavySpriteSkippedRebuild(benchmark::State& state) {
    WavySprite& sprite = MakeGrass();
    const auto texture = std::make_shared<platform::Texture>("grass", 256, 128);
    sprite.SetTexture(texture);
    const platform::MeshPtr built = sprite.Mesh();
    for (auto _ : state) {
        sprite.SetTexture(texture);
        sprite.GenerateMesh();
        benchmark::DoNotOptimize(sprite.Mesh());
    }
    if (sprite.Mesh() != built) state.SkipWithError("the grid was rebuilt");
    platform::Engine::Reset();
}
BENCHMARK(BM_WavySpriteSkippedRebuild);

}  // namespace
