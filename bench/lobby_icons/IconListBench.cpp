// Long icon lists through the recycling list, on the bundled master data: 999 building-card icons one
// to a cell, and 200 rows of five item icons over 999 items, each dragged every frame (the content moves
// 37 pixels and the list recycles the cells that leave the viewport). Target: under 1 ms a frame and no
// allocation once warm. No floor exists for a recycled refresh; the baseline is the same frame with the
// content still (the list's check that nothing moved). Sorting: std::stable_sort of 999 card icons by
// each card key, target under 1 ms a key.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "lobby/icons/IconComponentRow.h"
#include "lobby/icons/IconInventoryComponents.h"
#include "masterdata/MasterData.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "playerdata/UserData.h"
#include "support/AllocationCounter.h"
#include "support/FloorTimer.h"

namespace {

constexpr int kRecords = 999;
// Cells the list refilled, to tell the frames that recycle from those that only move.
std::int64_t fills = 0;

void LoadMaster() {
    static bool loaded = false;
    if (loaded) return;
    MasterData::LoadFile(MASTER_CONTENT_BUFFER);
    UserData::SetData(std::make_unique<UserData>());
    loaded = true;
}

std::vector<UserData::BuildingCardInfo> Cards() {
    std::vector<UserData::BuildingCardInfo> cards;
    const auto buildings = MasterData::FindAllBuilding([](const MasterBuilding& b) {
                               return b.Type() == MasterBuildingType::Tower || b.Type() == MasterBuildingType::Wall ||
                                      b.Type() == MasterBuildingType::Fusion;
                           }).value_or(std::vector<MasterBuilding>{});
    for (int i = 0; i < kRecords && !buildings.empty(); ++i) {
        const MasterBuilding& b = buildings[size_t(i) % buildings.size()];
        UserData::BuildingCardInfo card;
        card.gd = "bench-card-" + std::to_string(i);
        card.id = b.Id().value_or("");
        card.lv = b.Type() == MasterBuildingType::Fusion ? 1 : 1 + i % 3;
        card.ts = (i * 7919) % 1000;
        cards.push_back(card);
    }
    return cards;
}

std::vector<UserData::ItemInfo> Items() {
    std::vector<UserData::ItemInfo> items;
    const auto masters = MasterData::FindAllItem().value_or(std::vector<MasterItem>{});
    for (int i = 0; i < kRecords && !masters.empty(); ++i) {
        items.push_back({"bench-item-" + std::to_string(i), masters[size_t(i) % masters.size()].Id().value_or(""), i, true});
    }
    return items;
}

// An icon with the parts a list icon draws: picture, name, marks.
template <class Icon> Icon* MakeIcon(platform::Transform* parent) {
    platform::GameObject* object = platform::GameObject::Create("Icon", parent);
    object->AddComponent<platform::Image>();
    auto* icon = object->AddComponent<Icon>();
    icon->button = object->AddComponent<platform::Button>();
    const auto part = [object](const char* name) { return platform::GameObject::Create(name, &object->GetTransform()); };
    icon->image = part("Image")->template AddComponent<platform::Image>();
    icon->testName = part("Name")->template AddComponent<platform::Text>();
    icon->selectedImage = part("Selected")->template AddComponent<platform::Image>();
    icon->iconNew = part("New");
    platform::RectTransform::Of(*object).SetSizeDelta({120, 150});
    return icon;
}

// A 700 x 600 masked viewport with a vertical recycling list of cells of the given length.
platform::RecyclingList* MakeList(float cellLength) {
    platform::Engine::Reset();
    platform::Screen::SetResolution(1280, 720);
    platform::GameObject* canvas = platform::GameObject::Create("Canvas");
    canvas->AddComponent<platform::Canvas>();
    platform::GameObject* view = platform::GameObject::Create("View", &canvas->GetTransform());
    view->AddComponent<platform::Image>();
    view->AddComponent<platform::RectMask2D>();
    platform::RectTransform::Of(*view).SetSizeDelta({700, 600});
    platform::GameObject* content = platform::GameObject::Create("Content", &view->GetTransform());
    auto* scroll = view->AddComponent<platform::ScrollRect>();
    scroll->SetContent(&platform::RectTransform::Of(*content));
    scroll->SetHorizontal(false);
    auto* list = view->AddComponent<platform::RecyclingList>();
    list->SetScrollRect(scroll);
    list->SetCellLength(cellLength);
    return list;
}

// Frames of a drag down the list and back: the content 37 pixels further each frame.
template <class Setup> void DragFrames(benchmark::State& state, platform::RecyclingList* list, Setup&& setup) {
    setup();
    platform::RectTransform* content = list->Scroll()->Content();
    const float end = std::max(1.0f, content->GetRect().height - 600.0f);
    float at = 0.0f;
    float step = 37.0f;
    int turns = 0;
    const auto move = [&] {
        at += step;
        if (at > end || at < 0.0f) {
            step = -step;
            at += 2.0f * step;
            ++turns;
        }
        content->SetAnchoredPosition({0.0f, at});
        platform::Engine::Instance().Step(1.0f / 60.0f);
    };
    // Warm: one drag to the end and back, so every cell has shown every kind of record (the last
    // row's empty places too) and every picture has been asked for.
    while (turns < 2) move();
    benchsupport::FloorTimer timer;
    allocationcounter::FrameAllocations allocations;
    const std::int64_t filledBefore = fills;
    for (auto _ : state) {
        timer.Measured("", [&] { allocations.Count(move); });
        timer.Baseline("", [&] { platform::Engine::Instance().Step(1.0f / 60.0f); });
        timer.EndIteration(state);
    }
    timer.Report(state);
    allocations.Report(state, "allocs_per_frame", 0.0);
    state.counters["cells"] = static_cast<double>(list->Cells().size());
    state.counters["fills_per_frame"] =
        state.iterations() > 0 ? double(fills - filledBefore) / double(state.iterations()) : 0.0;
}

void BM_DragCardList(benchmark::State& state) {
    LoadMaster();
    platform::RecyclingList* list = MakeList(150.0f);
    const std::vector<UserData::BuildingCardInfo> cards = Cards();
    DragFrames(state, list, [&] {
        list->SetCellMaker([](platform::Transform* parent) -> platform::RecyclingCell* {
            return MakeIcon<IconBuildingCardComponent>(parent);
        });
        list->SetCellFiller([&cards](platform::RecyclingCell& cell, int index) {
            ++fills;
            auto& icon = static_cast<IconBuildingCardComponent&>(cell);
            icon.Set(cards[size_t(index)], cards[size_t(index)].lv);
        });
        list->SetCount(static_cast<int>(cards.size()));
    });
}
BENCHMARK(BM_DragCardList)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_DragItemRows(benchmark::State& state) {
    LoadMaster();
    platform::RecyclingList* list = MakeList(160.0f);
    const std::vector<UserData::ItemInfo> items = Items();
    const IconComponentRow::SelectedFunction selected = [] { return std::optional<std::string>(); };
    DragFrames(state, list, [&] {
        list->SetCellMaker([](platform::Transform* parent) -> platform::RecyclingCell* {
            platform::GameObject* object = platform::GameObject::Create("Row", parent);
            auto* row = object->AddComponent<IconComponentRow>();
            for (int i = 0; i < 5; ++i) row->itemComponents.emplace_back(MakeIcon<IconItemComponent>(&object->GetTransform()));
            return row;
        });
        list->SetCellFiller([&items, &selected](platform::RecyclingCell& cell, int index) {
            ++fills;
            static_cast<IconComponentRow&>(cell).SetData(items, index * 5, selected);
        });
        list->SetCount(200);
    });
}
BENCHMARK(BM_DragItemRows)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_SortCardIcons(benchmark::State& state) {
    LoadMaster();
    platform::Engine::Reset();
    const EntitySortingType key = static_cast<EntitySortingType>(state.range(0));
    const std::vector<UserData::BuildingCardInfo> cards = Cards();
    platform::GameObject* parent = platform::GameObject::Create("Cards");
    std::vector<IconBuildingCardComponent*> icons;
    for (const auto& card : cards) {
        auto* icon = platform::GameObject::Create("Card", &parent->GetTransform())->AddComponent<IconBuildingCardComponent>();
        icon->Set(card, card.lv);
        icons.push_back(icon);
    }
    std::vector<IconBuildingCardComponent*> order;
    for (auto _ : state) {
        order = icons;
        std::stable_sort(order.begin(), order.end(), [key](const IconBuildingCardComponent* a, const IconBuildingCardComponent* b) {
            return a->CompareTo(*b, key) < 0;
        });
        benchmark::DoNotOptimize(order.data());
    }
    state.counters["icons"] = static_cast<double>(icons.size());
}
BENCHMARK(BM_SortCardIcons)
    ->Arg(int(EntitySortingType::Unlock_Down))
    ->Arg(int(EntitySortingType::Unlock_Up))
    ->Arg(int(EntitySortingType::BuildingLevel_Down))
    ->Arg(int(EntitySortingType::BuildingLevel_Up))
    ->Arg(int(EntitySortingType::Get_Down))
    ->Arg(int(EntitySortingType::Get_Up))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
