// The armory, the lab and the library played in the program's window by a script of clicks, wheel notches,
// a drag and keys, on a data folder of the test's own: the second weapon bought and equipped, a skin bought
// in its popup and worn, a technology researched in the tree with the rocket's start resource growing with
// it, the library's tabs browsed and its story timeline scrolled, Esc back each time. The save the program
// wrote is read back.
#include <gtest/gtest.h>

#if defined(GAME_DESKTOP_BACKEND) && defined(GAME_DEV_BUILD)
#include <cstdint>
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
#include "playerdata/UserConfig.h"
#include "playerdata/UserData.h"
#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

namespace {

using gameprogram::Click;
using gameprogram::Drag;

// Window pixels at 1280x720 (origin top left).
constexpr const char* kSkipIntro = "1092 60";
constexpr const char* kArmory = "280 676";
constexpr const char* kLab = "640 676";
constexpr const char* kLibrary = "1180 676";
constexpr const char* kSecondWeapon = "261 268";
constexpr const char* kBuyWeapon = "1060 530";
constexpr const char* kEquip = "770 530";
constexpr const char* kTechTab = "400 88";
constexpr const char* kRocketTab = "640 88";
constexpr const char* kSkinTab = "880 88";
// The skins stand two to a row: the second is the crimson one.
constexpr const char* kSecondSkin = "600 250";
constexpr const char* kBuySkin = "760 490";
// The start resource's node, at the foot of the tree as the tab opens, and the research button of the
// information panel that opens over it, held inside the tree's area above the menu bar.
constexpr const char* kStartResourceTech = "340 585";
constexpr const char* kResearch = "240 590";
constexpr const char* kProgressTab = "130 88";
constexpr const char* kStoryTab = "340 88";
constexpr const char* kEncyclopediaTab = "550 88";
// The rocket's start resource figure: x0, y0, x1, y1.
constexpr int kStartResourceValue[4] = {400, 472, 495, 497};
// The story timeline's first entry, the prologue, with its orange mark.
constexpr int kPrologueMark[2] = {320, 265};

// Title, intro skipped; the armory, the second weapon, Buy, Equip, Esc; the lab's rocket tab.
std::string ToTheRocket() {
    return "60 key Space\n" + Click(200, kSkipIntro) + Click(300, kArmory) + Click(380, kSecondWeapon) +
           Click(440, kBuyWeapon) + Click(500, kEquip) + "560 key Escape\n" + Click(620, kLab) +
           Click(720, kRocketTab);
}

// The skin tab, the crimson skin, its popup's Buy, the skin again to wear it; the tech tab, the start
// resource's node, Research; the rocket tab again.
std::string SkinAndTech() {
    return Click(800, kSkinTab) + Click(870, kSecondSkin) + Click(930, kBuySkin) + Click(1000, kSecondSkin) +
           Click(1060, kTechTab) + Click(1120, kStartResourceTech) + Click(1180, kResearch) +
           Click(1250, kRocketTab);
}

// Esc leaves the lab; the library, its story tab, five wheel notches down the timeline and a drag further.
std::string ToTheStory() {
    std::string script = "1320 key Escape\n" + Click(1380, kLibrary) + Click(1450, kStoryTab) + "1510 move 640 400\n";
    for (int notch = 0; notch < 5; ++notch) script += std::to_string(1512 + 2 * notch) + " wheel 0 -1\n";
    return script + Drag(1560, 640, 500, 0, -200);
}

// The encyclopedia and the progress tabs, and Esc back to the command page.
std::string OutOfTheLibrary() {
    return Click(1640, kEncyclopediaTab) + Click(1700, kProgressTab) + "1760 key Escape\n";
}

bool Orange(uint32_t pixel) {
    return int(pixel >> 16 & 0xFF) > 200 && int(pixel >> 8 & 0xFF) > 120 && int(pixel & 0xFF) < 120;
}
// Blue well above red: the lobby's blue buttons, never its dark board or the page behind them.
bool Blue(uint32_t pixel) { return int(pixel & 0xFF) > int(pixel >> 16 & 0xFF) + 100; }

class LobbyRoadWindowTest : public testsupport::SavedRecordTest {
protected:
    // The lobby tutorial's record at level 10 (its technology points) with the armory, the lab and its
    // skins open, the second planet reached (its weapon is for sale), the first weapon owned and equipped,
    // the currencies for the second weapon and a skin, and English texts.
    void PrepareRecord(const std::filesystem::path& data) {
        const gameprogram::Run tutorial = gameprogram::RunHeadless({"--seed", "3", "--lobby-tutorial", "--data-dir", data});
        ASSERT_EQ(tutorial.code, 0) << tutorial.out << tutorial.err;
        UseFolder(data);
        UserData::Load();
        ASSERT_NE(UserData::Data(), nullptr);
        nlohmann::json record = nlohmann::json::parse(UserData::Data()->ToJsonText());
        record["level"] = 10;
        record["lastLevel"] = 10;
        // The armory and its priced weapons, the lab, modules, travel, items and skins.
        record["unlockedContents"] = record.value("unlockedContents", 0) | 256 | 32768 | 4 | 8 | 64 | 128 | 8192;
        record["gold"] = 50000;
        record["parts"] = 5000;
        record["core"] = 500;
        record["planetInfos"].push_back({{"id", "n02"}, {"ul", true}});
        record["weaponId"] = "wp_core_cannon";
        for (nlohmann::json& weapon : record["weaponInfos"]) weapon["hv"] = weapon.value("id", "") == "wp_core_cannon";
        std::unique_ptr<UserData> changed = UserData::FromJsonText(record.dump());
        ASSERT_NE(changed, nullptr);
        UserData::SetData(std::move(changed));
        UserData::Save();
        UserData::SetData(nullptr);
        UserConfig::Data config = UserConfig::Load();
        config.language = LanguageType::English;
        UserConfig::Save(config);
        platform::Preferences::ResetShared();
    }
    // Every run starts from the prepared record.
    gameprogram::WindowRun Window(const std::string& name, int frames, const std::string& script) {
        std::filesystem::create_directories(GAME_SCREENSHOT_DIR);
        std::filesystem::remove_all(folder / "run");
        std::filesystem::copy(folder / "data", folder / "run", std::filesystem::copy_options::recursive);
        std::ofstream(folder / (name + ".txt")) << script;
        gameprogram::WindowRun run = gameprogram::RunWindow(
            "--fixed-step --frames " + std::to_string(frames) + " --window 1280x720 --data-dir " +
                gameprogram::Quoted(folder / "run") + " --input-script " + gameprogram::Quoted(folder / (name + ".txt")),
            std::string(GAME_SCREENSHOT_DIR) + "/" + name + ".png");
        EXPECT_EQ(run.run.code, 0) << name << run.run.out << run.run.err;
        EXPECT_TRUE(run.saved) << name << run.loadError << run.run.out << run.run.err;
        return run;
    }
    TempFolder folder;
};

TEST_F(LobbyRoadWindowTest, AWeaponASkinAndATechnologyChosenByMouseAreSavedAndTheLibraryBrowsedByMouseAndKeys) {
    auto& display = testsupport::VirtualDisplay::Shared();
    ASSERT_TRUE(display.Ready()) << display.Error();
    PrepareRecord(folder / "data");
    if (HasFatalFailure()) return;

    // The rocket tab before and after the research: its start resource figure is drawn anew.
    const gameprogram::WindowRun before = Window("lobby-road-rocket-before", 800, ToTheRocket());
    const gameprogram::WindowRun after = Window("lobby-road-rocket-after", 1320, ToTheRocket() + SkinAndTech());
    ASSERT_TRUE(before.saved && after.saved);
    int changed = 0;
    for (int y = kStartResourceValue[1]; y < kStartResourceValue[3]; ++y) {
        for (int x = kStartResourceValue[0]; x < kStartResourceValue[2]; ++x) changed += before.At(x, y) != after.At(x, y) ? 1 : 0;
    }
    EXPECT_GT(changed, 20) << "the start resource reads the same after the research";

    // The timeline scrolled by the wheel and the drag: the prologue has gone up out of the view.
    const gameprogram::WindowRun story = Window("lobby-road-story", 1640, ToTheRocket() + SkinAndTech() + ToTheStory());
    ASSERT_TRUE(story.saved);
    EXPECT_FALSE(Orange(story.At(kPrologueMark[0], kPrologueMark[1]))) << std::hex << story.At(kPrologueMark[0], kPrologueMark[1]);

    // The whole road ends on the command page, its blue Select with nothing over it.
    const gameprogram::WindowRun road =
        Window("lobby-road", 1820, ToTheRocket() + SkinAndTech() + ToTheStory() + OutOfTheLibrary());
    ASSERT_TRUE(road.saved);
    EXPECT_TRUE(Blue(road.At(640, 592))) << std::hex << road.At(640, 592);

    UseFolder(folder / "run");
    UserData::Load();
    ASSERT_NE(UserData::Data(), nullptr);
    UserData& user = *UserData::Data();
    EXPECT_TRUE(user.GetWeaponInfo("wp_core_laser").hv) << "bought";
    EXPECT_EQ(user.WeaponId(), "wp_core_laser");
    EXPECT_FALSE(user.GetSkinInfo("ps_crimson").empty()) << "bought";
    EXPECT_EQ(user.SkinId(), "ps_crimson");
    EXPECT_FALSE(user.GetTechInfo(user.TechDeckIndex(), "tc_start_resource").empty()) << "researched";
    EXPECT_EQ(user.Gold(), 50000 - 5000 - 5000) << "the weapon's and the skin's gold";
}

} // namespace
#endif
