// The road from the title to a battle and back, played in the program's window by a script of clicks
// and keys on a data folder of the test's own, then read back from the save it wrote.
#include <gtest/gtest.h>

#if defined(GAME_DESKTOP_BACKEND) && defined(GAME_DEV_BUILD)
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameProgram.h"
#include "SavedRecordTest.h"
#include "foundation/FileUtility.h"
#include "platform/device/Preferences.h"
#include "platform/device/Storage.h"
#include "playerdata/UserData.h"
#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

namespace {

// Window pixels at 1280x720 (origin top left).
constexpr const char* kSkipIntro = "1092 60";
constexpr const char* kSelect = "640 592";
constexpr const char* kPlay = "1030 605";
constexpr const char* kDifficultyClose = "640 550";
constexpr const char* kSurrender = "640 527";
constexpr const char* kQuestionConfirm = "510 464";
constexpr const char* kBooster = "545 300";
constexpr const char* kReadyPlay = "770 600";
constexpr const char* kLanding = "520 580";

using gameprogram::Click;

class StageRoadWindowTest : public testsupport::SavedRecordTest {
protected:
    gameprogram::WindowRun Window(const std::string& name, int frames, const std::string& script) {
        std::filesystem::create_directories(GAME_SCREENSHOT_DIR);
        std::ofstream(folder / (name + ".txt")) << script;
        return gameprogram::RunWindow("--fixed-step --frames " + std::to_string(frames) +
                                          " --window 1280x720 --data-dir " + gameprogram::Quoted(folder / "data") +
                                          " --input-script " + gameprogram::Quoted(folder / (name + ".txt")),
                                      std::string(GAME_SCREENSHOT_DIR) + "/" + name + ".png");
    }
    TempFolder folder;
    std::vector<gameprogram::WindowRun> shots;
};

TEST_F(StageRoadWindowTest, TheLobbyLaunchesTheChosenStageTakesTheBattleBackAndTheNextRunOpensOnIt) {
    auto& display = testsupport::VirtualDisplay::Shared();
    ASSERT_TRUE(display.Ready()) << display.Error();
    // The lobby's first tutorial plays its battle on stage 1, which opens stage 2.
    const gameprogram::Run tutorial =
        gameprogram::RunHeadless({"--seed", "3", "--lobby-tutorial", "--data-dir", folder / "data"});
    ASSERT_EQ(tutorial.code, 0) << tutorial.out << tutorial.err;

    // Title, intro skipped, lobby, Select, stage 2 (the saved one), Play, the difficulty picked, the battle,
    // Esc, surrender and its question, the lobby.
    const std::string road = "60 key Space\n" + Click(200, kSkipIntro) + Click(520, kSelect) + Click(640, kPlay) +
                             Click(700, kDifficultyClose) + "1000 key Escape\n" + Click(1060, kSurrender) +
                             Click(1110, kQuestionConfirm);
    const gameprogram::WindowRun first = Window("stage-road", 1260, road);
    ASSERT_EQ(first.run.code, 0) << first.run.out << first.run.err;
    const std::string said = first.run.out + first.run.err;
    EXPECT_TRUE(gameprogram::Has(said, "[n01_stage_02] Initialize")) << said;
    ASSERT_TRUE(first.saved) << first.loadError;
    // Back in the lobby: the command page's blue Select button.
    const uint32_t select = first.At(560, 592);
    EXPECT_GT(int(select & 0xFF), int(select >> 16 & 0xFF) + 40) << std::hex << select;

    platform::Storage::SetPersistentDataPath(folder / "data");
    platform::Preferences::ResetShared();
    FileUtility::ResetForTests();
    UserData::Load();
    ASSERT_NE(UserData::Data(), nullptr);
    const UserData& user = *UserData::Data();
    EXPECT_TRUE(user.GetStageInfo("n01", false, 1).IsClearedAnyDifficulty());
    EXPECT_FALSE(user.GetStageInfo("n01", false, 2).IsClearedAnyDifficulty()) << "a surrender clears nothing";
    EXPECT_EQ(user.GetPlanetInfo("n01").ss, 2);
    EXPECT_GE(user.GetPlanetInfo("n01").nc, 1) << "the lobby's recount";
    EXPECT_EQ(user.Difficulty(), MasterDifficultyType::Easy) << "the pick at Play";
    UserData::SetData(nullptr);

    // The next run's stage page opens on n01 with stage 2 selected (its button lit).
    const gameprogram::WindowRun next = Window("stage-road-next", 380, "60 key Space\n" + Click(260, kSelect));
    ASSERT_EQ(next.run.code, 0) << next.run.out << next.run.err;
    ASSERT_TRUE(next.saved) << next.loadError;
    const uint32_t stage2 = next.At(220, 215);
    const uint32_t stage3 = next.At(370, 215);
    EXPECT_GT(int(stage2 >> 16 & 0xFF), int(stage3 >> 16 & 0xFF) + 40) << std::hex << stage2 << " " << stage3;
}


// The ready popup's road in the window: a difficulty picked before, the stage page's Play opens the ready
// popup, a booster is switched on, Play launches; in the battle the player lands, Esc pauses it under the
// pause menu and Esc again resumes it.
TEST_F(StageRoadWindowTest, AStageIsPlayedWithABoosterAndEscPausesAndResumesTheBattle) {
    auto& display = testsupport::VirtualDisplay::Shared();
    ASSERT_TRUE(display.Ready()) << display.Error();
    const gameprogram::Run tutorial =
        gameprogram::RunHeadless({"--seed", "3", "--lobby-tutorial", "--data-dir", folder / "data"});
    ASSERT_EQ(tutorial.code, 0) << tutorial.out << tutorial.err;
    platform::Storage::SetPersistentDataPath(folder / "data");
    platform::Preferences::ResetShared();
    FileUtility::ResetForTests();
    UserData::Load();
    ASSERT_NE(UserData::Data(), nullptr);
    UserData::Data()->SetDifficulty(MasterDifficultyType::Normal);
    (void)UserData::Data()->ModifyGold(5000, "test");
    const int gold = UserData::Data()->Gold();
    UserData::Save();
    UserData::SetData(nullptr);

    // Title, intro skipped, Select, Play, the resource booster, the ready popup's Play, the landing point
    // twice (the tile, then the land button on it), Esc, Esc.
    const std::string road = "60 key Space\n" + Click(200, kSkipIntro) + Click(520, kSelect) + Click(640, kPlay) +
                             Click(720, kBooster) + Click(760, kReadyPlay) + Click(1050, kLanding) +
                             Click(1090, kLanding) + "1200 key Escape\n1300 key Escape\n";
    struct Shot {
        const char* name;
        int frames;
    };
    std::filesystem::create_directories(GAME_SCREENSHOT_DIR);
    for (const Shot& shot : {Shot{"stage-flow-ready", 740}, Shot{"stage-flow-pause", 1260}, Shot{"stage-flow-resumed", 1380}}) {
        std::filesystem::remove_all(folder / "run");
        std::filesystem::copy(folder / "data", folder / "run", std::filesystem::copy_options::recursive);
        std::ofstream(folder / (std::string(shot.name) + ".txt")) << road;
        const gameprogram::WindowRun run = gameprogram::RunWindow(
            "--fixed-step --frames " + std::to_string(shot.frames) + " --window 1280x720 --data-dir " +
                gameprogram::Quoted(folder / "run") + " --input-script " +
                gameprogram::Quoted(folder / (std::string(shot.name) + ".txt")),
            std::string(GAME_SCREENSHOT_DIR) + "/" + shot.name + ".png");
        ASSERT_EQ(run.run.code, 0) << shot.name << run.run.out << run.run.err;
        ASSERT_TRUE(run.saved) << shot.name << run.loadError;
        shots.push_back(run);
    }
    const std::string said = shots.back().run.out + shots.back().run.err;
    EXPECT_TRUE(gameprogram::Has(said, "[n01_stage_02] Initialize")) << said;
    // The booster's tile lit green; the pause menu's blue Resume over the battle, gone once resumed.
    const uint32_t booster = shots[0].At(485, 330);
    EXPECT_GT(int(booster >> 8 & 0xFF), int(booster >> 16 & 0xFF) + 40) << std::hex << booster;
    const auto blue = [](uint32_t pixel) { return int(pixel & 0xFF) > int(pixel >> 16 & 0xFF) + 60; };
    EXPECT_TRUE(blue(shots[1].At(520, 348))) << std::hex << shots[1].At(520, 348);
    EXPECT_FALSE(blue(shots[2].At(520, 348))) << std::hex << shots[2].At(520, 348);

    // The booster charged its price, once, at the launch.
    platform::Storage::SetPersistentDataPath(folder / "run");
    platform::Preferences::ResetShared();
    FileUtility::ResetForTests();
    UserData::Load();
    ASSERT_NE(UserData::Data(), nullptr);
    EXPECT_LT(UserData::Data()->Gold(), gold);
    UserData::SetData(nullptr);
}

} // namespace
#endif
