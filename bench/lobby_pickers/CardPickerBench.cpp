// The building card picker opened over 999 owned cards, with the stacked view on (the cards fall into
// a few dozen groups) and off (one icon per card): one opening is the candidates, one icon each made
// from the template, the sort by the card sort choice and the first selection; closing is not timed.
// Target: within one 16 ms frame. No floor exists for making the icons; the baseline is the nearest
// cheaper opening, the manufacturing catalogue of the fusion buildings (a handful of icons).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "lobby/pickers/BuildingCardSelectPopup.h"
#include "masterdata/MasterData.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "playerdata/UserConfig.h"
#include "playerdata/UserData.h"
#include "support/FloorTimer.h"

namespace {

constexpr int kCards = 999;

// A player holding 999 cards of the bundled towers, walls and fusions at levels 1 to 3.
std::unique_ptr<UserData> Player(int count) {
    auto data = std::make_unique<UserData>();
    const auto buildings = MasterData::FindAllBuilding([](const MasterBuilding& b) {
                               return b.Type() == MasterBuildingType::Tower ||
                                      b.Type() == MasterBuildingType::Wall ||
                                      b.Type() == MasterBuildingType::Fusion;
                           }).value_or(std::vector<MasterBuilding>{});
    for (int i = 0; i < count && !buildings.empty(); ++i) {
        const MasterBuilding& b = buildings[size_t(i) % buildings.size()];
        data->AddBuildingCard(b.Id().value_or(""), b.Type() == MasterBuildingType::Fusion ? 1 : 1 + i % 3);
    }
    return data;
}

IconBuildingCardComponent* MakeIcon(platform::Transform* parent) {
    platform::GameObject* object = platform::GameObject::Create("Card", parent);
    object->AddComponent<platform::Image>();
    auto* icon = object->AddComponent<IconBuildingCardComponent>();
    icon->button = object->AddComponent<platform::Button>();
    const auto part = [object](const char* name) {
        return platform::GameObject::Create(name, &object->GetTransform());
    };
    icon->image = part("Image")->AddComponent<platform::Image>();
    icon->imageBack = part("Back")->AddComponent<platform::Image>();
    icon->testName = part("Name")->AddComponent<platform::Text>();
    icon->textCount = part("Count")->AddComponent<platform::Text>();
    icon->selectedImage = part("Selected")->AddComponent<platform::Image>();
    return icon;
}

// One opening: a fresh picker filled over the player's own cards (or the catalogue).
platform::GameObject* Open(platform::Transform* canvas, bool own) {
    platform::GameObject* object = platform::GameObject::Create("Picker", canvas);
    auto* picker = object->AddComponent<BuildingCardSelectPopup>();
    platform::GameObject* list = platform::GameObject::Create("List", &object->GetTransform());
    picker->iconParent = &list->GetTransform();
    picker->iconPrefab = OrvAsset::ObjectTemplate<IconBuildingCardComponent>(&MakeIcon);
    picker->Set(own, own, own ? 1 : 9);
    benchmark::DoNotOptimize(picker->icons.size());
    return object;
}

// The closing is the page stack's, not the opening's: it is left out of the measured time.
void Close(platform::GameObject* picker) {
    platform::Object::Destroy(picker);
    platform::Engine::Instance().Step(1.0f / 60.0f);
}

void BM_CardPickerOpening(benchmark::State& state) {
    static const bool loaded = (MasterData::LoadFile(MASTER_CONTENT_BUFFER), true);
    (void)loaded;
    platform::Engine::Reset();
    platform::Screen::SetResolution(1280, 720);
    UserConfig::Data config = UserConfig::Load();
    config.buildingCardStackView = state.range(0) != 0;
    UserConfig::Save(config);
    platform::GameObject* canvas = platform::GameObject::Create("Canvas");
    canvas->AddComponent<platform::Canvas>();
    UserData::SetData(Player(kCards));
    benchsupport::FloorTimer timer;
    for (auto _ : state) {
        platform::GameObject* opened = nullptr;
        timer.Measured("", [&] { opened = Open(&canvas->GetTransform(), true); });
        Close(opened);
        timer.Baseline("", [&] { opened = Open(&canvas->GetTransform(), false); });
        Close(opened);
        timer.EndIteration(state);
    }
    timer.Report(state);
    state.counters["frame_budget_ms"] = 16.0;
    UserData::SetData(nullptr);
    UserConfig::ResetForTests();
}
BENCHMARK(BM_CardPickerOpening)
    ->ArgName("stacked")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
