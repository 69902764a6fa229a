#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "BattleSession.h"
#include "CameraControls.h"
#include "EntityMarks.h"
#include "LiveBattle.h"
#include "battle/entities/GameBuilding.h"
#include "battle/entities/GamePlayer.h"
#include "platform/draw/DrawList.h"
#include "battle/manager/IGameCamera.h"
#include "battle/stage/GameCamera.h"
#include "battle/manager/GameUIManager.h"
#include "battle/manager/IGameStage.h"
#include "masterdata/MasterData.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"
#include "support/EngineTest.h"
#include "support/PrintedFile.h"
#include "foundation/ShellServices.h"
#include "shell/Main.h"
#include "shell/ProjectLayers.h"
#include "platform/physics/LayerMask.h"
#include "BattleContentSetup.h"
#include "shell/battle/MainBattleShell.h"
#include "shell/pages/TitlePage.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/text/Localization.h"
#include "playerdata/UserConfig.h"

using namespace platform;

namespace {

class LiveBattleTest : public testsupport::EngineTest {
protected:
    static void SetUpTestSuite() { MasterData::LoadFile(MASTER_CONTENT_BUFFER); }
    static void TearDownTestSuite() { MasterData::ResetForTests(); }
    void SetUp() override {
        EngineTest::SetUp();
        Input::Reset();
        Screen::SetResolution(1280, 720);
        out = std::tmpfile();
        ASSERT_NE(out, nullptr);
    }
    void TearDown() override {
        std::fclose(out);
        EngineTest::TearDown();
    }
    std::string Printed() const { return testsupport::PrintedSoFar(out); }
    std::FILE* out = nullptr;
};

// Lands as the player would once the battle page is open: a chosen landing tile, then the land button.
void LandThroughThePage() {
    GameManager* manager = BattleSession::Manager();
    if (manager == nullptr || !GameManager::IsActivate || manager->IsLand || manager->IsPaused) return;
    GameUIManager* ui = manager->UIManager();
    if (ui == nullptr || ui->Page() == nullptr || manager->Stage.Get() == nullptr) return;
    const std::vector<OrvAsset::Point> points = manager->Stage->LandingPoints();
    if (points.empty()) return;
    manager->Land(points.front());
}

enum class Leave { CloseAtOnce, CloseAfterLanding, BackKeyAfterLanding };

class LiveBattleLeaveTest : public LiveBattleTest, public ::testing::WithParamInterface<Leave> {};

// However the player leaves, the battle takes its own exit: the session ends, and a battle under way
// opens the lobby again through its exit path.
TEST_P(LiveBattleLeaveTest, LeavingTakesTheBattlesExitPath) {
    const Leave leave = GetParam();
    BattleSession session(HeadlessOptions{}, false, out);
    LiveBattle battle(session);
    battle.Start();
    ASSERT_FALSE(battle.Finished());
    if (leave != Leave::CloseAtOnce) {
        for (int frame = 0; frame < 1200; ++frame) {
            battle.Step(1.0f / 60.0f);
            LandThroughThePage();
            const GameManager* manager = BattleSession::Manager();
            if (manager != nullptr && manager->IsLand) break;
        }
        const GameManager* manager = BattleSession::Manager();
        ASSERT_TRUE(manager != nullptr && manager->IsLand) << Printed();
        // The window shows the battle camera, at the stage's home and within the camera's limits.
        const Camera* view = Camera::Main();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view, manager->GameCamera()->BattleCamera());
        const auto* system = dynamic_cast<const GameCamera*>(manager->GameCamera());
        ASSERT_NE(system, nullptr);
        EXPECT_TRUE(manager->CameraOuterLimitRange.Contains(view->GetTransform().Position().XY()));
        // The battle page has the camera's input.
        EXPECT_EQ(system->GetGameObject().GetComponent<CameraControls>(), nullptr);
        // The core and the buildings have nothing to draw yet: each gets a mark under its own name.
        platform::DrawList list;
        AddEntityMarks(*manager, list);
        const auto* player = dynamic_cast<const GamePlayer*>(manager->Player.Get());
        ASSERT_TRUE(player != nullptr && player->CoreEntity() != nullptr);
        bool core = false;
        for (const platform::WorldDraw& draw : list.world) {
            const auto& mark = std::get<platform::SpriteDraw>(draw);
            EXPECT_TRUE(mark.sprite.empty());
            EXPECT_FALSE(mark.object.ends_with("Root")) << mark.object;
            core = core || mark.object == player->CoreEntity()->GetGameObject().Name();
        }
        EXPECT_TRUE(core);
    }
    if (leave == Leave::BackKeyAfterLanding) {
        // The back key is the battle page's (its option popup): the battle goes on until the window closes.
        Input::BeginFrame();
        Input::SetKey(KeyCode::Escape, true);
        for (int frame = 0; frame < 30; ++frame) {
            battle.Step(1.0f / 60.0f);
            Input::BeginFrame();
        }
        EXPECT_FALSE(battle.Finished());
    }
    battle.RequestClose();
    for (int frame = 0; frame < 600 && !battle.Finished(); ++frame) {
        battle.Step(1.0f / 60.0f);
        Input::BeginFrame();
    }
    ASSERT_TRUE(battle.Finished());
    EXPECT_EQ(battle.Finish(), 0);
    const std::string printed = Printed();
    EXPECT_NE(printed.find("summary: left the battle before its end"), std::string::npos) << printed;
    if (leave != Leave::CloseAtOnce) {
        EXPECT_NE(printed.find("leaving the battle"), std::string::npos) << printed;
        EXPECT_NE(printed.find("lobby opens"), std::string::npos) << printed;
    }
}

// The window's battle runs on the application's persistent object, not on the headless host: its
// routines, its sounds (printed when traced) and the battle's shell are the application's, and no title
// page opens over the battle. It reads in the saved language, as the title would have.
TEST_F(LiveBattleTest, TheWindowsBattleRunsOnTheApplicationsMain) {
    Main::ResetForTests();
    UserConfig::Data config = UserConfig::Load();
    config.language = LanguageType::English;
    UserConfig::Save(config);
    HeadlessOptions options;
    options.traceSound = true;
    BattleSession session(options, false, out);
    {
        LiveBattle battle(session);
        battle.Start();
        EXPECT_EQ(Localization::Language(), LanguageType::English);
        ASSERT_NE(Main::Existing(), nullptr);
        EXPECT_EQ(ShellServices::Installed(), Main::Existing());
        EXPECT_NE(dynamic_cast<MainBattleShell*>(&BattleServices::Shell()), nullptr);
        for (int frame = 0; frame < 1200; ++frame) {
            battle.Step(1.0f / 60.0f);
            LandThroughThePage();
            const GameManager* manager = BattleSession::Manager();
            if (manager != nullptr && manager->IsLand) break;
        }
        const GameManager* manager = BattleSession::Manager();
        ASSERT_TRUE(manager != nullptr && manager->IsLand) << Printed();
        EXPECT_TRUE(Main::IsInitialized);
        ASSERT_NE(GlobalUIManager::Existing(), nullptr);
        EXPECT_EQ(GlobalUIManager::Existing()->GetOpenedPage<TitlePage>(), nullptr);
        EXPECT_NE(Printed().find("] sound "), std::string::npos) << Printed();
    }
    Main::ResetForTests();
}

// The application's layer list names the layers the battle names for itself.
TEST(ProjectLayersTest, TheBundledLayerListAgreesWithTheBattlesLayers) {
    NameBattleLayers();
    std::vector<std::string> battle;
    for (int layer = 1; layer < LayerMask::kLayerCount; ++layer) battle.push_back(LayerMask::LayerToName(layer));
    for (int layer = 1; layer < LayerMask::kLayerCount; ++layer) LayerMask::SetLayerName(layer, "");
    ASSERT_TRUE(ProjectLayers::Apply());
    for (int layer = 1; layer < LayerMask::kLayerCount; ++layer) {
        EXPECT_EQ(LayerMask::LayerToName(layer), battle[layer - 1]) << layer;
    }
    NameBattleLayers();
}

INSTANTIATE_TEST_SUITE_P(Ways, LiveBattleLeaveTest,
                         ::testing::Values(Leave::CloseAtOnce, Leave::CloseAfterLanding, Leave::BackKeyAfterLanding),
                         [](const ::testing::TestParamInfo<Leave>& info) {
                             switch (info.param) {
                             case Leave::CloseAtOnce: return "CloseAtOnce";
                             case Leave::CloseAfterLanding: return "CloseAfterLanding";
                             default: return "BackKeyAfterLanding";
                             }
                         });

}  // namespace
