#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/device/Log.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerLibrary.h"
#include "platform/tilemap/StageLayout.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/timeline/TimelineAsset.h"

// The first byte picks the kind of asset, the rest is its text. Whatever the text, reading it either
// fails with a reason or gives an asset that runs: a controller plays every state of every layer over
// frames of mixed lengths, a layout builds its tilemaps.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    platform::LogCapture quiet;
    std::string error;
    switch (data[0] % 3) {
    case 0: {
        auto controller = platform::AnimatorControllerLibrary::Parse(text, &error);
        if (!controller) {
            if (error.empty()) std::abort();
            return 0;
        }
        platform::Engine::Reset();
        auto* animator = platform::GameObject::Create("fuzz")->AddComponent<platform::Animator>();
        animator->SetController(controller);
        for (int layer = 0; layer < animator->LayerCount(); ++layer) {
            for (const auto& state : controller->layers[layer].states) {
                animator->Play(state.name, layer, 0.0f);
                platform::Engine::Instance().Step(1.0f / 60.0f);
                platform::Engine::Instance().Step(3.0f);
                if (animator->CurrentStateName(layer).empty()) std::abort();
            }
        }
        platform::Engine::Reset();
        break;
    }
    case 1: {
        auto timeline = platform::TimelineAsset::Parse(text, &error);
        if (!timeline) {
            if (error.empty()) std::abort();
            return 0;
        }
        for (const auto* track : timeline->GetOutputTracks()) (void)timeline->IsMuted(*track);
        break;
    }
    default: {
        auto layout = platform::StageLayout::Parse(text, &error);
        if (!layout) {
            if (error.empty()) std::abort();
            return 0;
        }
        platform::Engine::Reset();
        auto* root = platform::GameObject::Create("stage");
        layout->Build(*root);
        for (auto* tilemap : root->GetComponentsInChildren<platform::Tilemap>(true)) {
            tilemap->RefreshAllTiles();
            (void)tilemap->CellBounds();
        }
        platform::Engine::Reset();
        break;
    }
    }
    return 0;
}
