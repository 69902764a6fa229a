// A stage played to its end in the program's window, by a script of clicks and keys. At 1280x720 nearly all
// of a window frame is the software renderer's, so a bundled stage (its 180 s clock, over 9,000 frames)
// takes minutes; the battle runs instead on a copy of the bundled content whose n01 stage 2 is shortened.
// Everything else is the bundled game.
#include <gtest/gtest.h>

#if defined(GAME_DESKTOP_BACKEND) && defined(GAME_DEV_BUILD)
#include <filesystem>
#include <fstream>
#include <string>

#include "GameProgram.h"
#include "SavedRecordTest.h"
#include "ShortStageContent.h"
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
constexpr const char* kBooster = "545 300";
constexpr const char* kReadyPlay = "770 600";
constexpr const char* kLanding = "520 580";
constexpr const char* kSpeed = "1195 668";
constexpr const char* kStarsConfirm = "640 558";
constexpr const char* kResultClose = "450 640";
constexpr const char* kResultAdsBonus = "660 562";

using gameprogram::Click;

class BattleFinishWindowTest : public testsupport::SavedRecordTest {
protected:
    void SetUp() override {
        HeadlessBattleTest::SetUp();
        shortstage::CopyShortStageContent(folder / "content");
    }
    UserData& Load(const std::string& data) {
        platform::Storage::SetPersistentDataPath(folder / data);
        platform::Preferences::ResetShared();
        FileUtility::ResetForTests();
        UserData::Load();
        return *UserData::Data();
    }
    // The lobby's first tutorial played (it opens stage 2), Normal chosen before, gold for a booster.
    void PreparePlayer() {
        const gameprogram::Run tutorial =
            gameprogram::RunHeadless({"--seed", "3", "--lobby-tutorial", "--data-dir", folder / "data"}, folder / "content");
        ASSERT_EQ(tutorial.code, 0) << tutorial.out << tutorial.err;
        UserData& user = Load("data");
        user.SetDifficulty(MasterDifficultyType::Normal);
        (void)user.ModifyGold(5000, "test");
        UserData::Save();
        UserData::SetData(nullptr);
    }
    // The script run for FRAMES frames on a fresh copy of the prepared player, its last frame saved as NAME.
    gameprogram::WindowRun Window(const std::string& name, int frames, const std::string& script,
                                  const std::string& options = "") {
        std::filesystem::remove_all(folder / "run");
        std::filesystem::copy(folder / "data", folder / "run", std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(GAME_SCREENSHOT_DIR);
        std::ofstream(folder / (name + ".txt")) << script;
        return gameprogram::RunWindow("--fixed-step --frames " + std::to_string(frames) + " --window 1280x720 --data-dir " +
                                          gameprogram::Quoted(folder / "run") + " --input-script " +
                                          gameprogram::Quoted(folder / (name + ".txt")) + options,
                                      std::string(GAME_SCREENSHOT_DIR) + "/" + name + ".png", "", folder / "content");
    }
    TempFolder folder;
};

// Title, intro skipped, Select, Play, the resource booster, the ready popup's Play, the landing point twice
// (the tile, then the land button on it), Esc to pause and Esc to resume, the speed button twice (x2),
// the battle's 20 s, the new stars' confirm, the result's close.
std::string StageToTheResult() {
    return "60 key Space\n" + Click(200, kSkipIntro) + Click(520, kSelect) + Click(640, kPlay) + Click(720, kBooster) +
           Click(760, kReadyPlay) + Click(1050, kLanding) + Click(1090, kLanding) + "1200 key Escape\n1300 key Escape\n" +
           Click(1340, kSpeed) + Click(1360, kSpeed) + Click(2400, kStarsConfirm);
}
std::string StageToTheLobby() { return StageToTheResult() + Click(2700, kResultClose); }

TEST_F(BattleFinishWindowTest, AStageIsPlayedWithABoosterPausedResumedFinishedAndItsResultClosedBackToTheLobby) {
    auto& display = testsupport::VirtualDisplay::Shared();
    ASSERT_TRUE(display.Ready()) << display.Error();
    PreparePlayer();

    const gameprogram::WindowRun lobby = Window("battle-finish-lobby", 2950, StageToTheLobby());
    ASSERT_EQ(lobby.run.code, 0) << lobby.run.out << lobby.run.err;
    ASSERT_TRUE(lobby.saved) << lobby.loadError;
    const std::string said = lobby.run.out + lobby.run.err;
    EXPECT_TRUE(gameprogram::Has(said, "[n01_stage_02] Initialize")) << said;
    EXPECT_TRUE(gameprogram::Has(said, "Game finished: Protection, result 1")) << said;
    // Back in the lobby, its first notice over the command page: the level the clear reached, its blue
    // confirm button where the battle's bottom bar was.
    const uint32_t confirm = lobby.At(600, 572);
    EXPECT_GT(int(confirm & 0xFF), int(confirm >> 16 & 0xFF) + 60) << std::hex << confirm;

    const UserData& user = Load("run");
    EXPECT_TRUE(user.GetStageInfo("n01", false, 2).nc) << "cleared on Normal";
}

// With the scripted partner (a monetized store whose every video answers twice) the result offers its ad
// bonus; taking it doubles the clear's gold once, against the same road closing the result without it.
TEST_F(BattleFinishWindowTest, TheResultsAdBonusTakenInTheWindowIsGrantedOnceThoughThePartnerAnswersTwice) {
    auto& display = testsupport::VirtualDisplay::Shared();
    ASSERT_TRUE(display.Ready()) << display.Error();
    PreparePlayer();
    const int before = Load("data").Gold();
    UserData::SetData(nullptr);

    const gameprogram::WindowRun plain = Window("battle-finish-plain", 2950, StageToTheLobby(), " --scripted-partner");
    ASSERT_EQ(plain.run.code, 0) << plain.run.out << plain.run.err;
    ASSERT_TRUE(gameprogram::Has(plain.run.out + plain.run.err, "Game finished: Protection, result 1"));
    const int plainGold = Load("run").Gold();
    UserData::SetData(nullptr);

    const gameprogram::WindowRun bonus =
        Window("battle-finish-ads-bonus", 2950, StageToTheResult() + Click(2700, kResultAdsBonus), " --scripted-partner");
    ASSERT_EQ(bonus.run.code, 0) << bonus.run.out << bonus.run.err;
    ASSERT_TRUE(gameprogram::Has(bonus.run.out + bonus.run.err, "Game finished: Protection, result 1"));
    const int bonusGold = Load("run").Gold();

    // The bonus doubles the result's currencies, here 150 gold, once: the partner's second answer would
    // have given them again.
    ASSERT_GT(plainGold, before - 300) << "the clear paid gold beside the booster's price";
    EXPECT_EQ(bonusGold - plainGold, 150) << before << " " << plainGold << " " << bonusGold;
}

} // namespace
#endif
