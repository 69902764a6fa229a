/*
 * Checks the data a battle derives from its GameSetting before play: the active challenge modes
 * and boosters, the statistics record of an id, the planet and level of the contents, and the
 * starting income of stronghold defense. Most tests build a setting with a fixture helper, change
 * a field or two and hand it to a constructor or static function, so no battle is launched. An
 * absent optional and an empty list are different answers here, and several checks rest on that
 * difference. The income test also installs user data, because that calculation takes no setting
 * and reads the player's upgrades instead.
 */
#include "battle/manager/BattleFixture.h"

#include <gmock/gmock.h>

#include "masterdata/MasterData.h"
#include "playerdata/UserData.h"

using ::testing::ElementsAre;

namespace {

// Looks up the record of each type and keeps the order given, which the test of the record's order
// relies on.
std::vector<MasterChallengeMode> Modes(std::initializer_list<MasterChallengeType> types) {
    std::vector<MasterChallengeMode> modes;
    for (MasterChallengeType type : types) modes.push_back(MasterData::GetChallengeMode(type));
    return modes;
}

} // namespace

// A list that does not count at all gives no value, while a list that counts but is empty gives an
// empty vector. Both have a count of 0 and are inactive, so only CopyTypes tells them apart.
TEST_F(BattleTest, ChallengeModesCountOnlyOnNormalAndNeverWhatTheStageBans) {
    using C = MasterChallengeType;
    struct Case {
        const char* name;
        int stage;
        MasterDifficultyType difficulty;
        std::optional<std::vector<MasterChallengeMode>> modes;
        std::optional<std::vector<C>> types;
    };
    // Stage 5 of n01 bans Revival.
    const Case cases[] = {
        {"hard", 2, MasterDifficultyType::Hard, Modes({C::Speed, C::Heavy, C::Anger}), std::nullopt},
        {"banned dropped", 5, MasterDifficultyType::Normal, Modes({C::Speed, C::Revival}), std::vector{C::Speed}},
        {"in the record's order", 2, MasterDifficultyType::Normal, Modes({C::Revival, C::Speed}),
         std::vector{C::Revival, C::Speed}},
        {"no list", 2, MasterDifficultyType::Normal, std::nullopt, std::nullopt},
        {"empty list", 2, MasterDifficultyType::Normal, std::vector<MasterChallengeMode>{}, std::vector<C>{}},
    };
    for (const Case& c : cases) {
        GameManager::GameSetting setting = StageSetting("n01", c.stage, MasterGameModeType::Challenge, c.difficulty);
        setting.challengeModes = c.modes;
        const GameChallengeData data(setting);
        EXPECT_EQ(data.CopyTypes(), c.types) << c.name;
        // Count has no "absent" answer: a missing list is expected as 0, the same as an empty one.
        const int count = c.types ? static_cast<int>(c.types->size()) : 0;
        EXPECT_EQ(data.Count(), count) << c.name;
        EXPECT_EQ(data.IsActive(), count > 0) << c.name;
    }
    GameManager::GameSetting setting = StageSetting("n01", 5, MasterGameModeType::Challenge);
    setting.challengeModes = Modes({C::Speed, C::Revival});
    const GameChallengeData data(setting);
    // The same variable is used for both lookups on purpose. It holds the Speed record after the
    // first, so the null buffer after the second proves that a failed lookup overwrites it rather
    // than leaving the old record.
    MasterChallengeMode mode;
    EXPECT_TRUE(data.IsExist(C::Speed, mode));
    EXPECT_EQ(mode.Type(), C::Speed);
    EXPECT_FALSE(data.IsExist(C::Revival, mode));
    EXPECT_EQ(mode.ByteBuffer(), nullptr) << "an empty record when absent";
}

// Without boosters in the setting, the map and the copied list have no value instead of being
// empty. With them, CopyTypes keeps the order of the setting, here the list's third record before
// its first.
TEST_F(BattleTest, BoostersAreLookedUpByType) {
    GameManager::GameSetting setting = StageSetting("n01", 2);
    EXPECT_FALSE(GameBoosterData(setting).map.has_value());
    EXPECT_FALSE(GameBoosterData(setting).CopyMasters().has_value());
    setting.boosters = std::vector{MasterData::BoosterList()->at(2), MasterData::BoosterList()->at(0)};
    const GameBoosterData data(setting);
    EXPECT_THAT(*data.CopyTypes(), ElementsAre(MasterBoosterType::Drone, MasterBoosterType::Resource));
    MasterBooster booster;
    EXPECT_TRUE(data.IsExist(MasterBoosterType::Resource, booster));
    EXPECT_EQ(booster.Value(), 100);
    EXPECT_FALSE(data.IsExist(MasterBoosterType::Power, booster));

    // A type brought twice counts once, with its first record, instead of stopping the start.
    setting.boosters->push_back(MasterData::BoosterList()->at(0));
    EXPECT_EQ(GameBoosterData(setting).CopyMasters()->size(), 2u);
}

// The id alone is the key. The actor type matters only to the call that creates the record, so
// asking for the same id as a Skill returns the Building's record with its 5 hits, at the same
// address.
TEST_F(BattleTest, TheStatisticsOfAnIdAreMadeOnceAndKeepTheirFirstKind) {
    GameManager* manager = platform::GameObject::Create("Manager")->AddComponent<GameManager>();
    GameStatisticsData& first = manager->GetStatisticData(GameActorType::Building, "bd_basic_cannon");
    first.totalHit = 5;
    GameStatisticsData& again = manager->GetStatisticData(GameActorType::Skill, "bd_basic_cannon");
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(again.actor, GameActorType::Building);
    EXPECT_EQ(again.totalHit, 5);
    EXPECT_EQ(manager->GameStatisticsDataMap.size(), 1u);
}

TEST_F(BattleTest, TheContentsPlanetAndLevelFollowTheGameMode) {
    struct Case {
        const char* name;
        GameManager::GameSetting setting;
        std::optional<std::string> planet;
        int level;
    };
    // An operation record of one kind under the game mode of another. The two disagree, so neither
    // a planet nor a level may be read from it, and the level falls to 0 instead of the 1 of a
    // matching pair.
    GameManager::GameSetting wrongKind = OperationSetting(MasterGameModeType::DeepExpedition);
    wrongKind.gameMode = MasterGameModeType::TrojanHorse;
    // The main stage has a planet but level 0. An expedition picks its planet by game index, and
    // past the end of its chain it loses the planet but keeps its level.
    const Case cases[] = {
        {"main stage", StageSetting("n02", 3), "n02", 0},
        {"expedition first game", ExpeditionSetting(0), "n01", 1},
        {"expedition third game", ExpeditionSetting(2), "n02", 1},
        {"expedition past its chain", ExpeditionSetting(3), std::nullopt, 1},
        {"deep expedition", OperationSetting(MasterGameModeType::DeepExpedition), "n01", 1},
        {"stronghold defense", OperationSetting(MasterGameModeType::StrongholdDefense), "n01", 1},
        {"trojan horse", OperationSetting(MasterGameModeType::TrojanHorse), "n01", 1},
        {"operation of another kind", wrongKind, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameManager::GetContentsPlanetId(c.setting), c.planet) << c.name;
        EXPECT_EQ(GameManager::GetContentsLevel(c.setting), c.level) << c.name;
    }
}

// The income that would have come in during the start minutes is paid at once: 3 per second × 2 ×
// 60 seconds = 360. With the basic 150 and nothing from techs, the total is 510.
TEST_F(BattleTest, StrongholdDefenseStartsWithTheIncomeOfItsStartMinutes) {
    // StartResource 150, ResourceIncrease 3 per second, StartResourceTime 2 minutes.
    GameManager::StrongholdDefenseModeStartResourceData plain = GameManager::GetStrongholdDefenseStartResource();
    // Taken before the user data below is installed, so these are the values without upgrades.
    EXPECT_EQ(plain.basic, 150);
    EXPECT_EQ(plain.timeAdd, 360);
    EXPECT_EQ(plain.techAdd, 0);
    EXPECT_EQ(plain.Total(), 510);

    std::string error;
    auto user = UserData::FromJsonText(
        R"({"techDeckIndex": 0, "techDecks": [{"name": "", "list": [{"id": "tc_start_resource"}]}],
            "skinInfos": [{"id": "ps_golden"}, {"id": "ps_crimson"}],
            "rocketUpgradeInfos": [{"ty": 7, "lv": 2}, {"ty": 5, "lv": 1}]})",
        &error);
    ASSERT_TRUE(user) << error;
    // The data has to be installed before the next call, since the calculation takes no argument
    // and finds the upgrades there.
    UserData::SetData(std::move(user));
    const GameManager::StrongholdDefenseModeStartResourceData upgraded = GameManager::GetStrongholdDefenseStartResource();
    EXPECT_EQ(upgraded.basic, 150 + 50 + 20 + 30) << "the tech, and both rocket levels up to 2";
    // Income boosted by the golden skin (10) and the rocket's first resource level (5).
    EXPECT_EQ(upgraded.timeAdd, 414);
}
