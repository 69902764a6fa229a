// The building information panel of the bundled information popup (three level pages, each with its
// status rows, four skill rows and the effect rows) shown again and again for a bundled building with
// nine bonus effects. Target: a Set under 1 ms; the allocations of a warm Set are reported against a
// budget of none.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "lobby/panels/InformationBuildingPanel.h"
#include "lobby/panels/PanelClasses.h"
#include "masterdata/MasterData.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "playerdata/UserData.h"
#include "shell/ShellClasses.h"
#include "support/AllocationCounter.h"

namespace {

// The "Building" node of the popup's layout.
const nlohmann::ordered_json* FindBuilding(const nlohmann::ordered_json& node) {
    if (node.value("name", std::string()) == "Building") return &node;
    if (const auto children = node.find("children"); children != node.end()) {
        for (const auto& child : *children) {
            if (const auto* found = FindBuilding(child)) return found;
        }
    }
    return nullptr;
}

void BM_BuildingPanelSet(benchmark::State& state) {
    platform::Engine::Reset();
    MasterData::LoadFile(MASTER_CONTENT_BUFFER);
    UserData::SetData(std::make_unique<UserData>());
    ShellClasses::Register();
    PanelClasses::Register();
    std::ifstream file(POPUP_LAYOUT);
    std::stringstream text;
    text << file.rdbuf();
    const auto layout = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    const auto* node = layout.is_discarded() ? nullptr : FindBuilding(layout);
    if (node == nullptr) {
        state.SkipWithError("no building panel in the popup's layout");
        return;
    }
    platform::GameObject* canvas = platform::GameObject::Create("Canvas");
    canvas->AddComponent<platform::Canvas>();
    auto* panel = platform::ObjectLayout::Build(*node, &canvas->GetTransform())->GetComponent<InformationBuildingPanel>();
    panel->Initialize(0);
    UserData::BuildingInfo building;
    building.id = "bd_basic_cannon";
    building.eh = 2;
    building.rv = std::vector<UserData::RenovationSlotInfo>(1);
    (*building.rv)[0].v = {{MasterRenovationType::Hp, 10}, {MasterRenovationType::StunChance, 5}};
    int upgrade = 0;
    // Warm the pools.
    for (int i = 0; i < 3; ++i) panel->Set(UserData::Data(), building, i + 1, MasterDifficultyType::Normal);
    allocationcounter::FrameAllocations allocations;
    for (auto _ : state) {
        allocations.Count([&] {
            panel->Set(UserData::Data(), building, upgrade + 1, MasterDifficultyType::Normal);
        });
        upgrade = (upgrade + 1) % 3;
    }
    allocations.Report(state, "allocations", 0.0);
    UserData::SetData(nullptr);
    platform::Engine::Reset();
}
BENCHMARK(BM_BuildingPanelSet)->Unit(benchmark::kMicrosecond);

}  // namespace
