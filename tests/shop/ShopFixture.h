/*
 * Gives shop tests a small set of master data tables, a fixed date and an empty event list.
 * Package rows belong to the Shop row with the same Id, and their order matters: tests expect the
 * credited rows of a package in the order written here. Changing an amount, a Shopid or a NameKey
 * changes expected texts in several test files.
 */
#pragma once

#include "playerdata/EconomyFixture.h"

#include <string>

#include "masterdata/MasterData.h"
#include "playerdata/UserData.h"

namespace shoptest {

// Shop rows of every kind the grant rules know, over a new player's record.
inline constexpr const char* kShopTables = R"(
    MobileSetting: { SeasonPassPeriod: 28, MaxLife: 5 },
    SeasonPass: [{ Id: 1, Level: 1, Point: 100 }],
    PlayerSkin: [{ Id: "ps_red" }, { Id: "ps_blue" }],
    Shop: [{ Id: "gold_120", Type: Gold, Amount: 100, Bonus: 20, Price: 6, Shopid: 3, NameKey: "shop_gold" },
           { Id: "gold_free", Type: Gold, Amount: 60, Bonus: 6, BonusRatio: 10, Price: 0, NameKey: "shop_gold" },
           { Id: "parts_free", Type: Parts, Amount: 50, Price: 0, NameKey: "shop_parts" },
           { Id: "exp_row", Type: Exp, Amount: 5, Price: 6, NameKey: "shop_exp" },
           { Id: "premium", Type: None, Price: 68, Shopid: 10, NameKey: "shop_premium" },
           { Id: "reward_pass", Type: None, Price: 30, Shopid: 11 },
           { Id: "season_pass", Type: None, Price: 30, Shopid: 12 },
           { Id: "pkg_skin", Type: None, Price: 30, Shopid: 13 },
           { Id: "pkg_membership_a", Type: None, Price: 30, Days: 30, Shopid: 14 },
           { Id: "pkg_newfuel_a", Type: None, Price: 6, Shopid: 15 },
           { Id: "pkg_mixed", Type: None, Price: 6, Shopid: 16 },
           { Id: "lvpkg_growth", Type: None, Price: 18, Shopid: 17 }],
    Package: [{ Id: "pkg_skin", Type: PlayerSkin, ElementId: "ps_red", Amount: 1 },
              { Id: "pkg_skin", Type: Gold, Amount: 300, IsDaily: true },
              { Id: "pkg_skin", Type: Core, Amount: 7 },
              { Id: "pkg_membership_a", Type: Gold, Amount: 1000 },
              { Id: "pkg_membership_a", Type: Core, Amount: 10, IsDaily: true },
              { Id: "pkg_newfuel_a", Type: Life, Amount: 3 },
              { Id: "pkg_mixed", Type: Exp, Amount: 1 },
              { Id: "pkg_mixed", Type: Gold, Amount: 40 },
              { Id: "pkg_mixed", Type: Exp, Amount: 2 }],
    LevelPackage: [{ Id: "lv_growth", ProductId: "lvpkg_growth" }])";

// Records are not loaded here: a test calls Player itself, with the JSON it needs, or leaves the
// player without one.
class ShopTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // Loaded after the base setup, so the shop's rows are in place on top of whatever that
        // prepares.
        LoadSnippet(kShopTables);
        // A fixed day keeps daily counts and season periods independent of the day the tests run.
        SetLocalTime(2023, 7, 10);
        // Comes last, so a test starts with no events left from the setup.
        ClearEvents();
    }
};

} // namespace shoptest
