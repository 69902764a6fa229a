/*
 * Checks what a player gains and pays: skill enhancement, items, modules, building cards,
 * manufacturing, rewards, exchanges and gacha draws. Player() builds a record from JSON, calls are
 * made on it, and the test compares result codes, wallets, lists and what the fixture recorded as
 * currency events and achievements. Several tables put a balance just below the price beside the
 * exact price. Refusals are checked as closely as successes, because a refused call is expected to
 * leave wallet and lists as they were; a reward list differs, as it keeps what was granted before
 * the refusal.
 */
#include "playerdata/EconomyFixture.h"

#include "masterdata/MasterData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

namespace {

// A saved list of `count` instances of one master id, with guids g0, g1, ...
std::string Instances(const char* key, int count, const std::string& id) {
    // The result is a fragment without outer braces, so callers can put other keys beside it and
    // must add the braces themselves. Two instances of x under key k give
    // "k":[{"gd":"g0","id":"x"},{"gd":"g1","id":"x"}]. The comma goes in front of entries after
    // the first, so a count of 0 still gives a valid empty array.
    std::string json = "\"" + std::string(key) + "\":[";
    for (int i = 0; i < count; ++i)
        json += (i ? "," : "") + std::string("{\"gd\":\"g") + std::to_string(i) + "\",\"id\":\"" + id + "\"}";
    return json + "]";
}

class UserDataRewardsTest : public EconomyTest {
protected:
    int Count(const std::vector<UserData::ItemInfo>& items, const std::string& id) {
        return static_cast<int>(
            std::count_if(items.begin(), items.end(), [&](auto& i) { return i.id == id; }));
    }
};

// Bundled sk_meteor: gold 300 + 150 per level, core 5 + 3 per level, the last (5th) level twice the
// 4th price.
TEST_F(UserDataRewardsTest, SkillEnhancementTestsInOrderAndPaysTheLevelPrice) {
    struct Case {
        const char* record;
        const char* id;
        ResultCode code;
        int gold, core, eh; // after
    };
    // The 299 gold and 4 core rows sit one below the first price of 300 and 5, and the row short
    // of core keeps its 300 gold, so a half-paid step would be noticed. The last step, 4 to 5,
    // costs twice the 4th price: gold 2 * (300 + 3 * 150) = 1500 and core 2 * (5 + 3 * 3) = 28.
    const Case cases[] = {
        {R"({"gold":5000,"core":100})", "", ResultCode::InvalidArgument, 5000, 100, 0},
        {R"({"gold":5000,"core":100})", "sk_nothing", ResultCode::NotFoundSkill, 5000, 100, 0},
        {R"({"gold":5000,"core":100,"skillInfos":[{"id":"sk_meteor","eh":5,"v":1}]})", "sk_meteor",
         ResultCode::ReachTheLimitation, 5000, 100, 5},
        {R"({"gold":5000,"core":100,"skillInfos":[{"id":"sk_meteor","eh":-1,"v":1}]})", "sk_meteor",
         ResultCode::ReachTheLimitation, 5000, 100, -1},
        {R"({"gold":5000,"core":100,"skillInfos":[{"id":"sk_gone","v":1}]})", "sk_gone",
         ResultCode::NotFoundSkill, 5000, 100, 0},
        {R"({"gold":299,"core":100})", "sk_meteor", ResultCode::NotEnoughGold, 299, 100, 0},
        {R"({"gold":300,"core":4})", "sk_meteor", ResultCode::NotEnoughCore, 300, 4, 0},
        {R"({"gold":300,"core":5})", "sk_meteor", ResultCode::Success, 0, 0, 1},
        {R"({"gold":1500,"core":28,"skillInfos":[{"id":"sk_meteor","eh":4,"v":1}]})", "sk_meteor",
         ResultCode::Success, 0, 0, 5},
    };
    for (const Case& c : cases) {
        UserData& user = Player(c.record);
        // Achievements gather in the fixture's service, so they are emptied here for the check
        // below to see this case's call alone.
        gameService->achievements.clear();
        EXPECT_EQ(user.EnhanceSkill(c.id), c.code) << c.record;
        EXPECT_EQ(user.Gold(), c.gold) << c.record;
        EXPECT_EQ(user.Core(), c.core) << c.record;
        if (*c.id) {
            EXPECT_EQ(user.GetSkillInfo(c.id).eh, c.eh) << c.record;
        }
        if (c.code != ResultCode::Success) {
            EXPECT_TRUE(gameService->achievements.empty()) << c.record;
        }
    }
    // This reads what the last table row left behind, so the step to the maximum must stay last in
    // the table. It earns the ordinary and the maximum-level achievement together.
    EXPECT_EQ(gameService->achievements,
              (std::vector<AchievementType>{AchievementType::ac_e_skill, AchievementType::ac_e_skill_9}))
        << "the step to the maximum";
    EXPECT_EQ(CurrencyEvents().back(), "use core -28 enhance_skill");
}

TEST_F(UserDataRewardsTest, NoticesAreClearedOnce) {
    UserData& user = Player(R"({"itemInfos":[{"gd":"i1","id":"it_mine"}],
                                "buildingCardInfos":[{"gd":"c1","id":"bd_basic_cannon","lv":1}]})");
    using Clear = ResultCode (UserData::*)(const std::string&);
    // Skills are addressed by id, items and cards by guid, yet the three methods share a
    // signature, so pointers to members let one loop run them. notFound holds the matching codes
    // in the same order and must be kept in step.
    const std::pair<Clear, const char*> kinds[] = {{&UserData::ClearSkillNotice, "sk_meteor"},
                                                   {&UserData::ClearItemNotice, "i1"},
                                                   {&UserData::ClearBuildingCardNotice, "c1"}};
    const ResultCode notFound[] = {ResultCode::NotFoundSkill, ResultCode::NotFoundItem,
                                   ResultCode::NotFoundBuildingCard};
    for (std::size_t k = 0; k < std::size(kinds); ++k) {
        const auto [clear, key] = kinds[k];
        EXPECT_EQ((user.*clear)(""), ResultCode::InvalidArgument);
        EXPECT_EQ((user.*clear)("nothing"), notFound[k]);
        EXPECT_EQ((user.*clear)(key), ResultCode::Success);
        EXPECT_EQ((user.*clear)(key), ResultCode::AlreadyHaveOrSet);
    }
}

TEST_F(UserDataRewardsTest, NewItemsAreRecordedSeenAndCountedAgainstTheCapacity) {
    UserData& user = Player();
    EXPECT_EQ(user.AddItem(""), ResultCode::InvalidArgument);
    EXPECT_EQ(user.AddItem("it_nothing"), ResultCode::NotFoundItem);
    UserData::ItemInfo first;
    EXPECT_EQ(user.AddItem("it_mine", &first), ResultCode::Success);
    EXPECT_EQ(user.AddItem("it_mine"), ResultCode::Success);
    EXPECT_EQ(first.id, "it_mine");
    EXPECT_EQ(first.gd.size(), 36u);
    EXPECT_EQ(first.ts, kUtcNowMs + kLocalOffsetMs) << "local epoch milliseconds";
    EXPECT_FALSE(first.nt);
    EXPECT_EQ(user.GetItemInfo(first.gd), first);
    // Two instances of one id are told apart by guid, so a repeated guid would make lookups and
    // removal ambiguous.
    EXPECT_NE(user.ItemInfos()[1].gd, first.gd);
    EXPECT_EQ(gameService->achievements, std::vector<AchievementType>(2, AchievementType::ac_2star));
    // The id was added twice but is listed once, so the seen list grows with distinct ids, not
    // with instances.
    EXPECT_EQ(nlohmann::json::parse(user.ToJsonText())["seenItemList"], nlohmann::json::array({"it_mine"}));

    // Starting from 999 tests both sides of the limit: the first add fills the 1000th place and
    // the next is refused.
    UserData& full = Player("{" + Instances("itemInfos", 999, "it_mine") + "}");
    EXPECT_EQ(full.AddItem("it_barricade"), ResultCode::Success);
    EXPECT_EQ(full.ItemInfos().size(), 1000u);
    EXPECT_EQ(full.AddItem("it_barricade"), ResultCode::ExceedCapacityItem);
    EXPECT_EQ(full.ItemInfos().size(), 1000u);
}

TEST_F(UserDataRewardsTest, SellingPaysByGradeAndRemovesTheItem) {
    UserData& user = Player(R"({"itemInfos":[{"gd":"i1","id":"it_mine"},{"gd":"i2","id":"it_retired"}]})");
    EXPECT_EQ(user.SaleItem(""), ResultCode::InvalidArgument);
    EXPECT_EQ(user.SaleItem("nothing"), ResultCode::NotFoundItem);
    EXPECT_EQ(user.SaleItem("i2"), ResultCode::NotFoundItem) << "no master row, no price";
    EXPECT_EQ(user.SaleItem("i1"), ResultCode::Success);
    // The record names no gold, so the sale adds to a starting balance of 1000; 90 is the price
    // for it_mine.
    EXPECT_EQ(user.Gold(), 1000 + 90);
    EXPECT_EQ(user.ItemInfos().size(), 1u);
    EXPECT_EQ(CurrencyEvents(), std::vector<std::string>{"get gold 90 sale_item"});
    // Removal does not need a master row, so it_retired can be dropped although it could not be
    // sold.
    EXPECT_EQ(user.RemoveItem("i2"), ResultCode::Success);
    EXPECT_EQ(user.RemoveItem("i2"), ResultCode::NotFoundItem);
}

TEST_F(UserDataRewardsTest, CompositionTakesThreeDistinctItemsOfOneGradeForOneOfTheNext) {
    // it_mine, it_terraformer: grade 2; it_emp_charge: 3; it_stasis_field: 4; it_orbital_strike: 5.
    const std::string record = R"({"itemInfos":[
        {"gd":"a","id":"it_mine"},{"gd":"b","id":"it_mine"},{"gd":"c","id":"it_terraformer"},
        {"gd":"d","id":"it_emp_charge"},{"gd":"e","id":"it_orbital_strike"},{"gd":"f","id":"it_retired"}]})";
    struct Case {
        std::vector<std::string> guids;
        const char* composited;
        ResultCode code;
    };
    // Exactly three guids are required, so two and four fail alike. {a, b, e} is refused for its
    // grade 5 item, which has no next grade, although the grades also differ. An unowned guid, an
    // item without a master row and a repeated guid share the code NeedMoreData. The last three
    // rows vary the wanted item: from grade 2 it must be grade 3, so grade 4 and grade 2 are both
    // refused.
    const Case cases[] = {
        {{"a", "b"}, "it_emp_charge", ResultCode::NeedMoreArgument},
        {{"a", "b", "c", "d"}, "it_emp_charge", ResultCode::NeedMoreArgument},
        {{"a", "b", "e"}, "it_emp_charge", ResultCode::ReachTheLimitation},
        {{"a", "b", "zz"}, "it_emp_charge", ResultCode::NeedMoreData},
        {{"a", "b", "f"}, "it_emp_charge", ResultCode::NeedMoreData},
        {{"a", "a", "b"}, "it_emp_charge", ResultCode::NeedMoreData},
        {{"a", "b", "d"}, "it_emp_charge", ResultCode::InvalidArgument},
        {{"a", "b", "c"}, "it_nothing", ResultCode::NotFoundItem},
        {{"a", "b", "c"}, "it_stasis_field", ResultCode::InvalidArgument},
        {{"a", "b", "c"}, "it_mine", ResultCode::InvalidArgument},
    };
    for (const Case& c : cases) {
        // A fresh record per case keeps the cases independent, and the size of 6 shows that a
        // refused composition uses up no ingredients.
        UserData& user = Player(record);
        EXPECT_EQ(user.CompositionItem(c.guids, c.composited), c.code) << c.guids.size() << c.composited;
        EXPECT_EQ(user.ItemInfos().size(), 6u);
    }

    UserData& user = Player(record);
    EXPECT_EQ(user.CheckCompositionItem({"a", "b", "c"}), ResultCode::Success);
    UserData::ItemInfo made;
    EXPECT_EQ(user.CompositionItem({"a", "b", "c"}, "it_emp_charge", &made), ResultCode::Success);
    EXPECT_EQ(made.id, "it_emp_charge");
    ASSERT_EQ(user.ItemInfos().size(), 4u);
    EXPECT_EQ(user.GetItemInfo("a").id, "");
    EXPECT_EQ(user.GetItemInfo(made.gd).id, "it_emp_charge");
    EXPECT_EQ(gameService->achievements.back(), AchievementType::ac_c_item);
}

TEST_F(UserDataRewardsTest, TheCardShopsChargeTheGradePrice) {
    // Grade prices 1, 3, 9, 27, 81; md_void_heart is a grade-6 module.
    struct Case {
        bool module;
        const char* id;
        int cards;
        ResultCode code;
        int cardsAfter;
    };
    // The card price follows the grade: it_emp_charge is grade 3 and costs 9, so 8 is refused and
    // 9 leaves 0; it_orbital_strike is grade 5 and costs 81, so 100 leaves 19. There are five
    // prices, so a grade 6 module has none and gives DataError even with 1000 cards. Each shop
    // sells its own kind, so an item id in the module shop is not found.
    const Case cases[] = {
        {false, "", 100, ResultCode::InvalidArgument, 100},
        {false, "md_iron_plating", 100, ResultCode::NotFoundItem, 100},
        {false, "it_emp_charge", 8, ResultCode::NotEnoughItemCard, 8},
        {false, "it_emp_charge", 9, ResultCode::Success, 0},
        {false, "it_orbital_strike", 100, ResultCode::Success, 19},
        {true, "it_mine", 100, ResultCode::NotFoundModule, 100},
        {true, "md_void_heart", 1000, ResultCode::DataError, 1000},
        {true, "md_shield_cell", 8, ResultCode::NotEnoughModuleCard, 8},
        {true, "md_shield_cell", 9, ResultCode::Success, 0},
    };
    for (const Case& c : cases) {
        UserData& user = Player(std::string(c.module ? R"({"moduleCard":)" : R"({"itemCard":)") +
                                std::to_string(c.cards) + "}");
        EXPECT_EQ(c.module ? user.BuyModule(c.id) : user.BuyItem(c.id), c.code) << c.id;
        EXPECT_EQ(c.module ? user.ModuleCard() : user.ItemCard(), c.cardsAfter) << c.id;
        const std::size_t owned = c.module ? user.ModuleInfos().size() : user.ItemInfos().size();
        EXPECT_EQ(owned, c.code == ResultCode::Success ? 1u : 0u) << c.id;
    }
    // 100 cards would cover the price of a grade 2 item, so the full list is the reason for the
    // refusal.
    UserData& full = Player("{\"itemCard\":100," + Instances("itemInfos", 1000, "it_mine") + "}");
    EXPECT_EQ(full.BuyItem("it_mine"), ResultCode::ExceedCapacityItem);
    EXPECT_EQ(full.ItemCard(), 100) << "nothing is paid for a refused item";
}

TEST_F(UserDataRewardsTest, BuildingCardsNeedABuildingLevelAndRoom) {
    UserData& user = Player();
    EXPECT_EQ(user.AddBuildingCard("", 1), ResultCode::InvalidArgument);
    // Level 3 is accepted and 4 is not. A level that does not exist counts as a missing card, so
    // the code is NotFoundBuildingCard and not InvalidArgument.
    EXPECT_EQ(user.AddBuildingCard("bd_basic_cannon", 4), ResultCode::NotFoundBuildingCard);
    UserData::BuildingCardInfo card;
    EXPECT_EQ(user.AddBuildingCard("bd_basic_cannon", 3, &card), ResultCode::Success);
    EXPECT_EQ(card.lv, 3);
    EXPECT_EQ(user.GetBuildingCardInfo(card.gd), card);
    EXPECT_EQ(user.GetBuildingCardInfo("nothing"), UserData::BuildingCardInfo{});
    EXPECT_EQ(user.RemoveBuildingCard(card.gd), ResultCode::Success);
    EXPECT_EQ(user.RemoveBuildingCard(card.gd), ResultCode::NotFoundBuildingCard);

    UserData& full = Player("{" + Instances("buildingCardInfos", 1000, "bd_basic_cannon") + "}");
    EXPECT_EQ(full.AddBuildingCard("bd_basic_cannon", 1), ResultCode::ExceedCapacityCard);
}

TEST_F(UserDataRewardsTest, ManufactureRefusalsPayNothing) {
    using T = MasterManufacturingType;
    using E = MasterElementType;
    struct Case {
        const char* record;
        T type;
        E currency;
        const char* id;
        ResultCode code;
    };
    // Left without its closing brace so that the card list can be appended to it.
    const std::string rich = R"({"gold":100000,"dStone":1000,"manufacturingPoint":1000)";
    // The table stores plain char pointers, so this string needs a name of its own: c_str() of a
    // temporary would dangle once the table is built.
    const std::string cards1000 = rich + "," + Instances("buildingCardInfos", 1000, "bd_basic_cannon") + "}";
    // The first row has ample funds but 1000 cards, so capacity is what fails. The 499, 39 and 99
    // rows are one short of the price. The last row has the full 100 points, which leaves the
    // unknown id as the cause. The InvalidArgument rows pair a type with a currency it does not
    // accept, such as Special with gold or Common with points, or use no type at all.
    const Case cases[] = {
        {cards1000.c_str(), T::Common, E::Gold, "", ResultCode::ExceedCapacityCard},
        {"{}", T::Special, E::Gold, "bd_basic_cannon", ResultCode::InvalidArgument},
        {"{}", T::Common, E::ManufacturingPoint, "", ResultCode::InvalidArgument},
        {"{}", T::None, E::Gold, "", ResultCode::InvalidArgument},
        {"{}", T::Exclusive, E::Core, "", ResultCode::InvalidArgument},
        {R"({"gold":499})", T::Common, E::Gold, "", ResultCode::NotEnoughGold},
        {R"({"dStone":39})", T::Exclusive, E::DStone, "", ResultCode::NotEnoughDStone},
        {R"({"manufacturingPoint":99})", T::Special, E::ManufacturingPoint, "bd_basic_cannon",
         ResultCode::NotEnoughManufacturingPoint},
        {R"({"manufacturingPoint":100})", T::Special, E::ManufacturingPoint, "bd_nothing",
         ResultCode::NotFoundBuildingCard},
    };
    for (const Case& c : cases) {
        UserData& user = Player(c.record);
        const std::size_t cards = user.BuildingCardInfos().size();
        const auto wallet = std::make_tuple(user.Gold(), user.DStone(), user.ManufacturingPoint());
        EXPECT_EQ(user.Manufacture(c.type, c.currency, c.id), c.code) << c.record;
        EXPECT_EQ(std::make_tuple(user.Gold(), user.DStone(), user.ManufacturingPoint()), wallet) << c.record;
        EXPECT_EQ(user.BuildingCardInfos().size(), cards) << c.record;
    }
}

TEST_F(UserDataRewardsTest, ManufacturedCardsComeFromTheBuildingsThePlayerHasReached) {
    // Common: 500 gold or 10 D-stones, +5 points, towers and walls up to the player's level.
    // Exclusive: +20 points, level 2 or 3, or a fusion building whose parts the player has reached.
    // Special: 100 points for the named building at level 1, no points earned.
    const std::set<std::string> levelOne = {"bd_basic_cannon", "bd_dual_turret", "bd_stone_wall"};
    // The drawn card can differ between rounds, so the test repeats the draw and checks that it
    // stays within the allowed set and range. A new record per round lets the balances be compared
    // exactly: 500 - 500 = 0 gold and 0 + 5 = 5 points.
    for (int i = 0; i < 30; ++i) {
        UserData& user = Player(R"({"gold":500})");
        UserData::BuildingCardInfo card;
        ASSERT_EQ(user.Manufacture(MasterManufacturingType::Common, MasterElementType::Gold, "", &card),
                  ResultCode::Success);
        EXPECT_TRUE(levelOne.contains(card.id)) << card.id;
        EXPECT_TRUE(card.lv >= 1 && card.lv <= 3) << card.lv;
        EXPECT_EQ(user.Gold(), 0);
        EXPECT_EQ(user.ManufacturingPoint(), 5);
    }
    std::set<std::string> fusions;
    for (int i = 0; i < 60; ++i) {
        // Level 30 widens the choice beyond the level 1 buildings, and 40 D-stones are just
        // enough, since 39 are refused in the test above.
        UserData& user = Player(R"({"level":30,"dStone":40})");
        UserData::BuildingCardInfo card;
        ASSERT_EQ(user.Manufacture(MasterManufacturingType::Exclusive, MasterElementType::DStone, "", &card),
                  ResultCode::Success);
        // The master row of the drawn id decides which rule applies: a fusion building comes at
        // level 1, another building at 2 or 3.
        const MasterBuilding building = MasterData::GetBuilding(card.id);
        if (building.Type() == MasterBuildingType::Fusion) {
            EXPECT_EQ(card.lv, 1);
            fusions.insert(card.id);
        } else {
            EXPECT_TRUE(card.lv == 2 || card.lv == 3) << card.lv;
        }
        EXPECT_EQ(user.ManufacturingPoint(), 20);
    }
    UserData& user = Player(R"({"manufacturingPoint":100})");
    UserData::BuildingCardInfo card;
    // Earlier rounds may have recorded currency events; emptying the list lets the final check
    // demand exactly one, which also shows that Special earns no points back.
    ClearEvents();
    EXPECT_EQ(user.Manufacture(MasterManufacturingType::Special, MasterElementType::ManufacturingPoint,
                               "bd_plasma_cannon", &card),
              ResultCode::Success);
    EXPECT_EQ(card.id, "bd_plasma_cannon");
    EXPECT_EQ(card.lv, 1);
    EXPECT_EQ(user.ManufacturingPoint(), 0);
    EXPECT_EQ(CurrencyEvents(), std::vector<std::string>{"use manufacturingpoint -100 manufacturing"});
}

TEST_F(UserDataRewardsTest, EveryKeptKindIsCreditedAndOthersAreSkipped) {
    using E = MasterElementType;
    UserData& user = Player(R"({"gold":0,"parts":0,"core":0,"life":0,"hyperCell":0})");
    // The nine wallet amounts run from 1 to 9 without repeats, so a reward credited to the wrong
    // wallet shows up in the comparison.
    const std::vector<ElementInfo> rewards = {
        {E::Gold, 1},
        {E::Parts, 2},
        {E::Core, 3},
        {E::DStone, 4},
        {E::HyperCell, 5},
        {E::ModuleCard, 6},
        {E::ItemCard, 7},
        {E::Life, 8},
        {E::ManufacturingPoint, 9},
        {E::Exp, 130},
        {E::BoosterResource, 1},
        {E::BoosterPower, 2},
        {E::BoosterDrone, 3},
        {E::Module, "md_iron_plating", 2},
        {E::Item, "it_mine", 3},
        {E::Weapon, "wp_core_laser", 1},
        {E::PlayerSkin, "ps_crimson", 1},
        {E::Building, "bd_laser_tower", 1},
        {E::Skill, "sk_meteor", 1},
        {E::BuildingCard, "bd_basic_cannon", 1},
        {E::None, 5},
        {E::Module, "md_iron_plating", 0},
    };
    EXPECT_EQ(user.AddRewards(rewards, "reward"), ResultCode::Success);
    EXPECT_EQ(std::make_tuple(user.Gold(), user.Parts(), user.Core(), user.DStone(), user.HyperCell(),
                              user.ModuleCard(), user.ItemCard(), user.Life(), user.ManufacturingPoint()),
              std::make_tuple(1, 2, 3, 4, 5, 6, 7, 8, 9));
    // The 130 experience is spent as 120 for the step to level 2, and the remaining 10 is kept
    // towards the next.
    EXPECT_EQ(user.Level(), 2);
    EXPECT_EQ(user.Exp(), 10);
    EXPECT_EQ(user.GetBoosterTicketCount(MasterBoosterType::Resource), 1);
    EXPECT_EQ(user.GetBoosterTicketCount(MasterBoosterType::Power), 2);
    EXPECT_EQ(user.GetBoosterTicketCount(MasterBoosterType::Drone), 3);
    // Two come from the entry with count 2; the later entry with count 0 adds none.
    EXPECT_EQ(user.ModuleInfos().size(), 2u);
    EXPECT_EQ(Count(user.ItemInfos(), "it_mine"), 3);
    EXPECT_FALSE(user.GetWeaponInfo("wp_core_laser").hv);
    EXPECT_TRUE(user.GetSkinInfo("ps_crimson").empty());
    // Nine events for the nine wallet kinds: experience, booster tickets, items and modules record
    // none.
    EXPECT_EQ(CurrencyEvents().size(), 9u);
    EXPECT_EQ(CurrencyEvents().front(), "get gold 1 reward");

    EXPECT_EQ(user.AddRewards(nullptr, "reward"), ResultCode::InvalidArgument);
    EXPECT_EQ(user.AddRewards(std::vector<ElementInfo>{}, "reward"), ResultCode::Success);
}

TEST_F(UserDataRewardsTest, TheFirstRefusedElementStopsTheGrantAndKeepsWhatCameBefore) {
    UserData& user = Player(R"({"gold":0})");
    const std::vector<ElementInfo> rewards = {{MasterElementType::Gold, 100},
                                              {MasterElementType::Module, "md_nothing", 3},
                                              {MasterElementType::Gold, 50}};
    // The second gold entry is not reached, so the balance is 100 and not 150, and the first grant
    // is not taken back. After an error code a caller must therefore expect a partly granted list.
    EXPECT_EQ(user.AddRewards(rewards, "reward"), ResultCode::NotFoundModule);
    EXPECT_EQ(user.Gold(), 100);

    UserData& spender = Player(R"({"gold":10,"core":0})");
    // A negative amount spends: 10 - 11 would fall below zero, so it is refused and the gold stays
    // whole, while the core granted before it is kept.
    EXPECT_EQ(spender.AddRewards({{MasterElementType::Core, 1}, {MasterElementType::Gold, -11}}, "x"),
              ResultCode::ReachTheLimitation);
    EXPECT_EQ(spender.Core(), 1);
    EXPECT_EQ(spender.Gold(), 10);
}

TEST_F(UserDataRewardsTest, ExchangeTradesMultiplesOfTheBundledRows) {
    // Bundled rows: 10 gold -> 1 parts, 5 parts -> 20 gold, 1 core -> 100 gold, 1 D-stone -> 200 gold.
    const auto row = [](MasterElementType left) {
        return MasterData::FindExchange([left](const MasterExchange& e) { return e.LeftType() == left; });
    };
    UserData& user = Player(R"({"gold":30,"parts":15,"core":0,"dStone":0})");
    // Three times the row of 5 parts for 20 gold: 15 parts go, 60 gold come, and 30 + 60 = 90.
    EXPECT_EQ(user.Exchange(row(MasterElementType::Parts), 3), ResultCode::Success);
    EXPECT_EQ(user.Parts(), 0);
    EXPECT_EQ(user.Gold(), 90);
    EXPECT_EQ(CurrencyEvents(), (std::vector<std::string>{"use parts -15 exchange", "get gold 60 exchange"}));
    EXPECT_EQ(user.Exchange(row(MasterElementType::Parts), 1), ResultCode::NotEnoughParts);
    EXPECT_EQ(user.Exchange(row(MasterElementType::Gold), 10), ResultCode::NotEnoughGold);
    EXPECT_EQ(user.Exchange(row(MasterElementType::Core), 1), ResultCode::NotEnoughCore);
    EXPECT_EQ(user.Exchange(row(MasterElementType::DStone), 1), ResultCode::NotEnoughDStone);
    EXPECT_EQ(user.Exchange(MasterExchange{}, 1), ResultCode::InvalidArgument);
    EXPECT_EQ(user.Exchange(row(MasterElementType::Gold), -1), ResultCode::InvalidArgument)
        << "a negative multiple would run the exchange backwards";
    EXPECT_EQ(user.Exchange(row(MasterElementType::Gold), 0), ResultCode::Success);
    EXPECT_EQ(std::make_tuple(user.Gold(), user.Parts()), std::make_tuple(90, 0));

    // One exchange adds 20 gold to a balance 10 below INT_MAX, so the credit would overflow by 10
    // and is refused.
    UserData& rich = Player("{\"gold\":" + std::to_string(INT_MAX - 10) + ",\"parts\":5}");
    EXPECT_EQ(rich.Exchange(row(MasterElementType::Parts), 1), ResultCode::ReachTheLimitation);
    EXPECT_EQ(rich.Parts(), 5) << "the payment is given back when the credit is refused";
    EXPECT_EQ(rich.Gold(), INT_MAX - 10);
}

// Rows outside what the bundled content offers: card wallets on the left, kinds an exchange does not
// trade, gacha draws that can grant nothing.
class UserDataRewardsFixtureTest : public UserDataRewardsTest {
protected:
    void SetUp() override {
        UserDataRewardsTest::SetUp();
        std::string master = kStandardMaster;
        // Cuts the text at its last closing brace, so the appended tables land inside the
        // top-level object; the raw string below ends with the brace that closes it again.
        master.erase(master.rfind('}'));
        master += R"(,
            Exchange: [{ LeftType: ModuleCard, LeftCounts: 1, RightType: Gold, RightCounts: 10 },
                       { LeftType: ItemCard, LeftCounts: 1, RightType: Gold, RightCounts: 10 },
                       { LeftType: Gold, LeftCounts: 10, RightType: Life, RightCounts: 1 },
                       { LeftType: Exp, LeftCounts: 1, RightType: Gold, RightCounts: 1 }],
            GachaSet: [{ Id: "gc_none", PriceType: ItemCard, Price: 2 }, { Id: "gc_gold", PriceType: ItemCard, Price: 2 },
                       { Id: "gc_rows", PriceType: ItemCard, Price: 2 }, { Id: "gc_cash", PriceType: Gold, Price: 2 }],
            Gacha: [{ Id: "gc_none", Result: Item, Grade: Relic, Weight: 1 },
                    { Id: "gc_gold", Result: Gold, Grade: Normal, Weight: 1 },
                    { Id: "gc_cash", Result: Item, Grade: None, Weight: 1 }]
        })";
        LoadMaster(master);
    }
};

TEST_F(UserDataRewardsFixtureTest, ExchangeChecksBothKindsBeforeItPays) {
    // Indexes follow the order in which SetUp() writes the rows: 0 pays module cards, 1 item
    // cards, 2 gold for life, 3 experience for gold.
    const auto& rows = *MasterData::ExchangeList();
    UserData& user = Player(R"({"gold":100,"moduleCard":1,"itemCard":0})");
    EXPECT_EQ(user.Exchange(rows[0], 2), ResultCode::NotEnoughModuleCard);
    EXPECT_EQ(user.Exchange(rows[1], 1), ResultCode::NotEnoughItemCard);
    EXPECT_EQ(user.Exchange(rows[2], 1), ResultCode::InvalidArgument);
    EXPECT_EQ(user.Gold(), 100) << "an exchange it cannot credit takes nothing";
    EXPECT_EQ(user.Exchange(rows[3], 1), ResultCode::InvalidArgument);
    EXPECT_EQ(user.Exchange(rows[0], 1), ResultCode::Success);
    EXPECT_EQ(std::make_tuple(user.Gold(), user.ModuleCard()), std::make_tuple(110, 0));
}

TEST_F(UserDataRewardsFixtureTest, ADrawThatWouldGrantNothingCostsNothing) {
    // Both wallets exceed the price of 2, so none of the refusals below can be put down to the
    // balance.
    UserData& user = Player(R"({"itemCard":10,"gold":10})");
    EXPECT_EQ(user.Gacha("gc_none"), ResultCode::NeedMoreData) << "no item of the drawn grade";
    EXPECT_EQ(user.Gacha("gc_gold"), ResultCode::DataError) << "a gacha grants items and modules only";
    EXPECT_EQ(user.Gacha("gc_rows"), ResultCode::NeedMoreData) << "a set without rows";
    EXPECT_EQ(user.Gacha("gc_cash"), ResultCode::DataError) << "a set priced in gold";
    EXPECT_EQ(user.Gacha("gc_nothing"), ResultCode::InvalidArgument);
    EXPECT_EQ(std::make_tuple(user.ItemCard(), user.Gold()), std::make_tuple(10, 10));
    EXPECT_TRUE(user.ItemInfos().empty());
}

TEST_F(UserDataRewardsTest, ADrawGrantsOneInstanceOfTheDrawnGradeForItsPrice) {
    // One card of each kind pays for one draw from each set, which is why the repeated draws
    // further down are refused.
    UserData& user = Player(R"({"itemCard":1,"moduleCard":1})");
    ElementInfo result;
    EXPECT_EQ(user.Gacha("gc_item", &result), ResultCode::Success);
    ASSERT_EQ(user.ItemInfos().size(), 1u);
    EXPECT_EQ(result, ElementInfo(MasterElementType::Item, user.ItemInfos()[0].id, 1));
    EXPECT_LE(MasterData::GetItem(result.id).Grade(), 3);
    EXPECT_EQ(user.Gacha("gc_module", &result), ResultCode::Success);
    ASSERT_EQ(user.ModuleInfos().size(), 1u);
    EXPECT_EQ(result.type, MasterElementType::Module);
    EXPECT_EQ(result.id, user.ModuleInfos()[0].id);
    EXPECT_EQ(std::make_tuple(user.ItemCard(), user.ModuleCard()), std::make_tuple(0, 0));
    EXPECT_EQ(CurrencyEvents(),
              (std::vector<std::string>{"use itemcard -1 gc_item", "use modulecard -1 gc_module"}));
    EXPECT_EQ(user.Gacha("gc_item"), ResultCode::NotEnoughItemCard);
    EXPECT_EQ(user.Gacha("gc_module"), ResultCode::NotEnoughModuleCard);

    // Five cards are more than the price of one draw, so the full list is the cause, and no card
    // is taken.
    UserData& full = Player("{\"itemCard\":5," + Instances("itemInfos", 1000, "it_mine") + "}");
    EXPECT_EQ(full.Gacha("gc_item"), ResultCode::ExceedCapacityItem);
    EXPECT_EQ(full.ItemCard(), 5);
}

} // namespace
