/*
 * Checks how GamePlayer keeps skills, items and special products, and when it lets a product or a
 * fusion be used. The PlayerTest fixture supplies gamePlayer and the helpers that put buildings on
 * the field. Records go in through setters and are read back by slot or id, while the stock and
 * fusion answers depend on what was registered or placed before the query, so the order of calls
 * inside a test matters.
 */
#include "battle/entities/PlayerFixture.h"

#include <gtest/gtest.h>

namespace {

// The power bonus is added as points, while the ct bonus is a percentage of the base time. With -5
// and -25 the skill gives 30 - 5 = 25 and 20 * 0.75 = 15 s.
TEST_F(PlayerTest, SkillPowerAndCoolTimeTakeTheBonus) {
    struct Case {
        int power;
        int ct;
        // Holds the expected result of Power(), not an input.
        int cost;
        float coolTime;
    };
    // sk_meteor: power 30, cool time 20 s.
    for (const Case& c : {Case{0, 0, 30, 20.0f}, Case{-5, -25, 25, 15.0f}, Case{10, 50, 40, 30.0f}}) {
        GamePlayer::SkillInfo info;
        info.master = MasterData::GetSkill("sk_meteor");
        info.bonus.power = c.power;
        info.bonus.ct = c.ct;
        EXPECT_EQ(info.Power(), c.cost);
        EXPECT_FLOAT_EQ(info.CoolTime(), c.coolTime);
    }
}

TEST_F(PlayerTest, SkillAndItemSlotsKeepOnlyRecordsWithAnIdInsideTheSlots) {
    GamePlayer::SkillInfo skill;
    skill.id = "sk_meteor";
    // Neither of these two writes may leave a record: index 3 lies outside the slots, and the
    // record for slot 0 has no id.
    gamePlayer->SetSkillInfo(skill, 3);
    gamePlayer->SetSkillInfo(GamePlayer::SkillInfo(), 0);
    EXPECT_EQ(gamePlayer->GetSkillInfo(0), nullptr);
    gamePlayer->SetSkillInfo(skill, 2);
    ASSERT_NE(gamePlayer->GetSkillInfo(2), nullptr);
    EXPECT_EQ(gamePlayer->GetSkillInfo("sk_meteor"), gamePlayer->GetSkillInfo(2));
    EXPECT_EQ(gamePlayer->GetSkillInfo(-1), nullptr);
    EXPECT_EQ(gamePlayer->GetSkillInfo("sk_repair_wave"), nullptr);

    GamePlayer::ItemInfo item;
    item.id = "it_barricade";
    gamePlayer->SetItemInfo(item, 1);
    EXPECT_EQ(gamePlayer->GetItemInfo("it_barricade"), gamePlayer->GetItemInfo(1));
    EXPECT_EQ(gamePlayer->GetItemInfo(3), nullptr);
}

// Process subtracts the frame time from remainTime: 1.0 - 0.25 = 0.75.
TEST_F(PlayerTest, CooldownsRunDownInTheFrameStep) {
    GamePlayer::SkillInfo skill;
    skill.id = "sk_meteor";
    skill.remainTime = 1.0f;
    gamePlayer->SetSkillInfo(skill, 0);
    gamePlayer->Process(0.25f);
    EXPECT_FLOAT_EQ(gamePlayer->GetSkillInfo(0)->remainTime, 0.75f);
}

TEST_F(PlayerTest, SpecialProductStock) {
    for (const MasterSpecialProduct& product : *MasterData::SpecialProductList()) {
        if (product.PlanetId().value_or("") == "n01") gamePlayer->AddSpecialProductInfo(product);
    }
    // Only products registered above can be stocked, so the n02 one is refused. The alloy is
    // registered, but its count is still 0 and there is nothing to use.
    EXPECT_FALSE(gamePlayer->AddSpecialProduct("spd_n02_spice"));
    EXPECT_FALSE(gamePlayer->UseSpecialProduct("spd_n01_alloy"));
    EXPECT_TRUE(gamePlayer->AddSpecialProduct("spd_n01_alloy"));
    EXPECT_TRUE(gamePlayer->UseSpecialProduct("spd_n01_alloy"));
    // Using the last piece leaves the record in place with count 0.
    EXPECT_EQ(gamePlayer->GetSpecialProductInfo("spd_n01_alloy")->count, 0);
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(gamePlayer->AddRandomSpecialProduct());
    // Random additions can land only on registered products, so the two n01 counts must share all
    // 20.
    EXPECT_EQ(gamePlayer->GetSpecialProductInfo("spd_n01_alloy")->count +
                  gamePlayer->GetSpecialProductInfo("spd_n01_crystal")->count,
              20);
    gamePlayer->ClearSpecialProducts();
    // Clearing empties the stock but keeps the registrations: nothing is left to pick, yet a
    // random addition still succeeds.
    EXPECT_EQ(gamePlayer->GetRandomSpecialProduct(), nullptr);
    EXPECT_TRUE(gamePlayer->AddRandomSpecialProduct());
}

TEST_F(PlayerTest, SpecialProductsGoOnFinishedTowersWallsAndFusionsWithoutOne) {
    using Team = GameEntity::TeamType;
    TestBuilding* tower = Building(Team::Player, {5.0f, 0.0f});
    TestBuilding* blueprint = Building(Team::Player, {6.0f, 0.0f}, 1, 1, "bd_basic_cannon", true);
    TestBuilding* neutral = Building(Team::None, {7.0f, 0.0f});
    TestBuilding* carrying = Building(Team::Player, {8.0f, 0.0f});
    carrying->SpecialProduct = "spd_n01_alloy";
    EXPECT_TRUE(gamePlayer->CanUseSpecialProduct({5, 0}));
    EXPECT_FALSE(gamePlayer->CanUseSpecialProduct({6, 0}));
    EXPECT_FALSE(gamePlayer->CanUseSpecialProduct({7, 0}));
    EXPECT_FALSE(gamePlayer->CanUseSpecialProduct({8, 0}));
    // No building stands on this cell.
    EXPECT_FALSE(gamePlayer->CanUseSpecialProduct({9, 0}));
    (void)tower, (void)blueprint, (void)neutral;
}

TEST_F(PlayerTest, AFusionIsAbleOnlyWithACompleteLevelThreePartner) {
    using Team = GameEntity::TeamType;
    GamePlayer::BuildingInfo info = Record("bd_laser_tower", 3);
    info.fusionList = {"bd_basic_cannon"};
    EXPECT_FALSE(gamePlayer->IsFusionAble(info));
    Building(Team::Player, {5.0f, 0.0f}, 2, 1, "bd_basic_cannon");
    Building(Team::Player, {6.0f, 0.0f}, 3, 1, "bd_basic_cannon", true);
    // Neither candidate counts: one is complete but only level 2, the other is level 3 but still a
    // blueprint.
    EXPECT_FALSE(gamePlayer->IsFusionAble(info));
    Building(Team::Player, {7.0f, 0.0f}, 3, 1, "bd_basic_cannon");
    EXPECT_TRUE(gamePlayer->IsFusionAble(info));
    info.fusionList.clear();
    // With an empty fusion list the level 3 cannon on the field no longer helps.
    EXPECT_FALSE(gamePlayer->IsFusionAble(info));
}

} // namespace
