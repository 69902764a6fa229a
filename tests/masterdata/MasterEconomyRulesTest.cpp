/*
 * Pins the numbers that the MasterData economy rules compute from master tables: upgrade totals,
 * enhancement, fusion, build, renovation and sale prices. Each test loads a small JSON snippet and
 * compares results with values worked out by hand, including levels, slots and grades just outside
 * the valid range. The upgrade totals also depend on player state, which FakeUserData::Install
 * supplies; those tests query once before installing it to fix the answer without a player. What a
 * rule returns for "nothing there" differs (0, -1, nullopt or empty text), so the exact value
 * matters in the checks.
 */
#include "masterdata/FakeUserData.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Kind = MasterElementType;

class MasterEconomyRulesTest : public MasterRulesTest {};

TEST_F(MasterEconomyRulesTest, RocketTotalsSumTheLevelsUpToThePlayersOrTheGivenLevel) {
    // The Def row sits among the Hp rows, so a sum that failed to filter by type would show up.
    MasterFixture::Load(R"({ Rocket: [{ Type: Hp, Level: 1, Value: 10 }, { Type: Hp, Level: 2, Value: 10 },
                                      { Type: Def, Level: 1, Value: 7 }, { Type: Hp, Level: 3, Value: 10 },
                                      { Type: Hp, Level: 4, Value: 10 }, { Type: Hp, Level: 5, Value: 10 }] })");
    EXPECT_EQ(MasterData::GetTotalRocketUpgradeValue(MasterRocketUpgradeType::Hp), 0) << "no player data";
    FakeUserData& player = FakeUserData::Install();
    EXPECT_EQ(MasterData::GetTotalRocketUpgradeValue(MasterRocketUpgradeType::Hp), 0) << "no Hp upgrade";
    player.rocketLevels[MasterRocketUpgradeType::Hp] = 3;
    // The player's level 3 selects the Hp rows of levels 1 to 3: 10 + 10 + 10 = 30.
    EXPECT_EQ(MasterData::GetTotalRocketUpgradeValue(MasterRocketUpgradeType::Hp), 30);
    // A level passed in replaces the player's own 3, so all five Hp rows count.
    EXPECT_EQ(MasterData::GetTotalRocketUpgradeValue(MasterRocketUpgradeType::Hp, 5), 50);
    // A level beyond the table is no error; the rows that exist are summed, here the single Def
    // row.
    EXPECT_EQ(MasterData::GetTotalRocketUpgradeValue(MasterRocketUpgradeType::Def, 9), 7);
    EXPECT_EQ(MasterData::GetTotalRocketUpgradeValue(MasterRocketUpgradeType::Shield, 9), 0);
}

TEST_F(MasterEconomyRulesTest, SkinTotalsCountEachListedSkinOfTheType) {
    MasterFixture::Load(R"({ PlayerSkin: [{ Id: "ps_a", Type: BuildingHp, Value: 5 },
                                          { Id: "ps_b", Type: BuildingHp, Value: 3 },
                                          { Id: "ps_c", Type: RocketHp, Value: 100 }] })");
    EXPECT_EQ(MasterData::GetTotalPlayerUpgradeValue(MasterPlayerUpgradeType::BuildingHp), 0)
        << "no player data";
    FakeUserData& player = FakeUserData::Install();
    EXPECT_EQ(MasterData::GetTotalPlayerUpgradeValue(MasterPlayerUpgradeType::BuildingHp), 0)
        << "no skin list";
    player.skins = std::vector<std::string>{"ps_a", "ps_unknown", "ps_c", "ps_a", "ps_b"};
    // Every list entry counts, duplicates included: ps_a twice and ps_b once give 5 + 5 + 3 = 13.
    // The unknown id adds nothing and ps_c belongs to another type.
    EXPECT_EQ(MasterData::GetTotalPlayerUpgradeValue(MasterPlayerUpgradeType::BuildingHp), 13);
    EXPECT_EQ(MasterData::GetTotalPlayerUpgradeValue(MasterPlayerUpgradeType::RocketHp), 100);
    EXPECT_EQ(MasterData::GetTotalPlayerUpgradeValue(MasterPlayerUpgradeType::TechPoint), 0);
}

TEST_F(MasterEconomyRulesTest, EnhancementPricesRiseByStepAndDoubleAtTheLastLevel) {
    // The three caps differ (5, 4 and 3) so that a rule reading the wrong cap gives a wrong price.
    // bd_huge has prices whose sums do not fit in an int.
    MasterFixture::Load(R"({
        ContentsSetting: { BuildingMaxEnhance: 5, SkillMaxEnhance: 4, WeaponMaxEnhance: 3 },
        Building: [{ Id: "bd", EnhancePriceGold: 100, EnhancePriceGoldUp: 50, EnhancePriceParts: 10,
                     EnhancePricePartsUp: 5, Up1: "\"hp\":1", Up5: "\"hp\":5" },
                   { Id: "bd_huge", EnhancePriceGold: 2000000000, EnhancePriceGoldUp: 2000000000 }],
        Skill: [{ Id: "sk", EnhancePriceGold: 100, EnhancePriceGoldUp: 50, EnhancePriceCore: 10,
                  EnhancePriceCoreUp: 5, Up2: "\"dmg\":2" }],
        Weapon: [{ Id: "wp", EnhancePriceParts: 100, EnhancePricePartsUp: 50, EnhancePriceDStone: 10,
                   EnhancePriceDStoneUp: 5, Up3: "\"att\":3" }]
    })");
    const MasterBuilding building = MasterData::GetBuilding("bd");
    const MasterSkill skill = MasterData::GetSkill("sk");
    const MasterWeapon weapon = MasterData::GetWeapon("wp");
    struct Case {
        const char* name;
        std::function<int(int)> price;
        // Level 1 is at index 0, hence the level - 1 in the loop below.
        std::vector<int> byLevel; // levels 1 to 6
    };
    // Below the cap the price is the base plus one step for each level above 1: building gold at
    // level 4 is 100 + 3 x 50 = 250. From the cap on it is twice the price of the level before the
    // cap, so level 5 costs 2 x 250 = 500, not 2 x 300.
    const Case cases[] = {
        {"building gold",
         [&](int e) { return MasterData::GetEnhanceGold(building, e); },
         {100, 150, 200, 250, 500, 500}},
        {"building parts",
         [&](int e) { return MasterData::GetEnhanceParts(building, e); },
         {10, 15, 20, 25, 50, 50}},
        {"skill gold",
         [&](int e) { return MasterData::GetEnhanceGold(skill, e); },
         {100, 150, 200, 400, 400, 400}},
        {"skill core", [&](int e) { return MasterData::GetEnhanceCore(skill, e); }, {10, 15, 20, 40, 40, 40}},
        {"weapon parts",
         [&](int e) { return MasterData::GetEnhanceParts(weapon, e); },
         {100, 150, 300, 300, 300, 300}},
        {"weapon dstone",
         [&](int e) { return MasterData::GetEnhanceDStone(weapon, e); },
         {10, 15, 30, 30, 30, 30}},
    };
    for (const Case& c : cases) {
        // Level 6 lies above every cap and shows that the price stays flat there instead of rising
        // further.
        for (int level = 1; level <= 6; ++level)
            EXPECT_EQ(c.price(level), c.byLevel[static_cast<std::size_t>(level - 1)])
                << c.name << " " << level;
    }
    // The plain sum would be 2000000000 + 2 x 2000000000 = 6000000000, above INT_MAX, so the
    // result is clamped instead of wrapping to a negative price.
    EXPECT_EQ(MasterData::GetEnhanceGold(MasterData::GetBuilding("bd_huge"), 3), INT_MAX) << "saturates";
    EXPECT_EQ(MasterData::GetEnhanceGold(MasterData::GetBuilding("bd_huge"), 5), INT_MAX) << "saturates";

    EXPECT_EQ(MasterData::GetEnhanceMaxLevel(Kind::Building), 5);
    EXPECT_EQ(MasterData::GetEnhanceMaxLevel(Kind::Skill), 4);
    EXPECT_EQ(MasterData::GetEnhanceMaxLevel(Kind::Weapon), 3);
    // A kind without an enhancement cap answers 0.
    EXPECT_EQ(MasterData::GetEnhanceMaxLevel(Kind::Module), 0);

    EXPECT_EQ(MasterData::GetEnhanceData(building, 1), "\"hp\":1");
    EXPECT_EQ(MasterData::GetEnhanceData(building, 5), "\"hp\":5");
    // Two kinds of "no data" are kept apart: a level in range whose field is absent gives nullopt,
    // while levels 0 and 6 give an empty text.
    EXPECT_EQ(MasterData::GetEnhanceData(building, 2), std::nullopt) << "the row has no Up2";
    EXPECT_EQ(MasterData::GetEnhanceData(building, 0), "");
    EXPECT_EQ(MasterData::GetEnhanceData(building, 6), "");
    EXPECT_EQ(MasterData::GetEnhanceData(skill, 2), "\"dmg\":2");
    EXPECT_EQ(MasterData::GetEnhanceData(weapon, 3), "\"att\":3");
}

TEST_F(MasterEconomyRulesTest, FusionPartnersAndTheFusionBuilding) {
    // The rows cover the awkward pairs: T names itself as a partner but is no Fusion row, AA fuses
    // a building with itself, and AB and BA hold the same pair in both orders. The status rows of
    // AB put level 2 before level 1.
    MasterFixture::Load(R"({
        Building: [{ Id: "A", Type: Tower }, { Id: "B", Type: Tower }, { Id: "C", Type: Wall },
                   { Id: "AB", Type: Fusion, Fusion1: "A", Fusion2: "B" },
                   { Id: "T", Type: Tower, Fusion1: "A", Fusion2: "T" },
                   { Id: "CA", Type: Fusion, Fusion1: "C", Fusion2: "A" },
                   { Id: "AA", Type: Fusion, Fusion1: "A", Fusion2: "A" },
                   { Id: "BA", Type: Fusion, Fusion1: "B", Fusion2: "A" }],
        BuildingStatus: [{ Id: "AB", Level: 2, Price: 20 }, { Id: "AB", Level: 1, Price: 10 },
                         { Id: "AA", Level: 1, Price: 11 }, { Id: "BA", Level: 1, Price: 12 }]
    })");
    using Ids = std::vector<std::string>;
    // Partners follow the order of the fusion rows and repeats are kept: AB gives B, CA gives C,
    // AA gives A once, and BA gives B again.
    EXPECT_EQ(MasterData::GetFusionList(MasterData::GetBuilding("A")), (Ids{"B", "C", "A", "B"}));
    EXPECT_EQ(MasterData::GetFusionList(MasterData::GetBuilding("B")), (Ids{"A", "A"}));
    EXPECT_EQ(MasterData::GetFusionList(MasterData::GetBuilding("T")), Ids{}) << "only Fusion rows count";
    EXPECT_EQ(MasterData::GetFusionList(MasterBuilding{}), Ids{});

    // AB matches before BA does, and its level 1 row is picked although level 2 comes first in the
    // table. That gives 10, where BA would give 12 and level 2 would give 20.
    EXPECT_EQ(MasterData::GetFusionBuilding("B", "A")->Price(), 10) << "either order, the first fusion row";
    EXPECT_EQ(MasterData::GetFusionBuilding("A", "A")->Price(), 11);
    // CA does match the pair in reverse order, but a fusion without a level 1 status row has
    // nothing to return.
    EXPECT_EQ(MasterData::GetFusionBuilding("A", "C"), std::nullopt) << "CA has no level 1";
    // Row T holds exactly this pair, yet it is of type Tower and so does not count as a fusion.
    EXPECT_EQ(MasterData::GetFusionBuilding("A", "T"), std::nullopt);
}

TEST_F(MasterEconomyRulesTest, BuildPricesKeepToTheLowerBoundOfTheLevel) {
    // Level 3 appears twice to fix which row wins, level 2 is missing for bd, and orphan has a
    // status row but neither a level 1 row nor a Building row.
    MasterFixture::Load(R"({
        GameStatSetting: { MinPrice: 10, MinUpgradePrice: 5 },
        Building: [{ Id: "bd", UnlockLevel: 4 }],
        BuildingStatus: [{ Id: "bd", Level: 1, Price: 30 }, { Id: "bd", Level: 3, Price: 80 },
                         { Id: "bd", Level: 3, Price: 99 }, { Id: "orphan", Level: 2, Price: 3 }]
    })");
    const MasterBuildingStatus first = *MasterData::FindBuildingStatus("bd", 1);
    const MasterBuildingStatus third = *MasterData::FindBuildingStatus("bd", 3);
    EXPECT_EQ(third.Price(), 80) << "the first row of the level";
    EXPECT_EQ(MasterData::FindBuildingStatus("bd", 2), std::nullopt);

    EXPECT_EQ(MasterData::GetMinPrice(first, -25), 10);
    // 30 - 25 = 5 falls below MinPrice, so the bound of 10 is what the player pays.
    EXPECT_EQ(MasterData::GetFinalPrice(first, -25), 10);
    // The bound rises with the level. The level 1 price after the change, 5 raised to 10, is the
    // start, and MinUpgradePrice is added for each level above 1: 10 + 2 x 5 = 20. The final price
    // of 80 - 25 = 55 is above that and stays as it is.
    EXPECT_EQ(MasterData::GetMinPrice(third, -25), 20);
    EXPECT_EQ(MasterData::GetFinalPrice(third, -25), 55);
    // Without a price change the start is the full level 1 price: 30 + 2 x 5 = 40.
    EXPECT_EQ(MasterData::GetMinPrice(third, 0), 40);
    const MasterBuildingStatus orphan = *MasterData::FindBuildingStatus("orphan", 2);
    // No upgrade step is added in this case, although the row is level 2; otherwise the bound
    // would be 15.
    EXPECT_EQ(MasterData::GetMinPrice(orphan, 0), 10) << "no level 1: the plain lower bound";
    EXPECT_EQ(MasterData::GetFinalPrice(orphan, 100), 103);
    // An empty row answers 0 and is not lifted to MinPrice.
    EXPECT_EQ(MasterData::GetMinPrice(MasterBuildingStatus{}, 0), 0);
    EXPECT_EQ(MasterData::GetFinalPrice(MasterBuildingStatus{}, 0), 0);

    EXPECT_EQ(MasterData::GetBuildingUnlockLevel("bd"), 4);
    EXPECT_EQ(MasterData::GetBuildingUnlockLevel("none"), 0);
    EXPECT_EQ(MasterData::GetBuildingResource("bd", 3), 80);
    // Level 2 has no row, and the price of a neighbouring level is not used in its place.
    EXPECT_EQ(MasterData::GetBuildingResource("bd", 2), 0);
}

TEST_F(MasterEconomyRulesTest, RenovationNumbersByKind) {
    // The snippet gives no slot count and no reset price for modules, and lists only one weapon
    // slot price for two weapon slots. The checks below fix what the rules answer for those gaps.
    MasterFixture::Load(R"({
        Renovation: { BuildingSlotCount: 3, WeaponSlotCount: 2, BuildingSlotPrice: [100, 200, 300],
                      WeaponSlotPrice: [50], BuildingLevelMax: 3, ModuleLevelMax: 2, WeaponLevelMax: 4,
                      BuildingResetPrice: 1000, WeaponResetPrice: 1500 },
        RenovationLevel: [{ Level: 1, BuildingParts: 1, BuildingCore: 2, BuildingDStone: 3, ModuleParts: 4,
                            ModuleCore: 5, ModuleDStone: 6, WeaponParts: 7, WeaponCore: 8, WeaponDStone: 9 }]
    })");
    const MasterRenovationLevel level = MasterData::GetRenovationLevel(1);
    struct Case {
        Kind kind;
        int slots, maxLevel, resetPrice, parts, core, dstone;
    };
    // Each number in the level row is different, so a rule that reads the field of another kind or
    // resource fails. Module has one slot without any setting for it and resets for 0; Skill
    // cannot be renovated and gets 0 throughout.
    const Case cases[] = {
        {Kind::Building, 3, 3, 1000, 1, 2, 3},
        {Kind::Module, 1, 2, 0, 4, 5, 6},
        {Kind::Weapon, 2, 4, 1500, 7, 8, 9},
        {Kind::Skill, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const std::string kind = MasterSchema::EnumNameMasterElementType(c.kind);
        EXPECT_EQ(MasterData::GetRenovationSlotCount(c.kind), c.slots) << kind;
        EXPECT_EQ(MasterData::GetRenovationMaxLevel(c.kind), c.maxLevel) << kind;
        EXPECT_EQ(MasterData::GetRenovationResetPrice(c.kind), c.resetPrice) << kind;
        EXPECT_EQ(MasterData::GetRenovationParts(level, c.kind), c.parts) << kind;
        EXPECT_EQ(MasterData::GetRenovationCore(level, c.kind), c.core) << kind;
        EXPECT_EQ(MasterData::GetRenovationDStone(level, c.kind), c.dstone) << kind;
    }
    // Slots count from 1, so building slot 3 reads the third price, 300. The length of the price
    // list is the limit, not the slot count: weapon slot 2 exists but has no price and gives 0.
    // INT_MIN guards the step from slot to index, where subtracting 1 before the range check would
    // overflow.
    const std::tuple<Kind, int, int> slotPrices[] = {
        {Kind::Building, 1, 100}, {Kind::Building, 3, 300},     {Kind::Building, 0, 0},
        {Kind::Building, 4, 0},   {Kind::Building, INT_MIN, 0}, {Kind::Weapon, 1, 50},
        {Kind::Weapon, 2, 0},     {Kind::Module, 1, 0},
    };
    for (const auto& [kind, slot, price] : slotPrices)
        EXPECT_EQ(MasterData::GetRenovationSlotPrice(kind, slot), price)
            << static_cast<int>(kind) << " " << slot;
}

TEST_F(MasterEconomyRulesTest, RenovationCandidatesCarryTheWeightsOfTheirKind) {
    MasterFixture::Load(R"({
        RenovationCategory: [{ Type: Hp, Building: true, BuildingWeight: 10, Weapon: true, WeaponWeight: 5 },
                             { Type: Att, Module: true, ModuleWeight: 3, Weapon: true, WeaponWeight: 2 }],
        RenovationStat: [{ Type: Hp, Key: 1, BuildingValue: 50, BuildingWeight: 3, WeaponValue: 20, WeaponWeight: 1 },
                         { Type: Att, Key: 2, ModuleValue: 5, ModuleWeight: 2, WeaponValue: -1, WeaponWeight: 9 },
                         { Type: Hp, Key: 3, BuildingValue: 100, BuildingWeight: 1, ModuleValue: 7, ModuleWeight: 4 }]
    })");
    // Joins the walk into one text of "type@weight " entries, so a single comparison checks
    // membership, order and weight together. Each entry ends in a space, which the expected texts
    // must include.
    auto categories = [](Kind kind) {
        std::string text;
        for (const auto& [category, weight] : MasterData::ForEachRenovationCategory(kind))
            text += std::string(MasterSchema::EnumNameMasterRenovationType(category.Type())) + "@" +
                    std::to_string(static_cast<int>(weight)) + " ";
        return text;
    };
    // Does the same for stats as "key=value@weight " entries.
    auto stats = [](Kind kind) {
        std::string text;
        for (const auto& [stat, value, weight] : MasterData::ForEachRenovationStat(kind))
            text += std::to_string(stat.Key()) + "=" + std::to_string(value) + "@" +
                    std::to_string(static_cast<int>(weight)) + " ";
        return text;
    };
    EXPECT_EQ(categories(Kind::Building), "Hp@10 ");
    EXPECT_EQ(categories(Kind::Module), "Att@3 ");
    // Both categories allow weapons, each with its own WeaponWeight; the weights for buildings and
    // modules must not leak in.
    EXPECT_EQ(categories(Kind::Weapon), "Hp@5 Att@2 ");
    EXPECT_EQ(categories(Kind::Skill), "");
    // Key 2 has no BuildingValue, which reads as 0 and leaves it out.
    EXPECT_EQ(stats(Kind::Building), "1=50@3 3=100@1 ");
    EXPECT_EQ(stats(Kind::Module), "2=5@2 3=7@4 ");
    // Key 2 has the highest weapon weight, 9, but its value of -1 still excludes it; key 3 has no
    // weapon value at all.
    EXPECT_EQ(stats(Kind::Weapon), "1=20@1 ") << "values of 0 and below are not offered";
    EXPECT_EQ(stats(Kind::Item), "");
}

TEST_F(MasterEconomyRulesTest, SalePricesByGradeAndDeckSlotPrices) {
    // Module grades are enum names and item grades plain numbers. Both tables run one step past
    // each end of the five priced grades.
    MasterFixture::Load(R"({
        PriceSetting: { ModuleSalePrice1: 1, ModuleSalePrice2: 2, ModuleSalePrice3: 3, ModuleSalePrice4: 4,
                        ModuleSalePrice5: 5, ItemSalePrice1: 10, ItemSalePrice2: 20, ItemSalePrice3: 30,
                        ItemSalePrice4: 40, ItemSalePrice5: 50, BuildingSlot10Price: 100,
                        BuildingSlot11Price: 110, BuildingSlot12Price: 120 },
        Module: [{ Id: "m0", Grade: None }, { Id: "m1", Grade: Normal }, { Id: "m2", Grade: Special },
                 { Id: "m3", Grade: Rare }, { Id: "m4", Grade: Unique }, { Id: "m5", Grade: Relic },
                 { Id: "m6", Grade: Mystic }],
        Item: [{ Id: "i0", Grade: 0 }, { Id: "i1", Grade: 1 }, { Id: "i2", Grade: 2 }, { Id: "i3", Grade: 3 },
               { Id: "i4", Grade: 4 }, { Id: "i5", Grade: 5 }, { Id: "i6", Grade: 6 }]
    })");
    // The index is the grade, which is also the digit in the ids. Grades 0 and 6 have no price
    // setting and sell for 0.
    const int modulePrices[] = {0, 1, 2, 3, 4, 5, 0};
    const int itemPrices[] = {0, 10, 20, 30, 40, 50, 0};
    for (int grade = 0; grade <= 6; ++grade) {
        EXPECT_EQ(MasterData::GetSalePrice(MasterData::GetModule("m" + std::to_string(grade))),
                  modulePrices[grade]);
        EXPECT_EQ(MasterData::GetSalePrice(MasterData::GetItem("i" + std::to_string(grade))),
                  itemPrices[grade]);
    }
    // Only slots 10 to 12 have a price. Other slots answer -1, so callers must not treat the
    // result as an amount without checking it.
    const std::pair<int, int> slots[] = {{9, -1}, {10, 100}, {11, 110}, {12, 120}, {13, -1}, {0, -1}};
    for (const auto& [slot, price] : slots)
        EXPECT_EQ(MasterData::GetBuildingSlotUnlockPrice(slot), price) << slot;
}

} // namespace
