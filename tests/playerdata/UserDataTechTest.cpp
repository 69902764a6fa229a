/*
 * Checks how technology points are spent per deck, how the state of a technology follows from
 * those before it, and how rocket upgrades are refused or paid for. Each test loads a player from
 * a small JSON record, calls the user data methods and compares codes, balances and lists.
 * Technology tests that need points load them through the level and refresh them before use. The
 * developer tools are tested only in builds that define GAME_DEV_BUILD.
 */
#include "playerdata/EconomyFixture.h"

#include "masterdata/MasterData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class UserDataTechTest : public EconomyTest {
protected:
    // A player with that many technology points (one per level) and technology deck 0 as given.
    UserData& WithPoints(int points, const std::string& deck0 = "[]") {
        // The level stands in for the number of points. Only deck 0 is given, so the other decks
        // start without a list.
        UserData& user = Player("{\"level\":" + std::to_string(points) +
                                ",\"techInfos\":null,\"techDecks\":[{\"list\":" + deck0 + "}]}");
        // The points have to be worked out again after loading, so that they follow the level just
        // read.
        user.RefreshTechPoint();
        return user;
    }
};

// Bundled: a technology costs 2 points.
TEST_F(UserDataTechTest, EachDeckSpendsItsOwnShareOfThePointsEarned) {
    UserData& user = WithPoints(5, R"([{"id":"tc_hp"},{"id":"tc_hp"},{"id":"tc_repair"}])");
    // Two different technologies at 2 points each leave 5 - 4 = 1.
    EXPECT_EQ(user.GetAvailableTechPoint(0), 1) << "the duplicate counts once";
    ASSERT_EQ(user.TechDecks()[0].Count(), 2);
    EXPECT_EQ(user.TechDecks()[0].list->at(1).id, "tc_repair") << "first-seen order stays";
    // Deck 1 has spent nothing, so it still has all 5 points: what deck 0 uses is not taken from
    // it. Deck numbers outside the range give -1, which cannot be mistaken for an empty balance.
    EXPECT_EQ(user.GetAvailableTechPoint(1), 5);
    EXPECT_EQ(user.GetAvailableTechPoint(9), -1);
    EXPECT_EQ(user.GetAvailableTechPoint(-1), -1);

    // Deck 0 has 1 point left and a technology needs 2. The points are tested before the list is
    // searched, which is why the next call is refused in the same way.
    EXPECT_EQ(user.AddTech(0, "tc_physics_att"), ResultCode::NotEnoughTechPoint);
    EXPECT_EQ(user.AddTech(0, "tc_hp"), ResultCode::NotEnoughTechPoint) << "also when already researched";
    EXPECT_EQ(user.AddTech(1, "tc_physics_att"), ResultCode::Success);
    EXPECT_EQ(user.AddTech(1, "tc_physics_att"), ResultCode::Success);
    EXPECT_EQ(user.TechDecks()[1].Count(), 1) << "researching again adds no second entry";
    EXPECT_EQ(user.AddTech(1, "tc_anything"), ResultCode::Success) << "the master row is not tested";
    // Two entries are stored, the known technology and the unknown one, so 5 - 2 - 2 = 1. The
    // repeated call cost nothing.
    EXPECT_EQ(user.GetAvailableTechPoint(1), 1);
    EXPECT_EQ(user.AddTech(9, "tc_hp"), ResultCode::InvalidArgument);
    EXPECT_EQ(user.AddTech(1, ""), ResultCode::InvalidArgument);
    // One report for each of the three successful calls, the repeated one included; the refused
    // calls report nothing.
    EXPECT_EQ(gameService->achievements, std::vector<AchievementType>(3, AchievementType::ac_tech));

    EXPECT_EQ(user.RemoveTech(1, "tc_physics_att"), ResultCode::Success);
    EXPECT_EQ(user.RemoveTech(1, "tc_physics_att"), ResultCode::NotFoundTech);
    EXPECT_EQ(user.RemoveTech(2, "tc_physics_att"), ResultCode::NotFoundTech) << "a deck without a list";
    EXPECT_EQ(user.RemoveTech(-1, "tc_hp"), ResultCode::InvalidArgument);
    EXPECT_EQ(user.GetAvailableTechPoint(1), 3) << "removing gives the points back";

    // The name is set before the reset to show that resetting empties the list of the deck but
    // keeps its name.
    EXPECT_EQ(user.SetTechDeckName(0, "lab"), ResultCode::Success);
    EXPECT_EQ(user.ResetAllTechs(0), ResultCode::Success);
    EXPECT_EQ(user.TechDecks()[0].Count(), 0);
    EXPECT_EQ(user.GetTechDeckName(0), "lab");
    EXPECT_EQ(user.ResetAllTechs(9), ResultCode::InvalidArgument);
}

TEST_F(UserDataTechTest, StatesFollowTheResearchedPreviousTechnologies) {
    // tc_physics_att has no previous; tc_energy_att and tc_att_range follow it; tc_critical follows both.
    const auto states = [this](const std::string& deck) {
        return Player("{\"techInfos\":null,\"techDecks\":[{\"list\":" + deck + "}]}").GetAllTechState(0);
    };
    auto none = states("[]");
    // The size is checked before the lookups because operator[] on a map adds a default entry for
    // a missing key.
    EXPECT_EQ(none.size(), MasterData::TechList()->size()) << "every technology has a state";
    EXPECT_EQ(none["tc_physics_att"], TechStateType::Available);
    EXPECT_EQ(none["tc_energy_att"], TechStateType::Disabled);
    // Range is not researched, but its previous technology is, so it is Available. Critical needs
    // both energy and range, and stays Disabled until the next case adds range.
    auto first = states(R"([{"id":"tc_physics_att"},{"id":"tc_energy_att"}])");
    EXPECT_EQ(first["tc_physics_att"], TechStateType::Activated);
    EXPECT_EQ(first["tc_att_range"], TechStateType::Available);
    EXPECT_EQ(first["tc_critical"], TechStateType::Disabled) << "an available previous one does not count";
    auto both = states(R"([{"id":"tc_physics_att"},{"id":"tc_energy_att"},{"id":"tc_att_range"}])");
    EXPECT_EQ(both["tc_critical"], TechStateType::Available);
    // Deck 9 does not exist and is treated as one with nothing researched, so a technology without
    // a previous one is Available.
    EXPECT_TRUE(UserData::Data()->GetAllTechState(9).at("tc_physics_att") == TechStateType::Available);
}

// Bundled Hp rows: level 1 at player level 1 for 500 gold, 50 parts, 3 core; level 2 at level 5 for
// 1000 / 100 / 6; level 3 at level 10 for 1500 / 150 / 9.
TEST_F(UserDataTechTest, RocketUpgradesTestInOrderAndRecordOnlyWhatWasBought) {
    using R = MasterRocketUpgradeType;
    struct Case {
        const char* record;
        R type;
        ResultCode code;
        int levelAfter;
    };
    // The refused purchases miss by one, with everything else sufficient: level 4 of 5, gold 499
    // of 500, parts 49 of 50, core 2 of 3. The level 3 row has no next level to buy, however rich
    // the player is.
    const Case cases[] = {
        {R"({"gold":9999,"parts":999,"core":99})", R::None, ResultCode::InvalidArgument, 0},
        {R"({"gold":9999,"parts":999,"core":99})", R::ShieldDef, ResultCode::NotFoundRocketUpgrade, 0},
        {R"({"level":30,"gold":9999,"parts":999,"core":99,"rocketUpgradeInfos":[{"ty":1,"lv":3}]})", R::Hp,
         ResultCode::ReachTheLimitation, 3},
        {R"({"level":4,"gold":9999,"parts":999,"core":99,"rocketUpgradeInfos":[{"ty":1,"lv":1}]})", R::Hp,
         ResultCode::NotEnoughLevel, 1},
        {R"({"gold":499,"parts":999,"core":99})", R::Hp, ResultCode::NotEnoughGold, 0},
        {R"({"gold":500,"parts":49,"core":99})", R::Hp, ResultCode::NotEnoughParts, 0},
        {R"({"gold":500,"parts":50,"core":2})", R::Hp, ResultCode::NotEnoughCore, 0},
        {R"({"gold":500,"parts":50,"core":3})", R::Hp, ResultCode::Success, 1},
        {R"({"level":5,"gold":1000,"parts":100,"core":6,"rocketUpgradeInfos":[{"ty":1,"lv":1}]})", R::Hp,
         ResultCode::Success, 2},
    };
    for (const Case& c : cases) {
        UserData& user = Player(c.record);
        // Both values are read before the call, since a refused upgrade must leave the number of
        // records and the gold as they were.
        const std::size_t records = user.RocketUpgradeInfos().size();
        const int gold = user.Gold();
        EXPECT_EQ(user.AddRocketUpgrade(c.type), c.code) << c.record;
        EXPECT_EQ(user.GetRocketUpgradeInfo(c.type).lv, c.levelAfter) << c.record;
        if (c.code != ResultCode::Success) {
            EXPECT_EQ(user.RocketUpgradeInfos().size(), records) << c.record;
            EXPECT_EQ(user.Gold(), gold) << c.record;
        } else {
            // The successful rows hold exactly the price, so all three balances must end at zero.
            EXPECT_EQ(std::make_tuple(user.Gold(), user.Parts(), user.Core()), std::make_tuple(0, 0, 0));
            // The second successful row already had a record at level 1; it must be raised in
            // place and not joined by a second one.
            EXPECT_EQ(user.RocketUpgradeInfos().size(), 1u);
            // Core is the last currency charged, and its price grows by 3 a level: 3 for level 1
            // and 6 for level 2.
            EXPECT_EQ(CurrencyEvents().back(),
                      "use core -" + std::to_string(3 * c.levelAfter) + " upgrade_rocket");
        }
    }
    // Achievements pile up over all the rows, so two entries match the two successful purchases.
    EXPECT_EQ(gameService->achievements, std::vector<AchievementType>(2, AchievementType::ac_upgrade));
}

#ifdef GAME_DEV_BUILD

TEST_F(UserDataTechTest, DeveloperToolsSetAndResetWithoutPaying) {
    // The building and the weapon start with an enhancement, a renovation and an rs of 1, so each
    // reset below has something to remove and something to leave alone.
    UserData& user = Player(R"({"gold":7,"rocketUpgradeInfos":[{"ty":1,"lv":2}],
        "buildingInfos":[{"id":"bd_basic_cannon","eh":2,"rs":1,"ra":1,"rv":[{"v":[{"ty":1,"v":50}]}],"v":1}],
        "weaponInfos":[{"id":"wp_core_cannon","hv":true,"eh":3,"rs":1,"rv":[{"v":[{"ty":6,"v":2}]}]}]})");
    // Values outside the range are pulled back to its ends: 99 becomes 5 here, and -3 becomes 0
    // for the buildings below.
    user.SetAllSkillsEnhance(99);
    for (const auto& skill : user.SkillInfos())
        EXPECT_EQ(skill.eh, 5) << skill.id;
    user.SetAllBuildingsEnhance(-3);
    for (const auto& building : user.BuildingInfos())
        EXPECT_EQ(building.eh, 0) << building.id;

    // Resetting renovation drops the rolled values in rv, but rs stays at 1.
    user.ResetAllRenovation();
    EXPECT_FALSE(user.GetBuildingInfo("bd_basic_cannon").rv.has_value());
    EXPECT_EQ(user.GetBuildingInfo("bd_basic_cannon").rs, 1);
    user.ResetAllEnhancement();
    EXPECT_EQ(user.GetWeaponInfo("wp_core_cannon").eh, 0);
    EXPECT_FALSE(user.GetWeaponInfo("wp_core_cannon").rv.has_value());
    EXPECT_EQ(user.GetWeaponInfo("wp_core_cannon").rs, 1);
    // The skills were raised to 5 above, so a 0 here proves that the enhancement reset reaches
    // them as well as the weapons.
    EXPECT_EQ(user.GetSkillInfo("sk_meteor").eh, 0);
    EXPECT_EQ(user.ResetRocketUpgrades(), ResultCode::Success);
    EXPECT_TRUE(user.RocketUpgradeInfos().empty());
    // Gold is still the 7 it was loaded with: none of these tools charges or refunds anything.
    EXPECT_EQ(user.Gold(), 7);
}

#endif

} // namespace
