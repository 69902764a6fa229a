// The lab's refresh of its rocket tab on the bundled page: the eight statistics (rocket upgrades, owned
// skins and the current deck's technologies summed) and the seven upgrade rows. Target: within a 16 ms
// frame, 4 ms aimed at; reported beside the refresh of the Tech tab's tree, the nearest cheaper frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "foundation/FakeShell.h"
#include "lobby/pages/LobbyPageClasses.h"
#include "lobby/pages/lab/LabPage.h"
#include "masterdata/MasterData.h"
#include "masterdata/MasterFixture.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Singleton.h"
#include "platform/scene/Templates.h"
#include "playerdata/UserData.h"
#include "shell/ShellClasses.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/UiLayouts.h"
#include "support/AllocationCounter.h"

namespace {

// The seven rocket kinds at ten levels, 17 techs of the bundled tree and 30 skins, all owned.
std::string Master() {
    // Record() refers to the upgrades by number, 1 to 7, so the count of names here and the bound
    // of that loop have to change together.
    static const char* kinds[] = {"Hp", "Def", "Shield", "ShieldDef", "Resource", "MaxDrone", "StartResource"};
    static const char* techs[] = {"tc_physics_att", "tc_energy_att", "tc_att_range", "tc_critical", "tc_hp",
                                  "tc_core_shield", "tc_lander_shield", "tc_knockback", "tc_build_shield",
                                  "tc_start_resource", "tc_stability", "tc_kill_resource", "tc_repair",
                                  "tc_drone_speed", "tc_start_power", "tc_skill_power", "tc_skill_cooltime"};
    // Each of the three lists grows as one comma-separated string. The test for an empty string
    // leaves out the comma before the first row only.
    std::string rockets, techRows, skins;
    // 7 kinds by 10 levels give 70 rows, and each row's unlock level equals its own level.
    for (const char* kind : kinds)
        for (int level = 1; level <= 10; ++level)
            rockets += std::string(rockets.empty() ? "" : ",") + "{ Type: " + kind + ", Level: " + std::to_string(level) +
                       ", UnlockLevel: " + std::to_string(level) + ", Value: 10, Gold: 100 }";
    for (const char* id : techs)
        techRows += std::string(techRows.empty() ? "" : ",") + "{ Id: \"" + id + "\", Desc: \"" + id +
                    "\", Type: StartResource, Value: 5, Argument: 1 }";
    // The ids run from ps_0 to ps_29, and Record() builds the same thirty. Change both loops
    // together, or the record will own skins that have no row here.
    for (int i = 0; i < 30; ++i)
        skins += std::string(skins.empty() ? "" : ",") + "{ Id: \"ps_" + std::to_string(i) + "\", Type: RocketHp, Value: 3 }";
    return "{ Rocket: [" + rockets + "], Tech: [" + techRows + "], PlayerSkin: [" + skins +
           R"(], Level: [{ Level: 1, NextExp: 10 }],
        UserSetting: { Level: 1 }, MobileSetting: { MaxLife: 5, MaxHyperCell: 5 }, ContentsSetting: { TechPricePoint: 1 },
        PriceSetting: {}, BuildingCard: {}, Renovation: {}, GameStatSetting: {}, GamePlaySetting: {},
        GamePlayerSetting: { RocketHp: 1000, ResourceIncrease: 15, PowerRecover: 2.5 }, GameDifficultySetting: {},
        GameStageSetting: {}, EndlessModeSetting: {}, StrongholdDefenseModeSetting: {} })";
}

// Every upgrade stands at level 5 of the 10 that Master() defines, so levels exist on both sides
// of it. The single deck holds 5 techs, all of them among Master()'s 17.
std::string Record() {
    std::string rockets, techs, skins;
    for (int type = 1; type <= 7; ++type)
        rockets += std::string(rockets.empty() ? "" : ",") + R"({"ty": )" + std::to_string(type) + R"(, "lv": 5})";
    for (const char* id : {"tc_physics_att", "tc_hp", "tc_build_shield", "tc_start_resource", "tc_repair"})
        techs += std::string(techs.empty() ? "" : ",") + R"({"id": ")" + id + R"("})";
    for (int i = 0; i < 30; ++i) skins += std::string(skins.empty() ? "" : ",") + R"({"id": "ps_)" + std::to_string(i) + R"("})";
    return R"({"level": 50, "rocketUpgradeInfos": [)" + rockets + R"(], "techDecks": [{"list": [)" + techs +
           R"(]}], "skinInfos": [)" + skins + "]}";
}

// Each frame advances the engine by a fixed sixtieth of a second, whatever the real time taken, so
// a wait counted in frames is the same on every machine.
void Step(int frames) {
    for (int i = 0; i < frames; ++i) platform::Engine::Instance().Step(1.0f / 60.0f);
}

// Holds the global state one benchmark needs, set up by the constructor and cleared by the
// destructor. Pages come from that state, so the stage must outlive any page pointer taken from
// Open().
class LabStage {
public:
    LabStage() {
        platform::Engine::Reset();
        shell_ = std::make_unique<testsupport::FakeShell>();
        MasterData::ResetForTests();
        MasterFixture::Load(Master());
        UserData::SetData(UserData::FromJsonText(Record()));
        platform::Templates::Clear();
        UiLayouts::Install();
        ShellClasses::Register();
        LobbyPageClasses::Register();
    }
    ~LabStage() {
        UserData::SetData(nullptr);
        platform::Templates::Clear();
        // Released by hand because a member is otherwise destroyed only after the destructor's
        // body, which here would be after the engine's reset.
        shell_.reset();
        platform::Engine::Reset();
        platform::SingletonRegistry::ResetAll();
        MasterData::ResetForTests();
    }
    LabPage* Open() {
        GlobalUIManager* ui = GlobalUIManager::Instance();
        ui->OpenPage<LabPage>();
        // Waits at most 240 frames, four seconds of engine time, for both the page and the manager
        // to finish their transitions. Null is returned after that.
        for (int i = 0; i < 240; ++i) {
            LabPage* page = ui->GetOpenedPage<LabPage>();
            if (page != nullptr && !page->IsTransitioning() && !ui->IsTransitioning()) return page;
            Step(1);
        }
        return nullptr;
    }

private:
    std::unique_ptr<testsupport::FakeShell> shell_;
};

void RefreshTab(benchmark::State& state, LabPage::TabType tab) {
    LabStage stage;
    LabPage* page = stage.Open();
    if (page == nullptr) {
        // SkipWithError only marks the run as failed and does not leave the function, so the
        // return is needed before page is used.
        state.SkipWithError("the lab did not open");
        return;
    }
    page->ChangePanel(tab, true);
    // Half a second of frames passes untimed between the change of panel and the first measured
    // refresh.
    Step(30);
    // No frame is stepped between refreshes, so the time covers the Refresh call alone and not
    // work left to a later engine frame.
    for (auto _ : state) page->Refresh();
}

void BM_LabRocketRefresh(benchmark::State& state) { RefreshTab(state, LabPage::TabType::Rocket); }
BENCHMARK(BM_LabRocketRefresh)->Unit(benchmark::kMicrosecond);

// The baseline: the Tech tab's refresh (the tree's states applied, the deck name written).
void BM_LabTechRefreshBaseline(benchmark::State& state) { RefreshTab(state, LabPage::TabType::Tech); }
BENCHMARK(BM_LabTechRefreshBaseline)->Unit(benchmark::kMicrosecond);

} // namespace
