/*
 * Checks the values a real player works out when it is initialized: start resource and power,
 * recovery, deck records, drones and technologies. Each test first prepares the shared inputs,
 * which are the made-up build, the static last game setting, the manager's mode, booster and
 * challenge data, and the unlocked contents. It then makes a player and reads the result. The
 * inputs are read while the player is being made, so a changed input needs a new player.
 */
#include "battle/manager/EntityFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/entities/GamePlayerTestData.h"
#include "battle/entities/GameRealPlayer.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "playerdata/UserData.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A real player made beside the battle's test player, on a made-up build.
class RealPlayerTest : public EntityTest {
protected:
    // The launch setting is static and outlives a test, so it is copied here after the base set-up
    // and put back in TearDown; otherwise one test's carried resource or drones would reach the
    // next.
    void SetUp() override {
        EntityTest::SetUp();
        build.skinId = "ps_default";
        launch = GameManager::LastGameSetting;
    }
    void TearDown() override {
        GameManager::LastGameSetting = launch;
        EntityTest::TearDown();
    }

    // The build is handed over before Initialize, which works out the start values and deck
    // records from it. Tests must therefore fill in build before they call this. The object is
    // handed over by address, and as a fixture member it lives as long as the test body.
    GameRealPlayer* MakePlayer() {
        auto* real = platform::GameObject::Create("player")->AddComponent<GameRealPlayer>();
        real->SetTestSettings(&build);
        real->Initialize(*manager);
        return real;
    }
    static std::vector<MasterBooster> Boosters() { return *MasterData::BoosterList(); }
    // A deck entry needs its id and the ul flag; the other fields keep their defaults unless a
    // test sets them.
    static UserDataRecords::BuildingInfo Saved(const std::string& id) {
        UserDataRecords::BuildingInfo saved;
        saved.id = id;
        saved.ul = true;
        return saved;
    }
    void Unlock(UserDataRecords::ContentsType contents) { UserData::Data()->SetUnlockContents(contents); }

    GamePlayerTestData build;
    GameManager::GameSetting launch;
};

} // namespace

TEST_F(RealPlayerTest, BoostersCountOnlyInTheFirstGameOfAChainWhileWhatIsCarriedAlwaysDoes) {
    GameManager::GameSetting setting = GameManager::LastGameSetting;
    setting.boosters = Boosters();
    // The boosters reach the player through the manager's BoosterData, while the game index and
    // the carried amounts are read from LastGameSetting, so both places have to be set.
    manager->BoosterData = GameBoosterData(setting);
    const MasterGamePlayerSetting& s = MasterData::GamePlayerSetting();
    struct Case {
        int gameIndex;
        float resource, power, powerMax;
    };
    // Boosters: resource 100, power 20; carried: resource 30, power 5; stage n01 2 starts with 0.
    for (const Case& c : {Case{0, 150.0f + 100 + 30, 20.0f + 20 + 5, 100.0f + 20}, Case{1, 150.0f + 30, 20.0f + 5, 100.0f}}) {
        // Game 0 starts with 150 + 100 + 30 = 280 resource and 20 + 20 + 5 = 45 power under a
        // maximum of 120. Game 1 loses the booster parts: 180 resource, 25 power and a maximum of
        // 100.
        GameManager::LastGameSetting.gameIndex = c.gameIndex;
        GameManager::LastGameSetting.resource = 30;
        GameManager::LastGameSetting.power = 5;
        const GameRealPlayer* real = MakePlayer();
        // The expected sums are written with a literal 150, so this stops the test with a clear
        // cause if the master data changes.
        ASSERT_EQ(s.StartResource(), 150);
        EXPECT_FLOAT_EQ(real->Resource, c.resource) << "game " << c.gameIndex;
        EXPECT_FLOAT_EQ(real->Power, c.power) << "game " << c.gameIndex;
        EXPECT_FLOAT_EQ(real->PowerMax, c.powerMax) << "game " << c.gameIndex;
        EXPECT_FALSE(real->IsResourceStopped);
    }
}

TEST_F(RealPlayerTest, StrongholdDefenseStartsFromItsOwnStartResourceWithoutIncome) {
    // The mode must be set before the player is made, since it decides both the start resource and
    // whether there is any income.
    manager->GameMode = MasterGameModeType::StrongholdDefense;
    const GameRealPlayer* real = MakePlayer();
    EXPECT_FLOAT_EQ(real->Resource, static_cast<float>(GameManager::GetStrongholdDefenseStartResource().Total()));
    EXPECT_FLOAT_EQ(real->ResourceIncrease, 0.0f);
    EXPECT_TRUE(real->IsResourceStopped);
}

TEST_F(RealPlayerTest, PowerComesBackOnlyWithSkillsUnlockedAndALackChallengeTakesItsShare) {
    EXPECT_FLOAT_EQ(MakePlayer()->PowerRecover, 0.0f) << "skills locked";
    // The player made above was initialized with skills locked, so another one is needed to see
    // the unlock.
    Unlock(UserDataRecords::ContentsType::Skill);
    const float full = MasterData::GamePlayerSetting().PowerRecover();
    EXPECT_FLOAT_EQ(MakePlayer()->PowerRecover, full);

    GameManager::GameSetting setting = GameManager::LastGameSetting;
    const MasterChallengeMode lack = MasterData::FindChallengeMode([](const MasterChallengeMode& mode) {
        return mode.Type() == MasterChallengeType::Lack;
    });
    // Makes sure a Lack row was really found before its value is used.
    ASSERT_NE(lack.ByteBuffer(), nullptr);
    setting.difficulty = MasterDifficultyType::Normal;
    setting.challengeModes = std::vector<MasterChallengeMode>{lack};
    manager->ChallengeData = GameChallengeData(setting);
    // Value1 is a percentage taken off the full rate: a value of 30 would leave 0.7 of it.
    EXPECT_FLOAT_EQ(MakePlayer()->PowerRecover, full * (1.0f - static_cast<float>(lack.Value1()) * 0.01f));
}

TEST_F(RealPlayerTest, EveryLevelOfADeckBuildingIsARecordAndOnlyTheTopOneCarriesTheFusionList) {
    build.building.emplace();
    // Slot 2 holds an id without master rows. It must give an empty record without disturbing the
    // two slots before it.
    build.building->infos = {Saved("bd_basic_cannon"), Saved("bd_laser_tower"), Saved("bd_unknown")};
    build.building->infos[0].eh = 2;
    build.building->infos[0].tm = -3;
    const GameRealPlayer* locked = MakePlayer();
    // Levels count from 1 and this building has three. The saved enhance of 2 is repeated on each
    // level's record, and level 4 gives an empty one.
    for (int level : {1, 2, 3}) {
        const GamePlayer::BuildingInfo record = locked->GetBuildingInfo(0, level);
        EXPECT_EQ(record.id, "bd_basic_cannon");
        EXPECT_EQ(record.level, level);
        EXPECT_EQ(record.enhance, 2);
        EXPECT_EQ(record.targetMode, GameEntity::TargetModeType::None) << "never below None";
        EXPECT_THAT(record.fusionList, IsEmpty()) << "fusion locked, level " << level;
    }
    EXPECT_TRUE(locked->GetBuildingInfo(0, 4).id.empty());
    EXPECT_TRUE(locked->GetBuildingInfo(2, 1).id.empty()) << "an id without master rows";
    GameRealPlayer* probe = MakePlayer();
    EXPECT_EQ(probe->GetFusionBuildingInfo("bd_plasma_cannon").id, "bd_plasma_cannon")
        << "the pair in the deck gives the fusion record even while fusion is locked";

    Unlock(UserDataRecords::ContentsType::FusionTower);
    const GameRealPlayer* unlocked = MakePlayer();
    EXPECT_THAT(unlocked->GetBuildingInfo(0, 1).fusionList, IsEmpty());
    // Level 3 is the top level, and it lists what the building can fuse with; the laser tower sits
    // in the same deck.
    EXPECT_THAT(unlocked->GetBuildingInfo(0, 3).fusionList, ::testing::Contains("bd_laser_tower"));
}

TEST_F(RealPlayerTest, ATutorialStagePlaysTheThreeFixedBuildingsAndNotTheSavedDeck) {
    build.building.emplace();
    build.building->infos = {Saved("bd_missile_tower")};
    // The tutorial flag outranks the build: the missile tower saved above must not appear in a
    // slot.
    manager->IsTutorialStage = true;
    const GameRealPlayer* real = MakePlayer();
    EXPECT_EQ(real->GetBuildingInfo(0, 1).id, "bd_dual_turret");
    EXPECT_EQ(real->GetBuildingInfo(1, 3).id, "bd_basic_cannon");
    EXPECT_EQ(real->GetBuildingInfo(2, 1).id, "bd_stone_wall");
    EXPECT_EQ(real->GetBuildingInfo(0, 1).enhance, 0);
    // Slots after the three fixed buildings stay empty up to the slot limit.
    for (int slot = 3; slot < GamePlayer::BUILDING_SLOT_COUNT; ++slot) EXPECT_TRUE(real->GetBuildingInfo(slot, 1).id.empty());
}

TEST_F(RealPlayerTest, TheStartingDronesAreTheCarriedOnesWhenMoreElseTheStartCount) {
    const int startCount = MasterData::GamePlayerSetting().DroneCount();
    struct Case {
        int carried;
        int expected;
    };
    // The larger of the carried and the start count wins. The first case expects 5, so it holds
    // while the master start count is at most 5; the second carries none and falls back to the
    // start count.
    for (const Case& c : {Case{5, 5}, Case{0, startCount}}) {
        GameManager::LastGameSetting.drone = c.carried;
        GameRealPlayer* real = MakePlayer();
        TestBuilding* core = Building(GameEntity::TeamType::Player, {0, 0});
        real->Configure(*core);
        EXPECT_EQ(real->Drones.size(), static_cast<size_t>(c.expected)) << "carried " << c.carried;
        // Configuring again must keep the drones already made, or their number would double.
        real->Configure(*core);
        EXPECT_EQ(real->Drones.size(), static_cast<size_t>(c.expected)) << "no second set";
        for (const auto& drone : real->Drones) EXPECT_FALSE(drone->GetGameObject().ActiveSelf()) << "hidden until play";
        real->CleanUp();
    }
}

TEST_F(RealPlayerTest, TechnologiesOfTheBuildAddUpAndGiveTheShields) {
    build.tech.emplace();
    // Three technologies with separate effects: one gives the build shield and leaves the core
    // shield off, one adds 50 to the start resource of 150, and one raises the repair speed by 20
    // percent.
    build.tech->infos = {{"tc_build_shield"}, {"tc_start_resource"}, {"tc_repair"}};
    const GameRealPlayer* real = MakePlayer();
    EXPECT_TRUE(real->IsBuildShieldAvailable());
    EXPECT_FALSE(real->IsCoreShieldAvailable());
    EXPECT_EQ(real->TechInt(MasterTechType::StartResource), 50);
    EXPECT_FLOAT_EQ(real->Resource, 150.0f + 50.0f);
    EXPECT_FLOAT_EQ(real->RepairSpeedPerSecond, MasterData::GamePlayerSetting().RepairHp() * 1.2f);
    EXPECT_EQ(real->SkinBonus(MasterPlayerUpgradeType::StartResource), 0) << "no skins in a test build";
}
