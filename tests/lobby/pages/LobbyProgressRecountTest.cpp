/*
 * Checks the recount of per-planet progress against small player records given as JSON. Count
 * turns stage scores and clear flags into totals per planet, and pays star rewards that a higher
 * difficulty has made due straight into the record. WriteBack then stores the totals in the planet
 * entries and reports whether anything changed. The tests call Count before WriteBack and repeat
 * the calls on the same record to show that a second pass pays and changes nothing.
 */
#include "LobbyPagesFixture.h"

#include "lobby/pages/LobbyProgressRecount.h"
#include "masterdata/MasterRewardRules.h"

namespace {

using lobbytest::LobbyPagesTest;

// n01 stage 1 scores stars (a third of 90 per star, gold and parts on star 3), stage 2 has no star score;
// n02 has one stage and n03 none left. The expedition and operation rows name n01 and its numbers but are
// not n01's stages.
constexpr const char* kStages = R"(
    Planet: [{ Id: "n01", Next: "n02", TotalStageCount: 2 }, { Id: "n02", TotalStageCount: 1 },
             { Id: "n03", TotalStageCount: 3 }],
    Stage: [{ PlanetId: "n01", StageNumber: 1, StarScore: 90, StarGold: 10, StarParts: 4 },
            { PlanetId: "n01", StageNumber: 2 },
            { PlanetId: "n02", StageNumber: 1, StarScore: 90 },
            { ContentsType: "Expedition", PlanetId: "n01", StageNumber: 1, StarScore: 90 },
            { ContentsType: "Operation", PlanetId: "n01", StageNumber: 2 }],
    Level: [{ Level: 1, NextExp: 100000 }])";

class RecountTest : public LobbyPagesTest {
protected:
    void SetUp() override {
        LobbyPagesTest::SetUp();
        UseMaster(kStages);
    }
    // Returns a copy of the master row. The lookup result is dereferenced unchecked, so name only
    // a planet and number that kStages holds.
    static MasterStage Stage(const char* planet, int number) { return *MasterData::FindStage(std::string(planet), number, false); }

    LobbyProgressRecount::Counters counters;
    // Stays null when Count has nothing to collect, so the tests check the pointer itself rather
    // than an empty list.
    std::unique_ptr<std::vector<ElementInfo>> collected;
};

// Sums gold only and skips other element types such as parts. Comparing totals keeps the checks
// independent of the order in which rewards are listed.
std::int64_t GoldOf(const std::vector<ElementInfo>& list) {
    std::int64_t gold = 0;
    for (const ElementInfo& element : list) gold += element.type == MasterElementType::Gold ? element.amount : 0;
    return gold;
}

TEST_F(RecountTest, AHardStarPaysTheMissingNormalStarsAndANormalStarTheMissingEasyOnes) {
    // With 30 points per star, the Normal score of 60 is 2 stars and the Hard score of 30 is 1.
    // Easy has no entry at all, so its three stars are all missing.
    UserData& user = UseRecord(R"({"gold": 0, "stageRewardInfos": [
        {"id": "n01", "no": 1, "sp": false, "df": 2, "sc": 60},
        {"id": "n01", "no": 1, "sp": false, "df": 3, "sc": 30}]})");
    const MasterStage stage = Stage("n01", 1);
    // Normal lacks only star 3, while Easy lacks stars 1 to 3, hence one reward list here and
    // three in the loop.
    std::vector<ElementInfo> expected = MasterRewardRules::GetStarRewards(stage, MasterDifficultyType::Normal, 3);
    for (int star = 1; star <= 3; ++star) {
        const auto easy = MasterRewardRules::GetStarRewards(stage, MasterDifficultyType::Easy, star);
        expected.insert(expected.end(), easy.begin(), easy.end());
    }

    LobbyProgressRecount::Count(user, counters, collected);

    ASSERT_NE(collected, nullptr);
    EXPECT_EQ(GoldOf(*collected), GoldOf(expected));
    // The record starts at 0 gold, so its balance must equal the sum of the collected rewards.
    EXPECT_EQ(user.Gold(), GoldOf(expected));
    EXPECT_TRUE(user.GetStageRewardInfo("n01", false, 1, MasterDifficultyType::Normal).rw);
    EXPECT_TRUE(user.GetStageRewardInfo("n01", false, 1, MasterDifficultyType::Easy).rw);
    EXPECT_FALSE(user.GetStageRewardInfo("n01", false, 1, MasterDifficultyType::Hard).rw);
    // The stars counted are those before the collection.
    EXPECT_EQ(counters["n01"].es, 0);
    EXPECT_EQ(counters["n01"].ns, 2);
    EXPECT_EQ(counters["n01"].hs, 1);

    // Received, both count three stars from now on, and nothing is paid twice.
    collected.reset();
    // The same counters go in again: Normal moves from 2 to 3 and not to 5, so Count starts afresh
    // instead of adding to old totals.
    LobbyProgressRecount::Count(user, counters, collected);
    EXPECT_EQ(collected, nullptr);
    EXPECT_EQ(user.Gold(), GoldOf(expected));
    EXPECT_EQ(counters["n01"].es, 3);
    EXPECT_EQ(counters["n01"].ns, 3);
}

TEST_F(RecountTest, AStageWithoutStarScoreCountsNoStarsAndCollectsNothing) {
    // The score of 500 must not turn into stars when the stage has no star score, yet the Hard
    // clear flag of the same stage still counts.
    UserData& user = UseRecord(R"({"stageRewardInfos": [{"id": "n01", "no": 2, "sp": false, "df": 3, "sc": 500}],
                                   "stageInfos": [{"id": "n01", "sp": false, "no": 2, "hc": true}]})");
    LobbyProgressRecount::Count(user, counters, collected);
    EXPECT_EQ(collected, nullptr);
    EXPECT_EQ(counters["n01"].hs, 0);
    EXPECT_EQ(counters["n01"].hc, 1);
}

TEST_F(RecountTest, StageFlagsAndMedalsAddUpPerPlanet) {
    // Easy is cleared on both n01 stages and so gives 2; the other flags are set on one stage
    // each.
    UserData& user = UseRecord(R"({"stageInfos": [
        {"id": "n01", "sp": false, "no": 1, "ec": true, "nc": true, "hc": true, "lm": true, "cm": 2},
        {"id": "n01", "sp": false, "no": 2, "ec": true, "cm": 1},
        {"id": "n02", "sp": false, "no": 1, "nc": true}]})");
    LobbyProgressRecount::Count(user, counters, collected);
    const UserData::PlanetInfo& n01 = counters["n01"];
    EXPECT_EQ(n01.ec, 2);
    EXPECT_EQ(n01.nc, 1);
    EXPECT_EQ(n01.hc, 1);
    EXPECT_EQ(n01.lm, 1);
    EXPECT_EQ(n01.mc, 4);  // a Hard clear with 2 challenge medals gives 3, the other stage its 1
    EXPECT_EQ(counters["n02"].nc, 1);
}

TEST_F(RecountTest, WriteBackStoresWhatDiffersOnlyAndZeroesAPlanetWithoutStages) {
    // n03 has old totals but no stage entries, while n01 has a stage entry but no planet entry.
    // WriteBack has to clear the first and fill in the second.
    UserData& user = UseRecord(R"({"planetInfos": [{"id": "n03", "ul": true, "nc": 5, "mc": 2}],
                                   "stageInfos": [{"id": "n01", "sp": false, "no": 1, "ec": true}]})");
    LobbyProgressRecount::Count(user, counters, collected);
    EXPECT_TRUE(LobbyProgressRecount::WriteBack(user, counters));
    EXPECT_EQ(user.GetPlanetInfo("n01").ec, 1);
    EXPECT_EQ(user.GetPlanetInfo("n03").nc, 0);
    EXPECT_EQ(user.GetPlanetInfo("n03").mc, 0);
    EXPECT_TRUE(user.GetPlanetInfo("n03").ul);  // the recount touches only its counters

    // The record now matches a fresh count, so WriteBack has nothing to store and returns false.
    LobbyProgressRecount::Count(user, counters, collected);
    EXPECT_FALSE(LobbyProgressRecount::WriteBack(user, counters));
}

} // namespace
