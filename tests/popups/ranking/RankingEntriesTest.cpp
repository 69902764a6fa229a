/*
 * Checks that a player's progress and decks survive the way into ranking entries and through their
 * integer details. DeckProvider supplies the decks, RankingEntryBuilder makes an entry of them,
 * SerializeDetailForSteam writes it as an array of 32-bit integers and DeserializeFromSteam reads
 * that back. Ids travel as codes from the fixture's master rows, so an id without a row is lost on
 * the way. Further tests give the reader short or missing arrays, and compare and hash the search
 * records that name a board.
 */
#include "masterdata/RankingData.h"
#include "playerdata/RankingEntryBuilder.h"
#include "RankingFixture.h"

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace {

class RankingEntriesTest : public RankingMasterTest {
protected:
    // The deck holds the awkward cases: a building with two renovation lists, a module with the
    // largest code, gaps between filled slots and a tech id without a master row.
    static DeckProvider FullDeck() {
        DeckProvider provider;
        UserDataRecords::BuildingInfo gun;
        gun.id = "bd_gun";
        gun.eh = 4;
        gun.m1 = "guid-a";
        gun.m2 = "guid-max";
        gun.rv = std::vector<UserDataRecords::RenovationSlotInfo>{
            {{{MasterRenovationType::Att, 7}}}, {{{MasterRenovationType::Hp, 50}, {MasterRenovationType::Def, 3}}}};
        gun.ra = 1;
        // The entry takes slots 0 to 7 as buildings and 8 to 11 as buildings2, so slot 9 turns up
        // as buildings2[1].
        provider.buildings.assign(12, UserDataRecords::BuildingInfo());
        provider.buildings[0] = gun;
        provider.buildings[9].id = "bd_wall";
        provider.buildings[9].ra = 5; // outside its slots: no renovation list
        provider.moduleIds = {{"guid-a", "md_a"}, {"guid-max", "md_max"}};
        provider.skills = {{"sk_fire", false, 2, false, 0}, {}, {"sk_max", false, 1, false, 0}};
        provider.items = {{}, {"", "it_bomb", 0, false}};
        // Sorted neither by category nor by code, so the order read back later cannot have come
        // from here.
        provider.techs = {{"tc_a33"}, {"tc_s2"}, {"tc_a1"}, {"tc_nobody"}};
        return provider;
    }
};

} // namespace

TEST_F(RankingEntriesTest, AStageEntryCarriesTheDeckToPlay) {
    const DeckProvider provider = FullDeck();
    const std::vector<MasterChallengeType> modes = {MasterChallengeType::Speed, MasterChallengeType::Giant};
    const StageRankingData entry =
        RankingEntryBuilder::Stage("u1", "Ann", UserRelationshipType::Me, 2000123, -1, &modes, &provider);
    EXPECT_EQ(entry.rank, -1);
    EXPECT_EQ(entry.userLevel, 12);
    ASSERT_TRUE(entry.challengeModes.has_value());
    EXPECT_EQ(entry.challengeModes->size(), 2u);
    // The entry carries the second of the gun's two renovation lists, and master ids in place of
    // the module guids.
    EXPECT_EQ(entry.buildings[0], (RankingBuildingData{"bd_gun", 4, "md_a", "md_max",
                                                       std::vector<RankingRenovationInfo>{{MasterRenovationType::Hp, 50},
                                                                                   {MasterRenovationType::Def, 3}}}));
    EXPECT_EQ(entry.buildings2[1], (RankingBuildingData{"bd_wall", 0, "", "", std::nullopt}));
    EXPECT_EQ(entry.skills[2], (RankingSkillData{"sk_max", 1}));
    EXPECT_EQ(entry.items[1].id, "it_bomb");
    // The entry itself still has tc_nobody, which drops out only on the way through the array.
    EXPECT_EQ(entry.techs.size(), 4u);

    const std::vector<std::int32_t> details = entry.SerializeDetailForSteam();
    // Level and modes take one integer each, then come 8 buildings of two (2 to 17), 4 skills (18
    // to 21), 4 items (22 to 25), 8 integers of techs (26 to 33) and 4 more buildings of two (34
    // to 41): 42 in all.
    ASSERT_EQ(details.size(), 42u);
    EXPECT_EQ(details[0], 12);
    // Each mode takes a byte, the first one in the highest: 4 and then 8 give 0x04080000. The cast
    // compares the bits unsigned, since a first byte of 128 or more would make the signed value
    // negative.
    EXPECT_EQ(static_cast<std::uint32_t>(details[1]), 4u << 24 | 8u << 16);
    EXPECT_EQ(details[21], 0) << "the fourth skill is never filled";
    EXPECT_EQ(details[25], 0) << "the fourth item is never filled";

    // Relationship, score and rank are arguments because the array does not hold them, so rank -1
    // went in and 7 comes out.
    const StageRankingData back = StageRankingData::DeserializeFromSteam("u1", "Ann", UserRelationshipType::Friend,
                                                                         2000123, 7, &details);
    EXPECT_EQ(back.relationship, UserRelationshipType::Friend);
    EXPECT_EQ(back.rank, 7);
    EXPECT_EQ(back.buildings[0], entry.buildings[0]);
    EXPECT_EQ(back.buildings2[1].id, "bd_wall");
    EXPECT_EQ(back.skills, entry.skills);
    EXPECT_EQ(back.items[1].id, "it_bomb");
    EXPECT_EQ(back.techs, (std::vector<RankingTechData>{{"tc_a1"}, {"tc_a33"}, {"tc_s2"}}))
        << "by category, then by code; a tech without a row is not carried";
    EXPECT_EQ(*back.challengeModes, *entry.challengeModes);
}

TEST_F(RankingEntriesTest, MissingDecksAndListsWriteZeroes) {
    DeckProvider provider = FullDeck();
    // DeckProvider ignores the deck number and would still hand out bd_gun, so the empty slots
    // below depend on the builder not using what a negative deck returns.
    provider.buildingDeck = -1;
    provider.skillDeck = -1;
    provider.hasTechs = false;
    const StageRankingData entry =
        RankingEntryBuilder::Stage("u1", "Ann", UserRelationshipType::Me, 5, -1, nullptr, &provider);
    EXPECT_FALSE(entry.challengeModes.has_value());
    EXPECT_TRUE(entry.techs.empty());
    const std::vector<std::int32_t> details = entry.SerializeDetailForSteam();
    EXPECT_EQ(details[1], 0) << "no modes";
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(details[static_cast<std::size_t>(2 + 2 * k)], 1) << "an empty building is (1, 0)";
        EXPECT_EQ(details[static_cast<std::size_t>(3 + 2 * k)], 0);
    }
    // The last four buildings start at 34, and only the first integer of each is checked.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(details[static_cast<std::size_t>(34 + 2 * k)], 1);
    for (int i = 18; i < 21; ++i) EXPECT_EQ(details[static_cast<std::size_t>(i)], 0) << "no skill deck";
    for (int i = 26; i < 34; ++i) EXPECT_EQ(details[static_cast<std::size_t>(i)], 0) << "no techs";
    const StageRankingData back = StageRankingData::DeserializeFromSteam("", "", {}, 0, 0, &details);
    // A mode integer of 0 reads as an empty list, so an entry without a mode list does not come
    // back as one without.
    ASSERT_TRUE(back.challengeModes.has_value()) << "read back as an empty list";
    EXPECT_TRUE(back.challengeModes->empty());
}

TEST_F(RankingEntriesTest, ShortAndMissingDetailArraysReadZero) {
    // Index 2 is 1 | 1 << 16 = 65537: bit 0 marks the current layout and the upper half holds
    // building code 1, which is bd_gun. Indexes 4 and 5 belong to buildings[1], 6 and 7 to
    // buildings[2].
    const std::vector<std::int32_t> ten = {30, 0, 1 | 1 << 16, 0, 0, 0, 1, 0, 0, 0};
    const StageRankingData shortEntry = StageRankingData::DeserializeFromSteam("u", "n", {}, 1, 1, &ten);
    EXPECT_EQ(shortEntry.userLevel, 30);
    EXPECT_EQ(shortEntry.buildings[0].id, "bd_gun");
    EXPECT_FALSE(shortEntry.buildings[1].renovationInfos.has_value()) << "(0, 0) reads the older layout";
    ASSERT_TRUE(shortEntry.buildings[2].renovationInfos.has_value()) << "(1, 0) is an empty record";
    EXPECT_TRUE(shortEntry.buildings[2].renovationInfos->empty());
    EXPECT_FALSE(shortEntry.buildings2[0].renovationInfos.has_value()) << "beyond the array";
    EXPECT_TRUE(shortEntry.techs.empty());

    // A null array is accepted like one of zeros, and the eight building slots still exist.
    const StageRankingData none = StageRankingData::DeserializeFromSteam("u", "n", {}, 1, 1, nullptr);
    EXPECT_EQ(none.userLevel, 0);
    EXPECT_EQ(none.buildings.size(), 8u);

    // The order is level, stars, medals, then trophies. Diamond would be at index 7, past the end,
    // and so reads 0.
    const std::vector<std::int32_t> three = {40, 9, 8};
    const TotalRankingData total = TotalRankingData::DeserializeFromSteam("u", "n", {}, 3, 2, &three);
    EXPECT_EQ(total.userLevel, 40);
    EXPECT_EQ(total.medal, 8);
    EXPECT_EQ(total.trophyDiamond, 0);
}

TEST_F(RankingEntriesTest, ATotalEntryCarriesTheProgressTotals) {
    const DeckProvider provider = FullDeck();
    const TotalRankingData entry = RankingEntryBuilder::Total("u1", "Ann", UserRelationshipType::Me, 99, -1, &provider);
    // Score 99 and rank -1 do not appear, since the details hold only the level and the progress
    // totals.
    EXPECT_EQ(entry.SerializeDetailForSteam(), (std::vector<std::int32_t>{12, 31, 7, 1, 2, 3, 4, 5}));
    const std::vector<std::int32_t> details = entry.SerializeDetailForSteam();
    const TotalRankingData back = TotalRankingData::DeserializeFromSteam("u1", "Ann", {}, 99, 1, &details);
    EXPECT_EQ(back.SerializeDetailForSteam(), details);
}

TEST_F(RankingEntriesTest, SearchRecordsCompareCaseSensitivelyAndHashAlike) {
    const StageRankingSearchData a{MasterGameModeType::Standard, MasterDifficultyType::Hard, "n01", false, 3};
    StageRankingSearchData upper = a;
    upper.planetId = "N01";
    EXPECT_NE(a, upper);
    const StageRankingSearchData copy = a;
    EXPECT_EQ(a, copy);
    // Equal records must hash alike, or an unordered set could hold one board twice.
    EXPECT_EQ(a.GetHashCode(), copy.GetHashCode());
    StageRankingSearchData special = a;
    special.isSpecial = true;
    EXPECT_NE(a, special);
    EXPECT_EQ(StageRankingSearchData{}, StageRankingSearchData{}) << "two empty planet ids are equal";

    // The hash wraps instead of overflowing: large values give a fixed answer on every run.
    StageRankingSearchData big = a;
    big.stageNumber = 0x7FFFFFFF;
    big.planetId = std::string(64, 'z');
    EXPECT_EQ(big.GetHashCode(), StageRankingSearchData(big).GetHashCode());
    // a and copy fall together, while the upper-case id and the special flag each make a key of
    // their own.
    const std::unordered_set<StageRankingSearchData> keys = {a, copy, upper, special};
    EXPECT_EQ(keys.size(), 3u);

    const TotalRankingSearchData total{MasterGameModeType::Endless, MasterDifficultyType::Normal};
    // Here ^ is exclusive or and binds looser than *, so 3 * 397 = 1191 and 1191 ^ 2 = 1189. The 3
    // and the 2 are the values of mode and difficulty, so renumbering either enum changes the
    // result.
    EXPECT_EQ(total.GetHashCode(), 3 * 397 ^ 2);
    EXPECT_NE(total, (TotalRankingSearchData{MasterGameModeType::Endless, MasterDifficultyType::Hard}));
}
