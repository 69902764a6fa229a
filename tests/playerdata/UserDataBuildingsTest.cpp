/*
 * Drives the building side of UserData: fitting, selling and composing modules, enhancing,
 * renovating, targeting and buying deck slots. Each test builds a player from a short JSON record
 * with Player, calls one operation after another and compares result codes, balances, stored
 * records and reported currency events. A fitted module is recorded both in the module and in the
 * building, so the tests look at both ends after a move. Refused calls are followed by a check
 * that nothing was paid or changed where that matters. Prices and limits come from the bundled
 * master data, so the expected numbers depend on it.
 */
#include "playerdata/EconomyFixture.h"

#include "masterdata/MasterData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Type = MasterRenovationType;

// md1..md3 are grade-1 modules, md4 grade 2; md1 sits in slot 0 of the cannon, md2 in slot 0 of the wall.
const char* const kFitted = R"({"moduleInfos":[
    {"gd":"md1","id":"md_iron_plating","bd":"bd_basic_cannon"},{"gd":"md2","id":"md_trigger_spring","bd":"bd_stone_wall"},
    {"gd":"md3","id":"md_iron_plating"},{"gd":"md4","id":"md_power_core"}],
    "buildingInfos":[{"id":"bd_basic_cannon","m1":"md1","v":1},{"id":"bd_stone_wall","m1":"md2","v":1}]})";

// Adds two helpers for the renovation tests, one that makes a player ready to roll and one that
// reads back the stats of a slot.
class UserDataBuildingsTest : public EconomyTest {
protected:
    // A fully enhanced building (bundled maximum 5) with a wallet for many rolls.
    UserData& Renovator(const std::string& building, const std::string& extra = "") {
        // The value of extra is pasted in right after "v":1, so it must be empty or start with a
        // comma, as in ,"rv":[...]. The 5 in eh is needed because RenovateBuilding answers
        // NeedUnlock for a building at 4.
        return Player(
            R"({"gold":100000,"parts":100000,"core":100000,"dStone":100000,"buildingInfos":[{"id":")" +
            building + R"(","eh":5,"v":1)" + extra + "}]}");
    }
    // Gives an empty list both for a building without rv and for a slot past its end, so an empty
    // result does not tell "never rolled" from "reset". Only the upper end is tested here, so slot
    // must be 0 or more. The list is returned by value because info is a local copy.
    static std::vector<UserData::RenovationInfo> Slot(const UserData& user, const std::string& id, int slot) {
        const auto info = user.GetBuildingInfo(id);
        if (!info.rv || slot >= static_cast<int>(info.rv->size())) return {};
        return (*info.rv)[static_cast<std::size_t>(slot)].v;
    }
};

TEST_F(UserDataBuildingsTest, AModuleSitsInOneSlotOfOneBuilding) {
    UserData& user = Player(kFitted);
    // md1 already sits in slot 0 of the same building, so this is a move and not a second fitting:
    // m1 becomes empty and m2 takes "md1".
    EXPECT_EQ(user.SetModuleInBuilding("bd_basic_cannon", 1, "md1"), ResultCode::Success);
    auto cannon = user.GetBuildingInfo("bd_basic_cannon");
    EXPECT_EQ(std::make_pair(cannon.m1, cannon.m2), std::make_pair(std::string(), std::string("md1")));
    EXPECT_EQ(user.GetModuleInfo("md1").bd, "bd_basic_cannon");

    // Touches three records besides the wall itself: the cannon loses md1, md1 now names the wall,
    // and md2, which held the slot, names no building.
    EXPECT_EQ(user.SetModuleInBuilding("bd_stone_wall", 0, "md1"), ResultCode::Success);
    EXPECT_EQ(user.GetBuildingInfo("bd_basic_cannon").m2, "") << "taken out of the cannon";
    EXPECT_EQ(user.GetBuildingInfo("bd_stone_wall").m1, "md1");
    EXPECT_EQ(user.GetModuleInfo("md1").bd, "bd_stone_wall");
    EXPECT_EQ(user.GetModuleInfo("md2").bd, "") << "the module the slot held is freed";

    // The whole record is compared as text after the calls below, so a side effect in a field that
    // no single expectation reads would still show up.
    const std::string before = user.ToJsonText();
    // md3 is owned but fitted nowhere, and taking it out still counts as a success that changes
    // nothing. This overload finds the slot by module, the one further down by slot index.
    EXPECT_EQ(user.UnsetModuleInBuilding("bd_stone_wall", std::string("md3")), ResultCode::Success);
    EXPECT_EQ(user.SetModuleInBuilding("", 0, "md3"), ResultCode::InvalidArgument);
    // The slots are 0 and 1, so 2 is the first index past the end.
    EXPECT_EQ(user.SetModuleInBuilding("bd_stone_wall", 2, "md3"), ResultCode::InvalidArgument);
    EXPECT_EQ(user.SetModuleInBuilding("bd_nothing", 0, "md3"), ResultCode::NotFoundBuilding);
    EXPECT_EQ(user.SetModuleInBuilding("bd_stone_wall", 0, "zz"), ResultCode::NotFoundModule);
    EXPECT_EQ(user.UnsetModuleInBuilding("bd_stone_wall", -1), ResultCode::InvalidArgument);
    EXPECT_EQ(user.UnsetModuleInBuilding("bd_nothing", 0), ResultCode::NotFoundBuilding);
    EXPECT_EQ(user.ToJsonText(), before);

    EXPECT_EQ(user.UnsetModuleInBuilding("bd_stone_wall", 0), ResultCode::Success);
    EXPECT_EQ(user.GetModuleInfo("md1").bd, "");
}

TEST_F(UserDataBuildingsTest, RemovingOrSellingAModuleFreesItsSlot) {
    // Sale prices by grade: 50, 150, ...
    UserData& user = Player(kFitted);
    // md1 is grade 1 and brings 50 gold. kFitted names no gold, so the player starts from the
    // default 1000 and ends with 1050.
    EXPECT_EQ(user.SaleModule("md1"), ResultCode::Success);
    EXPECT_EQ(user.GetBuildingInfo("bd_basic_cannon").m1, "");
    EXPECT_EQ(user.Gold(), 1000 + 50);
    EXPECT_EQ(CurrencyEvents(), std::vector<std::string>{"get gold 50 sale_module"});
    EXPECT_EQ(user.RemoveModule("md2"), ResultCode::Success);
    EXPECT_EQ(user.GetBuildingInfo("bd_stone_wall").m1, "");
    EXPECT_EQ(user.ModuleInfos().size(), 2u);
    // The first removal took md2 out of the list, so the same call now finds no module.
    EXPECT_EQ(user.RemoveModule("md2"), ResultCode::NotFoundModule);
    EXPECT_EQ(user.SaleModule(""), ResultCode::InvalidArgument);
    // The first call clears the pending notice; the second finds none left and says so with
    // AlreadyHaveOrSet instead of succeeding again.
    EXPECT_EQ(user.ClearModuleNotice("md3"), ResultCode::Success);
    EXPECT_EQ(user.ClearModuleNotice("md3"), ResultCode::AlreadyHaveOrSet);
}

TEST_F(UserDataBuildingsTest, NewModulesAreCountedAgainstTheCapacityAndReportTheirGrade) {
    UserData& user = Player();
    EXPECT_EQ(user.AddModule(""), ResultCode::InvalidArgument);
    EXPECT_EQ(user.AddModule("md_nothing"), ResultCode::NotFoundModule);
    // Filled by the successful AddModule below. Its gd is the key to look the new module up again,
    // since the player may own several modules with the same id.
    UserData::ModuleInfo made;
    EXPECT_EQ(user.AddModule("md_quantum_coil", &made), ResultCode::Success);
    EXPECT_EQ(user.AddModule("md_void_heart"), ResultCode::Success);
    EXPECT_EQ(made.bd, "");
    EXPECT_EQ(user.GetModuleInfo(made.gd), made);
    EXPECT_EQ(gameService->achievements, std::vector<AchievementType>{AchievementType::ac_relic})
        << "a grade-6 module has no achievement";

    // Builds a record with 1000 modules, g0 to g999, and leaves the array open; the closing "]}"
    // is added where the text is used. With 1000 owned, the next AddModule is refused.
    std::string many = R"({"moduleInfos":[)";
    for (int i = 0; i < 1000; ++i)
        many +=
            (i ? "," : "") + std::string(R"({"gd":"g)") + std::to_string(i) + R"(","id":"md_iron_plating"})";
    EXPECT_EQ(Player(many + "]}").AddModule("md_iron_plating"), ResultCode::ExceedCapacityModule);
}

TEST_F(UserDataBuildingsTest, ComposedModulesLeaveTheirBuildings) {
    UserData& user = Player(kFitted);
    // The refusals come first because a success consumes the three modules. md_shield_cell is
    // refused for a set containing the grade-2 md4 and also for three grade-1 modules, whereas the
    // grade-2 md_power_core is accepted for those same three.
    EXPECT_EQ(user.CompositionModule({"md1", "md2", "md4"}, "md_shield_cell"), ResultCode::InvalidArgument);
    EXPECT_EQ(user.CompositionModule({"md1", "md2", "md3"}, "md_nothing"), ResultCode::NotFoundModule);
    EXPECT_EQ(user.CompositionModule({"md1", "md2", "md3"}, "md_shield_cell"), ResultCode::InvalidArgument);
    // Naming md1 twice does not make it count twice: two different modules are too few.
    EXPECT_EQ(user.CompositionModule({"md1", "md1", "md3"}, "md_power_core"), ResultCode::NeedMoreData);
    EXPECT_EQ(user.ModuleInfos().size(), 4u);
    UserData::ModuleInfo made;
    EXPECT_EQ(user.CompositionModule({"md1", "md2", "md3"}, "md_power_core", &made), ResultCode::Success);
    // Four modules less the three consumed plus the new one leaves 2. The slots that md1 and md2
    // occupied must be emptied too, or the buildings would point at modules that no longer exist.
    EXPECT_EQ(user.ModuleInfos().size(), 2u);
    EXPECT_EQ(user.GetBuildingInfo("bd_basic_cannon").m1, "");
    EXPECT_EQ(user.GetBuildingInfo("bd_stone_wall").m1, "");
    EXPECT_EQ(gameService->achievements.back(), AchievementType::ac_c_module);
}

// Bundled bd_basic_cannon: gold 200 + 100 per level, parts 20 + 10 per level, the 5th level twice the 4th.
TEST_F(UserDataBuildingsTest, EnhancementTestsInOrderAndPaysTheLevelPrice) {
    // One call of EnhanceBuilding: the starting record, the id passed in, then the expected code,
    // balances and eh afterwards.
    struct Case {
        const char* record;
        const char* id;
        ResultCode code;
        int gold, parts, eh;
    };
    // Gold is tested before parts, and a refusal takes neither. The first step costs 200 gold and
    // 20 parts, so 199 and 19 are each one short. The 4th step costs 200 + 3 * 100 = 500 gold and
    // 20 + 3 * 10 = 50 parts; the 5th costs double, 1000 and 100, which empties the wallet of the
    // last row. Rows without buildingInfos still own the cannon, at eh 0.
    const Case cases[] = {
        {R"({"gold":5000,"parts":500})", "", ResultCode::InvalidArgument, 5000, 500, 0},
        {R"({"gold":5000,"parts":500})", "bd_nothing", ResultCode::NotFoundBuilding, 5000, 500, 0},
        {R"({"gold":5000,"parts":500,"buildingInfos":[{"id":"bd_basic_cannon","eh":5,"v":1}]})",
         "bd_basic_cannon", ResultCode::ReachTheLimitation, 5000, 500, 5},
        {R"({"gold":199,"parts":500})", "bd_basic_cannon", ResultCode::NotEnoughGold, 199, 500, 0},
        {R"({"gold":200,"parts":19})", "bd_basic_cannon", ResultCode::NotEnoughParts, 200, 19, 0},
        {R"({"gold":200,"parts":20})", "bd_basic_cannon", ResultCode::Success, 0, 0, 1},
        {R"({"gold":1000,"parts":100,"buildingInfos":[{"id":"bd_basic_cannon","eh":4,"v":1}]})",
         "bd_basic_cannon", ResultCode::Success, 0, 0, 5},
    };
    for (const Case& c : cases) {
        UserData& user = Player(c.record);
        // Clearing in every round leaves just the achievements of the last row for the check after
        // the loop, where the step from 4 to 5 earns two at once.
        gameService->achievements.clear();
        EXPECT_EQ(user.EnhanceBuilding(c.id), c.code) << c.record;
        EXPECT_EQ(std::make_pair(user.Gold(), user.Parts()), std::make_pair(c.gold, c.parts)) << c.record;
        // For an empty or unknown id GetBuildingInfo still answers, with a record whose eh is 0.
        EXPECT_EQ(user.GetBuildingInfo(c.id).eh, c.eh) << c.record;
    }
    EXPECT_EQ(gameService->achievements, (std::vector<AchievementType>{AchievementType::ac_e_building,
                                                                       AchievementType::ac_e_building_9}));
    // Gold is paid before parts, so the parts payment is the last event.
    EXPECT_EQ(CurrencyEvents().back(), "use parts -100 enhance_building");
}

// Bundled building slots: 3; slot 1 costs 3000 gold, slot 2 8000; a reset 1000.
TEST_F(UserDataBuildingsTest, RenovationSlotsOpenInOrderAndOnlyOpenOnesCanBeActive) {
    UserData& user = Player(R"({"gold":11000,"buildingInfos":[{"id":"bd_basic_cannon","rs":1,"v":1}]})");
    EXPECT_EQ(user.UnlockBuildingRenovationSlot("bd_basic_cannon", 1), ResultCode::AlreadyHaveOrSet);
    EXPECT_EQ(user.UnlockBuildingRenovationSlot("bd_basic_cannon", 3), ResultCode::DataError) << "no price";
    // 0 lies below the stored rs of 1, yet the answer is DataError and not AlreadyHaveOrSet.
    EXPECT_EQ(user.UnlockBuildingRenovationSlot("bd_basic_cannon", 0), ResultCode::DataError);
    EXPECT_EQ(user.UnlockBuildingRenovationSlot("bd_nothing", 2), ResultCode::NotFoundBuilding);
    EXPECT_EQ(user.Gold(), 11000);
    EXPECT_EQ(user.UnlockBuildingRenovationSlot("bd_basic_cannon", 2), ResultCode::Success);
    EXPECT_EQ(user.GetBuildingInfo("bd_basic_cannon").rs, 2);
    // 11000 less the 8000 for slot 2; the four refused calls before it cost nothing.
    EXPECT_EQ(user.Gold(), 3000);
    EXPECT_EQ(CurrencyEvents(), std::vector<std::string>{"use gold -8000 renovation_slot"});
    EXPECT_EQ(Player(R"({"gold":2999})").UnlockBuildingRenovationSlot("bd_basic_cannon", 1),
              ResultCode::NotEnoughGold);

    // With rs at 2 the choices are 0, 1 and 2. Both neighbours of that range, -1 and 3, are
    // refused and leave ra at 0.
    UserData& chooser = Player(R"({"buildingInfos":[{"id":"bd_basic_cannon","rs":2,"v":1}]})");
    EXPECT_EQ(chooser.SetBuildingRenovation("bd_basic_cannon", 3), ResultCode::InvalidArgument);
    EXPECT_EQ(chooser.SetBuildingRenovation("bd_basic_cannon", -1), ResultCode::InvalidArgument);
    EXPECT_EQ(chooser.GetBuildingInfo("bd_basic_cannon").ra, 0);
    EXPECT_EQ(chooser.SetBuildingRenovation("bd_basic_cannon", 2), ResultCode::Success);
    EXPECT_EQ(chooser.GetBuildingInfo("bd_basic_cannon").ra, 2);
    // Slot 0 can be chosen without any unlock, here on a building the record does not even list.
    EXPECT_EQ(chooser.SetBuildingRenovation("bd_stone_wall", 0), ResultCode::Success);
}

// Bundled roll costs: level 1 100 parts and 5 core or 20 D-stones; level 2 200 / 10 / 40; three stats a slot.
TEST_F(UserDataBuildingsTest, RenovationRollsOneStatIntoASlotOfAFullyEnhancedBuilding) {
    UserData& weak = Player(R"({"buildingInfos":[{"id":"bd_basic_cannon","eh":4,"v":1}]})");
    EXPECT_EQ(weak.RenovateBuilding("bd_basic_cannon", 0, false), ResultCode::NeedUnlock);

    // Slot 0 starts with one stat and the array is just one entry long, so the test can see it
    // grow to 3 without losing what it held.
    UserData& user = Renovator("bd_basic_cannon", R"(,"rv":[{"v":[{"ty":1,"v":50}]}])");
    const std::string before = user.ToJsonText();
    // The slots are 0 to 2; both ends and a far index must be turned away before the array grows
    // or anything is paid.
    for (int slot : {-1, 3, 100})
        EXPECT_EQ(user.RenovateBuilding("bd_basic_cannon", slot, false), ResultCode::DataError) << slot;
    EXPECT_EQ(user.ToJsonText(), before) << "an index outside the slots changes nothing";

    ClearEvents();
    // The first stat of slot 1 costs the level-1 price. With false as the last argument 5 core are
    // taken next to the 100 parts, and the D-stones stay untouched.
    EXPECT_EQ(user.RenovateBuilding("bd_basic_cannon", 1, false), ResultCode::Success);
    const auto info = user.GetBuildingInfo("bd_basic_cannon");
    // The ASSERT forms stop the test here, since the lines below dereference rv and index into it.
    ASSERT_TRUE(info.rv.has_value());
    ASSERT_EQ(info.rv->size(), 3u) << "the slot array grows to the slot count";
    EXPECT_EQ((*info.rv)[0].v, (std::vector<UserData::RenovationInfo>{{Type::Hp, 50}}))
        << "old slots stay in front";
    ASSERT_EQ((*info.rv)[1].v.size(), 1u);
    EXPECT_EQ(std::make_tuple(user.Parts(), user.Core(), user.DStone()),
              std::make_tuple(99900, 99995, 100000));
    EXPECT_EQ(CurrencyEvents(), (std::vector<std::string>{"use parts -100 renovation_building",
                                                          "use core -5 renovation_building"}));

    // The price level follows the number of stats already in that slot, not the rolls on the whole
    // building: slot 0 holds one stat, so this roll is level 2. With true it is paid in D-stones.
    EXPECT_EQ(user.RenovateBuilding("bd_basic_cannon", 0, true), ResultCode::Success);
    EXPECT_EQ(user.DStone(), 100000 - 40) << "the second stat of slot 0 costs the level-2 price";
    EXPECT_EQ(user.RenovateBuilding("bd_basic_cannon", 0, false), ResultCode::Success);
    EXPECT_EQ(user.RenovateBuilding("bd_basic_cannon", 0, false), ResultCode::InvalidArgument)
        << "slot 0 is full";
    EXPECT_EQ(Slot(user, "bd_basic_cannon", 0).size(), 3u);

    // Each fragment is one unit short of a level-1 price: 19 of 20 D-stones, 99 of 100 parts, 4 of
    // 5 core. The JSON objects stay open and are completed in the loop; entries of both arrays
    // belong together by index, and i == 0 selects payment in D-stones.
    const char* shortOf[] = {R"({"dStone":19)", R"({"parts":99)", R"({"parts":100,"core":4)"};
    const ResultCode codes[] = {ResultCode::NotEnoughDStone, ResultCode::NotEnoughParts,
                                ResultCode::NotEnoughCore};
    for (int i = 0; i < 3; ++i) {
        UserData& poor =
            Player(std::string(shortOf[i]) + R"(,"buildingInfos":[{"id":"bd_basic_cannon","eh":5,"v":1}]})");
        EXPECT_EQ(poor.RenovateBuilding("bd_basic_cannon", 0, i == 0), codes[i]);
        // A roll that could not be paid must not leave an empty slot array behind.
        EXPECT_FALSE(poor.GetBuildingInfo("bd_basic_cannon").rv.has_value());
    }
}

TEST_F(UserDataBuildingsTest, BuildingsRollNoStatTheyCannotUse) {
    // bd_stone_wall has neither attack nor shield, bd_basic_cannon no shield, bd_laser_tower both.
    const std::set<Type> attack = {Type::Att,         Type::AttRatio,  Type::Pen,       Type::Delay,
                                   Type::DelayRatio,  Type::Range,     Type::KnockBack, Type::StunChance,
                                   Type::DebuffDelay, Type::DebuffMove};
    const std::set<Type> shield = {Type::Shield, Type::ShieldRatio, Type::ShieldRecover};
    std::map<std::string, std::set<Type>> rolled;
    // Rolls are random, so each building gets 20 rounds of 9 rolls, 180 in all, and the types seen
    // are collected in a set.
    for (const char* id : {"bd_stone_wall", "bd_basic_cannon", "bd_laser_tower"}) {
        for (int round = 0; round < 20; ++round) {
            // A new player is needed in every round because three stats fill a slot and a further
            // roll would be refused.
            UserData& user = Renovator(id);
            for (int slot = 0; slot < 3; ++slot)
                for (int stat = 0; stat < 3; ++stat)
                    ASSERT_EQ(user.RenovateBuilding(id, slot, stat % 2 == 0), ResultCode::Success) << id;
            for (int slot = 0; slot < 3; ++slot)
                for (const auto& info : Slot(user, id, slot))
                    rolled[id].insert(info.ty);
        }
    }
    // The exclusions must hold for whatever was rolled, so these checks do not depend on chance.
    for (Type type : rolled["bd_stone_wall"])
        EXPECT_TRUE(!attack.contains(type) && !shield.contains(type)) << static_cast<int>(type);
    for (Type type : rolled["bd_basic_cannon"])
        EXPECT_FALSE(shield.contains(type)) << static_cast<int>(type);
    // Guards against a pool that has lost these stats altogether, which the exclusions alone would
    // not notice. It needs just one matching stat among the 180 rolls.
    EXPECT_TRUE(std::any_of(rolled["bd_basic_cannon"].begin(), rolled["bd_basic_cannon"].end(),
                            [&](Type type) { return attack.contains(type); }));
    EXPECT_TRUE(std::any_of(rolled["bd_laser_tower"].begin(), rolled["bd_laser_tower"].end(),
                            [&](Type type) { return shield.contains(type); }));
}

TEST_F(UserDataBuildingsTest, OnlyAFullyRolledSlotIsReset) {
    // Slot 0 is full with three stats, slot 1 holds one, and there is no entry for slot 2. The
    // leading comma lets the text follow "v":1 in both records below.
    const std::string full =
        R"(,"rv":[{"v":[{"ty":1,"v":50},{"ty":3,"v":2},{"ty":6,"v":2}]},{"v":[{"ty":1,"v":50}]}])";
    UserData& user = Player(R"({"gold":1000,"buildingInfos":[{"id":"bd_basic_cannon","v":1)" + full + "}]}");
    EXPECT_EQ(user.ResetBuildingRenovation("bd_basic_cannon", 1), ResultCode::NeedUnlock);
    EXPECT_EQ(user.ResetBuildingRenovation("bd_basic_cannon", 2), ResultCode::AlreadyHaveOrSet)
        << "past the array";
    EXPECT_EQ(user.ResetBuildingRenovation("bd_basic_cannon", -1), ResultCode::AlreadyHaveOrSet);
    EXPECT_EQ(user.ResetBuildingRenovation("bd_stone_wall", 0), ResultCode::AlreadyHaveOrSet)
        << "never renovated";
    EXPECT_EQ(user.ResetBuildingRenovation("bd_nothing", 0), ResultCode::NotFoundBuilding);
    EXPECT_EQ(user.ResetBuildingRenovation("bd_basic_cannon", 0), ResultCode::Success);
    // Resetting empties slot 0 in place, so slot 1 keeps its index and its stat.
    EXPECT_TRUE(Slot(user, "bd_basic_cannon", 0).empty());
    EXPECT_EQ(Slot(user, "bd_basic_cannon", 1).size(), 1u);
    EXPECT_EQ(user.Gold(), 0);
    // The gold is 0 by now, yet the answer is not NotEnoughGold: an empty slot is recognised
    // before the price is looked at.
    EXPECT_EQ(user.ResetBuildingRenovation("bd_basic_cannon", 0), ResultCode::AlreadyHaveOrSet);
    UserData& poor = Player(R"({"gold":999,"buildingInfos":[{"id":"bd_basic_cannon","v":1)" + full + "}]}");
    EXPECT_EQ(poor.ResetBuildingRenovation("bd_basic_cannon", 0), ResultCode::NotEnoughGold);
}

TEST_F(UserDataBuildingsTest, TargetOptionsAndNoticesNeedAnOwnedRecord) {
    // A new player already owns the basic cannon and the laser tower, so the successes below need
    // no prepared record.
    UserData& user = Player();
    EXPECT_EQ(user.SetBuildingTargetMode("bd_basic_cannon", 5), ResultCode::Success);
    EXPECT_EQ(user.GetBuildingInfo("bd_basic_cannon").tm, 5);
    EXPECT_EQ(user.SetBuildingTargetRageMonsterFirst("bd_basic_cannon", true), ResultCode::Success);
    EXPECT_TRUE(user.GetBuildingInfo("bd_basic_cannon").rf);
    EXPECT_EQ(user.SetBuildingTargetMode("", 1), ResultCode::InvalidArgument);
    EXPECT_EQ(user.SetBuildingTargetRageMonsterFirst("bd_nothing", true), ResultCode::NotFoundBuilding);
    EXPECT_EQ(user.ClearBuildingNotice("bd_laser_tower"), ResultCode::Success);
    EXPECT_EQ(user.ClearBuildingNotice("bd_laser_tower"), ResultCode::AlreadyHaveOrSet);
    EXPECT_EQ(user.ClearBuildingNotice("bd_nothing"), ResultCode::NotFoundBuilding);
}

// Bundled deck-slot prices: 5000, 10000, 20000 gold.
TEST_F(UserDataBuildingsTest, DeckSlotsAreBoughtInOrder) {
    // Slots 10, 11 and 12 are for sale, and just the next one can be bought: 11 is refused while
    // 10 is closed, 9 is below the range and 13 above it. Slots 10 and 11 use up 5000 + 10000
    // gold, so 12 fails on its price.
    UserData& user = Player(R"({"gold":15000})");
    EXPECT_EQ(user.UnlockBuildingSlot(11), ResultCode::InvalidArgument);
    EXPECT_EQ(user.UnlockBuildingSlot(9), ResultCode::InvalidArgument);
    EXPECT_EQ(user.UnlockBuildingSlot(13), ResultCode::InvalidArgument);
    EXPECT_EQ(user.UnlockBuildingSlot(10), ResultCode::Success);
    // Buying an open slot again is InvalidArgument here, not the AlreadyHaveOrSet that renovation
    // slots give.
    EXPECT_EQ(user.UnlockBuildingSlot(10), ResultCode::InvalidArgument);
    EXPECT_EQ(user.UnlockBuildingSlot(11), ResultCode::Success);
    EXPECT_EQ(user.UnlockBuildingSlot(12), ResultCode::NotEnoughGold);
    EXPECT_EQ(user.BuildingSlotUnlock(), 11);
    EXPECT_EQ(user.Gold(), 0);
    EXPECT_EQ(CurrencyEvents().back(), "use gold -10000 slot");
}

} // namespace
