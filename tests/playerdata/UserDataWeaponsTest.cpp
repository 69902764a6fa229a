/*
 * Runs the weapon and skin operations of the player record against the bundled prices. Each test
 * installs a record with Player, which also becomes UserData::Data(), then calls the operations
 * and compares the result code with the wallet and the stored item. Wallets are mostly set to the
 * exact price or one below it, so a success ends at zero and a refusal must leave the amounts
 * alone. CurrencyEvents lists the reported spending, which shows that nothing was charged twice.
 */
#include "playerdata/EconomyFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class UserDataWeaponsTest : public EconomyTest {};

// Bundled wp_core_laser: 5000 gold and 500 parts; wp_core_cannon is free.
TEST_F(UserDataWeaponsTest, AWeaponIsBoughtOnceAndOnlyAnOwnedOneIsEquipped) {
    // The wallet holds exactly one laser. Both weapons have a record without being owned, and
    // wp_gone has no master row.
    UserData& user =
        Player(R"({"gold":5000,"parts":500,"weaponInfos":[{"id":"wp_core_laser"},{"id":"wp_gone"}]})");
    // Having a record is not owning the weapon: equipping is refused until the purchase sets hv.
    EXPECT_EQ(user.SetWeapon("wp_core_laser"), ResultCode::InvalidArgument);
    EXPECT_EQ(user.BuyWeapon(""), ResultCode::InvalidArgument);
    EXPECT_EQ(user.BuyWeapon("wp_nothing"), ResultCode::NotFoundWeapon);
    EXPECT_EQ(user.BuyWeapon("wp_gone"), ResultCode::NotFoundWeapon) << "a record without a master row";
    EXPECT_EQ(user.BuyWeapon("wp_core_laser"), ResultCode::Success);
    EXPECT_EQ(std::make_pair(user.Gold(), user.Parts()), std::make_pair(0, 0));
    EXPECT_TRUE(user.GetWeaponInfo("wp_core_laser").hv);
    EXPECT_TRUE(user.GetWeaponInfo("wp_core_laser").nt) << "buying clears the new badge";
    EXPECT_EQ(user.ClearWeaponNotice("wp_core_laser"), ResultCode::AlreadyHaveOrSet);
    EXPECT_EQ(user.BuyWeapon("wp_core_laser"), ResultCode::AlreadyHaveOrSet);
    // The full list is compared, so the refused purchases before and after the successful one must
    // have reported no spending.
    EXPECT_EQ(CurrencyEvents(), (std::vector<std::string>{"use gold -5000 shop", "use parts -500 shop"}));

    EXPECT_EQ(user.SetWeapon("wp_core_laser"), ResultCode::Success);
    EXPECT_EQ(user.WeaponId(), "wp_core_laser");
    // An empty id is valid here and takes the weapon off, while BuyWeapon refuses it.
    EXPECT_EQ(user.SetWeapon(""), ResultCode::Success);
    EXPECT_EQ(user.WeaponId(), "");

    EXPECT_EQ(Player(R"({"weaponInfos":[]})").BuyWeapon("wp_core_cannon"), ResultCode::Success)
        << "the load pass gives every master weapon a record";
    EXPECT_EQ(Player(R"({"gold":4999})").BuyWeapon("wp_core_laser"), ResultCode::NotEnoughGold);
    EXPECT_EQ(Player(R"({"gold":5000,"parts":499})").BuyWeapon("wp_core_laser"), ResultCode::NotEnoughParts);
    // The purchase that lacked one part must not have taken the gold first: both prices are
    // checked before anything is paid.
    EXPECT_EQ(UserData::Data()->Gold(), 5000);
}

// Bundled wp_core_cannon: D-stones 10 + 5 per level, parts 50 + 25 per level, the 5th level twice the 4th.
TEST_F(UserDataWeaponsTest, EnhancementPaysDStonesAndParts) {
    struct Case {
        const char* record;
        ResultCode code;
        int dStone, parts, eh;
    };
    // The wallet and level are those expected after the call. At level 0 a step costs 10 D-stones
    // and 50 parts. The 4th level costs 10 + 5 * 3 = 25 and 50 + 25 * 3 = 125, and the 5th twice
    // that, hence 50 and 250. At level 5 nothing is charged, whatever the wallet holds.
    const Case cases[] = {
        {R"({"dStone":99,"parts":999,"weaponInfos":[{"id":"wp_core_cannon","eh":5}]})",
         ResultCode::ReachTheLimitation, 99, 999, 5},
        {R"({"dStone":9,"parts":999})", ResultCode::NotEnoughDStone, 9, 999, 0},
        {R"({"dStone":10,"parts":49})", ResultCode::NotEnoughParts, 10, 49, 0},
        {R"({"dStone":10,"parts":50})", ResultCode::Success, 0, 0, 1},
        {R"({"dStone":50,"parts":250,"weaponInfos":[{"id":"wp_core_cannon","eh":4}]})", ResultCode::Success,
         0, 0, 5},
    };
    for (const Case& c : cases) {
        UserData& user = Player(c.record);
        EXPECT_EQ(user.EnhanceWeapon("wp_core_cannon"), c.code) << c.record;
        EXPECT_EQ(std::make_pair(user.DStone(), user.Parts()), std::make_pair(c.dStone, c.parts)) << c.record;
        EXPECT_EQ(user.GetWeaponInfo("wp_core_cannon").eh, c.eh) << c.record;
    }
    // The last case is the successful 250-part step, and parts are reported after D-stones.
    EXPECT_EQ(CurrencyEvents().back(), "use parts -250 enhance_weapon");
    EXPECT_EQ(UserData::Data()->EnhanceWeapon("wp_nothing"), ResultCode::NotFoundWeapon);
    EXPECT_TRUE(gameService->achievements.empty());
}

// Bundled weapon slots: 2; slot 1 costs 5000 gold; a reset 1500; three stats a slot, rolled at the
// weapon's level costs (level 1: 150 parts and 8 core).
TEST_F(UserDataWeaponsTest, WeaponRenovationFollowsTheWeaponSlots) {
    // The gold is the sum of one slot unlock and one reset, 5000 + 1500, so it must end at zero.
    UserData& user = Player(R"({"gold":6500,"parts":100000,"core":1000,"dStone":1000,
                                "weaponInfos":[{"id":"wp_core_cannon","eh":5}]})");
    // Slots count from zero, so with two of them index 2 is the first outside the range.
    EXPECT_EQ(user.UnlockWeaponRenovationSlot("wp_core_cannon", 2), ResultCode::DataError);
    EXPECT_EQ(user.UnlockWeaponRenovationSlot("wp_nothing", 1), ResultCode::NotFoundWeapon);
    EXPECT_EQ(user.UnlockWeaponRenovationSlot("wp_core_cannon", 1), ResultCode::Success);
    EXPECT_EQ(user.UnlockWeaponRenovationSlot("wp_core_cannon", 1), ResultCode::AlreadyHaveOrSet);
    EXPECT_EQ(user.SetWeaponRenovation("wp_core_cannon", 2), ResultCode::InvalidArgument);
    EXPECT_EQ(user.SetWeaponRenovation("wp_core_cannon", 1), ResultCode::Success);
    EXPECT_EQ(user.GetWeaponInfo("wp_core_cannon").ra, 1);

    EXPECT_EQ(user.RenovateWeapon("wp_core_cannon", 2, false), ResultCode::DataError);
    // The refused call must not have created the optional stat list.
    EXPECT_FALSE(user.GetWeaponInfo("wp_core_cannon").rv.has_value());
    // Drops the spending of the unlock, so that the first event checked below belongs to the first
    // roll.
    ClearEvents();
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(user.RenovateWeapon("wp_core_cannon", 1, false), ResultCode::Success);
    EXPECT_EQ(CurrencyEvents().front(), "use parts -150 renovation_weapon");
    const auto weapon = user.GetWeaponInfo("wp_core_cannon");
    // The list has an entry for each slot although only slot 1 was rolled. Its three stats fill
    // it, so a fourth roll is refused until a reset, while the empty slot 0 has nothing to reset.
    ASSERT_EQ(weapon.rv->size(), 2u);
    EXPECT_EQ((*weapon.rv)[1].v.size(), 3u);
    EXPECT_EQ(user.RenovateWeapon("wp_core_cannon", 1, false), ResultCode::InvalidArgument);
    EXPECT_EQ(user.ResetWeaponRenovation("wp_core_cannon", 0), ResultCode::AlreadyHaveOrSet);
    EXPECT_EQ(user.ResetWeaponRenovation("wp_core_cannon", 1), ResultCode::Success);
    EXPECT_EQ(user.Gold(), 0);
    EXPECT_TRUE((*user.GetWeaponInfo("wp_core_cannon").rv)[1].v.empty());

    EXPECT_EQ(Player().RenovateWeapon("wp_core_cannon", 0, false), ResultCode::NeedUnlock);
}

// Bundled skins: ps_n01 needs every n01 stage (7) cleared on Normal and costs 800 parts and 20 core;
// ps_scholar costs 2000 gold, 100 parts and 10 core.
TEST_F(UserDataWeaponsTest, SkinsAreBoughtOnceAfterTheirPlanetAndSelectedWhenOwned) {
    struct Case {
        const char* record;
        const char* skin;
        ResultCode code;
    };
    // For the planet skin, 17 normal clears are one short and 18 are enough; a record without the
    // planet is refused too. The ps_scholar rows lower one currency at a time by one, so each
    // refusal has a single cause.
    const Case cases[] = {
        {"{}", "", ResultCode::InvalidArgument},
        {"{}", "ps_default", ResultCode::AlreadyHaveOrSet},
        {"{}", "ps_nothing", ResultCode::NotFoundPlayerSkin},
        {R"({"parts":800,"core":20,"planetInfos":[{"id":"n01","ul":true,"nc":17}]})", "ps_n01",
         ResultCode::NeedUnlock},
        {R"({"parts":800,"core":20})", "ps_n01", ResultCode::NeedUnlock},
        {R"({"gold":0,"parts":800,"core":20,"planetInfos":[{"id":"n01","ul":true,"nc":18}]})", "ps_n01",
         ResultCode::Success},
        {R"({"gold":1999,"parts":100,"core":10})", "ps_scholar", ResultCode::NotEnoughGold},
        {R"({"gold":2000,"parts":99,"core":10})", "ps_scholar", ResultCode::NotEnoughParts},
        {R"({"gold":2000,"parts":100,"core":9})", "ps_scholar", ResultCode::NotEnoughCore},
        {R"({"gold":2000,"parts":100,"core":10})", "ps_scholar", ResultCode::Success},
    };
    for (const Case& c : cases) {
        UserData& user = Player(c.record);
        // Taken before the purchase, as a refused one must leave all three currencies at these
        // values.
        const auto wallet = std::make_tuple(user.Gold(), user.Parts(), user.Core());
        EXPECT_EQ(user.BuySkin(c.skin), c.code) << c.skin << " " << c.record;
        if (c.code == ResultCode::Success) {
            EXPECT_EQ(std::make_tuple(user.Gold(), user.Parts(), user.Core()), std::make_tuple(0, 0, 0))
                << c.skin;
            EXPECT_EQ(user.GetSkinInfo(c.skin), c.skin);
            EXPECT_EQ(user.SkinId(), "ps_default") << "the skin is not selected";
            EXPECT_EQ(user.BuySkin(c.skin), ResultCode::AlreadyHaveOrSet);
        } else {
            EXPECT_EQ(std::make_tuple(user.Gold(), user.Parts(), user.Core()), wallet) << c.skin;
        }
    }
    // Continues with the record of the last case, which has just bought ps_scholar but not
    // ps_crimson.
    UserData& user = *UserData::Data();
    EXPECT_EQ(user.SetSkin("ps_crimson"), ResultCode::InvalidArgument);
    EXPECT_EQ(user.SetSkin(""), ResultCode::InvalidArgument);
    EXPECT_EQ(user.SetSkin("ps_scholar"), ResultCode::Success);
    EXPECT_EQ(user.SkinId(), "ps_scholar");
}

} // namespace
