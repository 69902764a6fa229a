// Purchases with the scripted partner, played in the program's window on a data folder of the test's own:
// a package bought in the shop through the pay popup, then read back from the save the run wrote.
#include <gtest/gtest.h>

#if defined(GAME_DESKTOP_BACKEND) && defined(GAME_DEV_BUILD)
#include <filesystem>
#include <fstream>
#include <string>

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
constexpr const char* kShopButton = "1000 676";
constexpr const char* kFuelPackageBuy = "242 590";
constexpr const char* kQuestionConfirm = "510 464";
constexpr const char* kAlipay = "770 387";
constexpr const char* kPay = "640 485";

using gameprogram::Click;

bool Blue(uint32_t pixel) { return int(pixel & 0xFF) > int(pixel >> 16 & 0xFF) + 100; }

class ScriptedPartnerWindowTest : public testsupport::SavedRecordTest {
protected:
    // A save past the lobby's first tutorial.
    void PrepareRecord() {
        const gameprogram::Run tutorial =
            gameprogram::RunHeadless({"--seed", "3", "--lobby-tutorial", "--data-dir", folder / "data"});
        ASSERT_EQ(tutorial.code, 0) << tutorial.out << tutorial.err;
    }
    // The record a run saved (or the prepared one).
    UserData& Saved(const char* run) {
        UserData::SetData(nullptr);
        platform::Storage::SetPersistentDataPath(folder / run);
        platform::Preferences::ResetShared();
        FileUtility::ResetForTests();
        UserData::Load();
        EXPECT_NE(UserData::Data(), nullptr) << run;
        return *UserData::Data();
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

TEST_F(ScriptedPartnerWindowTest, APackageBoughtInTheShopThroughThePayPopupIsGrantedOnce) {
    auto& display = testsupport::VirtualDisplay::Shared();
    ASSERT_TRUE(display.Ready()) << display.Error();
    PrepareRecord();
    const int life = Saved("data").Life();
    UserData::SetData(nullptr);

    // Title, intro skipped, the shop (Premium side), the day's fuel package, its question, the pay popup's
    // Alipay and pay; the partner answers, the reward list shows.
    const std::string road = "60 key Space\n" + Click(200, kSkipIntro) + Click(400, kShopButton) +
                             Click(460, kFuelPackageBuy) + Click(540, kQuestionConfirm) + Click(620, kAlipay) +
                             Click(660, kPay);
    struct Shot {
        const char* name;
        int frames;
        int x, y;
        bool blue;
    };
    for (const Shot& shot : {Shot{"shop-pay-popup", 640, 640, 485, true},   // the pay button
                             Shot{"shop-package-bought", 760, 640, 470, true}}) {  // the reward list's confirm
        const gameprogram::WindowRun run = Window(shot.name, shot.frames, road);
        ASSERT_EQ(run.run.code, 0) << shot.name << run.run.out << run.run.err;
        ASSERT_TRUE(run.saved) << shot.name << run.loadError;
        EXPECT_EQ(Blue(run.At(shot.x, shot.y)), shot.blue) << shot.name << " " << std::hex << run.At(shot.x, shot.y);
    }
    const UserData& bought = Saved("run");
    EXPECT_EQ(bought.OrderList().size(), 1u);
    EXPECT_EQ(bought.Life(), life + 3) << "the package's three fuel, once";
    EXPECT_EQ(bought.GiftCount(), 1) << "one of the day's two left";
}

} // namespace
#endif
