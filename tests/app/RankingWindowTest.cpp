// The stage ranking in the program's window on a data folder of the test's own: refused without a game
// service, and with the development board fake opened around the player, wheeled to its top where the
// page above loads, and a row's tech button opening the technology popup.
#include <gtest/gtest.h>

#if defined(GAME_DESKTOP_BACKEND) && defined(GAME_DEV_BUILD)
#include <filesystem>
#include <fstream>
#include <string>

#include "GameProgram.h"
#include "HeadlessBattleTest.h"
#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

namespace {

// Window pixels at 1280x720 (origin top left).
constexpr const char* kSkipIntro = "1232 48";
constexpr const char* kCloudNoticeConfirm = "640 464";
constexpr const char* kSelect = "640 592";
constexpr const char* kHighScoreRanking = "1200 412";
// A bare stretch of a row, between the name and the score: nothing there takes the pointer.
constexpr const char* kRowGap = "330 450";
constexpr const char* kRowTech = "1170 390";

using gameprogram::Click;

int Red(uint32_t pixel) { return int(pixel >> 16 & 0xFF); }
int Green(uint32_t pixel) { return int(pixel >> 8 & 0xFF); }
int Blue(uint32_t pixel) { return int(pixel & 0xFF); }

class RankingWindowTest : public testsupport::HeadlessBattleTest {
protected:
    // A save past the lobby's first tutorial, so the stage page opens on stage 2.
    void SetUp() override {
        HeadlessBattleTest::SetUp();
        const gameprogram::Run tutorial =
            gameprogram::RunHeadless({"--seed", "3", "--lobby-tutorial", "--data-dir", folder / "data"});
        ASSERT_EQ(tutorial.code, 0) << tutorial.out << tutorial.err;
    }
    gameprogram::WindowRun Window(const std::string& name, int frames, const std::string& options,
                                  const std::string& script) {
        std::filesystem::create_directories(GAME_SCREENSHOT_DIR);
        std::filesystem::remove_all(folder / "run");
        std::filesystem::copy(folder / "data", folder / "run", std::filesystem::copy_options::recursive);
        std::ofstream(folder / (name + ".txt")) << script;
        return gameprogram::RunWindow("--fixed-step " + options + " --frames " + std::to_string(frames) +
                                          " --window 1280x720 --data-dir " + gameprogram::Quoted(folder / "run") +
                                          " --input-script " + gameprogram::Quoted(folder / (name + ".txt")),
                                      std::string(GAME_SCREENSHOT_DIR) + "/" + name + ".png");
    }
    TempFolder folder;
};

TEST_F(RankingWindowTest, WithoutAGameServiceTheRankingButtonSaysTheServiceIsNotAvailable) {
    auto& display = testsupport::VirtualDisplay::Shared();
    ASSERT_TRUE(display.Ready()) << display.Error();
    const std::string road = "60 key Space\n" + Click(200, kSkipIntro) + Click(520, kSelect) + Click(620, kHighScoreRanking);
    const gameprogram::WindowRun run = Window("ranking-refused", 700, "", road);
    ASSERT_EQ(run.run.code, 0) << run.run.out << run.run.err;
    ASSERT_TRUE(run.saved) << run.loadError;
    // The notice's blue confirm button; no ranking popup's red close button.
    const uint32_t confirm = run.At(640, 464);
    EXPECT_GT(Blue(confirm), Red(confirm) + 100) << std::hex << confirm;
    const uint32_t close = run.At(1200, 52);
    EXPECT_FALSE(Red(close) > Blue(close) + 60) << std::hex << close;
}

TEST_F(RankingWindowTest, TheBoardFakesStageRankingOpensAroundThePlayerLoadsThePageAboveAndOpensARowsTechs) {
    auto& display = testsupport::VirtualDisplay::Shared();
    ASSERT_TRUE(display.Ready()) << display.Error();
    // With a logged-in service the title's cloud load fails first and says so. Then the stage page's high
    // score ranking, fifteen wheel steps up over a row's bare part, a row's tech button.
    std::string road = "60 key Space\n" + Click(120, kCloudNoticeConfirm) + Click(300, kSkipIntro) +
                       Click(620, kSelect) + Click(720, kHighScoreRanking) + "800 move " + kRowGap + "\n";
    for (int step = 0; step < 15; ++step) road += std::to_string(802 + 2 * step) + " wheel 0 1\n";
    road += Click(900, kRowTech);

    // Around the player: ranks 56 to 62, the player's own row (57) second, in the player's blue.
    const gameprogram::WindowRun around = Window("ranking-around-me", 790, "--board-fake", road);
    ASSERT_EQ(around.run.code, 0) << around.run.out << around.run.err;
    ASSERT_TRUE(around.saved) << around.loadError;
    const uint32_t mine = around.At(330, 345);
    const uint32_t above = around.At(330, 280);
    EXPECT_GT(Blue(mine), Blue(above) + 40) << std::hex << mine << " " << above;

    // At the top the page above (27 to 46) has come: 27 first, the friend at 33 (green) seventh.
    const gameprogram::WindowRun top = Window("ranking-page-above", 900, "--board-fake", road);
    ASSERT_EQ(top.run.code, 0) << top.run.out << top.run.err;
    ASSERT_TRUE(top.saved) << top.loadError;
    const uint32_t friendRow = top.At(330, 660);
    EXPECT_GT(Green(friendRow), Red(friendRow) + 30) << std::hex << friendRow;
    const uint32_t formerMine = top.At(330, 345);
    EXPECT_LT(Blue(formerMine), Blue(mine) - 40) << std::hex << formerMine;

    // The technology popup over the list, its blue confirm button at the bottom.
    const gameprogram::WindowRun techs = Window("ranking-tech-popup", 980, "--board-fake", road);
    ASSERT_EQ(techs.run.code, 0) << techs.run.out << techs.run.err;
    ASSERT_TRUE(techs.saved) << techs.loadError;
    const uint32_t confirm = techs.At(640, 643);
    EXPECT_GT(Blue(confirm), Red(confirm) + 100) << std::hex << confirm;
}

}  // namespace
#endif
