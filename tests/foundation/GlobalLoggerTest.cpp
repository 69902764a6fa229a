#include "foundation/GlobalLogger.h"

#include "foundation/FoundationFixture.h"
#include "platform/scene/Engine.h"
#include "platform/device/Log.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

using platform::LogLevel;

namespace {

struct FakePlayer : LoggerPlayerData {
    int level = 7;
    std::vector<PlanetProgress> planets;
    std::map<std::string, StageProgress> stages; // by "planet/special/number"

    int Level() const override { return level; }
    std::vector<PlanetProgress> PlanetInfos() const override { return planets; }
    // Builds the same key the tests store under: planet "p3", special, stage 2 becomes "p3/s/2". A
    // stage nobody stored comes back as a default StageProgress, not as an error.
    StageProgress GetStageInfo(const std::string& planetId, bool isSpecial, int stageNumber) const override {
        auto it = stages.find(planetId + "/" + (isSpecial ? "s" : "n") + "/" + std::to_string(stageNumber));
        return it == stages.end() ? StageProgress{} : it->second;
    }
};

// Lookups by id that return an empty optional for an unknown id, which lets tests exercise the
// logger's fallbacks for planets and products without a record.
struct FakeMasterData : LoggerMasterData {
    std::map<std::string, Planet> planets;
    std::map<std::string, int> shop;

    std::optional<Planet> FindPlanet(const std::string& id) const override {
        auto it = planets.find(id);
        return it == planets.end() ? std::nullopt : std::optional(it->second);
    }
    std::optional<int> FindShopType(const std::string& productId) const override {
        auto it = shop.find(productId);
        return it == shop.end() ? std::nullopt : std::optional(it->second);
    }
};

// Keeps statistics in one map and counts StoreStats calls, so a test can compare the whole set of
// statistics at once and see that storing is a separate step from setting.
struct FakePlatform : LoggerPlatform {
    bool underGdpr = false;
    std::string store = "GooglePlay";
    std::map<std::string, float> stats;
    int stored = 0;

    bool IsUnderGDPR() const override { return underGdpr; }
    std::string Store() const override { return store; }
    // Whole numbers are stored as float, so both overloads share one map and a later value for the
    // same name replaces the earlier one.
    void SetUserStat(const std::string& name, int value) override { stats[name] = static_cast<float>(value); }
    void SetUserStat(const std::string& name, float value) override { stats[name] = value; }
    void StoreStats() override { ++stored; }
};

struct FakeApplication : LoggerApplication {
    std::string version = "1.2.3";
    float startTime = 5.0f;
    std::string Language() const override { return "English"; }
    float GameStartTime() const override { return startTime; }
    std::string Version() const override { return version; }
};

struct FakeBattle : LoggerBattle {
    std::string contents = "Main";
    std::string difficulty = "Easy";
    bool landing = false;
    int challenges = 0;
    // Tests that leave the stage alone get this one; its 1 and 4 lead to the level index 104
    // expected in the finish test.
    Stage stage{"p1", 1, 4, false};

    std::string PlayContents() const override { return contents; }
    std::string Difficulty() const override { return difficulty; }
    bool IsLandingMission() const override { return landing; }
    int ChallengeCount() const override { return challenges; }
    Stage GetStage() const override { return stage; }
};

// Fails on each send with a fixed message, which the failure test looks for in the log.
struct ThrowingSink : AnalyticsSink {
    void Send(const AnalyticsEvent&) override { throw std::runtime_error("service down"); }
};

// Keeps the parameters in their stored order, so comparing the result checks the order as well as
// the presence of names.
std::vector<std::string> Names(const AnalyticsParameters& parameters) {
    std::vector<std::string> names;
    for (const auto& [name, value] : parameters)
        names.push_back(name);
    return names;
}

class GlobalLoggerTest : public FoundationFixture {
protected:
    void SetUp() override {
        FoundationFixture::SetUp();
        // The base SetUp has just reset the logger, so the next use of it reads this asset. The
        // mask lets System and Data through and leaves out UI and Service, which the filter cases
        // rely on.
        WriteAsset(R"({"logCategory":"System, Data"})");
        GlobalLogger::Sources sources;
        sources.player = player;
        sources.masterData = master;
        sources.platform = platformManager;
        sources.application = application;
        sources.analytics = sink;
        GlobalLogger::SetSources(sources);
    }

    // Can be called again within a test to replace the asset, since creating a folder that exists
    // does no harm. The logger needs a reset before it reads the new text.
    void WriteAsset(const std::string& json) {
        std::filesystem::create_directories(content / "Resources");
        WriteRawFile(content / "Resources/GlobalLogger.json", json);
    }

    // Calls Ready on the shared instance, without which the event methods send nothing. Calling it
    // again would work out consent anew but keep the first default parameters.
    GlobalLogger& ReadyLogger() {
        GlobalLogger& logger = GlobalLogger::Instance();
        logger.Ready();
        return logger;
    }

    // Needs at least one recorded event, because back() on an empty list is undefined. Where an
    // event may be missing, check the count or emptiness of Events() first.
    const AnalyticsEvent& Last() const { return sink->Events().back(); }

    std::shared_ptr<FakePlayer> player = std::make_shared<FakePlayer>();
    std::shared_ptr<FakeMasterData> master = std::make_shared<FakeMasterData>();
    std::shared_ptr<FakePlatform> platformManager = std::make_shared<FakePlatform>();
    std::shared_ptr<FakeApplication> application = std::make_shared<FakeApplication>();
    std::shared_ptr<RecordingAnalyticsSink> sink = std::make_shared<RecordingAnalyticsSink>();
};

} // namespace

// A line passes the mask when every category it names is enabled, not just one of them. With
// System and Data on, System|Data is written, while System|UI and All are dropped. LogAlways and
// LogError ignore the mask.
TEST_F(GlobalLoggerTest, CategoryMaskFiltersOnlyTheOrdinaryAndWarningLines) {
    struct Case {
        // A plain function pointer lets each row choose which of the four writers it calls.
        void (*write)(LogCategory, std::string_view);
        LogCategory category;
        std::optional<LogLevel> level; // nothing: no line
        const char* line;
    };
    const Case cases[] = {
        {GlobalLogger::Log, LogCategory::Data, LogLevel::Info, "[Data] x"},
        {GlobalLogger::Log, LogCategory::UI, std::nullopt, ""},
        {GlobalLogger::Log, LogCategory::System | LogCategory::UI, std::nullopt, ""},
        {GlobalLogger::Log, LogCategory::System | LogCategory::Data, LogLevel::Info, "[System, Data] x"},
        {GlobalLogger::LogWarning, LogCategory::System, LogLevel::Warning, "[System] x"},
        {GlobalLogger::LogWarning, LogCategory::All, std::nullopt, ""},
        {GlobalLogger::LogAlways, LogCategory::UI, LogLevel::Info, "[UI] x"},
        {GlobalLogger::LogError, LogCategory::UI, LogLevel::Error, "[UI] x"},
        {GlobalLogger::LogAlways, LogCategory::None, LogLevel::Info, "[None] x"},
    };
    for (const auto& c : cases) {
        // A new capture for each row keeps lines of earlier rows out of the count.
        platform::LogCapture log;
        c.write(c.category, "x");
        if (!c.level) {
            EXPECT_TRUE(log.Lines().empty()) << ToString(c.category);
            continue;
        }
        // Stops the test when the count is wrong, since the next lines index the first entry.
        ASSERT_EQ(log.Lines().size(), 1u) << ToString(c.category);
        EXPECT_EQ(log.Lines()[0].level, *c.level);
        EXPECT_EQ(log.Lines()[0].message, c.line);
    }
}

// Names are written in a fixed order whatever the order of the operands: Service | System reads
// "System, Service". A value without a name is written as its number.
TEST(LogCategoryTest, TextForm) {
    EXPECT_EQ(ToString(LogCategory::None), "None");
    EXPECT_EQ(ToString(LogCategory::All), "All");
    EXPECT_EQ(ToString(LogCategory::Service | LogCategory::System), "System, Service");
    EXPECT_EQ(ToString(static_cast<LogCategory>(64)), "64");
    EXPECT_EQ(ParseLogCategory("Data, UI"), LogCategory::Data | LogCategory::UI);
    EXPECT_EQ(ParseLogCategory(" All "), LogCategory::All);
    // A number is accepted in place of names and read as bits: 12 is 4 + 8, the bits of UI and
    // Resource together. An unknown name gives no value at all instead of a partial mask.
    EXPECT_EQ(ParseLogCategory("12"), LogCategory::UI | LogCategory::Resource);
    EXPECT_EQ(ParseLogCategory("Sound"), std::nullopt);
}

TEST_F(GlobalLoggerTest, AMissingOrBadAssetFallsBackToShowingEverything) {
    // The three cases are no file, JSON cut off before its closing brace, and well-formed JSON
    // naming an unknown category.
    for (const char* asset : {"", "{\"logCategory\":7", "{\"logCategory\":\"Sound\"}"}) {
        // Without this reset a later case would go on using the mask loaded for the case before
        // it.
        GlobalLogger::ResetForTests();
        if (*asset == 0) {
            std::filesystem::remove(content / "Resources/GlobalLogger.json");
        } else {
            WriteAsset(asset);
        }
        // The capture must exist before the first Log call, because that call loads the asset and
        // reports the error.
        platform::LogCapture log;
        GlobalLogger::Log(LogCategory::UI, "shown");
        GlobalLogger::Log(LogCategory::UI, "again");
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << asset; // reported once, not per line
        EXPECT_TRUE(log.Contains(LogLevel::Info, "[UI] shown")) << asset;
        EXPECT_TRUE(log.Contains(LogLevel::Info, "[UI] again")) << asset;
    }
}

// Runs without the fixture, which would point storage at a temporary content folder in place of
// the bundled one.
TEST(GlobalLoggerAssetTest, TheBundledAssetLoads) {
    platform::Storage::ResetForTests();
    GlobalLogger::ResetForTests();
    platform::LogCapture log;
    EXPECT_EQ(GlobalLogger::Instance().logCategory, LogCategory::All);
    EXPECT_TRUE(log.Lines().empty());
    // Drops the instance that loaded the bundled asset, so a later test doesn't inherit its mask.
    GlobalLogger::ResetForTests();
}

TEST_F(GlobalLoggerTest, LevelNameIndexAndStartParameters) {
    FakeBattle battle;
    battle.contents = "Sub";
    battle.difficulty = "Hard";
    battle.stage = {"p3", 3, 2, true};
    battle.landing = true;
    battle.challenges = 2;
    // Just the middle flag is false. Hard reading "True" and Normal reading "False" from the same
    // record shows that the difficulty chooses the flag.
    player->stages["p3/s/2"] = {true, false, true};

    ReadyLogger().EventGameStart(battle);
    ASSERT_EQ(sink->Events().size(), 1u);
    EXPECT_EQ(Last().type, AnalyticsEventType::LevelStart);
    // The name is the play contents and the difficulty in lower case, joined by an underscore:
    // "Sub" and "Hard" give "sub_hard".
    EXPECT_EQ(Last().name, "sub_hard");
    EXPECT_EQ(Last().levelIndex, 352);
    // Event-specific parameters come first and the shared store and version after them, with
    // language at the end. The comparison fails on a changed order too.
    EXPECT_EQ(Names(Last().parameters),
              (std::vector<std::string>{"level", "landing_mission", "challenge", "main_chapter",
                                        "sub_chapter", "cleared", "store", "version", "language"}));
    const auto& p = Last().parameters;
    EXPECT_EQ(*p.Find("level"), AnalyticsValue(int64_t{7}));
    // Flags travel as the texts "True" and "False", whereas counts and levels are 64-bit integers,
    // so the expected values spell out their types.
    EXPECT_EQ(*p.Find("landing_mission"), AnalyticsValue(std::string("True")));
    EXPECT_EQ(*p.Find("challenge"), AnalyticsValue(int64_t{2}));
    EXPECT_EQ(*p.Find("cleared"), AnalyticsValue(std::string("True"))); // hc, for Hard
    EXPECT_EQ(*p.Find("store"), AnalyticsValue(std::string("googleplay")));
    EXPECT_EQ(*p.Find("language"), AnalyticsValue(std::string("english")));

    battle.difficulty = "Normal";
    GlobalLogger::Instance().EventGameStart(battle);
    EXPECT_EQ(*Last().parameters.Find("cleared"), AnalyticsValue(std::string("False")));
}

// A surrender is split by play time at 10 seconds: 9.9 counts as a skip, 10.0 as a quit. Success
// and failure keep their own event types, so a failure after 2 seconds is still a LevelFail.
TEST_F(GlobalLoggerTest, FinishEventFollowsTheResultAndPlayTime) {
    struct Case {
        GameResultType result;
        float playTime;
        AnalyticsEventType type;
    };
    const Case cases[] = {
        {GameResultType::Succeeded, 3.0f, AnalyticsEventType::LevelComplete},
        {GameResultType::Failed, 2.0f, AnalyticsEventType::LevelFail},
        {GameResultType::Failed, 200.0f, AnalyticsEventType::LevelFail},
        {GameResultType::Surrendered, 9.9f, AnalyticsEventType::LevelSkip},
        {GameResultType::Surrendered, 10.0f, AnalyticsEventType::LevelQuit},
        {GameResultType::None, 0.0f, AnalyticsEventType::LevelSkip},
    };
    GlobalLogger& logger = ReadyLogger();
    FakeBattle battle;
    for (const auto& c : cases) {
        logger.EventGameFinish(battle, 1234, c.result, 1.0f, c.playTime);
        EXPECT_EQ(Last().type, c.type) << c.playTime;
        EXPECT_EQ(*Last().parameters.Find("score"), AnalyticsValue(int64_t{1234}));
        EXPECT_EQ(*Last().parameters.Find("play_time"), AnalyticsValue(c.playTime));
    }
    EXPECT_EQ(Last().name, "main_easy");
    EXPECT_EQ(Last().levelIndex, 104);
}

// The maximum is taken over unlocked planets whose master record has the matching contents, and is
// 0 when there are none.
TEST_F(GlobalLoggerTest, ChapterMaximaCountOnlyUnlockedPlanetsOfTheirContents) {
    master->planets = {{"m1", {"Main", 1}}, {"m4", {"Main", 4}}, {"s2", {"Sub", 2}}, {"h9", {"Hidden", 9}}};
    player->planets = {{"m1", false}, {"m4", false}, {"s2", false}};
    EXPECT_EQ(GlobalLogger::GetUserClearedMainChapterMax(), 0);
    EXPECT_EQ(GlobalLogger::GetUserClearedSubChapterMax(), 0);

    // With m1 and m4 unlocked the main maximum is 4. The unlocked "h9" belongs to neither kind, so
    // its 9 must not show up, and "gone" has no master record and is passed over.
    player->planets = {{"m1", true}, {"m4", true}, {"s2", true}, {"h9", true}, {"gone", true}};
    EXPECT_EQ(GlobalLogger::GetUserClearedMainChapterMax(), 4);
    EXPECT_EQ(GlobalLogger::GetUserClearedSubChapterMax(), 2);
}

// The second Ready sees a new store, version and consent state, yet just the consent result
// changes; store and version stay as the first call recorded them.
TEST_F(GlobalLoggerTest, ReadyKeepsTheFirstDefaultsButRecomputesConsent) {
    GlobalLogger& logger = ReadyLogger();
    EXPECT_TRUE(logger.IsAnalyticsEnabled);
    platformManager->underGdpr = true;
    platformManager->store = "AppStore";
    application->version = "9.9.9";
    logger.Ready();
    EXPECT_FALSE(logger.IsAnalyticsEnabled);
    EXPECT_EQ(*GlobalLogger::DefaultDataMap().Find("store"), AnalyticsValue(std::string("googleplay")));
    EXPECT_EQ(*GlobalLogger::DefaultDataMap().Find("version"), AnalyticsValue(std::string("1.2.3")));

    // Without a platform manager analytics stay off.
    GlobalLogger::SetSources({});
    // Set to true by hand, because it is already false here and the check below would otherwise
    // pass even if Ready left it untouched.
    logger.IsAnalyticsEnabled = true;
    logger.Ready();
    EXPECT_FALSE(logger.IsAnalyticsEnabled);
}

TEST_F(GlobalLoggerTest, StatisticsAndEventsOnlyWhereAnalyticsAreAllowed) {
    GlobalLogger& logger = GlobalLogger::Instance(); // not Ready: nothing allowed yet
    logger.EventLogin();
    logger.EventLevelUp();
    logger.EventMedal("p1", 3);
    EXPECT_TRUE(sink->Events().empty());
    EXPECT_TRUE(platformManager->stats.empty());

    logger.Ready();
    logger.EventLogin();
    EXPECT_EQ(Last().name, "login");
    EXPECT_EQ(Names(Last().parameters), (std::vector<std::string>{"level", "store", "version", "language"}));
    logger.EventMedal("p1", 3);
    logger.EventTrophyGet("p1", 4);
    // stat_level appears although EventLevelUp has not been called since Ready. The planet id
    // becomes part of the other names: "p1" gives "stat_p1_medal" and "stat_p1_trophy".
    EXPECT_EQ(platformManager->stats,
              (std::map<std::string, float>{
                  {"stat_level", 7.0f}, {"stat_p1_medal", 3.0f}, {"stat_p1_trophy", 4.0f}}));
    logger.Flush();
    EXPECT_EQ(platformManager->stored, 1);
}

// A planet without a master record still produces the event, named by its id, but has no level
// index and sets no statistic. For known planets the contents pick the statistic and the chapter
// is its value, so "m3" sets stat_main_chapter to 3.
TEST_F(GlobalLoggerTest, ChapterClearSendsTheEventAndSetsAStatisticOnlyForKnownPlanets) {
    master->planets = {{"m3", {"Main", 3}}, {"s5", {"Sub", 5}}};
    GlobalLogger& logger = ReadyLogger();
    logger.EventChapterClear("unknown");
    EXPECT_EQ(Last().type, AnalyticsEventType::LevelComplete);
    EXPECT_EQ(Last().name, "unknown");
    EXPECT_FALSE(Last().levelIndex.has_value());
    EXPECT_TRUE(platformManager->stats.empty());

    logger.EventChapterClear("m3");
    logger.EventChapterClear("s5");
    EXPECT_EQ(platformManager->stats,
              (std::map<std::string, float>{{"stat_main_chapter", 3.0f}, {"stat_sub_chapter", 5.0f}}));
}

TEST_F(GlobalLoggerTest, PurchasesReportThePackTypeOrTheProductId) {
    // Shop types 1, 3 and 4 are reported as gold, parts and core. Type 9 has no such name and
    // "no_record" is not in the table, so both report the product id itself.
    master->shop = {{"gold_pack", 1}, {"parts_pack", 3}, {"core_pack", 4}, {"skin_pack", 9}};
    GlobalLogger& logger = ReadyLogger();
    const std::pair<const char*, const char*> cases[] = {{"gold_pack", "gold"},
                                                         {"parts_pack", "parts"},
                                                         {"core_pack", "core"},
                                                         {"skin_pack", "skin_pack"},
                                                         {"no_record", "no_record"}};
    for (const auto& [product, itemType] : cases) {
        logger.IAPTransaction("t-1", product, 4.99, "USD");
        EXPECT_EQ(Last().type, AnalyticsEventType::InAppPurchase);
        EXPECT_EQ(Last().itemId, product);
        EXPECT_EQ(Last().itemType, itemType);
        EXPECT_EQ(Last().transactionContext, "shop");
        EXPECT_EQ(Last().transactionId, "t-1");
        EXPECT_FLOAT_EQ(Last().amount, 4.99f);
    }
}

TEST_F(GlobalLoggerTest, CurrencyEventsCarryOnlyTheDefaults) {
    GlobalLogger& logger = ReadyLogger();
    logger.EventGetCurrency("HyperCell", 30, 130, "shop");
    EXPECT_EQ(Last().type, AnalyticsEventType::ItemAcquired);
    EXPECT_EQ(Last().itemId, "hypercell");
    EXPECT_EQ(Last().currencyType, "soft");
    EXPECT_EQ(Last().transactionContext, "shop");
    EXPECT_FLOAT_EQ(Last().amount, 30.0f);
    // Neither level nor language is added here, and the third argument, 130, does not appear among
    // the parameters either.
    EXPECT_EQ(Names(Last().parameters), (std::vector<std::string>{"store", "version"}));
    logger.EventUseCurrency("Gold", -5, 10, "lab");
    EXPECT_EQ(Last().type, AnalyticsEventType::ItemSpent);
    // The amount keeps the sign it was given; the event type is what marks it as spent.
    EXPECT_FLOAT_EQ(Last().amount, -5.0f);
}

TEST_F(GlobalLoggerTest, ServiceFailuresAreCaughtOnlyForAdsAndPurchases) {
    GlobalLogger& logger = ReadyLogger();
    // Works on a copy of the current sources, so replacing the sink leaves the other fakes in
    // place.
    auto sources = GlobalLogger::GetSources();
    sources.analytics = std::make_shared<ThrowingSink>();
    GlobalLogger::SetSources(sources);

    platform::LogCapture log;
    logger.EventAdStart(true, "placement", "lobby");
    logger.IAPTransaction("t", "p", 1.0, "USD");
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    // Service is not in the fixture's mask, but the line appears because errors are not filtered.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Service] service down"));
    // Other events let the exception through, so their callers must expect it.
    EXPECT_THROW(logger.EventLogin(), std::runtime_error);
}

TEST_F(GlobalLoggerTest, TutorialAdAndQuitEvents) {
    GlobalLogger& logger = ReadyLogger();
    logger.EventTutorialStart("BuildTower");
    EXPECT_EQ(Last().type, AnalyticsEventType::TutorialStart);
    EXPECT_EQ(Last().name, "buildtower");
    // The last argument decides between skip and complete; the time is sent as a parameter.
    logger.EventTutorialComplete("BuildTower", 12.5f, true);
    EXPECT_EQ(Last().type, AnalyticsEventType::TutorialSkip);
    EXPECT_EQ(*Last().parameters.Find("time"), AnalyticsValue(12.5f));
    logger.EventTutorialComplete("BuildTower", 3.0f, false);
    EXPECT_EQ(Last().type, AnalyticsEventType::TutorialComplete);

    logger.EventAdComplete(true, "reward_video", "shop");
    EXPECT_EQ(Last().type, AnalyticsEventType::AdComplete);
    EXPECT_TRUE(Last().rewarded);
    EXPECT_EQ(Last().placementId, "reward_video");

    master->planets = {{"m2", {"Main", 2}}};
    player->planets = {{"m2", true}};
    logger.EventUnlockAchievement("ac_builder");
    EXPECT_EQ(Last().name, "ac_builder");
    // Comes from the highest unlocked main chapter, here planet m2 with chapter 2.
    EXPECT_EQ(*Last().parameters.Find("main_chapter"), AnalyticsValue(int64_t{2}));

    // 130 s of real time, the game started at 5 s: 125 whole seconds, 2 whole minutes.
    platform::Engine::Reset();
    platform::Engine::Instance().Step(130.0f);
    logger.EventQuit();
    EXPECT_EQ(Last().name, "quit");
    EXPECT_EQ(*Last().parameters.Find("play_time"), AnalyticsValue(int64_t{2}));
    // Takes back the 130 seconds so that later tests don't start with them.
    platform::Engine::Reset();
}
