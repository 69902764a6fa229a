/*
 * Asks the rule queries of MasterData about the content buffer named by MASTER_CONTENT_BUFFER, so
 * a data row that leaves a rule without a usable answer fails here. The fixture loads that buffer
 * before each test, and the tests then go through whole tables and put every row that qualifies to
 * the rule concerned. Where an answer depends on the player's progress, the test installs a
 * FakeUserData and fills it before asking. Ids, amounts and the stage order written out below are
 * tied to the content, so a deliberate change of the data has to be repeated here.
 */
#include "masterdata/FakeUserData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class BundledRulesTest : public MasterRulesTest {
protected:
    void SetUp() override {
        // The base class removes the installed player data and resets the platform manager, so a
        // test that needs a player has to install one itself after this.
        MasterRulesTest::SetUp();
        MasterData::LoadFile(MASTER_CONTENT_BUFFER);
    }
};

// Gives for example "n01 s3": the planet id, then s for a special stage or m for any other, then
// the number. A stage without a planet id reads "?". The expected order in the walk test is
// written in this form, so the two must change together.
std::string Describe(const MasterStage& stage) {
    return stage.PlanetId().value_or("?") + (stage.IsSpecial() ? " s" : " m") +
           std::to_string(stage.StageNumber());
}

TEST_F(BundledRulesTest, TheStageOrderWalksEveryMainStageOnceThroughTheHiddenPlanetAndBack) {
    std::vector<MasterStage> walk;
    // NextStage answers with a view whose buffer is null once no stage follows, and that ends the
    // walk.
    for (MasterStage stage = *MasterData::FindStage("n01", 1, false); stage.ByteBuffer();
         stage = MasterData::NextStage(stage)) {
        // The check runs before the push, so a walk may hold as many stages as the table but not
        // one more. Without it a NextStage that led back to an earlier stage would keep the loop
        // running for ever.
        ASSERT_LT(walk.size(), MasterData::StageList()->size()) << "the walk loops at " << Describe(stage);
        walk.push_back(stage);
    }
    std::string order;
    for (const MasterStage& stage : walk)
        order += Describe(stage) + ",";
    // Within a planet the main stages come before the special ones: 5 + 13 stages for n01, the
    // same for n02, then two for n03, 38 in all.
    EXPECT_EQ(order, "n01 m1,n01 m2,n01 m3,n01 m4,n01 m5,n01 s1,n01 s2,n01 s3,n01 s4,n01 s5,n01 s6,n01 s7,n01 s8,"
                     "n01 s9,n01 s10,n01 s11,n01 s12,n01 s13,n02 m1,n02 m2,n02 m3,n02 m4,n02 m5,"
                     "n02 s1,n02 s2,n02 s3,n02 s4,n02 s5,n02 s6,n02 s7,n02 s8,n02 s9,n02 s10,n02 s11,n02 s12,n02 s13,"
                     "n03 m1,n03 m2,");

    // The same walk is checked backwards: PreviousStage must undo NextStage, and the first stage
    // has a previous view without a buffer. IsLastStage may hold only at the final index, which is
    // 37 for 38 stages.
    for (std::size_t i = 0; i < walk.size(); ++i) {
        const MasterStage previous = MasterData::PreviousStage(walk[i]);
        if (i == 0) {
            EXPECT_EQ(previous.ByteBuffer(), nullptr);
        } else {
            EXPECT_TRUE(MasterData::IsSame(previous, walk[i - 1])) << Describe(walk[i]);
        }
        EXPECT_EQ(MasterData::IsLastStage(walk[i]), i + 1 == walk.size()) << Describe(walk[i]);
    }
    EXPECT_TRUE(MasterData::IsHiddenStage(walk.back().StageType()));
    EXPECT_FALSE(MasterData::CanPlayEndlessMode(walk.back()));

    const MasterPlanet hidden = MasterData::GetPlanet("n03");
    // No player data is installed at this point, and the planet must then count as locked.
    EXPECT_FALSE(MasterData::IsUnlockAble(hidden));
    FakeUserData& player = FakeUserData::Install();
    // The fake is already installed, but the rules read it through the same object, so values set
    // now are seen by the next query. Clearing every stage of n02 on Easy is what opens n03.
    player.easyClears["n02"] = MasterData::GetPlanet("n02").TotalStageCount();
    EXPECT_TRUE(MasterData::IsUnlockAble(hidden));
}

TEST_F(BundledRulesTest, EveryPlayableStagePaysForItsStarsAndItsPlay) {
    for (const MasterStage& stage : *MasterData::StageList()) {
        if (!MasterData::IsMainOrSub(stage.ContentsType()) || stage.IsTutorial()) continue;
        // A score that just reaches StarScore must already be worth all three stars.
        EXPECT_EQ(MasterData::GetStarCount(stage, stage.StarScore()), 3) << Describe(stage);
        for (int star = 1; star <= 3; ++star) {
            const auto rewards = MasterData::GetStarRewards(stage, MasterDifficultyType::Normal, star);
            EXPECT_GE(rewards.size(), 2u) << Describe(stage) << " star " << star;
        }
        EXPECT_FALSE(MasterData::GetStandardReward(stage, true, 1.0f).empty()) << Describe(stage);
        EXPECT_FALSE(MasterData::GetStandardFirstClearReward(stage, true).empty()) << Describe(stage);
    }
    // The fixture has reset the platform manager, and in that state the daily count has to come
    // from the Pc setting.
    EXPECT_EQ(MasterData::GetOperationPlayCountPerDay(),
              MasterData::ContentsSetting().OperationCountPerDayPc());
    EXPECT_GT(MasterData::GetLevelUpLifeReward(1), 0);

    const std::vector<ElementInfo> skinPackage = {ElementInfo(MasterElementType::PlayerSkin, "ps_golden", 1),
                                                  ElementInfo(MasterElementType::Gold, 3000)};
    // The elements are gathered into a vector so that one comparison covers their number, order,
    // ids and amounts.
    std::vector<ElementInfo> found;
    for (const ElementInfo& element : MasterData::ForEachPackageElementInfos("pkg_golden_skin"))
        found.push_back(element);
    EXPECT_EQ(found, skinPackage);
}

// The planet's progress bars run to these totals: a stage with a star score gives up to three stars on
// each of Easy, Normal and Hard, and a Main stage with a landing reward offers one landing mission.
TEST_F(BundledRulesTest, EveryPlanetCountsTheStarsAndLandingMissionsItsStagesOffer) {
    for (const MasterPlanet& planet : *MasterData::PlanetList()) {
        int stars = 0;
        int missions = 0;
        // The result is optional, and the assertion leaves the test before an empty one could be
        // dereferenced.
        const auto stages = MasterData::FindAllMainOrSubStage(planet.Id());
        ASSERT_TRUE(stages.has_value());
        for (const MasterStage& stage : *stages) {
            // Five stages with a star score, for example, add up to 5 * 9 = 45; a stage with a
            // score of 0 adds nothing.
            if (stage.StarScore() > 0) stars += 3 * 3;
            // A missing reward text is read as empty, and a text of nothing but blanks, tabs or
            // line breaks counts as no reward either.
            const std::string landing = stage.LandingMissionClearRewards().value_or("");
            if (stage.ContentsType() == MasterPlayContentsType::Main &&
                landing.find_first_not_of(" \t\r\n") != std::string::npos)
                ++missions;
        }
        EXPECT_EQ(planet.TotalStarCount(), stars) << *planet.Id();
        EXPECT_EQ(planet.TotalLandingMissionCount(), missions) << *planet.Id();
    }
}

TEST_F(BundledRulesTest, BuildingsFuseAndEveryLevelHasAPriceWithinItsBounds) {
    EXPECT_EQ(MasterData::GetFusionBuilding("bd_laser_tower", "bd_basic_cannon")->Id(), "bd_plasma_cannon");
    EXPECT_EQ(MasterData::GetFusionList(MasterData::GetBuilding("bd_stone_wall")),
              std::vector<std::string>{"bd_steel_wall"});
    for (const MasterBuildingStatus& status : *MasterData::BuildingStatusList()) {
        // Two bounds are checked for each row: the row's own lower price may not fall below the
        // general MinPrice, and the final price may not fall below the row's lower price.
        const int lower = MasterData::GetMinPrice(status, 0);
        EXPECT_GE(lower, MasterData::GameStatSetting().MinPrice()) << *status.Id() << " " << status.Level();
        EXPECT_GE(MasterData::GetFinalPrice(status, 0), lower) << *status.Id() << " " << status.Level();
    }
}

TEST_F(BundledRulesTest, RenovationOffersEveryKindABuyableSlotAndAStatForEachCategory) {
    for (MasterElementType kind :
         {MasterElementType::Building, MasterElementType::Module, MasterElementType::Weapon}) {
        const std::string name = MasterSchema::EnumNameMasterElementType(kind);
        // Slot 0 comes with the element; the others are bought in order.
        if (kind != MasterElementType::Module) {
            // With a slot count of 3 this asks for the prices of slots 1 and 2.
            for (int slot = 1; slot < MasterData::GetRenovationSlotCount(kind); ++slot)
                EXPECT_GE(MasterData::GetRenovationSlotPrice(kind, slot), 1) << name << " slot " << slot;
        }
        // A category is of use only if some stat of the same element kind has its type, so the
        // stats are gone through again for each category and the matches counted. The weights play
        // no part in this check.
        for (const auto& [category, weight] : MasterData::ForEachRenovationCategory(kind)) {
            int stats = 0;
            for (const auto& [stat, value, statWeight] : MasterData::ForEachRenovationStat(kind))
                stats += stat.Type() == category.Type() ? 1 : 0;
            EXPECT_GT(stats, 0) << name << " " << MasterSchema::EnumNameMasterRenovationType(category.Type());
        }
        const MasterRenovationLevel first = MasterData::GetRenovationLevel(1);
        EXPECT_GT(MasterData::GetRenovationParts(first, kind), 0) << name;
    }
}

TEST_F(BundledRulesTest, EveryPriceAndUpgradeOfTheEconomyAnswersSomething) {
    FakeUserData& player = FakeUserData::Install();
    for (const MasterRocket& rocket : *MasterData::RocketList()) {
        // The player is put on the level of the row at hand. The call without a level then answers
        // for the player, and the call with a level answers for one below, so every level has to
        // add something; level 1 is compared with level 0.
        player.rocketLevels[rocket.Type()] = rocket.Level();
        EXPECT_GT(MasterData::GetTotalRocketUpgradeValue(rocket.Type()),
                  MasterData::GetTotalRocketUpgradeValue(rocket.Type(), rocket.Level() - 1))
            << "rocket upgrade " << static_cast<int>(rocket.Type()) << " level " << rocket.Level();
    }
    // The skins start as an empty optional, so a list must be put in before anything can be pushed
    // through it.
    player.skins = std::vector<std::string>();
    for (const MasterPlayerSkin& skin : *MasterData::PlayerSkinList())
        player.skins->push_back(*skin.Id());
    EXPECT_GT(MasterData::GetTotalPlayerUpgradeValue(MasterPlayerUpgradeType::BuildingHp), 0);

    // The price is a generic parameter because each caller passes its own lambda, which asks for
    // gold, core or DStone. Levels run from 1 up to and including the maximum of the kind.
    auto expectPricedLevels = [](const std::string& name, MasterElementType kind, auto price) {
        for (int enhance = 1; enhance <= MasterData::GetEnhanceMaxLevel(kind); ++enhance)
            EXPECT_GT(price(enhance), 0) << name << " enhancement " << enhance;
    };
    for (const MasterBuilding& building : *MasterData::BuildingList()) {
        expectPricedLevels(*building.Id(), MasterElementType::Building,
                           [&](int e) { return MasterData::GetEnhanceGold(building, e); });
        // A missing text is read as empty, so both a missing and an empty one fail.
        EXPECT_NE(MasterData::GetEnhanceData(building, 1).value_or(""), "") << *building.Id();
    }
    for (const MasterSkill& skill : *MasterData::SkillList())
        expectPricedLevels(*skill.Id(), MasterElementType::Skill,
                           [&](int e) { return MasterData::GetEnhanceCore(skill, e); });
    for (const MasterWeapon& weapon : *MasterData::WeaponList())
        expectPricedLevels(*weapon.Id(), MasterElementType::Weapon,
                           [&](int e) { return MasterData::GetEnhanceDStone(weapon, e); });

    for (const MasterModule& module : *MasterData::ModuleList()) {
        // Mystic modules are left out, so nothing is demanded of their sale price.
        if (module.Grade() == MasterGradeType::Mystic) continue;
        EXPECT_GT(MasterData::GetSalePrice(module), 0) << *module.Id();
    }
    for (const MasterItem& item : *MasterData::ItemList())
        EXPECT_GT(MasterData::GetSalePrice(item), 0) << *item.Id();
    for (int slot = 10; slot <= 12; ++slot)
        EXPECT_GT(MasterData::GetBuildingSlotUnlockPrice(slot), 0) << "deck slot " << slot;
    for (MasterElementType kind : {MasterElementType::Building, MasterElementType::Weapon})
        EXPECT_GT(MasterData::GetRenovationResetPrice(kind), 0) << static_cast<int>(kind);
}

TEST_F(BundledRulesTest, EveryGameModeAndEndlessStagePays) {
    for (const MasterExpedition& expedition : *MasterData::ExpeditionList()) {
        EXPECT_NE(MasterData::GetExpeditionAreaPlanet(expedition.Area()), std::nullopt);
        // Each of the three game indices must lead to a planet id that the Planet table really
        // holds; an unknown id would give a view with a null buffer.
        for (int game = 0; game < 3; ++game)
            EXPECT_TRUE(MasterData::GetPlanet(MasterData::GetPlanetId(expedition, game)).ByteBuffer());
        EXPECT_FALSE(MasterData::GetReward(expedition, false).empty());
        EXPECT_FALSE(MasterData::GetFirstClearReward(expedition).empty());
    }
    for (const MasterDeepExpedition& row : *MasterData::DeepExpeditionList())
        EXPECT_FALSE(MasterData::GetReward(row, false).empty());
    for (const MasterStrongholdDefense& row : *MasterData::StrongholdDefenseList())
        EXPECT_FALSE(MasterData::GetReward(row, false).empty());
    for (const MasterTrojanHorse& row : *MasterData::TrojanHorseList())
        EXPECT_FALSE(MasterData::GetReward(row, false).empty());

    for (const MasterStage& stage : *MasterData::StageList()) {
        // The cost and the phase reward are asked only where endless mode can be played, which
        // leaves out n03 m2, the end of the stage walk above.
        if (!MasterData::IsMainOrSub(stage.ContentsType()) || !MasterData::CanPlayEndlessMode(stage))
            continue;
        EXPECT_GT(MasterData::GetEndlessPlayCostGold(stage), 0) << Describe(stage);
        EXPECT_FALSE(MasterData::GetEndlessPhaseReward(stage).empty()) << Describe(stage);
    }
    for (const MasterPlanet& planet : *MasterData::PlanetList())
        EXPECT_FALSE(MasterData::GetPlanetHardClearReward(planet).empty()) << *planet.Id();
}

} // namespace
