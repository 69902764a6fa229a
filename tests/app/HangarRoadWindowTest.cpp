// The hangar played in the program's window by a script of clicks and keys, on a data folder of the test's
// own: a building put into the deck through the radial menu, enhanced on its ladder, a module fitted into
// its first slot, Esc back to the lobby, and the next battle lands with that deck. The save and the
// battle's own account of its deck are read back.
#include <gtest/gtest.h>

#if defined(GAME_DESKTOP_BACKEND) && defined(GAME_DEV_BUILD)
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "GameProgram.h"
#include "HeadlessBattleTest.h"
#include "foundation/FileUtility.h"
#include "platform/device/Preferences.h"
#include "platform/device/Storage.h"
#include "playerdata/UserConfig.h"
#include "playerdata/UserData.h"
#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

namespace {

std::string Click(int frame, const char* at, const char* button = "left") {
    return std::to_string(frame) + " move " + at + "\n" + std::to_string(frame + 2) + " down " + button + "\n" +
           std::to_string(frame + 4) + " up " + button + "\n";
}

class HangarRoadWindowTest : public testsupport::HeadlessBattleTest {
protected:
    void TearDown() override {
        UserData::SetData(nullptr);
        platform::Storage::ResetForTests();
        platform::Preferences::ResetShared();
        FileUtility::ResetForTests();
        HeadlessBattleTest::TearDown();
    }
    void UseFolder(const std::filesystem::path& data) {
        platform::Storage::SetPersistentDataPath(data);
        platform::Preferences::ResetShared();
        FileUtility::ResetForTests();
    }
    // The lobby tutorial's record with the enhancement and modules open, the currencies for a few
    // enhancements, one free module, and English texts.
    void PrepareRecord(const std::filesystem::path& data) {
        const gameprogram::Run tutorial = gameprogram::RunHeadless({"--seed", "3", "--lobby-tutorial", "--data-dir", data});
        ASSERT_EQ(tutorial.code, 0) << tutorial.out << tutorial.err;
        UseFolder(data);
        UserData::Load();
        ASSERT_NE(UserData::Data(), nullptr);
        nlohmann::json record = nlohmann::json::parse(UserData::Data()->ToJsonText());
        record["unlockedContents"] = record.value("unlockedContents", 0) | 1 | 8;
        record["gold"] = 50000;
        record["parts"] = 5000;
        record["core"] = 500;
        // The wall waits outside the first deck, to be put in.
        record["buildingDecks"][0]["s2"] = nullptr;
        record["moduleInfos"] = nlohmann::json::array({{{"gd", "road-module"}, {"id", "md_iron_plating"}, {"ts", 1}}});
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
    gameprogram::WindowRun Window(const std::filesystem::path& data, const std::string& name, int frames,
                                  const std::string& script) {
        std::filesystem::create_directories(GAME_SCREENSHOT_DIR);
        std::filesystem::remove_all(folder / "run");
        std::filesystem::copy(data, folder / "run", std::filesystem::copy_options::recursive);
        std::ofstream(folder / (name + ".txt")) << script;
        return gameprogram::RunWindow("--fixed-step --frames " + std::to_string(frames) +
                                          " --window 1280x720 --data-dir " + gameprogram::Quoted(folder / "run") +
                                          " --input-script " + gameprogram::Quoted(folder / (name + ".txt")),
                                      std::string(GAME_SCREENSHOT_DIR) + "/" + name + ".png");
    }
    TempFolder folder;
};

// Window pixels at 1280x720 (origin top left).
constexpr const char* kSkipIntro = "1092 60";
constexpr const char* kHangar = "460 676";
constexpr const char* kWallInList = "220 270";
constexpr const char* kSecondSlotInMenu = "155 240";
constexpr const char* kEnhance = "855 586";
constexpr const char* kFirstLadderRow = "1030 240";
constexpr const char* kFirstModuleSlot = "1030 458";
constexpr const char* kFirstModule = "75 265";
constexpr const char* kFitInFirstSlot = "1120 458";
constexpr const char* kSelect = "640 592";
constexpr const char* kPlay = "1030 605";
constexpr const char* kDifficultyClose = "640 550";
constexpr const char* kLandingTile = "520 460";

TEST_F(HangarRoadWindowTest, AHangarDeckEnhancedAndFittedByMouseAndKeysLandsInTheNextBattle) {
    auto& display = testsupport::VirtualDisplay::Shared();
    ASSERT_TRUE(display.Ready()) << display.Error();
    const std::filesystem::path data = folder / "data";
    PrepareRecord(data);
    if (HasFatalFailure()) return;
    // Title, intro skipped, the hangar; the wall's right click opens the radial menu and its second slot
    // takes the wall; the ladder's first row enhances it and the enhance button closes the ladder; the
    // first module slot opens the module area, the module is chosen and fitted; Esc closes the module
    // area, Esc returns to the command page; Select, Play, the difficulty, and the landing.
    const std::string road = "60 key Space\n" + Click(200, kSkipIntro) + Click(300, kHangar) +
                             Click(420, kWallInList, "right") + Click(480, kSecondSlotInMenu) + Click(560, kEnhance) +
                             Click(640, kFirstLadderRow) + Click(700, kEnhance) + Click(760, kFirstModuleSlot) +
                             Click(830, kFirstModule) + Click(890, kFitInFirstSlot) + "960 key Escape\n" +
                             "1000 key Escape\n" + Click(1100, kSelect) + Click(1220, kPlay) +
                             Click(1280, kDifficultyClose) + Click(1450, kLandingTile) + Click(1490, kLandingTile);
    const gameprogram::WindowRun run = Window(data, "hangar-road", 1600, road);
    ASSERT_EQ(run.run.code, 0) << run.run.out << run.run.err;
    const std::string said = run.run.out + run.run.err;
    EXPECT_TRUE(gameprogram::Has(said, "[n01_stage_02] Initialize")) << said;
    // The battle lands with the deck as edited: the wall back in the second slot, one level up, with its
    // module.
    EXPECT_TRUE(gameprogram::Has(said, "Building 0: bd_basic_cannon+0,")) << said;
    EXPECT_TRUE(gameprogram::Has(said, "Building 1: bd_stone_wall+1, M1: md_iron_plating M2: \n")) << said;
    EXPECT_TRUE(gameprogram::Has(said, "Building 2: bd_dual_turret+0,")) << said;

    // The save the launch wrote records it all.
    UseFolder(folder / "run");
    UserData::Load();
    ASSERT_NE(UserData::Data(), nullptr);
    const UserData& user = *UserData::Data();
    ASSERT_FALSE(user.BuildingDecks().empty());
    EXPECT_EQ(user.BuildingDecks()[0].s2, "bd_stone_wall");
    const UserData::BuildingInfo wall = user.GetBuildingInfo("bd_stone_wall");
    EXPECT_EQ(wall.eh, 1);
    EXPECT_EQ(wall.m1, "road-module");
    EXPECT_EQ(user.GetModuleInfo("road-module").bd, "bd_stone_wall");
    EXPECT_EQ(user.Gold(), 50000 - 200) << "the first enhancement's price";
}

} // namespace
#endif
