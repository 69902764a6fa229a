/*
 * Checks how the option record is loaded, cached, completed and saved, with its text kept under
 * the key "uc". A test puts raw JSON there with Store, reads it through UserConfig::Load and
 * compares fields or counts raised events. Load keeps its result for the process, so text must be
 * stored before the first Load, and Restart has to come between a later change of the text and a
 * Load that should see it.
 */
#include "playerdata/UserConfig.h"
#include "playerdata/PlayerDataFixture.h"

#include <gtest/gtest.h>

#include "platform/device/Log.h"
#include "platform/device/Preferences.h"

namespace {

using UserConfigTest = PlayerDataTest;

std::string Stored() {
    return platform::Preferences::Shared().GetString("uc");
}

void Store(const std::string& text) {
    platform::Preferences::Shared().SetString("uc", text);
}

// As after a restart: the cache is gone and the store is read from its file.
void Restart() {
    UserConfig::ResetForTests();
    platform::Preferences::ResetShared();
}

TEST_F(UserConfigTest, FirstRunStoresTheFirstRunRecordAndLaterLoadsServeTheCache) {
    bool firstRun = false;
    const UserConfig::Data data = UserConfig::Load(firstRun);
    EXPECT_TRUE(firstRun);
    EXPECT_EQ(data, UserConfig::Data::Default());
    EXPECT_EQ(Stored(), Golden("user_config_default.json")) << "the 33 keys in order, first-run values";

    Store(R"({"language":3})");
    EXPECT_EQ(UserConfig::Load(firstRun), data) << "the store is read once per process";
    EXPECT_FALSE(firstRun);

    Restart();
    EXPECT_EQ(UserConfig::Load(firstRun).language, LanguageType::Spanish);
    EXPECT_FALSE(firstRun);
}

TEST_F(UserConfigTest, KeysMissingFromTheStoredTextReadAsZero) {
    // Absent keys read as zero inside nested objects too: m_Width alone gives the resolution
    // {1920, 0, 0}.
    Store(R"({"language":2,"masterVolume":0.25,"resolution":{"m_Width":1920}})");
    const UserConfig::Data data = UserConfig::Load();
    EXPECT_EQ(data.language, LanguageType::English);
    EXPECT_EQ(data.masterVolume, 0.25f);
    EXPECT_EQ(data.resolution, (UserConfig::Resolution{1920, 0, 0}));
    EXPECT_EQ(data.bgmVolume, 0.0f) << "zero, not the first-run value";
    EXPECT_FALSE(data.isShortcutGuideOn);
    EXPECT_EQ(data.missionAlert, BoolType::None);
}

TEST_F(UserConfigTest, CheckFillsTheChoicesNotMadeYet) {
    struct Case {
        const char* stored;
        BoolType pathGuide;
        BoolType missionAlert;
        float masterVolume;
        const char* frameSetting;
    };
    // A missing guide or alert choice becomes On, while the stored 1 and 2 of the third row stay
    // Off and On. useLowFrame picks "low" when no frameSetting is stored, but the "high" of the
    // fourth row wins over it. A masterVolume of 0.3 survives with isMasterVolumeSet true and
    // becomes 1.0 with it false.
    const Case cases[] = {
        {nullptr, BoolType::On, BoolType::On, 1.0f, "high"},
        {R"({"useLowFrame":true})", BoolType::On, BoolType::On, 1.0f, "low"},
        {R"({"monsterPathGuide":1,"missionAlert":2,"isMasterVolumeSet":true,"masterVolume":0.3,"frameSetting":"x"})",
         BoolType::Off, BoolType::On, 0.3f, "x"},
        {R"({"isMasterVolumeSet":false,"masterVolume":0.3,"useLowFrame":true,"frameSetting":"high"})",
         BoolType::On, BoolType::On, 1.0f, "high"},
    };
    for (const Case& c : cases) {
        // The cached record of the previous case has to go, or Load would return it again; the
        // emptied store then makes the nullptr case a first run.
        Restart();
        platform::Preferences::Shared().DeleteAll();
        if (c.stored) Store(c.stored);
        UserConfig::Data data = UserConfig::Load();
        data.Check();
        EXPECT_EQ(data.monsterPathGuide, c.pathGuide) << (c.stored ? c.stored : "first run");
        EXPECT_EQ(data.missionAlert, c.missionAlert);
        EXPECT_TRUE(data.isMasterVolumeSet);
        EXPECT_EQ(data.masterVolume, c.masterVolume);
        EXPECT_EQ(data.frameSetting, c.frameSetting);
    }
}

TEST_F(UserConfigTest, SaveStoresTheRecordAndRaisesOnlyTheEventsOfChangedOptions) {
    int detailed = 0;
    int statistics = 0;
    auto a = UserConfig::OnDetailedStatusUIChanged().Subscribe([&] { ++detailed; });
    auto b = UserConfig::OnGameStatisticsUIChanged().Subscribe([&] { ++statistics; });

    UserConfig::Data data = UserConfig::Load();
    data.sfxVolume = 0.5f;
    UserConfig::Save(data);
    EXPECT_EQ(detailed + statistics, 0);

    data.gameStatisticsUI = true;
    UserConfig::Save(data);
    EXPECT_EQ(detailed, 0);
    EXPECT_EQ(statistics, 1);

    data.detailedStatusUI = true;
    // One save with two changed options raises one event for each, and switching off counts as a
    // change just like switching on.
    data.gameStatisticsUI = false;
    UserConfig::Save(data);
    EXPECT_EQ(detailed, 1);
    EXPECT_EQ(statistics, 2);

    Restart();
    EXPECT_EQ(UserConfig::Load(), data);
}

TEST_F(UserConfigTest, FirstSaveWithoutALoadComparesWithOff) {
    int statistics = 0;
    auto subscription = UserConfig::OnGameStatisticsUIChanged().Subscribe([&] { ++statistics; });
    UserConfig::Data data = UserConfig::Data::Default();
    data.gameStatisticsUI = true;
    UserConfig::Save(data);
    EXPECT_EQ(statistics, 1);
}

TEST_F(UserConfigTest, AnUnreadableStoredTextGivesTheFirstRunValues) {
    Store("{not json");
    platform::LogCapture log;
    // Starts as true so that the false expected below proves Load writes the flag: damaged text
    // still means that something was stored.
    bool firstRun = true;
    EXPECT_EQ(UserConfig::Load(firstRun), UserConfig::Data::Default());
    EXPECT_FALSE(firstRun);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "[Data] Stored preferences cannot be read"));

    Restart();
    // One bad field discards the whole record; otherwise the absent keys would read as zero and
    // differ from the first-run values.
    Store(R"({"masterVolume":"loud"})");
    EXPECT_EQ(UserConfig::Load(), UserConfig::Data::Default()) << "a field of the wrong type as well";
}

} // namespace
