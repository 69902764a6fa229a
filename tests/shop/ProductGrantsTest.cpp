/*
 * Checks what a product id turns into when it is granted: the outcome, the list of elements to
 * show, the currency events and the changes in the player's record. Each test loads a record with
 * Player, calls the current grant rules and reads the result beside the record. The products come
 * from the tables in the shop fixture, and the expected lists depend on the order of the Package
 * rows there.
 */
#include "ShopFixture.h"

#include "shop/ProductGrants.h"

#include <gtest/gtest.h>

namespace {

using shoptest::ShopTest;
using ProductGrantsTest = ShopTest;

// Writes the list as type:amount pairs in their order, so "27:1 4:7" is one element of type 27
// followed by seven of type 4. An empty list gives an empty text.
std::string Elements(const ProductGrant& grant) {
    std::string text;
    for (const ElementInfo& e : grant.elements) {
        text += (text.empty() ? "" : " ") + std::to_string(static_cast<int>(e.type)) + ":" + std::to_string(e.amount);
    }
    return text;
}

ProductGrant Grant(const std::string& id, bool countGiftPay = false) {
    return ProductGrants::Current().Grant(id, countGiftPay);
}

// A few cases traced: gold_120 pays Amount 100 plus Bonus 20, hence 1:120. The rows of pkg_mixed
// are Exp 1, Gold 40 and Exp 2, and the list opens with the gold, hence 1:40 2:2. A pass has no
// elements, so only its outcome tells a first grant from a repeated one.
TEST_F(ProductGrantsTest, EachKindOfProductGrantsByItsRule) {
    struct Case {
        const char* product;
        const char* record;
        ProductGrantOutcome outcome;
        const char* elements;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {"premium", "{}", ProductGrantOutcome::Granted, "", {}},
        {"premium", R"({"isPremiumPass": true})", ProductGrantOutcome::AlreadyOwned, "", {}},
        {"reward_pass", "{}", ProductGrantOutcome::Granted, "", {}},
        {"reward_pass", R"({"isRewardPass": true})", ProductGrantOutcome::AlreadyOwned, "", {}},
        {"gold_120", "{}", ProductGrantOutcome::Granted, "1:120", {"get gold 120 purchase"}},
        {"exp_row", "{}", ProductGrantOutcome::Unknown, "", {}},
        {"no_such_product", "{}", ProductGrantOutcome::Unknown, "", {}},
        {"", "{}", ProductGrantOutcome::Unknown, "", {}},
        // The skin row first: the daily gold row is skipped, the core row follows it in the list.
        {"pkg_skin", "{}", ProductGrantOutcome::Granted, "27:1 4:7", {"get core 7 purchase"}},
        // Rows before the first credited one are left out of the list, those after it kept.
        {"pkg_mixed", "{}", ProductGrantOutcome::Granted, "1:40 2:2", {"get gold 40 purchase"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.product) + " over " + c.record);
        Player(c.record);
        // Cleared after the record is loaded, so only events of the grant itself are compared.
        ClearEvents();
        const ProductGrant grant = Grant(c.product);
        EXPECT_EQ(grant.outcome, c.outcome);
        EXPECT_EQ(Elements(grant), c.elements);
        EXPECT_EQ(CurrencyEvents(), c.events);
    }
}

TEST_F(ProductGrantsTest, PassesAndPackagesChangeTheRecord) {
    Player();
    EXPECT_EQ(Grant("premium").outcome, ProductGrantOutcome::Granted);
    EXPECT_TRUE(data->IsPremiumPass());
    EXPECT_EQ(Grant("reward_pass").outcome, ProductGrantOutcome::Granted);
    EXPECT_TRUE(data->IsRewardPass());

    // A new player's season counts as finished: a new one starts, premium at once.
    ASSERT_EQ(data->SeasonPass().season, 0);
    EXPECT_EQ(Grant("season_pass").outcome, ProductGrantOutcome::Granted);
    EXPECT_EQ(data->SeasonPass().season, 1);
    EXPECT_TRUE(data->SeasonPass().isPremium);

    EXPECT_EQ(Grant("pkg_skin").outcome, ProductGrantOutcome::Granted);
    // The package itself is noted in the record as well as the skin it contained.
    EXPECT_TRUE(data->CheckElement("pkg_skin"));
    EXPECT_EQ(data->GetSkinInfo("ps_red"), "ps_red");
    // The skin owned already stays as it is; the rest is credited again.
    ClearEvents();
    EXPECT_EQ(Grant("pkg_skin").outcome, ProductGrantOutcome::Granted);
    EXPECT_EQ(CurrencyEvents(), std::vector<std::string>{"get core 7 purchase"});
    EXPECT_EQ(data->SkinInfos().size(), 2u) << "the default skin and the red one, once";

    // A membership package pays its non-daily rows and extends the membership the record keeps.
    ASSERT_FALSE(data->GetMembershipInfo("pkg_membership_a").IsActive());
    EXPECT_EQ(Grant("pkg_membership_a").outcome, ProductGrantOutcome::Granted);
    EXPECT_TRUE(data->GetMembershipInfo("pkg_membership_a").IsActive());
}

TEST_F(ProductGrantsTest, TheDailyFuelPackageCountsDownOnlyWhenAskedAndStopsAtZero) {
    Player(R"({"giftCount": 1})");
    // The two calls differ only in the flag: without it the count stays at 1, with it the count
    // falls to 0.
    Grant("pkg_newfuel_a", false);
    EXPECT_EQ(data->GiftCount(), 1) << "the lobby's delivery does not count";
    Grant("pkg_newfuel_a", true);
    EXPECT_EQ(data->GiftCount(), 0);
    // The count limits nothing here: with 0 left the package is granted all the same.
    EXPECT_EQ(Grant("pkg_newfuel_a", true).outcome, ProductGrantOutcome::Granted);
    EXPECT_EQ(data->GiftCount(), 0) << "a used-up count stays 0";
    Grant("pkg_skin", true);
    EXPECT_EQ(data->GiftCount(), 0);
}

TEST_F(ProductGrantsTest, WithoutARecordNothingIsGranted) {
    // gold_120 is a valid row, so the Unknown outcome below comes from the absent record alone.
    UserData::SetData(nullptr);
    EXPECT_EQ(Grant("gold_120").outcome, ProductGrantOutcome::Unknown);
}

} // namespace
