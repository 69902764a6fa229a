/*
 * Checks the way into a battle: whether CheckPlay accepts a setting, what a refusal shows, how
 * Launch covers the screen and loads the scene, and how the daily and random seeds are formed.
 * Refusals are read from two records, the journal of lobby and shop calls and the shell's list of
 * sounds, which Shown joins. The player record and the platform flag are global, so tests replace
 * or reset them between cases. An accepted launch answers its callback at once, while the scene
 * and the battle start need stepped frames.
 */
#include "battle/manager/BattleFixture.h"

#include <gmock/gmock.h>

#include "masterdata/GlobalPlatformManager.h"
#include "masterdata/MasterData.h"
#include "platform/scene/SceneManager.h"
#include "playerdata/UserData.h"

using ::testing::ElementsAre;

namespace {

class LaunchTest : public BattleTest {
protected:
    void TearDown() override {
        // The flag lives in a singleton and would leak into later tests, so it is put back whether
        // or not this test changed it.
        GlobalPlatformManager::Instance().mobileDevice = false;
        BattleTest::TearDown();
    }
    // Follows the current record without a null check, so it must not be called after a test has
    // set the record to null.
    static UserData& User() { return *UserData::Data(); }
    static void AddModules(int count) {
        for (int i = 0; i < count; ++i) ASSERT_EQ(User().AddModule("md_iron_plating"), ResultCode::Success);
    }
    static void AddItems(int count) {
        for (int i = 0; i < count; ++i) ASSERT_EQ(User().AddItem("it_barricade"), ResultCode::Success);
    }
    // What the player saw of a refusal: popups, shop tabs and sounds.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const std::string& entry : journal) {
            // Searching from position 0 and comparing with 0 makes rfind a prefix test: it looks
            // at the start of the entry and nowhere else.
            if (entry.rfind("lobby.popup", 0) == 0 || entry.rfind("platform.shop", 0) == 0) shown.push_back(entry);
        }
        // Sounds come from a separate list and are appended after all journal entries. Expected
        // lists therefore name popups first and sounds last, even where the two alternated in
        // time.
        for (const std::string& sound : shell->sounds) shown.push_back("sound " + sound);
        return shown;
    }
};

} // namespace

TEST_F(LaunchTest, CheckPlayRefusesEmptyDecksFullInventoriesAndChallengesWithoutModes) {
    EXPECT_TRUE(GameManager::CheckPlay(StageSetting("n01", 2)));
    EXPECT_TRUE(Shown().empty());

    GameManager::GameSetting challenge = StageSetting("n01", 2, MasterGameModeType::Challenge);
    EXPECT_FALSE(GameManager::CheckPlay(challenge));
    // The list now exists but is empty, which is refused just like a missing list; one mode in it
    // is enough to pass.
    challenge.challengeModes.emplace();
    EXPECT_FALSE(GameManager::CheckPlay(challenge));
    challenge.challengeModes->push_back(MasterData::GetChallengeMode(MasterChallengeType::Speed));
    EXPECT_TRUE(GameManager::CheckPlay(challenge));
    EXPECT_THAT(Shown(), ElementsAre("lobby.popup alert need_challenge_mode_set",
                                     "lobby.popup alert need_challenge_mode_set", "sound ui/sfx_warning",
                                     "sound ui/sfx_warning"));

    journal.clear();
    shell->sounds.clear();
    // The limit is 1000 of a kind: 999 items and 999 modules pass, and one more item makes 1000
    // and is refused.
    AddModules(999);
    AddItems(999);
    EXPECT_TRUE(GameManager::CheckPlay(StageSetting("n01", 2))) << "999 of each still pass";
    AddItems(1);
    EXPECT_FALSE(GameManager::CheckPlay(StageSetting("n01", 2)));
    // Now both inventories are full, yet the single popup names the modules, so they are checked
    // before the items. Emptying the deck below shows that the deck is checked before either.
    AddModules(1);
    EXPECT_FALSE(GameManager::CheckPlay(StageSetting("n01", 2)));
    ASSERT_EQ(User().ClearBuildingDeck(User().BuildingDeckIndex()), ResultCode::Success);
    EXPECT_FALSE(GameManager::CheckPlay(StageSetting("n01", 2)));
    EXPECT_THAT(Shown(), ElementsAre("lobby.popup alert item_inventory_is_full_p1(1000)",
                                     "lobby.popup alert module_inventory_is_full_p1(1000)",
                                     "lobby.popup alert building_deck_empty", "sound ui/sfx_warning",
                                     "sound ui/sfx_warning", "sound ui/sfx_warning"));
}

TEST_F(LaunchTest, CheckPlayShowsEachCostRefusalItsOwnWay) {
    GlobalPlatformManager::Instance().mobileDevice = true;
    struct Case {
        const char* name;
        // Deferred on purpose of order: it runs inside the loop and so acts on the record
        // installed for its own case, not on the one present while the table is built.
        std::function<void()> arrange;
        GameManager::GameSetting setting;
        std::string shown;
    };
    const Case cases[] = {
        {"gold", [] { User().ModifyGold(-User().Gold()); }, ExpeditionSetting(0),
         "lobby.popup alert not_enough_gold ui/sfx_warning"},
        {"hyper cell", [] { User().ModifyHyperCell(-User().HyperCell()); }, ExpeditionSetting(0), "platform.shop 3"},
        {"life", [] { User().ModifyLife(-User().Life()); }, StageSetting("n01", 2), "platform.shop 2"},
        {"other", [] {}, StageSetting("n01", 2, MasterGameModeType::None),
         "lobby.popup alert error_alert_p1(90) ui/sfx_error"},
    };
    for (const Case& c : cases) {
        // A fresh record for each case keeps the gold, cells or life spent by one row from causing
        // the refusal in the next.
        UserData::SetData(std::make_unique<UserData>());
        journal.clear();
        shell->sounds.clear();
        c.arrange();
        EXPECT_FALSE(GameManager::CheckPlay(c.setting)) << c.name;
        EXPECT_THAT(Shown(), ElementsAre(c.shown)) << c.name << ": no sound outside the popup";
    }
}

TEST_F(LaunchTest, CheckPlayWithoutAPlayerRecordRefusesWithADataError) {
    // Here the popup entry carries its sound as an argument, so the shell's own list stays empty
    // and Shown returns one line.
    UserData::SetData(nullptr);
    EXPECT_FALSE(GameManager::CheckPlay(StageSetting("n01", 2)));
    EXPECT_THAT(Shown(), ElementsAre("lobby.popup alert error_alert_p1(1000) ui/sfx_error"));
}

TEST_F(LaunchTest, LaunchWithoutTheContentsRecordFailsWith10001AndLoadsNothing) {
    GameManager::GameSetting setting = StageSetting("n01", 2);
    // A default-constructed stage stands for the absent contents. The failure is reported before
    // any frame runs, which is why results can be checked directly after the call.
    setting.masterStage = MasterStage();
    std::vector<bool> results;
    bool started = false;
    GameManager::Launch(setting, 0.0f, [&results](bool accepted) { results.push_back(accepted); },
                        [&started](GameManager&) { started = true; });
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_THAT(Calls("lobby."), ElementsAre("lobby.popup alert error_alert_p1(10001) ui/sfx_error"));
    // A refused launch must leave no trace: no stored start callback that a later battle could
    // fire, and no last setting that a restart could pick up.
    EXPECT_FALSE(GameManager::OnStartCallback);
    EXPECT_EQ(GameManager::LastGameSetting.playContents, MasterPlayContentsType::None);
    // Loading is asynchronous, so a wrongly started load would appear some frames later; ten
    // frames give it time to show.
    Step(10);
    EXPECT_EQ(platform::SceneManager::GetSceneByName("Game"), nullptr);
    EXPECT_FALSE(started);
}

TEST_F(LaunchTest, AnAcceptedLaunchCoversTheScreenLoadsTheSceneAndStartsTheBattle) {
    GameManager::GameSetting setting = StageSetting("n01", 2);
    setting.seed = 9;
    std::vector<bool> results;
    GameManager* started = nullptr;
    GameManager::Launch(setting, 0.0f, [&results](bool accepted) { results.push_back(accepted); },
                        [&started](GameManager& manager) { started = &manager; });
    // The acceptance arrives during the call itself, well before the scene exists; the start
    // callback comes with the battle and is checked after the wait.
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(GameManager::LastGameSetting.seed, 9);
    ASSERT_TRUE(StepUntil([] { return GameManager::IsActivate; }));
    EXPECT_EQ(started, platform::FindObjectOfType<GameManager>());
    // Input is switched off and on again exactly once, so a launch that ended with the interface
    // still locked would fail here.
    EXPECT_THAT(Calls("shell.SetInteractable"), ElementsAre("shell.SetInteractable false", "shell.SetInteractable true"));
    EXPECT_THAT(Calls("lobby."), ElementsAre("lobby.OnLeaveForBattle", "lobby.CloseForBattle"));
    EXPECT_THAT(Calls("screen."), ElementsAre("screen.AddSceneAsync Game", "screen.Reveal"));
    // The cast relies on the fixture having installed a RecordingScreen as the screen service.
    const auto& cover = static_cast<const RecordingScreen&>(BattleServices::Screen()).Current();
    EXPECT_EQ(cover.contentsType, MasterPlayContentsType::Main);
    EXPECT_EQ(cover.contentsId, std::optional<std::string>("n01"));
    EXPECT_FALSE(cover.exists) << "revealed by the start routine";
}

TEST_F(LaunchTest, TheCoverOfAnOperationIsLabelledWithTheModeName) {
    LaunchBattle(OperationSetting(MasterGameModeType::StrongholdDefense));
    const auto& cover = static_cast<const RecordingScreen&>(BattleServices::Screen()).Current();
    EXPECT_EQ(cover.contentsType, MasterPlayContentsType::Operation);
    // The label is the mode's name in lower case, not an id taken from the contents as for a main
    // stage.
    EXPECT_EQ(cover.contentsId, std::optional<std::string>("strongholddefense"));
}

TEST_F(LaunchTest, TodayGameSeedCountsLocalMinutesToMidnightAndMovesOnADay) {
    // 12:00 UTC is 21:00 locally; the local day is 2024-03-10.
    const int today = GameManager::TodayGameSeed(3);
    // Dividing by the milliseconds of a day before multiplying drops the time of day. 2024-03-10
    // is day 19792 since 1970, so the seed is 19792 * 1440 + 3 = 28500483 at any local time on
    // that day.
    EXPECT_EQ(today, static_cast<int>((kUtcNowMs + kLocalOffsetMs) / 86'400'000 * 1440) + 3);
    clock->Advance(2 * 3'600'000); // 23:00 locally, the same day
    EXPECT_EQ(GameManager::TodayGameSeed(3), today);
    clock->Advance(2 * 3'600'000); // 01:00 the next day
    // One local day later the day number is one higher, which adds 1440. The UTC date is still the
    // 10th at this moment, so a seed built on UTC days would not have moved.
    EXPECT_EQ(GameManager::TodayGameSeed(3), today + 1440);
}

TEST_F(LaunchTest, RandomGameSeedStaysInsideTheIntRangeLessItsEnds) {
    // A fixed generator state makes the ten thousand draws the same on every run, so a failure can
    // be repeated.
    platform::Random::InitState(1);
    for (int i = 0; i < 10'000; ++i) {
        const int seed = GameManager::RandomGameSeed();
        // The bounds are the smallest int plus one and the largest int minus one; both extreme
        // values are excluded.
        ASSERT_GE(seed, -2147483647);
        ASSERT_LE(seed, 2147483646);
    }
}

TEST_F(LaunchTest, TheTextFormOfALaunchRecordNamesEveryField) {
    GameManager::GameSetting setting = StageSetting("n01", 2);
    setting.seed = -5;
    // The list is set but empty, and prints as "MasterBooster[]"; a field without a value leaves
    // nothing after its colon.
    setting.boosters.emplace();
    EXPECT_EQ(ToString(setting),
              "PlayContents: Main, GameMode: Standard, Difficulty: Normal, Seed: -5, MasterStage: MasterStage, "
              "ChallengeModes: , MasterExpedition: MasterExpedition, MasterOperation: , GameIndex: 0, "
              "Boosters: MasterBooster[], Resource: 0, Power: 0, Drone: 0");
}
