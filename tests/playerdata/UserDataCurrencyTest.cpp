/*
 * Checks the balances of UserData: limits and reporting of changes, experience and levels, the
 * regeneration of lives and hyper cells, booster tickets and the recounted totals. Rules shared by
 * the plain balances run over the table kWallets, which pairs a save key with the methods that
 * change and read it. The other tests start a player from JSON, set the partner clock where time
 * matters, and compare results, balances and reported events.
 */
#include "playerdata/EconomyFixture.h"

#include "masterdata/MasterData.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

namespace {

using Modify = ResultCode (UserData::*)(int, const std::string&);
using Read = std::int32_t (UserData::*)() const;

// Describes one balance, so that a test can treat them alike; the methods are called through
// member pointers as (user.*wallet.modify)(amount, place). A balance added to kWallets is covered
// by both table tests.
struct Wallet {
    const char* key; // the save key of the balance
    // The name used in the reported event, in lower case even where the save key is not: dStone is
    // reported as dstone.
    const char* event;
    Modify modify;
    Read read;
};

const Wallet kWallets[] = {
    {"gold", "gold", &UserData::ModifyGold, &UserData::Gold},
    {"parts", "parts", &UserData::ModifyParts, &UserData::Parts},
    {"core", "core", &UserData::ModifyCore, &UserData::Core},
    {"dStone", "dstone", &UserData::ModifyDStone, &UserData::DStone},
    {"manufacturingPoint", "manufacturingpoint", &UserData::ModifyManufacturingPoint,
     &UserData::ManufacturingPoint},
    {"moduleCard", "modulecard", &UserData::ModifyModuleCard, &UserData::ModuleCard},
    {"itemCard", "itemcard", &UserData::ModifyItemCard, &UserData::ItemCard},
    {"life", "life", &UserData::ModifyLife, &UserData::Life},
    {"hyperCell", "hypercell", &UserData::ModifyHyperCell, &UserData::HyperCell},
};

// Gives these tests their own suite name. The unnamed namespace reopened at the end of the file is
// the same one, so the last test can use this class too.
class UserDataCurrencyTest : public EconomyTest {};

TEST_F(UserDataCurrencyTest, EveryBalanceStaysWithinZeroAndTheIntRange) {
    struct Case {
        int start;
        int amount;
        ResultCode code;
        int after;
    };
    // A change that would leave the range is refused whole, not clamped: 99 - 100 keeps 99. The
    // edges themselves are allowed, 100 - 100 = 0 and INT_MAX - 1 + 1 = INT_MAX. INT_MAX + 1 does
    // not fit an int, so the limit has to be noticed without adding in that type.
    const Case cases[] = {
        {99, -100, ResultCode::ReachTheLimitation, 99},
        {100, -100, ResultCode::Success, 0},
        {0, 0, ResultCode::Success, 0},
        {5, 7, ResultCode::Success, 12},
        {INT_MAX - 1, 1, ResultCode::Success, INT_MAX},
        {INT_MAX, 1, ResultCode::ReachTheLimitation, INT_MAX},
        {0, INT_MIN, ResultCode::ReachTheLimitation, 0},
    };
    for (const Wallet& wallet : kWallets) {
        for (const Case& c : cases) {
            UserData& user = Player("{\"" + std::string(wallet.key) + "\":" + std::to_string(c.start) + "}");
            EXPECT_EQ((user.*wallet.modify)(c.amount, "test"), c.code) << wallet.key << " " << c.start;
            EXPECT_EQ((user.*wallet.read)(), c.after) << wallet.key << " " << c.start << " + " << c.amount;
        }
    }
}

TEST_F(UserDataCurrencyTest, OnlyANonZeroChangeWithAPlaceIsReported) {
    for (const Wallet& wallet : kWallets) {
        UserData& user = Player("{\"" + std::string(wallet.key) + "\":100}");
        ClearEvents();
        (user.*wallet.modify)(-101, "refused");
        (user.*wallet.modify)(-100, "lab");
        (user.*wallet.modify)(0, "shop");
        (user.*wallet.modify)(50, "");
        (user.*wallet.modify)(30, "reward");
        // Five calls leave two events. -101 exceeds the balance of 100, the zero change moves
        // nothing, and the 50 has no place to report.
        EXPECT_EQ(CurrencyEvents(),
                  (std::vector<std::string>{"use " + std::string(wallet.event) + " -100 lab",
                                            "get " + std::string(wallet.event) + " 30 reward"}))
            << wallet.key;
    }
}

TEST_F(UserDataCurrencyTest, ExperienceCarriesOverLevelsAndStopsAtTheLast) {
    // Bundled levels: 1 needs 120, 2 needs 180, ..., 30 is the last.
    UserData& user = Player();
    EXPECT_EQ(user.AddExp(-1), ResultCode::InvalidArgument);
    // 307 points pay for level 1 (120) and level 2 (180) and leave 7 towards level 3. Two levels
    // gained in one call trigger a single achievement update.
    EXPECT_EQ(user.AddExp(120 + 180 + 7), ResultCode::Success);
    EXPECT_EQ(user.Level(), 3);
    EXPECT_EQ(user.Exp(), 7);
    EXPECT_EQ(user.TechPoint(), 3) << "a level-up recounts the technology points";
    EXPECT_EQ(gameService->achievementUpdates, 1);

    EXPECT_EQ(user.AddExp(5), ResultCode::Success);
    EXPECT_EQ(gameService->achievementUpdates, 1) << "no level-up, no achievement check";

    // The player already holds 7 + 5 = 12 points, so the sum passes the int range; it must still
    // climb to level 30 and drop the rest.
    EXPECT_EQ(user.AddExp(INT_MAX), ResultCode::Success);
    EXPECT_EQ(user.Level(), 30);
    EXPECT_EQ(user.Exp(), 0) << "the last level keeps no experience";

    EXPECT_EQ(Player(R"({"level":31,"exp":4})").AddExp(1), ResultCode::ReachTheLimitation);
    // Reads the record that the Player call above has just made; a refused AddExp leaves its
    // points alone.
    EXPECT_EQ(UserData::Data()->Exp(), 4);
}

TEST_F(UserDataCurrencyTest, ALevelUpIsShownOnce) {
    UserData& user = Player(R"({"level":2,"exp":10,"lastLevel":2,"lastExp":10})");
    // 10 + 200 = 210 points, of which level 2 takes 180, leaving level 3 with 30.
    user.AddExp(200);
    std::int32_t lastLevel = 0;
    std::int32_t lastExp = 0;
    EXPECT_TRUE(user.CheckLevelUp(lastLevel, lastExp));
    EXPECT_EQ(lastLevel, 2);
    EXPECT_EQ(lastExp, 10);
    // The first call handed out the old level and points and also moved the remembered pair
    // forward, so the second finds nothing new and returns 3 and 30.
    EXPECT_FALSE(user.CheckLevelUp(lastLevel, lastExp));
    EXPECT_EQ(lastLevel, 3);
    EXPECT_EQ(lastExp, 30);
}

TEST_F(UserDataCurrencyTest, TheFuelClocksRunOnThePartnerClockBelowTheMasterMaximum) {
    // Bundled maxima: 30 lives, 10 hyper cells.
    UserData& user = Player();
    ASSERT_EQ(user.Life(), 30);
    partnerClock->serverTime = 5'000;
    // Falling from 30 to 29 starts the clock at the current server time. It keeps that start on
    // further spending and goes back to 0 once the maximum is reached again.
    EXPECT_EQ(user.ModifyLife(-1, "game"), ResultCode::Success);
    EXPECT_EQ(user.LifeCheckTime(), 5'000);
    partnerClock->serverTime = 6'000;
    user.ModifyLife(-1, "game");
    EXPECT_EQ(user.LifeCheckTime(), 5'000) << "a running clock is not restarted";
    user.ModifyLife(2, "shop");
    EXPECT_EQ(user.LifeCheckTime(), 0);
    user.ModifyLife(5, "shop");
    EXPECT_EQ(user.Life(), 35) << "rewards may pass the maximum";
    EXPECT_EQ(user.LifeCheckTime(), 0);

    user.ModifyHyperCell(-10, "game");
    EXPECT_EQ(user.HyperCellCheckTime(), 6'000);
    // A refused change must not touch the clock either.
    EXPECT_EQ(user.ModifyHyperCell(-1, "game"), ResultCode::ReachTheLimitation);
    EXPECT_EQ(user.HyperCellCheckTime(), 6'000);
}

TEST_F(UserDataCurrencyTest, RegenerationAddsWholeUnitsUpToThePartnerLimit) {
    constexpr std::int64_t T = 1'000'000;
    struct Case {
        const char* fuel;
        int start;
        std::int64_t elapsed;
        bool changed;
        int after;
        std::int64_t checkTime;
        // Seconds until the next unit; negative when a full balance has let its clock run past one
        // interval.
        std::int64_t toNext;
    };
    // A life takes 3600 seconds, a hyper cell 7200, and regeneration stops at 5. After 7300
    // seconds two lives are due: 2 becomes 4, the clock moves 7200 on and 3600 - 100 = 3500
    // remain. After 20000 seconds five are due but three fit; the clock still moves by all five,
    // 18000, so the wait is 3600 - 2000 = 1600. At 5 lives the clock stays put, which gives 3600 -
    // 20000 = -16400.
    const Case cases[] = {
        {"life", 2, 7'300, true, 4, T + 7'200, 3'500},
        {"life", 2, 20'000, true, 5, T + 18'000, 1'600},
        {"life", 2, 3'599, false, 2, T, 1},
        {"life", 5, 20'000, false, 5, T, -16'400},
        {"hyperCell", 3, 5'000, false, 3, T, 2'200},
        {"hyperCell", 3, 7'200, true, 4, T + 7'200, 7'200},
        {"hyperCell", 4, 50'000, true, 5, T + 43'200, 400},
    };
    for (const Case& c : cases) {
        const std::string fuel = c.fuel;
        UserData& user = Player("{\"" + fuel + "\":" + std::to_string(c.start) + ",\"" + fuel +
                                "CheckTime\":" + std::to_string(T) + "}");
        partnerClock->serverTime = T + c.elapsed;
        ClearEvents();
        bool changed = false;
        std::int64_t toNext = 0;
        const bool isLife = fuel == "life";
        EXPECT_EQ(isLife ? user.UpdateLife(changed, toNext) : user.UpdateHyperCell(changed, toNext),
                  ResultCode::Success);
        const std::string label = fuel + " " + std::to_string(c.start) + " +" + std::to_string(c.elapsed);
        EXPECT_EQ(changed, c.changed) << label;
        EXPECT_EQ(isLife ? user.Life() : user.HyperCell(), c.after) << label;
        EXPECT_EQ(isLife ? user.LifeCheckTime() : user.HyperCellCheckTime(), c.checkTime) << label;
        EXPECT_EQ(toNext, c.toNext) << label;
        // The event carries the units really added, not those due: 4 hyper cells with six due
        // report 1.
        if (c.changed) {
            const std::string name = isLife ? "life" : "hypercell";
            EXPECT_EQ(CurrencyEvents(),
                      (std::vector<std::string>{"get " + name + " " + std::to_string(c.after - c.start) +
                                                " free_time"}))
                << label;
        }
    }
}

TEST_F(UserDataCurrencyTest, BoosterTicketsNeverGoNegative) {
    UserData& user = Player();
    // A refused change for a type without a record must not create one, unlike the zero change
    // below.
    EXPECT_EQ(user.ModifyBoosterTicket(MasterBoosterType::Resource, -1), ResultCode::ReachTheLimitation);
    EXPECT_TRUE(user.BoosterTicketInfos().empty());
    EXPECT_EQ(user.ModifyBoosterTicket(MasterBoosterType::Resource, 0), ResultCode::Success);
    ASSERT_EQ(user.BoosterTicketInfos().size(), 1u) << "a zero change still makes the record";
    EXPECT_EQ(user.ModifyBoosterTicket(MasterBoosterType::Resource, 3, "shop"), ResultCode::Success);
    EXPECT_EQ(user.ModifyBoosterTicket(MasterBoosterType::Resource, -4), ResultCode::ReachTheLimitation);
    EXPECT_EQ(user.GetBoosterTicketCount(MasterBoosterType::Resource), 3);
    EXPECT_EQ(user.GetBoosterTicketCount(MasterBoosterType::Drone), 0);
    // Tickets are not reported as currency, even when a place such as "shop" is given.
    EXPECT_TRUE(CurrencyEvents().empty());
}

TEST_F(UserDataCurrencyTest, TotalsAreRecountedFromThePlanets) {
    UserData& user = Player(R"({"planetInfos":[{"id":"n01","ul":true,"es":3,"ns":2,"hs":1,"mc":4},
                                               {"id":"n02","ns":5,"mc":1}]})");
    // The result tells whether the total changed, so an immediate second recount returns false.
    EXPECT_TRUE(user.RefreshStarCount());
    EXPECT_FALSE(user.RefreshStarCount());
    // es, ns and hs are added up over both planets: 3 + 2 + 1 + 5 = 11. The medals are 4 + 1 = 5.
    EXPECT_EQ(user.GetAvailableStarCount(), 11);
    EXPECT_TRUE(user.RefreshMedalCount());
    EXPECT_EQ(user.GetAvailableMedalCount(), 5);
}

TEST_F(UserDataCurrencyTest, TechnologyPointsCountLevelsUpToTheCapTrophiesAndSkins) {
    // Bundled: 1 point per level up to level 30, 1 per trophy grade, 3 for ps_scholar; ps_golden gives
    // another bonus.
    UserData& user =
        Player(R"({"level":45,"skinInfos":[{"id":"ps_default"},{"id":"ps_golden"},{"id":"ps_scholar"}],
                                "planetInfos":[{"id":"n01","ul":true,"mc":1000},{"id":"zz"}]})");
    EXPECT_TRUE(user.RefreshTechPoint());
    // Level 45 counts as 30, n01 adds 5 trophy grades and ps_scholar 3. The unknown planet "zz"
    // and the other two skins add nothing.
    EXPECT_EQ(user.TechPoint(), 30 + 5 + 3);
    EXPECT_FALSE(user.RefreshTechPoint());
}

} // namespace

namespace {

// A saved clock is outside input (the partner's copy among others): one at either end of 64 bits
// counts as long past or far ahead instead of wrapping around.
TEST_F(UserDataCurrencyTest, ARegenerationClockAtTheEndsOf64BitsCountsAsLongPastOrFarAhead) {
    constexpr std::int64_t now = 1'700'000'000;
    for (const char* fuel : {"life", "hyperCell"}) {
        const bool isLife = std::string(fuel) == "life";
        const auto update = [&](UserData& user, bool& changed, std::int64_t& toNext) {
            return isLife ? user.UpdateLife(changed, toNext) : user.UpdateHyperCell(changed, toNext);
        };
        bool changed = false;
        std::int64_t toNext = 0;

        // The time since this clock start does not fit 64 bits. It has to count as plenty of units
        // due, of which three fit below the limit of 5.
        UserData& past = Player("{\"" + std::string(fuel) + "\":2,\"" + fuel +
                                "CheckTime\":" + std::to_string(LLONG_MIN) + "}");
        partnerClock->serverTime = now;
        EXPECT_EQ(update(past, changed, toNext), ResultCode::Success);
        EXPECT_TRUE(changed) << fuel;
        EXPECT_EQ(isLife ? past.Life() : past.HyperCell(), 5) << fuel << ": regenerated up to the limit";

        UserData& ahead = Player("{\"" + std::string(fuel) + "\":2,\"" + fuel +
                                 "CheckTime\":" + std::to_string(LLONG_MAX) + "}");
        partnerClock->serverTime = now;
        EXPECT_EQ(update(ahead, changed, toNext), ResultCode::Success);
        EXPECT_FALSE(changed) << fuel;
        EXPECT_EQ(isLife ? ahead.Life() : ahead.HyperCell(), 2) << fuel;
        // The start lies ahead, so the wait is the time until then plus one interval. Subtracting
        // now first keeps the sum in range, as LLONG_MAX + 3600 would overflow.
        EXPECT_EQ(toNext, (LLONG_MAX - now) + (isLife ? 3'600 : 7'200)) << fuel;

        // The clock lies 21600 seconds back, so 6 lives or 3 hyper cells are due. INT_MIN plus a
        // few units is still negative, so the update is refused and the balance stays as loaded.
        UserData& negative = Player("{\"" + std::string(fuel) + "\":" + std::to_string(INT_MIN) + ",\"" +
                                    fuel + "CheckTime\":" + std::to_string(now - 3 * 7'200) + "}");
        EXPECT_EQ(update(negative, changed, toNext), ResultCode::ReachTheLimitation)
            << fuel << ": the units due cannot lift a balance below 0";
        EXPECT_EQ(isLife ? negative.Life() : negative.HyperCell(), INT_MIN) << fuel;
    }
}

}  // namespace
