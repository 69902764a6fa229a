/*
 * Opens the game's popups over a launched battle in a test window and checks both their state and
 * their drawing. It is compiled only when POPUPS_WINDOW_TESTS is defined. A test fills in the data
 * a popup needs, opens it through the UI manager or a helper, steps the game so that it can build
 * itself, looks it up by type and then takes a screenshot. The count of distinct colours in that
 * picture stands for "something was drawn"; no reference image is compared. The window, the UI
 * manager, the player data and the registered classes are shared state, so set-up and tear-down
 * frame each test.
 */
#ifdef POPUPS_WINDOW_TESTS

#include "battle/manager/BattleFixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <set>
#include <string>

#include "platform/draw/DrawCollector.h"
#include "platform/scene/Templates.h"
#include "platform/sdl/Desktop.h"
#include "popups/BattlePopups.h"
#include "popups/GameOptionPopup.h"
#include "popups/GameResultPopup.h"
#include "lobby/decks/DeckSelectPanel.h"
#include "lobby/pages/LobbyPageClasses.h"
#include "lobby/pages/expedition/ExpeditionPage.h"
#include "lobby/pages/expedition/ExpeditionStagePopup.h"
#include "lobby/pages/expedition/OperationStagePopup.h"
#include "battle/interface/GameStatisticsPanel.h"
#include "popups/GuidePopup.h"
#include "masterdata/MasterData.h"
#include "popups/StageInfoPopup.h"
#include "popups/ranking/LeaderBoardFake.h"
#include "popups/ranking/StageRankingPopup.h"
#include "masterdata/GlobalPlatformManager.h"
#include "popups/InformationPopup.h"
#include "popups/MedalCollectingPopup.h"
#include "popups/StageRewardInfoPopup.h"
#include "popups/StageTimelinePopup.h"
#include "popups/StarCollectingPopup.h"
#include "battle/stage/GameMonsterSequence.h"
#include "battle/stage/GameStage.h"
#include "masterdata/MasterData.h"
#include "battle/interface/GameInfoPopups.h"
#include "lobby/panels/InformationModulePanel.h"
#include "platform/input/Input.h"
#include "playerdata/UserData.h"
#include "shell/ShellClasses.h"
#include "shell/text/Localization.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/UiLayouts.h"
#include "support/TestWindow.h"
#include "support/VirtualDisplay.h"

namespace {

// The popups over a battle in a 1280 x 720 window, in English.
class PopupWindowTest : public BattleTest {
protected:
    // The display has to be ready before the window opens, and the classes are registered before
    // any test opens a popup. A failed ASSERT here skips the test body, but TearDown still runs.
    void SetUp() override {
        BattleTest::SetUp();
        auto& display = testsupport::VirtualDisplay::Shared();
        ASSERT_TRUE(display.Ready()) << display.Error();
        std::string reason;
        desktop = testsupport::OpenTestWindow(reason);
        ASSERT_TRUE(desktop) << reason;
        UiLayouts::Install();
        ShellClasses::Register();
        RegisterPopupClasses();
        Localization::SetLanguage(LanguageType::English);
        manager = LaunchBattle(StageSetting("n01", 2));
        ASSERT_NE(manager, nullptr);
        ui = GlobalUIManager::Instance();
    }
    // Runs after a failed SetUp too, when desktop may still be null; reset then does nothing. The
    // window goes first and the battle fixture last, the reverse of how they were made.
    void TearDown() override {
        desktop.reset();
        Localization::ResetForTests();
        platform::Templates::Clear();
        BattleTest::TearDown();
    }

    // Draws the frame, saves it and counts the colours of a coarse grid of its pixels.
    int Shoot(const std::string& name) {
        // Drawing comes before saving, so the picture shows the state left by the caller's last
        // Step.
        desktop->Draw(platform::DrawCollector::Collect());
        // The name becomes the file name, so two shots with the same name would share one path.
        const std::string path = std::string(POPUP_SCREENSHOTS) + "/" + name + ".png";
        std::string error;
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void. If
        // no file can be loaded, the 0 returned below also fails the caller's check for more than
        // 8 colours.
        EXPECT_TRUE(desktop->SaveScreenshot(path, &error)) << error;
        SDL_Surface* shot = IMG_Load(path.c_str());
        if (shot == nullptr) return 0;
        // A loaded image may use 3 bytes a pixel or a palette. After conversion each pixel is
        // exactly one Uint32, which the read below depends on.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(shot);
        std::set<Uint32> colours;
        for (int y = 0; y < rgba->h; y += 8) {
            for (int x = 0; x < rgba->w; x += 8) {
                // pitch is the length of a row in bytes and may include padding, so the row step
                // is pitch / 4 and not the width. With a pitch of 5120, the pixel at x 16, y 8 is
                // at 8 * 1280 + 16 = 10256. A 1280 x 720 picture gives 160 x 90 = 14400 samples.
                colours.insert(static_cast<const Uint32*>(rgba->pixels)[y * (rgba->pitch / 4) + x]);
            }
        }
        SDL_FreeSurface(rgba);
        // A frame of one flat colour gives 1, well below the callers' limit.
        return static_cast<int>(colours.size());
    }

    // The fixture owns the window; manager and ui are plain pointers that it never deletes.
    std::unique_ptr<platform::sdl::Desktop> desktop;
    GameManager* manager = nullptr;
    GlobalUIManager* ui = nullptr;
};

TEST_F(PopupWindowTest, TheOptionPopupDrawsItsPanelAndButtons) {
    manager->IsLand = true;
    // Opened by class name here and looked up by type below, so the check also shows that the name
    // leads to the right class.
    ui->OpenPopup(UIClass::Named(GameOptionPopup::kClassName));
    Step(60);
    ASSERT_NE(ui->GetOpenedPopup<GameOptionPopup>(), nullptr);
    EXPECT_GT(Shoot("GameOptionPopup"), 8);
}

TEST_F(PopupWindowTest, TheResultPopupDrawsTheResult) {
    GameResultData data;
    data.rewards = {ElementInfo(MasterElementType::Exp, 60), ElementInfo(MasterElementType::Gold, 100),
                    ElementInfo(MasterElementType::Parts, 18), ElementInfo(MasterElementType::Core, 4)};
    data.curScore.sc = 400;
    data.curRewardInfo.sc = 400;
    // The statistics beside the stage rewards: two buildings.
    manager->GetStatisticData(GameActorType::Building, "bd_basic_cannon").totalHit = 140;
    // Two different building ids give two entries, which the check for at least 2 rows relies on.
    // Both totals are written before OpenResult gets the manager.
    manager->GetStatisticData(GameActorType::Building, "bd_dual_turret").totalHit = 60;
    InterfaceResultPopups().OpenResult(GameResultType::Succeeded, *manager, data, {}, {});
    Step(60);
    GameResultPopup* popup = ui->GetOpenedPopup<GameResultPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->statisticsPanel.Get(), nullptr);
    EXPECT_GE(popup->statisticsPanel->ShownRows().size(), 2u);
    EXPECT_GT(Shoot("GameResultPopup"), 8);
}

// A Challenge clear: the modes, a medal each, the record's modes beside the new ones, and the mode icon.
TEST_F(PopupWindowTest, TheResultPopupOfAChallengeClearShowsItsModesAndMedals) {
    GameSetting setting = GameSetting::Default();
    setting.masterStage = manager->MasterStage;
    setting.difficulty = MasterDifficultyType::Normal;
    setting.gameMode = MasterGameModeType::Challenge;
    // Takes entries 0 and 2, so the master list must hold at least three challenge modes.
    setting.challengeModes = std::vector<MasterChallengeMode>{(*MasterData::ChallengeModeList())[0],
                                                               (*MasterData::ChallengeModeList())[2]};
    // SetUp launched the battle from a plain stage setting, so the challenge data and the mode are
    // put on the manager by hand before the result opens.
    manager->ChallengeData = GameChallengeData(setting);
    manager->GameMode = MasterGameModeType::Challenge;
    GameResultData data;
    data.rewards = {ElementInfo(MasterElementType::Exp, 60), ElementInfo(MasterElementType::Gold, 100)};
    data.prevScore.sc = 1000350;
    // The earlier record holds one of the two modes just cleared. The medal count expected below
    // is still 2, so a mode that was cleared before is counted again.
    data.prevScore.cm = {(*MasterData::ChallengeModeList())[0].Type()};
    data.curScore.sc = 2000410;
    InterfaceResultPopups().OpenResult(GameResultType::Succeeded, *manager, data, {}, {});
    Step(60);
    GameResultPopup* popup = ui->GetOpenedPopup<GameResultPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->challengeModeComponents.ShownCount(), 2);
    EXPECT_EQ(popup->MedalCount(), 2);
    EXPECT_GT(Shoot("GameResultPopupChallenge"), 8);
}

// The two stage choosers with their deck chooser under the level list, over a player with two building
// decks, skills open.
TEST_F(PopupWindowTest, TheStageChoosersDrawTheirLevelsAndDeckChooser) {
    // The shared SetUp registers only the shell and popup classes; the lobby's are added here,
    // before the choosers open.
    LobbyPageClasses::Register();
    UserData::SetData(UserData::FromJsonText(R"({"gold": 5000, "hyperCell": 3, "unlockedContents": 16402,
        "buildingDecks": [{"name": "", "s1": "bd_basic_cannon", "s2": "bd_dual_turret"}, {"name": ""}],
        "planetInfos": [{"id": "n01", "ul": true}]})"));
    ASSERT_NE(UserData::Data(), nullptr);
    ExpeditionPage::OpenStagePopup(MasterOperationContentsType::None, 1);
    Step(60);
    auto* expedition = ui->GetOpenedPopup<ExpeditionStagePopup>();
    ASSERT_NE(expedition, nullptr);
    ASSERT_NE(expedition->deckSelectPanel.Get(), nullptr);
    EXPECT_GT(Shoot("ExpeditionStagePopup"), 8);
    ui->CloseAllPopups(true);
    Step(5);
    // The same call as above with another contents type: None led to the expedition chooser,
    // StrongholdDefense leads to the operation chooser. The first one is closed and stepped away
    // beforehand, so it can't appear in the second picture.
    ExpeditionPage::OpenStagePopup(MasterOperationContentsType::StrongholdDefense);
    Step(60);
    auto* operation = ui->GetOpenedPopup<OperationStagePopup>();
    ASSERT_NE(operation, nullptr);
    ASSERT_NE(operation->deckSelectPanel.Get(), nullptr);
    EXPECT_GT(Shoot("OperationStagePopup"), 8);
}

TEST_F(PopupWindowTest, TheStarAndMedalPopupsDrawWhatWasEarned) {
    InterfaceResultPopups popups;
    popups.OpenStarCollecting(manager->MasterStage, {3, 2, 0}, {1, 0, 0}, {});
    Step(60);
    ASSERT_NE(ui->GetOpenedPopup<StarCollectingPopup>(), nullptr);
    EXPECT_GT(Shoot("StarCollectingPopup"), 8);
    ui->CloseAllPopups(true);
    Step(2);
    popups.OpenMedalCollecting(true, 2, {});
    Step(60);
    ASSERT_NE(ui->GetOpenedPopup<MedalCollectingPopup>(), nullptr);
    EXPECT_GT(Shoot("MedalCollectingPopup"), 8);
}

TEST_F(PopupWindowTest, TheStageRewardInformationAndTimelineDraw) {
    ASSERT_EQ(UserData::Data()->SetPlanetUnlocked("n01"), ResultCode::Success);
    // The callback may be handed null, so it checks before calling Set; the lookup after the steps
    // then reports the failure.
    ui->OpenPopup<StageRewardInfoPopup>([this](StageRewardInfoPopup* popup) {
        if (popup != nullptr) popup->Set(manager->MasterStage);
    });
    Step(60);
    ASSERT_NE(ui->GetOpenedPopup<StageRewardInfoPopup>(), nullptr);
    EXPECT_GT(Shoot("StageRewardInfoPopup"), 8);
    ui->CloseAllPopups(true);
    Step(2);
    GameStage* stage = platform::GameObject::Create("TimelineStage")->AddComponent<GameStage>();
    stage->timeLimit = 210;
    // Held by reference, so the edits below change the stage's own Normal sequence, the one the
    // popup is told to show.
    std::vector<GameMonsterGenerationClip>& clips = stage->GetMonsterSequence(MasterDifficultyType::Normal)->Clips();
    clips.clear();
    // The times stay below the limit of 210. 90 and 95 are only 5 apart while the other gaps run
    // from 15 to 55, so two entries crowd together on the timeline. The entry at 200 is a single
    // brute and the other five are six crawlers each, 31 monsters in all.
    for (const int time : {30, 45, 90, 95, 150, 200}) {
        GameMonsterGenerationClip clip;
        clip.time = static_cast<float>(time);
        clip.id = time == 200 ? "mo_brute" : "mo_crawler";
        clip.count = time == 200 ? 1 : 6;
        clips.push_back(clip);
    }
    ui->OpenPopup<StageTimelinePopup>([stage](StageTimelinePopup* popup) {
        if (popup != nullptr) popup->Set(stage, MasterDifficultyType::Normal);
    });
    Step(60);
    ASSERT_NE(ui->GetOpenedPopup<StageTimelinePopup>(), nullptr);
    EXPECT_GT(Shoot("StageTimelinePopup"), 8);
}

// A building icon's information shows the building with its two fitted modules; Esc closes it.
TEST_F(PopupWindowTest, ABuildingsInformationShowsItsTwoModulesAndEscClosesIt) {
    std::string error;
    // The building's m1 and m2 name modules by their gd: g1 is the iron plating and g2 the power
    // core, the order expected of the two panels. This player is owned by the test and passed on
    // as a raw pointer, so it has to outlive the popup.
    const std::unique_ptr<UserData> player = UserData::FromJsonText(
        R"({"buildingInfos": [{"id": "bd_basic_cannon", "ul": true, "m1": "g1", "m2": "g2"}],
            "moduleInfos": [{"gd": "g1", "id": "md_iron_plating", "bd": "bd_basic_cannon"},
                            {"gd": "g2", "id": "md_power_core", "bd": "bd_basic_cannon"}]})",
        &error);
    ASSERT_TRUE(player) << error;
    InstallBattlePopups();
    int closed = 0;
    GameInfoPopups::Get().OpenBuildingInformation(player.get(), player->GetBuildingInfo("bd_basic_cannon"), 1,
                                                  [&closed] { ++closed; });
    Step(60);
    InformationPopup* popup = ui->GetOpenedPopup<InformationPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->subModulePanel1.Get(), nullptr);
    ASSERT_NE(popup->subModulePanel2.Get(), nullptr);
    EXPECT_TRUE(popup->subModulePanel1->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(popup->subModulePanel1->Data().id, "md_iron_plating");
    EXPECT_EQ(popup->subModulePanel2->Data().id, "md_power_core");
    EXPECT_GT(Shoot("InformationPopupWithModules"), 8);
    // BeginFrame precedes each SetKey, so the press and the release fall in separate input frames,
    // with one Step between them to handle the press.
    platform::Input::BeginFrame();
    platform::Input::SetKey(platform::KeyCode::Escape, true);
    Step();
    platform::Input::BeginFrame();
    platform::Input::SetKey(platform::KeyCode::Escape, false);
    Step(60);
    EXPECT_EQ(ui->GetOpenedPopup<InformationPopup>(), nullptr);
    // A counter and not a flag, so a callback that ran twice would show as 2.
    EXPECT_EQ(closed, 1);
    GameInfoPopups::Reset();
}

// A stage's information on Hard: a storm, bundled monsters with the first one's page, field objects.
TEST_F(PopupWindowTest, TheStageInformationDrawsTheStagesMonstersAndFieldObjects) {
    StageContents contents;
    contents.property = "prop_n01_storm";
    for (const MasterMonster& monster : *MasterData::MonsterList()) {
        // Keeps the first 8 monsters of the list; later ones fail the size check. A monster
        // without an id would add an empty string.
        if (contents.monsterIds.size() < 8) contents.monsterIds.push_back(monster.Id().value_or(""));
    }
    for (const MasterFieldObject& object : *MasterData::FieldObjectList()) {
        if (contents.fieldObjectIds.size() < 4) contents.fieldObjectIds.push_back(object.Id().value_or(""));
    }
    ui->OpenPopup<StageInfoPopup>([contents](StageInfoPopup* popup) {
        if (popup != nullptr) popup->Set(contents, MasterDifficultyType::Hard);
    });
    Step(60);
    StageInfoPopup* popup = ui->GetOpenedPopup<StageInfoPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->monsterComponents.empty());
    // Nothing was clicked, so the popup must have selected an icon by itself.
    EXPECT_NE(popup->SelectedIcon(), nullptr);
    EXPECT_GT(Shoot("StageInfoPopup"), 8);
}

// A challenge board's rows show their players' modes beside the score.
TEST_F(PopupWindowTest, TheStageRankingRowsDrawTheirChallengeModes) {
    GlobalPlatformManager::ResetForTests();
    // Shared with the platform manager; the test keeps its own reference so that it can tick the
    // board.
    auto board = std::make_shared<LeaderBoardFake>(std::vector<int>{3});
    GlobalPlatformManager::Instance().InstallLeaderBoardService(board);
    const MasterStage stage = manager->MasterStage;
    ui->OpenPopup<StageRankingPopup>([stage](StageRankingPopup* popup) {
        if (popup != nullptr) popup->Set(MasterDifficultyType::None, MasterGameModeType::Challenge, stage);
    });
    // The fake board moves on only when ticked here, so it is ticked before each step instead of
    // using a single Step(60).
    for (int i = 0; i < 60; ++i) {
        board->Tick();
        Step();
    }
    StageRankingPopup* popup = ui->GetOpenedPopup<StageRankingPopup>();
    ASSERT_NE(popup, nullptr);
    int shown = 0;
    for (const auto& cell : popup->scroller->Cells()) {
        const auto* row = dynamic_cast<const StageRankingView*>(cell.Get());
        // Skips cells that are of another type, inactive or without ranking data, so only rows
        // really on show are counted.
        if (row == nullptr || !row->GetGameObject().ActiveInHierarchy() || !row->Data().rankingData) continue;
        // Adds 1 when the toggle exists and is on, otherwise 0.
        shown += row->toggleChallengeMode && row->toggleChallengeMode->IsOn();
    }
    EXPECT_GT(shown, 0);
    EXPECT_GT(Shoot("StageRankingPopup"), 8);
    // Drops the fake board, since the platform manager outlives this test.
    GlobalPlatformManager::ResetForTests();
}

TEST_F(PopupWindowTest, TheGuideDrawsItsCategoriesAndAnOperationTab) {
    ui->OpenPopup<GuidePopup>([](GuidePopup* popup) {
        if (popup != nullptr) popup->Set("operation:strongholddefense", true);
    });
    Step(60);
    GuidePopup* popup = ui->GetOpenedPopup<GuidePopup>();
    ASSERT_NE(popup, nullptr);
    // Finding the popup says nothing about its content, so the guide chosen by the key must be
    // there as well.
    EXPECT_NE(popup->Guide(), nullptr);
    EXPECT_GT(Shoot("GuidePopup"), 8);
}

}  // namespace

#endif
