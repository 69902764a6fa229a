/*
 * Checks how a raw leaderboard entry becomes the player-style records that a ranking row hands
 * out. The tests build an entry by hand, wrap it in a view, let ReadData decode it and then query
 * the result by slot or by id. Some ids deliberately have no master row. A stage entry yields a
 * deck, while a total entry answers its totals and gives blank or null results for deck queries.
 */
#include "popups/ranking/StageRankingViewData.h"
#include "RankingFixture.h"

namespace {

class RankingViewDataTest : public RankingMasterTest {
protected:
    // Takes the entry by value, so a test can decode the same one again or alter it later. The
    // view comes back already read.
    static StageRankingViewData Decoded(StageRankingData entry) {
        StageRankingViewData data = StageRankingViewData::Entry(MasterGameModeType::Standard, MasterDifficultyType::Hard,
                                                                std::move(entry));
        data.ReadData();
        return data;
    }
};

} // namespace

TEST_F(RankingViewDataTest, TheDeckIsDecodedOnceIntoPlayerRecords) {
    StageRankingData entry;
    entry.userLevel = 33;
    entry.buildings[0] = {"bd_gun", 3, "md_a", "md_nobody", std::vector<RankingRenovationInfo>{{MasterRenovationType::Hp, 50}}};
    entry.buildings[5] = {"bd_wall", 0, "", "", std::nullopt};
    // Index 3 of the second array is slot 8 + 3 = 11. It reuses bd_gun with 9 against the 3 in
    // slot 0, so the lookup by id has two candidates.
    entry.buildings2[3] = {"bd_gun", 9, "", "", std::nullopt};
    entry.skills[1] = {"sk_fire", 2};
    entry.skills[3] = {"sk_max", 1};
    entry.items[0] = {"it_bomb"};
    // Five techs go in and four come out: tc_a1 and tc_a33 count as attack, tc_d1 as defense and
    // tc_s2 as support, while tc_nobody is dropped.
    entry.techs = {{"tc_a1"}, {"tc_d1"}, {"tc_nobody"}, {"tc_s2"}, {"tc_a33"}};
    StageRankingViewData data = Decoded(entry);
    const StageRankingViewData::Deck& deck = data.GetDeck();

    const UserDataRecords::BuildingInfo gun = data.GetBuildingInfo(-1, 0);
    EXPECT_EQ(gun.id, "bd_gun");
    EXPECT_EQ(gun.eh, 3);
    EXPECT_EQ(gun.m1, "md_a");
    EXPECT_EQ(gun.m2, "md_nobody") << "an id without a row is kept";
    EXPECT_TRUE(gun.nt);
    ASSERT_TRUE(gun.rv.has_value());
    ASSERT_EQ(gun.rv->size(), 1u);
    EXPECT_EQ(gun.rv->front().v.size(), 1u);
    EXPECT_EQ(data.GetModuleInfo("md_a").id, "md_a") << "modules are named by master id";
    EXPECT_EQ(data.GetBuildingInfo(-1, 11).eh, 9) << "slots 8 to 11 come from the second array";
    EXPECT_EQ(data.GetBuildingInfo(-1, 12).id, "");
    EXPECT_EQ(data.GetBuildingInfo(-1, -1).id, "");
    EXPECT_EQ(data.GetBuildingInfo("bd_gun").eh, 3) << "the lower slot answers for a shared id";
    EXPECT_EQ(data.GetBuildingInfo("").id, "") << "an empty slot is no match";
    EXPECT_EQ(data.GetSkillInfo(-1, 1).eh, 2);
    EXPECT_EQ(data.GetSkillInfo(-1, 3).id, "") << "the fourth skill is not decoded";
    EXPECT_EQ(data.GetItemInfo(-1, 0).id, "it_bomb");
    EXPECT_EQ(data.Level(), 33);
    EXPECT_EQ(data.GameBuildingDeck(), -1);

    EXPECT_EQ(deck.techInfos.size(), 4u) << "a tech without a row is neither listed nor counted";
    EXPECT_EQ(deck.techAttack, 2);
    EXPECT_EQ(deck.techDefense, 1);
    EXPECT_EQ(deck.techBuilding, 0);
    EXPECT_EQ(deck.techSupport, 1);
    EXPECT_EQ(data.GetTechInfo(-1, "tc_s2"), "tc_s2");
    EXPECT_EQ(data.GetTechInfo(-1, "tc_nobody"), "");

    // The copy is taken before the second read. If ReadData built a new deck, its address would no
    // longer match the reference held since the first read.
    const StageRankingViewData copy = data;
    data.ReadData();
    EXPECT_EQ(&data.GetDeck(), &deck) << "a second read changes nothing";
    EXPECT_EQ(&copy.GetDeck(), &deck) << "copies share the decoded deck";
}

TEST_F(RankingViewDataTest, BonusesComeFromTheEntryAlone) {
    StageRankingData plain;
    plain.buildings[0] = {"bd_gun", 5, "", "", std::nullopt};
    StageRankingData withModules = plain;
    withModules.buildings[0].module1 = "md_nobody";
    withModules.buildings[0].module2 = "md_gone";
    EXPECT_EQ(Decoded(plain).GetDeck().buildingInfos[0].bonus, Decoded(withModules).GetDeck().buildingInfos[0].bonus)
        << "modules without rows add no bonus";
    const StageRankingViewData none = Decoded(StageRankingData{});
    EXPECT_TRUE(none.GetDeck().techInfos.empty());
    EXPECT_EQ(none.GetDeck().techAttack, 0);
    EXPECT_EQ(none.GetDeck().buildingInfos[0].bonus, StatusBonusData{});
    // A stage row without techs gives an empty list, whereas a total row gives null, so a caller
    // that may hold either must test the pointer first.
    EXPECT_EQ(none.GetAllTechInfos(0)->size(), 0u);
}

TEST_F(RankingViewDataTest, ATotalRowAnswersTotalsAndEmptyDecks) {
    TotalRankingData entry;
    entry.userLevel = 20;
    entry.star = 44;
    entry.trophyDiamond = 2;
    TotalRankingViewData data =
        TotalRankingViewData::Entry(MasterGameModeType::Endless, MasterDifficultyType::Normal, entry);
    data.ReadData();
    EXPECT_TRUE(data.isRead);
    EXPECT_EQ(data.Level(), 20);
    EXPECT_EQ(data.TotalStarCount(), 44);
    EXPECT_EQ(data.TotalTrophyDiamond(), 2);
    EXPECT_EQ(data.GetBuildingInfo(0, 0).id, "");
    EXPECT_EQ(data.GetModuleInfo("md_a").id, "");
    EXPECT_EQ(data.GetAllTechInfos(0), nullptr);
    EXPECT_EQ(data.GetAllSkinInfos().size(), 0u);
}
