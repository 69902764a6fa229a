// A clear played in the program's window and what the lobby shows after it: the last main stage of n01 left
// to clear, on a copy of the bundled content where that stage is shortened, then the lobby's notices one at
// a time, each closed by a click; the expedition menu from the menu bar, its next area, its operations
// dragged, Esc closing the popup and then leaving the menu for the command page; then the same menu played
// by keys.
#include <gtest/gtest.h>

#if defined(GAME_DESKTOP_BACKEND) && defined(GAME_DEV_BUILD)
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "GameProgram.h"
#include "SavedRecordTest.h"
#include "ShortStageContent.h"
#include "foundation/FileUtility.h"
#include "lobby/pages/LobbyProgressRecount.h"
#include "masterdata/MasterData.h"
#include "platform/device/Preferences.h"
#include "platform/device/Storage.h"
#include "playerdata/UserData.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/tutorial/TutorialType.h"
#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

namespace {

using Contents = UserData::ContentsType;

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
constexpr const char* kLevelUpConfirm = "640 572";
constexpr const char* kUnlockConfirm = "640 460";
constexpr const char* kExpeditionMenu = "820 676";
constexpr const char* kExpedition = "260 300";
constexpr const char* kNextArea = "560 185";
constexpr const char* kNextOperation = "1170 380";
constexpr const char* kPreviousOperation = "470 380";

using gameprogram::Click;
using gameprogram::Drag;

class NoticesAfterAClearWindowTest : public testsupport::SavedRecordTest {
protected:
    void SetUp() override {
        HeadlessBattleTest::SetUp();
        shortstage::CopyShortStageContent(folder / "content");
    }
    UserData& Load() {
        platform::Storage::SetPersistentDataPath(folder / "data");
        platform::Preferences::ResetShared();
        FileUtility::ResetForTests();
        UserData::Load();
        return *UserData::Data();
    }
    // The lobby's first tutorial played (it opens stage 2), the other main stages of n01 cleared, so
    // stage 2 is the one whose clear opens the skills, enhancement and fusion tower; the expedition menu's
    // operations open, Normal chosen, gold for a booster.
    void PreparePlayer() {
        const gameprogram::Run tutorial = gameprogram::RunHeadless(
            {"--seed", "3", "--lobby-tutorial", "--data-dir", folder / "data"}, folder / "content");
        ASSERT_EQ(tutorial.code, 0) << tutorial.out << tutorial.err;
        UserData& user = Load();
        user.SetUnlockContents(Contents::Expedition);
        user.SetUnlockContents(Contents::Operation);
        // Cleared as the lobby counts them, one short of the count; the story after each of those clears
        // seen, as by a player who played them.
        const int mainStages = MasterData::GetPlanet(std::string("n01")).MainStageCount();
        for (int number = 3; number <= 5 && EasyClears(user) + 1 < mainStages; ++number) {
            for (const MasterDifficultyType difficulty :
                 {MasterDifficultyType::Easy, MasterDifficultyType::Normal})
                (void)user.SetStageCleared("n01", false, number, difficulty);
            const auto story = TutorialTypes::Of(0, false, number, TutorialTypes::Phase::Clear);
            if (story != Tutorial::TutorialType::None)
                user.SetTutorialProgress(static_cast<std::int32_t>(story), Tutorial::COMPLETE_PROGRESS, 0.0f);
        }
        ASSERT_EQ(EasyClears(user) + 1, mainStages);
        user.SetDifficulty(MasterDifficultyType::Normal);
        (void)user.ModifyGold(5000, "test");
        UserData::Save();
        UserData::SetData(nullptr);
    }
    static int EasyClears(UserData& user) {
        LobbyProgressRecount::Counters counters;
        std::unique_ptr<std::vector<ElementInfo>> collected;
        LobbyProgressRecount::Count(user, counters, collected);
        return counters["n01"].ec;
    }
    gameprogram::WindowRun Window(const std::string& name, int frames, const std::string& script) {
        // Each run goes on from the record the one before it left.
        std::filesystem::create_directories(GAME_SCREENSHOT_DIR);
        std::ofstream(folder / (name + ".txt")) << script;
        return gameprogram::RunWindow(
            "--fixed-step --frames " + std::to_string(frames) + " --window 1280x720 --data-dir " +
                gameprogram::Quoted(folder / "data") + " --input-script " +
                gameprogram::Quoted(folder / (name + ".txt")),
            std::string(GAME_SCREENSHOT_DIR) + "/" + name + ".png", "", folder / "content");
    }
    TempFolder folder;
};

// Title, intro skipped, Select, Play, the booster, the ready popup's Play, the landing point twice, Esc to
// pause and Esc to resume, the speed button twice, the battle's 20 s, the new stars' confirm, the result's
// close.
std::string StageToTheLobby() {
    return "60 key Space\n" + Click(200, kSkipIntro) + Click(520, kSelect) + Click(640, kPlay) +
           Click(720, kBooster) + Click(760, kReadyPlay) + Click(1050, kLanding) + Click(1090, kLanding) +
           "1200 key Escape\n1300 key Escape\n" + Click(1340, kSpeed) + Click(1360, kSpeed) +
           Click(2400, kStarsConfirm) + Click(2700, kResultClose);
}

// The level-up notice's confirm, then the three unlocks' (each opens as the one before it closes); the
// menu bar's expedition button; the expedition popup, its next area, Esc; the operations dragged right,
// the next arrow; Esc to the command page.
std::string NoticesAndTheExpeditionMenu() {
    return Click(2905, kLevelUpConfirm) + Click(2965, kUnlockConfirm) + Click(3025, kUnlockConfirm) +
           Click(3085, kUnlockConfirm) + Click(3140, kExpeditionMenu) + Click(3210, kExpedition) +
           Click(3270, kNextArea) + "3320 key Escape\n" + Drag(3370, 560, 380, 300) +
           Click(3420, kNextOperation) + "3480 key Escape\n";
}

// The operations carousel's dots, the shown one yellow.
constexpr int kDotX[3] = {749, 820, 891};
constexpr int kDotY = 565;
bool Yellow(uint32_t pixel) {
    return int(pixel >> 16 & 0xFF) > 200 && int(pixel >> 8 & 0xFF) > 180 && int(pixel & 0xFF) < 150;
}

// Blue well above red: the lobby's blue buttons, never its dark board or the page behind them.
bool Blue(uint32_t pixel) { return int(pixel & 0xFF) > int(pixel >> 16 & 0xFF) + 100; }

TEST_F(NoticesAfterAClearWindowTest,
       TheLastStageClearedBringsItsNoticesOneByOneThenTheExpeditionMenuSwipesByPointerAndKeysAndEscReturns) {
    auto& display = testsupport::VirtualDisplay::Shared();
    ASSERT_TRUE(display.Ready()) << display.Error();
    PreparePlayer();

    const gameprogram::WindowRun run =
        Window("notices-after-a-clear", 3550, StageToTheLobby() + NoticesAndTheExpeditionMenu());
    ASSERT_EQ(run.run.code, 0) << run.run.out << run.run.err;
    ASSERT_TRUE(run.saved) << run.loadError;
    const std::string said = run.run.out + run.run.err;
    EXPECT_TRUE(gameprogram::Has(said, "Game finished: Protection, result 1")) << said;
    EXPECT_TRUE(gameprogram::Has(said, "Today Operation : ")) << "the expedition menu never opened";
    // The command page with nothing over it: its blue Select, no notice's confirm, no expedition card.
    EXPECT_TRUE(Blue(run.At(640, 592))) << std::hex << run.At(640, 592);
    EXPECT_FALSE(Blue(run.At(640, 460))) << std::hex << run.At(640, 460);
    EXPECT_FALSE(Blue(run.At(260, 300))) << std::hex << run.At(260, 300);

    UserData& user = Load();
    EXPECT_TRUE(user.GetStageInfo("n01", false, 2).nc) << "cleared on Normal";
    EXPECT_EQ(user.Level(), 2);
    EXPECT_EQ(user.LastLevel(), user.Level()) << "the level-up was announced";
    // Each unlock is marked as its notice opens, and the next opens only once the one before is closed.
    for (const Contents contents : {Contents::Skill, Contents::Enhance, Contents::FusionTower})
        EXPECT_TRUE(user.IsUnlockedContents(contents)) << int(contents);
    EXPECT_FALSE(user.IsUnlockedContents(Contents::Lab)) << "the lab waits for the special stages";
    UserData::SetData(nullptr);

    // The next opening of the lobby has nothing more to announce: the expedition menu opens at once, and two
    // drags carry its operations from today's to the far end. The second waits for the first to settle: on
    // the days the menu opens at an end, both must move it.
    const int today = int(UserData::GetTodayOperation()) - 1;
    ASSERT_TRUE(today >= 0 && today <= 2) << today;
    const int dx = today < 2 ? -300 : 300;
    const int shown = today < 2 ? 2 : 0;
    const gameprogram::WindowRun swiped =
        Window("notices-after-a-clear-swiped", 640,
               "60 key Space\n" + Click(200, kSkipIntro) + Click(370, kExpeditionMenu) +
                   Drag(440, 760, 380, dx) + Drag(560, 760, 380, dx));
    ASSERT_EQ(swiped.run.code, 0) << swiped.run.out << swiped.run.err;
    ASSERT_TRUE(swiped.saved) << swiped.loadError;
    for (int dot = 0; dot < 3; ++dot)
        EXPECT_EQ(Yellow(swiped.At(kDotX[dot], kDotY)), dot == shown)
            << dot << " " << std::hex << swiped.At(kDotX[dot], kDotY);

    // The same menu by keys: the popup opens on the first area (the second is locked until n02 is cleared,
    // so it is never kept), Right shows the second and Left the first again, Esc closes it; Left twice
    // carries the operations from the far end to the first, Right to the second, a click on the next arrow
    // to the third, one on the previous arrow back to the second, and Return presses that arrow again; Esc
    // returns to the command page. The save holds the area and the operation shown last.
    const gameprogram::WindowRun keys =
        Window("notices-after-a-clear-keys", 1060,
               "60 key Space\n" + Click(200, kSkipIntro) + Click(370, kExpeditionMenu) + Click(440, kExpedition) +
                   "500 key RightArrow\n540 key LeftArrow\n580 key Escape\n640 key LeftArrow\n700 key LeftArrow\n760 key RightArrow\n" +
                   Click(820, kNextOperation) + Click(880, kPreviousOperation) + "940 key Return\n1000 key Escape\n");
    ASSERT_EQ(keys.run.code, 0) << keys.run.out << keys.run.err;
    ASSERT_TRUE(keys.saved) << keys.loadError;
    EXPECT_TRUE(Blue(keys.At(640, 592))) << "the command page: " << std::hex << keys.At(640, 592);
    EXPECT_FALSE(Blue(keys.At(260, 300))) << "no expedition card: " << std::hex << keys.At(260, 300);
    const UserData& after = Load();
    EXPECT_EQ(after.GetPlayContentsInfo(MasterPlayContentsType::Expedition).planetIndex, 0) << "the first area";
    EXPECT_EQ(after.GetPlayContentsInfo(MasterPlayContentsType::Operation).planetIndex, 0) << "the first operation";
}

} // namespace
#endif
