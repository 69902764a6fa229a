// The hangar's building tab with 60 towers and 999 modules, the module list shown: its Refresh, and a tab
// change away from it and back. Target: each well within a 16 ms frame, 4 ms aimed at; a repeated refresh
// and a repeated tab change, once the icon pools are warm, are reported against a budget of no allocation.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "foundation/FakeShell.h"
#include "foundation/UITransitionComponent.h"
#include "lobby/decks/DeckPanels.h"
#include "lobby/icons/IconBuildingComponent.h"
#include "lobby/icons/IconInventoryComponents.h"
#include "lobby/pages/hangar/HangarBuildingPanel.h"
#include "lobby/pages/hangar/HangarPage.h"
#include "lobby/panels/InformationBuildingPanel.h"
#include "lobby/panels/InformationModulePanel.h"
#include "masterdata/MasterData.h"
#include "masterdata/MasterFixture.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Singleton.h"
#include "platform/scene/Templates.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/events/Button.h"
#include "playerdata/UserData.h"
#include "support/AllocationCounter.h"

namespace {

// Used for the master rows, the player's records and the check that the list filled, which keeps
// the three in step.
constexpr int kBuildings = 60;
constexpr int kModules = 999;

// Only UserSetting and MobileSetting carry values, the other sections are present but empty. The
// text has no closing brace for the whole document; MasterText adds it after joining this to its
// own sections.
constexpr const char* kSettings = R"(
    UserSetting: { Level: 1 }, MobileSetting: { MaxLife: 5, MaxHyperCell: 5 }, ContentsSetting: {},
    PriceSetting: {}, BuildingCard: {}, Renovation: {}, GameStatSetting: {}, GamePlaySetting: {},
    GamePlayerSetting: {}, GameDifficultySetting: {}, GameStageSetting: {}, EndlessModeSetting: {},
    StrongholdDefenseModeSetting: {})";

void Step(int frames) {
    for (int i = 0; i < frames; ++i) platform::Engine::Instance().Step(1.0f / 60.0f);
}

// Building 0 becomes { Id: "bd_0", Type: Tower, Index: 1 }: ids count from 0, Index from 1. The
// comma goes in front of every entry but the first, so none trails at the end. All modules share
// the single row "md_1".
std::string MasterText() {
    std::string buildings;
    for (int i = 0; i < kBuildings; ++i) {
        if (i > 0) buildings += ",";
        buildings += R"({ Id: "bd_)" + std::to_string(i) + R"(", Type: Tower, Index: )" + std::to_string(i + 1) + " }";
    }
    return "{ Level: [{ Level: 1, NextExp: 1000 }], Building: [" + buildings +
           R"(], Module: [{ Id: "md_1", Index: 1, Grade: Normal, SellType: Shop }], )" + kSettings + "}";
}

// The ids must match those of MasterText: "bd_0" to "bd_59" and "md_1". The 999 modules differ
// only in "gd" and "ts": the first has "g0" and 1, the last "g998" and 999.
std::string RecordText() {
    std::string buildings;
    for (int i = 0; i < kBuildings; ++i) {
        if (i > 0) buildings += ",";
        buildings += R"({"id": "bd_)" + std::to_string(i) + R"("})";
    }
    std::string modules;
    for (int i = 0; i < kModules; ++i) {
        if (i > 0) modules += ",";
        modules += R"({"gd": "g)" + std::to_string(i) + R"(", "id": "md_1", "ts": )" + std::to_string(i + 1) + "}";
    }
    return R"({"level": 1, "unlockedContents": 9, "buildingInfos": [)" + buildings + R"(], "moduleInfos": [)" + modules + "]}";
}

// A panel for the other side of a tab change.
class PlainPanel : public HangarPanel {
public:
    // Fixed answers and empty bodies: this panel keeps no deck index, so the far side of a tab
    // change brings no deck lists of its own.
    int DeckIndex() const override { return 0; }
    void SetDeckIndex(int) override {}
    bool OnBackKey() override { return false; }
};

// Sets up and clears process-wide state (engine, master data, player record, templates,
// singletons), so two stages must not be alive at the same time.
class HangarStage {
public:
    // The engine is reset before anything is built on it, and the master data is loaded before the
    // player record whose ids name its rows. Templates are cleared last, leaving the paths free
    // for List to register.
    HangarStage() {
        platform::Engine::Reset();
        shell_ = std::make_unique<testsupport::FakeShell>();
        MasterData::ResetForTests();
        MasterFixture::Load(MasterText());
        UserData::SetData(UserData::FromJsonText(RecordText()));
        platform::Templates::Clear();
    }
    // Takes things down roughly in reverse: the player record goes before the master data it
    // refers to, and the shell before the engine is reset.
    ~HangarStage() {
        UserData::SetData(nullptr);
        platform::Templates::Clear();
        MasterData::ResetForTests();
        shell_.reset();
        platform::Engine::Reset();
        platform::SingletonRegistry::ResetAll();
    }

    // Builds a panel with a 600 x 400 scroll view and registers the icon it will make copies of.
    // The name becomes part of the template path, as in "Bench/Hangar/Buildings", so each list
    // needs its own name or two lists would register different icons under one path.
    template <class Panel, class Icon> Panel* List(platform::GameObject& root, const char* name) {
        platform::GameObject* object = platform::GameObject::Create(name, &root.GetTransform());
        platform::RectTransform::Of(*object);
        Panel* list = object->template AddComponent<Panel>();
        platform::GameObject* view = platform::GameObject::Create("View", &object->GetTransform());
        platform::RectTransform::Of(*view).SetSizeDelta({600, 400});
        auto* scroll = view->AddComponent<platform::ScrollRect>();
        platform::GameObject* content = platform::GameObject::Create("Content", &view->GetTransform());
        scroll->SetContent(&platform::RectTransform::Of(*content));
        list->scrollRect = scroll;
        const std::string path = std::string("Bench/Hangar/") + name;
        // Captures nothing, the icon class being fixed by the template argument, so it stays valid
        // after List has returned.
        platform::Templates::Register(path, [](platform::GameObject& made) {
            platform::RectTransform::Of(made);
            made.AddComponent<Icon>()->button = made.AddComponent<platform::Button>();
        });
        // Has to be exactly the registered path, as this string is the panel's only link to its
        // icon.
        list->iconPrefab = path;
        return list;
    }

    // The page with the building tab (its lists and module area) and a plain second tab.
    HangarPage* Make() {
        platform::GameObject* root = platform::GameObject::Create("Hangar");
        platform::RectTransform::Of(*root);
        HangarPage* page = root->AddComponent<HangarPage>();
        platform::GameObject* tab = platform::GameObject::Create("Building", &root->GetTransform());
        platform::RectTransform::Of(*tab);
        auto* building = tab->AddComponent<HangarBuildingPanel>();
        // Makes a child of the tab that carries only a transition, enough for the three areas the
        // building panel refers to.
        const auto area = [tab](const char* name) {
            return platform::GameObject::Create(name, &tab->GetTransform())->AddComponent<OrvAsset::UITransitionComponent>();
        };
        building->deckTransition = area("Deck");
        building->buildingPanel = area("Area");
        building->modulePanel = area("Modules");
        building->deckPanel = List<DeckBuildingPanel, IconBuildingComponent>(*tab, "Buildings");
        building->moduleDeckPanel = List<DeckModulePanel, IconModuleComponent>(*tab, "ModuleList");
        building->informationPanel =
            platform::GameObject::Create("Information", &tab->GetTransform())->AddComponent<InformationBuildingPanel>();
        page->buildingPanel = building;
        page->skillPanel = platform::GameObject::Create("Skill", &root->GetTransform())->AddComponent<PlainPanel>();
        // Runs only once both panels and all lists are assigned, and before the first ChangePanel.
        page->Load();
        page->ChangePanel(HangarPage::TabType::Building, true);
        // Without this the module area would depend on the panel's own state after the tab change;
        // the refresh is meant to be measured with it shown.
        building->modulePanel->ShowImmediately();
        return page;
    }

private:
    // Held by pointer so the destructor can drop it before resetting the engine; a plain member
    // would be destroyed only after the destructor's body had finished.
    std::unique_ptr<testsupport::FakeShell> shell_;
};

void BM_HangarBuildingRefresh(benchmark::State& state) {
    HangarStage stage;
    HangarPage* page = stage.Make();
    // The page holds the panel by a more general type, while the lists and their counts are
    // reached through HangarBuildingPanel, which is the type Make stored there.
    auto* building = dynamic_cast<HangarBuildingPanel*>(page->buildingPanel.Get());
    // Three refreshes and two frames let the lists fill and the icons be made, so that the counted
    // refreshes start warm.
    for (int i = 0; i < 3; ++i) building->Refresh(true);
    Step(2);
    // A refresh of empty or partly filled lists would look fast and say nothing, so fewer than 60
    // buildings or 999 modules stops the benchmark with an error.
    if (building->deckPanel->ListedCount() < static_cast<std::size_t>(kBuildings) ||
        building->moduleDeckPanel->ListedCount() < static_cast<std::size_t>(kModules)) {
        state.SkipWithError("the lists did not fill");
        return;
    }
    allocationcounter::FrameAllocations allocations;
    for (auto _ : state) allocations.Count([&] { building->Refresh(true); });
    allocations.Report(state, "allocations", 0.0);
}
BENCHMARK(BM_HangarBuildingRefresh)->Unit(benchmark::kMillisecond);

void BM_HangarTabChange(benchmark::State& state) {
    HangarStage stage;
    HangarPage* page = stage.Make();
    // One uncounted round trip first, so what the tabs make on first use is not charged to the
    // loop. Make leaves the page on the building tab, and this returns it there.
    page->ChangePanel(HangarPage::TabType::Skill, true);
    page->ChangePanel(HangarPage::TabType::Building, true);
    allocationcounter::FrameAllocations allocations;
    for (auto _ : state) {
        // Each iteration ends on the tab it began with, so all of them do the same work. The
        // reported time covers two changes: a result of 2 ms means 1 ms per change on average.
        allocations.Count([&] {
            page->ChangePanel(HangarPage::TabType::Skill, true);
            page->ChangePanel(HangarPage::TabType::Building, true);
        });
    }
    allocations.Report(state, "allocations", 0.0);
}
BENCHMARK(BM_HangarTabChange)->Unit(benchmark::kMillisecond);

} // namespace
