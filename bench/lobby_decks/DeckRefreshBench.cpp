// The item deck editor's refresh over 999 owned items on the bundled master data: the list set from the
// player's items, stably sorted by the stored key and the selection found again. Target: under 5 ms a
// refresh, and a second refresh allocates nothing. No floor exists for a refresh; the baselines are the
// same panel's slot pages alone (`RefreshSlots`), the part of a refresh that lists nothing, and the
// icons' own redraw of the 999 items.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "lobby/decks/DeckPanels.h"
#include "lobby/icons/IconInventoryComponents.h"
#include "masterdata/MasterData.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "playerdata/UserData.h"
#include "support/AllocationCounter.h"

namespace {

constexpr int kItems = 999;

void LoadPlayer() {
    MasterData::LoadFile(MASTER_CONTENT_BUFFER);
    auto user = std::make_unique<UserData>();
    std::string json = "{\"itemInfos\":[";
    const auto masters = MasterData::FindAllItem().value_or(std::vector<MasterItem>{});
    for (int i = 0; i < kItems && !masters.empty(); ++i) {
        if (i > 0) json += ",";
        json += "{\"gd\":\"bench-item-guid-" + std::to_string(i) + "\",\"id\":\"" +
                masters[size_t(i) % masters.size()].Id().value_or("") + "\",\"ts\":" + std::to_string((i * 7919) % 1000) + "}";
    }
    json += "]}";
    std::string error;
    UserData::SetData(UserData::FromJsonText(json, &error));
    UserData::Data()->SetItemSorting(EntitySortingType::Grade_Down);
}

DeckItemPanel* MakePanel() {
    platform::GameObject* canvas = platform::GameObject::Create("Canvas");
    canvas->AddComponent<platform::Canvas>();
    platform::GameObject* object = platform::GameObject::Create("Deck", &canvas->GetTransform());
    auto* panel = object->AddComponent<DeckItemPanel>();
    platform::GameObject* view = platform::GameObject::Create("List", &object->GetTransform());
    auto* scroll = view->AddComponent<platform::ScrollRect>();
    platform::GameObject* content = platform::GameObject::Create("Content", &view->GetTransform());
    scroll->SetContent(&platform::RectTransform::Of(*content));
    panel->scrollRect = scroll;
    platform::Templates::Register("UI/Bench/DeckItemIcon", [](platform::GameObject& root) {
        platform::RectTransform::Of(root);
        auto* icon = root.AddComponent<IconItemComponent>();
        icon->button = root.AddComponent<platform::Button>();
        icon->image = platform::GameObject::Create("Image", &root.GetTransform())->AddComponent<platform::Image>();
        icon->testName = platform::GameObject::Create("Name", &root.GetTransform())->AddComponent<platform::Text>();
        icon->selectedImage = platform::GameObject::Create("Selected", &root.GetTransform())->AddComponent<platform::Image>();
    });
    panel->iconPrefab = "UI/Bench/DeckItemIcon";
    panel->Initialize();
    return panel;
}

void BM_DeckItemRefresh(benchmark::State& state) {
    platform::Engine::Reset();
    LoadPlayer();
    DeckItemPanel* panel = MakePanel();
    panel->Refresh(true);
    // The second refresh on its own: the first one made the icons and their room.
    const std::int64_t beforeSecond = allocationcounter::Count();
    panel->Refresh(true);
    state.counters["second_refresh_allocations"] = static_cast<double>(allocationcounter::Count() - beforeSecond);
    allocationcounter::FrameAllocations allocations;
    for (auto _ : state) allocations.Count([panel] { panel->Refresh(true); });
    allocations.Report(state, "refresh_allocations", 0);
    state.counters["icons"] = static_cast<double>(panel->Icons().size());
    platform::Engine::Reset();
    UserData::SetData(nullptr);
}
BENCHMARK(BM_DeckItemRefresh)->Unit(benchmark::kMillisecond);

void BM_DeckItemRefreshSlotsBaseline(benchmark::State& state) {
    platform::Engine::Reset();
    LoadPlayer();
    DeckItemPanel* panel = MakePanel();
    panel->Refresh(true);
    for (auto _ : state) panel->RefreshSlots();
    platform::Engine::Reset();
    UserData::SetData(nullptr);
}
BENCHMARK(BM_DeckItemRefreshSlotsBaseline)->Unit(benchmark::kMicrosecond);

// The icons' own redraw of the same 999 items, the part of a refresh the panel does not control. It hands
// each item to the icon at the item's place in the shown order, so records move between icons and their
// strings may need more room: a refresh hands every icon its own record again and allocates nothing.
void BM_DeckItemIconRedrawBaseline(benchmark::State& state) {
    platform::Engine::Reset();
    LoadPlayer();
    DeckItemPanel* panel = MakePanel();
    panel->Refresh(true);
    panel->Refresh(true);
    const auto& items = UserData::Data()->ItemInfos();
    allocationcounter::FrameAllocations allocations;
    for (auto _ : state) {
        allocations.Count([&] {
            for (size_t i = 0; i < items.size() && i < panel->Icons().size(); ++i) panel->Icons()[i]->Set(items[i], 1);
        });
    }
    allocations.Report(state, "redraw_allocations", 0);
    platform::Engine::Reset();
    UserData::SetData(nullptr);
}
BENCHMARK(BM_DeckItemIconRedrawBaseline)->Unit(benchmark::kMillisecond);

}  // namespace
