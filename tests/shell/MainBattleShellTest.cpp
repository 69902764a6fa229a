/*
 * Drives the battle's shell interfaces against the application's own Main, interface manager and
 * resource manager. The fixture installs the main battle shell over cleared static state, and the
 * tests then reach it through BattleServices and GameUISystem, as battle code would. Calls are
 * followed to their effect on the other side: a flag in Main, a camera in the interface manager,
 * or a template found at a resource path. Much of this state is static, so the order of resets in
 * the fixture and of clears within a test decides the results.
 */
#include <gtest/gtest.h>

#include "battle/manager/BattleServices.h"
#include "battle/manager/GameTemplates.h"
#include "battle/manager/GameUISystem.h"
#include "masterdata/MasterData.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/device/Log.h"
#include "platform/ui/Camera.h"
#include "playerdata/UserConfig.h"
#include "shell/GlobalResourceManager.h"
#include "shell/Main.h"
#include "shell/battle/MainBattleShell.h"
#include "shell/ui/GlobalUIManager.h"
#include "support/EngineTest.h"

namespace {

class MainBattleShellTest : public testsupport::EngineTest {
protected:
    static void SetUpTestSuite() { MasterData::LoadFile(MASTER_CONTENT_BUFFER); }
    static void TearDownTestSuite() { MasterData::ResetForTests(); }
    void SetUp() override {
        EngineTest::SetUp();
        Main::ResetForTests();
        GlobalResourceManager::ResetForTests();
        platform::Templates::Clear();
        // Installed last, after Main, the resource manager and the templates are reset, so that
        // the shell starts on empty state.
        InstallMainBattleShell();
    }
    void TearDown() override {
        // The hooks and templates are static and would outlive the test, so they are dropped here
        // before the engine is taken down.
        GameTemplates::Clear();
        BattleServices::Reset();
        GameUISystem::SetShell(nullptr);
        platform::Templates::Clear();
        GlobalResourceManager::ResetForTests();
        EngineTest::TearDown();
        Main::ResetForTests();
    }
};

TEST_F(MainBattleShellTest, TheBattleSeesTheApplicationsStateAndInterface) {
    IBattleShell& shell = BattleServices::Shell();
    EXPECT_FALSE(shell.IsInitialized());
    Main::IsInitialized = true;
    EXPECT_TRUE(shell.IsInitialized());

    shell.SetMultiTouchEnabled(true);
    shell.ResetEngineSetting();
    // Multi-touch was switched on just above, so a false here shows that the reset undid it. The
    // reference cast throws if another kind of shell is installed.
    EXPECT_FALSE(dynamic_cast<MainBattleShell&>(shell).MultiTouchEnabled());
    EXPECT_EQ(platform::Application::TargetFrameRate(), Main::FrameRateOf(UserConfig::Load().frameSetting));

    // Without an interface manager nothing is paused and nothing fails.
    EXPECT_FALSE(shell.ConsumeApplicationPaused());
    shell.SetInteractable(false);
    GlobalUIManager* ui = GlobalUIManager::Instance();
    ui->SetApplicationPaused();
    // Consuming reads the flag and clears it in one call: one pause gives true once, and the next
    // ask gives false.
    EXPECT_TRUE(shell.ConsumeApplicationPaused());
    EXPECT_FALSE(shell.ConsumeApplicationPaused());
    shell.SetInteractable(false);
    EXPECT_FALSE(ui->IsInteractable());
    shell.SetInteractable(true);
    EXPECT_TRUE(ui->IsInteractable());

    auto* camera = platform::GameObject::Create("BattleUICamera")->AddComponent<platform::Camera>();
    shell.SetCamera(camera);
    EXPECT_EQ(ui->UICamera(), camera);
    shell.SetCamera(nullptr);
    EXPECT_EQ(ui->UICamera(), nullptr);
}

TEST_F(MainBattleShellTest, StagesGuidesPlanetsAndTheCachesComeFromTheResourceManager) {
    IBattleShell& shell = BattleServices::Shell();
    // The path comes from the same service the battle uses, so the template registered below sits
    // exactly where the load looks. Before that the load answers with an empty string, and this
    // miss is not remembered.
    const std::string stage = BattleServices::StagePrefabPath("n01", 2, false);
    EXPECT_EQ(shell.LoadStagePrefab("n01", 2, false), "");
    platform::Templates::Register(stage, [](platform::GameObject&) {});
    EXPECT_EQ(shell.LoadStagePrefab("n01", 2, false), stage);

    IGameUIShell& ui = GameUISystem::Shell();
    platform::Templates::Register("Ingame/Guide/ingame_guide_n01_s02", [](platform::GameObject&) {});
    // The last argument selects the "_s02" form of the name. Only that form is registered, so the
    // same stage without it is not found.
    EXPECT_TRUE(ui.LoadBeginnerGuidePrefab("n01", 2, true));
    EXPECT_FALSE(ui.LoadBeginnerGuidePrefab("n01", 2, false));
    ASSERT_NE(ui.LoadPlanetSprite("n01"), nullptr);
    EXPECT_EQ(ui.LoadPlanetSprite("n01")->Name(), "Sprite/Planet/n01");

    // The launch empties the sprite and template caches, leaving the battle the unit, building and
    // bullet caches: a miss is sought again only after its cache's clear.
    GlobalResourceManager* resources = GlobalResourceManager::Instance();
    // Both are asked for while unregistered, which leaves a miss in each cache. Registering the
    // templates afterwards changes nothing for an id until its cache is cleared.
    EXPECT_FALSE(resources->LoadBulletPrefab("bl_a"));
    EXPECT_FALSE(resources->LoadPrefab("bd_basic_cannon_01"));
    platform::Templates::Register("Ingame/Bullet/Prefab/bl_a", [](platform::GameObject&) {});
    platform::Templates::Register("Building/bd_basic_cannon_01", [](platform::GameObject&) {});
    shell.ClearLaunchCaches();
    EXPECT_TRUE(resources->LoadPrefab("bd_basic_cannon_01"));
    EXPECT_FALSE(resources->LoadBulletPrefab("bl_a"));
    shell.ClearBattleCaches();
    EXPECT_TRUE(resources->LoadBulletPrefab("bl_a"));
}

// The battle's templates, registered by kind and id, are found at the resource manager's paths: units,
// buildings and bullets cached by id (the team picks the folder only), the rest loaded and logged each
// time; an id never reaches past its folder.
TEST_F(MainBattleShellTest, TheBattlesTemplatesComeThroughTheResourceManagersPaths) {
    const auto empty = [](platform::GameObject&) {};
    // The trailing number is the team, which chooses the folder: the unit is registered for team 2
    // and the building for team 1.
    GameTemplates::Register(GameTemplates::Kind::Unit, "mo_a", empty, 2);
    GameTemplates::Register(GameTemplates::Kind::Building, "bd_b", empty, 1);
    GameTemplates::Register(GameTemplates::Kind::Skill, "sk_c", empty);
    GameTemplates::Register(GameTemplates::Kind::WallExtraObject, "Gold", empty);
    IBattleShell& shell = BattleServices::Shell();
    platform::LogCapture log;

    EXPECT_TRUE(shell.LoadUnitPrefab(2, "mo_a"));
    EXPECT_TRUE(shell.LoadUnitPrefab(1, "mo_a"));  // the first team's answer, from the cache
    // The wrong team is asked first, and its miss is cached under "bd_b" alone. Without the clear
    // on the next line, team 1 would get that miss too, although its template exists.
    EXPECT_FALSE(shell.LoadBuildingPrefab(2, "bd_b"));
    GlobalResourceManager::Instance()->ClearBuildingPrefabCache();
    EXPECT_TRUE(shell.LoadBuildingPrefab(1, "bd_b"));
    EXPECT_TRUE(shell.LoadSkillPrefab("sk_c"));
    EXPECT_TRUE(shell.LoadWallExtraObjectPrefab(MasterWallExtraType::Gold));
    EXPECT_FALSE(shell.LoadWallExtraObjectPrefab(MasterWallExtraType::Core));
    EXPECT_FALSE(shell.LoadSkillPrefab("sk_c/../sk_c"));
    // The id exists as a skill, but the kind chooses the folder, so a magic of the same id is a
    // miss.
    EXPECT_FALSE(shell.LoadMagicPrefab("sk_c"));
    EXPECT_TRUE(log.Contains("Failed to load resource(Ingame/Magic/Prefab/sk_c)."));
    EXPECT_TRUE(log.Contains("Failed to load resource(Ingame/WallExtra/Prefab/ex_core)."));

    GlobalResourceManager* resources = GlobalResourceManager::Instance();
    EXPECT_EQ(resources->LoadAll<GlobalResourceManager::Template>("Ingame/Unit").size(), 1u);
    platform::Templates::Register("Ingame/Skill/Prefab/sk_d", empty);
    EXPECT_EQ(resources->LoadAll<GlobalResourceManager::Template>("Ingame/Skill/Prefab").size(), 2u);
    // Folders are searched with everything below them: the four templates registered by kind plus
    // "sk_d" make five.
    EXPECT_EQ(resources->LoadAll<GlobalResourceManager::Template>("Ingame").size(), 5u);
    // "Ingame/Sk" is a prefix of "Ingame/Skill" but not a folder of its own, so matching goes by
    // whole path segments.
    EXPECT_TRUE(resources->LoadAll<GlobalResourceManager::Template>("Ingame/Sk").empty());
    EXPECT_TRUE(log.Contains("No asset loaded(Ingame/Sk)."));
}

}  // namespace
