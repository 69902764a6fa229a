// The lobby's attendance claim and a rocket level bought in the lab, played in the program's window on a
// data folder of the test's own whose record has the lab and the attendance board open.
#include <gtest/gtest.h>

#if defined(GAME_DESKTOP_BACKEND) && defined(GAME_DEV_BUILD)
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "GameProgram.h"
#include "SavedRecordTest.h"
#include "foundation/FileUtility.h"
#include "platform/device/Preferences.h"
#include "platform/device/Storage.h"
#include "playerdata/UserData.h"
#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

namespace {

constexpr const char* kSkipIntro = "1092 60";

using gameprogram::Click;

class LobbyNoticesWindowTest : public testsupport::SavedRecordTest {
protected:
    // The lobby tutorial's record with Enhance, Skill and Lab open and the currencies of a few levels.
    void PrepareRecord() {
        const gameprogram::Run tutorial =
            gameprogram::RunHeadless({"--seed", "3", "--lobby-tutorial", "--data-dir", folder / "data"});
        ASSERT_EQ(tutorial.code, 0) << tutorial.out << tutorial.err;
        UseFolder();
        UserData::Load();
        ASSERT_NE(UserData::Data(), nullptr);
        nlohmann::json record = nlohmann::json::parse(UserData::Data()->ToJsonText());
        record["unlockedContents"] = record.value("unlockedContents", 0) | 7;
        record["gold"] = 5000;
        record["parts"] = 500;
        record["core"] = 50;
        std::unique_ptr<UserData> changed = UserData::FromJsonText(record.dump());
        ASSERT_NE(changed, nullptr);
        UserData::SetData(std::move(changed));
        UserData::Save();
        UserData::SetData(nullptr);
    }
    void UseFolder() {
        platform::Storage::SetPersistentDataPath(folder / "data");
        platform::Preferences::ResetShared();
        FileUtility::ResetForTests();
    }
    gameprogram::WindowRun Window(const std::string& name, int frames, const std::string& script) {
        std::filesystem::create_directories(GAME_SCREENSHOT_DIR);
        std::filesystem::remove_all(folder / "run");
        std::filesystem::copy(folder / "data", folder / "run", std::filesystem::copy_options::recursive);
        std::ofstream(folder / (name + ".txt")) << script;
        return gameprogram::RunWindow("--fixed-step --scripted-partner --frames " + std::to_string(frames) +
                                          " --window 1280x720 --data-dir " + gameprogram::Quoted(folder / "run") +
                                          " --input-script " + gameprogram::Quoted(folder / (name + ".txt")),
                                      std::string(GAME_SCREENSHOT_DIR) + "/" + name + ".png");
    }
    TempFolder folder;
};

// Blue well above red: the popups' blue buttons, never the dark board or page behind them.
bool Blue(uint32_t pixel) { return int(pixel & 0xFF) > int(pixel >> 16 & 0xFF) + 100; }

TEST_F(LobbyNoticesWindowTest, TheLobbyClaimsTheDaysAttendanceThenALabRocketLevelIsBought) {
    auto& display = testsupport::VirtualDisplay::Shared();
    ASSERT_TRUE(display.Ready()) << display.Error();
    PrepareRecord();
    // Title, intro skipped, the lobby opens the claimed board; the reward's confirm, the board's close,
    // the lab, its rocket tab, the hull row's upgrade and the popup's upgrade.
    const std::string road = "60 key Space\n" + Click(200, kSkipIntro) + Click(370, "640 470") + Click(420, "640 632") +
                             Click(480, "640 676") + Click(560, "640 88") + Click(620, "1150 210") +
                             Click(700, "760 525");
    struct Shot {
        const char* name;
        int frames;
        int x, y;
        bool blue;  // what the point shows
        bool orange;
    };
    for (const Shot& shot : {Shot{"attendance-claim", 300, 145, 320, false, true},  // day 1 flashes
                             Shot{"attendance-reward", 360, 640, 470, true, false},  // the reward's confirm
                             Shot{"rocket-upgrade", 690, 760, 525, true, false},    // the popup's upgrade
                             Shot{"rocket-bought", 760, 760, 525, false, false}}) { // the popup closed
        const gameprogram::WindowRun run = Window(shot.name, shot.frames, road);
        ASSERT_EQ(run.run.code, 0) << shot.name << run.run.out << run.run.err;
        ASSERT_TRUE(run.saved) << shot.name << run.loadError;
        const uint32_t pixel = run.At(shot.x, shot.y);
        EXPECT_EQ(Blue(pixel), shot.blue) << shot.name << " " << std::hex << pixel;
        if (shot.orange) {
            EXPECT_GT(int(pixel >> 16 & 0xFF), int(pixel & 0xFF) + 30) << shot.name << " " << std::hex << pixel;
        }
    }
}

} // namespace
#endif
