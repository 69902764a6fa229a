// The hangar played in the program's window by a script of clicks and keys, on a data folder of the test's
// own: a building put into the deck through the radial menu, enhanced on its ladder, a module fitted into
// its first slot, a building card made for gold on the card tab, Esc back to the lobby, and the next battle
// lands with that deck. The save and the battle's own account of its deck are read back.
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

class HangarRoadWindowTest : public testsupport::SavedRecordTest {
protected:
    // The lobby tutorial's record with the enhancement, modules and cards open, the currencies for a few
    // enhancements and a card, one free module, and English texts.
    void PrepareRecord(const std::filesystem::path& data) {
        const gameprogram::Run tutorial = gameprogram::RunHeadless({"--seed", "3", "--lobby-tutorial", "--data-dir", data});
        ASSERT_EQ(tutorial.code, 0) << tutorial.out << tutorial.err;
        UseFolder(data);
        UserData::Load();
        ASSERT_NE(UserData::Data(), nullptr);
        nlohmann::json record = nlohmann::json::parse(UserData::Data()->ToJsonText());
        record["unlockedContents"] = record.value("unlockedContents", 0) | 1 | 8 | 65536;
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
constexpr const char* kCardTab = "760 88";
constexpr const char* kManufacture = "130 576";
constexpr const char* kCommonForGold = "250 272";
constexpr const char* kRewardConfirm = "640 470";
// The card list's first cell: x0, y0, x1, y1.
constexpr int kFirstCardCell[4] = {44, 155, 160, 300};
constexpr const char* kSelect = "640 592";
constexpr const char* kPlay = "1030 605";
constexpr const char* kDifficultyClose = "640 550";
constexpr const char* kLandingTile = "520 460";

// Title, intro skipped, the hangar; the wall's right click opens the radial menu and its second slot takes
// the wall; the ladder's first row enhances it and the enhance button closes the ladder; the first module
// slot opens the module area, the module is chosen and fitted; Esc closes the module area; the card tab,
// its manufacturing layout, a common card for gold and the reward's confirm; Esc closes the layout.
std::string HangarRoad() {
    return "60 key Space\n" + Click(200, kSkipIntro) + Click(300, kHangar) + Click(420, kWallInList, "right") +
           Click(480, kSecondSlotInMenu) + Click(560, kEnhance) + Click(640, kFirstLadderRow) + Click(700, kEnhance) +
           Click(760, kFirstModuleSlot) + Click(830, kFirstModule) + Click(890, kFitInFirstSlot) + "960 key Escape\n" +
           Click(1000, kCardTab) + Click(1060, kManufacture) + Click(1120, kCommonForGold) +
           Click(1200, kRewardConfirm) + "1260 key Escape\n";
}

// The road stops on the card tab once the layout has closed: the new card stands first in the list, where
// the list showed its plain background before.
TEST_F(HangarRoadWindowTest, TheCardMadeInTheWindowShowsInTheCardList) {
    auto& display = testsupport::VirtualDisplay::Shared();
    ASSERT_TRUE(display.Ready()) << display.Error();
    const std::filesystem::path data = folder / "data";
    PrepareRecord(data);
    if (HasFatalFailure()) return;
    const gameprogram::WindowRun run = Window(data, "hangar-card", 1300, HangarRoad());
    ASSERT_EQ(run.run.code, 0) << run.run.out << run.run.err;
    ASSERT_TRUE(run.saved) << run.loadError << run.run.out << run.run.err;
    // The list's first cell against a spot of the list that no card reaches.
    const uint32_t background = run.At(400, 450);
    int drawn = 0;
    for (int y = kFirstCardCell[1]; y < kFirstCardCell[3]; ++y) {
        for (int x = kFirstCardCell[0]; x < kFirstCardCell[2]; ++x) drawn += run.At(x, y) != background ? 1 : 0;
    }
    EXPECT_GT(drawn, 2000) << "the first cell of the card list shows nothing";
}

TEST_F(HangarRoadWindowTest, AHangarDeckEnhancedAndFittedAndACardMadeByMouseAndKeysLandsInTheNextBattle) {
    auto& display = testsupport::VirtualDisplay::Shared();
    ASSERT_TRUE(display.Ready()) << display.Error();
    const std::filesystem::path data = folder / "data";
    PrepareRecord(data);
    if (HasFatalFailure()) return;
    const std::string road = HangarRoad() + "1320 key Escape\n" + Click(1420, kSelect) + Click(1540, kPlay) +
                             Click(1600, kDifficultyClose) + Click(1770, kLandingTile) + Click(1810, kLandingTile);
    const gameprogram::WindowRun run = Window(data, "hangar-road", 1920, road);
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
    // One card made for gold: a level of the common draw, its points earned.
    ASSERT_EQ(user.BuildingCardInfos().size(), 1u);
    const UserData::BuildingCardInfo& card = user.BuildingCardInfos().front();
    EXPECT_FALSE(card.id.empty());
    EXPECT_GE(card.lv, 1);
    EXPECT_LE(card.lv, 3);
    EXPECT_EQ(user.ManufacturingPoint(), 5);
    EXPECT_EQ(user.Gold(), 50000 - 200 - 500) << "the first enhancement's and the common card's prices";
}

} // namespace
#endif
