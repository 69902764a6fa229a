/*
 * Checks the reward lists, star counts, bans and package contents that MasterData derives from
 * stage, game mode and package rows. Each test loads a JSON snippet, picks rows by id or position
 * and compares whole ElementInfo lists, so order and left-out entries count as much as the
 * amounts. Rounding is the delicate part: it differs by element kind and by rule, and the inputs
 * are chosen to land on fractions that tell the modes apart. PrintTo makes a failed list
 * comparison readable.
 */
#include "masterdata/FakeUserData.h"

#include "platform/device/Log.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// Failure messages name the elements instead of dumping their bytes.
void PrintTo(const ElementInfo& element, std::ostream* out) {
    *out << MasterSchema::EnumNameMasterElementType(element.type) << " " << element.amount;
    // The remaining fields are printed only when set, which keeps plain kind and amount pairs
    // short.
    if (element.id) *out << " id " << *element.id;
    if (element.level != 0) *out << " level " << element.level;
    if (element.isShield) *out << " shield";
}

namespace {

using List = std::vector<ElementInfo>;
using Kind = MasterElementType;

ElementInfo E(Kind type, int amount) {
    return ElementInfo(type, amount);
}

MasterStage StageAt(int index) {
    // Neither the list nor the index is checked, so a table must be loaded and hold that many
    // stages. The row order in the snippet is the index.
    return (*MasterData::StageList())[static_cast<std::size_t>(index)];
}

class MasterRewardRulesTest : public MasterRulesTest {};

TEST_F(MasterRewardRulesTest, StageRewardsScaleInFloatAndRoundEachKindItsOwnWay) {
    MasterFixture::Load(R"({
        EndlessModeSetting: { EndlessRewardExpMultiply: 1.5, EndlessRewardGoldMultiply: 0.4,
                              EndlessPlayCostGoldMultiply: 0.5 },
        Stage: [{ Exp: 7, RewardGold: 5, RewardParts: 3 },
                { Exp: 0, RewardGold: 1, RewardCore: 2 },
                { Exp: 3, RewardGold: 7 },
                { Exp: 5 }]
    })");
    const MasterStage s0 = StageAt(0);
    // Gold is halved and cut, 5 x 0.5 x 0.5 = 1.25 to 1, while Parts round up, 3 x 0.5 = 1.5 to 2.
    // Exp is left out because the flag is false.
    EXPECT_EQ(MasterData::GetStandardReward(s0, false, 0.5f), (List{E(Kind::Gold, 1), E(Kind::Parts, 2)}));
    EXPECT_EQ(MasterData::GetStandardReward(s0, false, 1.0f), (List{E(Kind::Gold, 2), E(Kind::Parts, 3)}));
    // At scale 1.1, Exp 7.7 rounds to 8, Gold 2.75 is cut to 2 and Parts 3.3 go up to 4.
    EXPECT_EQ(MasterData::GetStandardReward(s0, true, 1.1f),
              (List{E(Kind::Exp, 8), E(Kind::Gold, 2), E(Kind::Parts, 4)}));
    // A field above 0 keeps its element even when scaling makes it 0.
    EXPECT_EQ(MasterData::GetStandardReward(StageAt(1), true, 1.0f),
              (List{E(Kind::Gold, 0), E(Kind::Core, 2)}));
    EXPECT_EQ(MasterData::GetStandardReward(StageAt(1), true, 0.0f),
              (List{E(Kind::Gold, 0), E(Kind::Core, 0)}));

    // Exp 10.5, 4.5 and 7.5 round to the even neighbours; Gold 5 x 0.4 x 0.5 and 7 x 0.4 x 0.5 truncate.
    EXPECT_EQ(MasterData::GetEndlessPhaseReward(s0), (List{E(Kind::Exp, 10), E(Kind::Gold, 1)}));
    EXPECT_EQ(MasterData::GetEndlessPhaseReward(StageAt(2)), (List{E(Kind::Exp, 4), E(Kind::Gold, 1)}));
    EXPECT_EQ(MasterData::GetEndlessPhaseReward(StageAt(3)), (List{E(Kind::Exp, 8)}));
    // Exp is 0 in the row and gets no element, and Core is not part of an endless phase reward.
    // Gold keeps its place with 0.
    EXPECT_EQ(MasterData::GetEndlessPhaseReward(StageAt(1)), (List{E(Kind::Gold, 0)}));

    // The cost is rounded to the even neighbour, not cut as the Gold reward is: 5 x 0.5 = 2.5
    // gives 2 and 7 x 0.5 = 3.5 gives 4.
    EXPECT_EQ(MasterData::GetEndlessPlayCostGold(s0), 2);
    EXPECT_EQ(MasterData::GetEndlessPlayCostGold(StageAt(2)), 4);
    EXPECT_EQ(MasterData::GetEndlessPlayCostGold(MasterStage{}), 0);
}

TEST_F(MasterRewardRulesTest, RewardListTextsKeepEveryFieldAndFirstClearsHalveAllButExp) {
    MasterFixture::Load(R"({
        Planet: [{ Id: "p", ClearRewards: "[{\"type\":27,\"id\":\"ps_x\",\"amount\":1}]" }, { Id: "q" }],
        Stage: [{ ExpFirst: 10,
                  FirstClearRewards: "[{\"type\":1,\"amount\":5},{\"type\":3,\"amount\":1},{\"type\":2,\"amount\":4}]",
                  LandingMissionClearRewards:
                      "[{\"type\":7,\"id\":\"md_x\",\"amount\":1,\"level\":2,\"isShield\":true}]" },
                { FirstClearRewards: "[{\"type\":1,\"amount\":\"five\"}]", LandingMissionClearRewards: "" }]
    })");
    const MasterStage stage = StageAt(0);
    // Halves round up here: Gold 5 becomes 3 and Parts 1 stays 1. ExpFirst leads the list, and the
    // Exp entry inside the reward text is kept at its full 4.
    EXPECT_EQ(MasterData::GetStandardFirstClearReward(stage, true),
              (List{E(Kind::Exp, 10), E(Kind::Gold, 3), E(Kind::Parts, 1), E(Kind::Exp, 4)}));
    // The flag removes only ExpFirst; Exp from the reward text is still paid.
    EXPECT_EQ(MasterData::GetStandardFirstClearReward(stage, false),
              (List{E(Kind::Gold, 3), E(Kind::Parts, 1), E(Kind::Exp, 4)}));

    ElementInfo module(Kind::Module, "md_x", 1);
    module.level = 2;
    module.isShield = true;
    EXPECT_EQ(MasterData::GetLandingMissionClearReward(stage), List{module});
    EXPECT_EQ(MasterData::GetPlanetHardClearReward(MasterData::GetPlanet("p")),
              List{ElementInfo(Kind::PlayerSkin, "ps_x", 1)});
    // A row without the text gives an empty list, as does the empty text of the second stage.
    EXPECT_TRUE(MasterData::GetPlanetHardClearReward(MasterData::GetPlanet("q")).empty());
    EXPECT_TRUE(MasterData::GetLandingMissionClearReward(StageAt(1)).empty());

    platform::LogCapture log;
    // An amount that is no number makes the text unreadable. The caller still gets a usable empty
    // list, and the warning names the table and field.
    EXPECT_TRUE(MasterData::GetStandardFirstClearReward(StageAt(1), true).empty());
    EXPECT_TRUE(
        log.Contains(platform::LogLevel::Warning, "[Data] Stage.FirstClearRewards is no reward list"));
}

TEST_F(MasterRewardRulesTest, GameModeRewardsListTheirFieldsAboveZeroInOrder) {
    MasterFixture::Load(R"({
        Expedition: [{ Exp: 10, RewardDStone: 2, RewardParts: 0, RewardCore: 1, FirstClearDStone: 5,
                       FirstClearCore: 3, FirstClearRewards: "[{\"type\":13,\"amount\":2}]" }],
        DeepExpedition: [{ Exp: 4, RewardDStone: 1, ResourceBooster: 2, PowerBooster: 0, DroneBooster: 3 }],
        StrongholdDefense: [{ Exp: 6, RewardDStone: 0, RewardGold: 7 }],
        TrojanHorse: [{ Exp: 0, RewardDStone: 8, RewardParts: 9 }]
    })");
    const MasterExpedition expedition = (*MasterData::ExpeditionList())[0];
    EXPECT_EQ(MasterData::GetReward(expedition, true),
              (List{E(Kind::Exp, 10), E(Kind::DStone, 2), E(Kind::Core, 1)}));
    EXPECT_EQ(MasterData::GetReward(expedition, false), (List{E(Kind::DStone, 2), E(Kind::Core, 1)}));
    // The first-clear fields come before the entries of the reward text. Unlike stage first
    // clears, nothing is halved: DStone stays 5 and ModuleCard 2.
    EXPECT_EQ(MasterData::GetFirstClearReward(expedition),
              (List{E(Kind::DStone, 5), E(Kind::Core, 3), E(Kind::ModuleCard, 2)}));
    EXPECT_EQ(
        MasterData::GetReward((*MasterData::DeepExpeditionList())[0], true),
        (List{E(Kind::Exp, 4), E(Kind::DStone, 1), E(Kind::BoosterResource, 2), E(Kind::BoosterDrone, 3)}));
    // Gold is halved and cut here too, 7 to 3.
    EXPECT_EQ(MasterData::GetReward((*MasterData::StrongholdDefenseList())[0], true),
              (List{E(Kind::Exp, 6), E(Kind::Gold, 3)}));
    // Asking for Exp does not add an element when the row's Exp is 0.
    EXPECT_EQ(MasterData::GetReward((*MasterData::TrojanHorseList())[0], true),
              (List{E(Kind::DStone, 8), E(Kind::Parts, 9)}));
}

TEST_F(MasterRewardRulesTest, StarsCountThirdsOfTheStarScore) {
    MasterFixture::Load(R"({ Stage: [{ StarScore: 100 }, { StarScore: 0 }] })");
    // The limits are whole-number thirds of 100: 33, 66 and 100. The pairs sit on and just below
    // them, so 66 earns two stars although it is short of 66.67. Scores above the full mark stay
    // at three.
    const std::pair<int, int> scores[] = {{150, 3}, {100, 3}, {99, 2}, {66, 2},
                                          {65, 1},  {33, 1},  {32, 0}, {-5, 0}};
    for (const auto& [score, stars] : scores)
        EXPECT_EQ(MasterData::GetStarCount(StageAt(0), score), stars) << score;
    // A star score of 0 gives no stars, even though any score would reach thresholds of 0.
    EXPECT_EQ(MasterData::GetStarCount(StageAt(1), 1000), 0);
    EXPECT_EQ(MasterData::GetStarCount(MasterStage{}, 1000), 0);
}

TEST_F(MasterRewardRulesTest, StarRewardsGrowWithTheDifficultyAndDropZeroAmounts) {
    // The stages differ in what star 3 can pay: neither Parts nor Core, both, or Core alone.
    MasterFixture::Load(R"({ Stage: [{ StarExp: 0, StarGold: 10 },
                                     { StarExp: 4, StarGold: 10, StarParts: 2, StarCore: 1 },
                                     { StarExp: 4, StarGold: 10, StarParts: 0, StarCore: 1 }] })");
    struct Case {
        int stage;
        MasterDifficultyType difficulty;
        int star;
        List rewards;
    };
    // Gold is multiplied by 0.5, 1 and 1.5 for Easy, Normal and Hard. Parts and Core, paid at star
    // 3, are multiplied by 2 for Normal and 3 for Hard, so 2 Parts become 6 on Hard. Exp is not
    // scaled, which is why it is all that remains for difficulty None. With Core alone present,
    // star 3 pays Core and does not fall back to Gold.
    const Case cases[] = {
        {0, MasterDifficultyType::Normal, 1, {E(Kind::Gold, 10)}},
        {0, MasterDifficultyType::Easy, 1, {E(Kind::Gold, 5)}},
        {0, MasterDifficultyType::Easy, 2, {E(Kind::Gold, 5)}},
        {0, MasterDifficultyType::Easy, 3, {E(Kind::Gold, 5)}}, // no Parts or Core: star 3 pays Gold
        {0, MasterDifficultyType::None, 1, {}},
        {0, MasterDifficultyType::Hard, 4, {}},
        {1, MasterDifficultyType::Hard, 3, {E(Kind::Exp, 4), E(Kind::Parts, 6), E(Kind::Core, 3)}},
        {1, MasterDifficultyType::None, 3, {E(Kind::Exp, 4)}},
        {2, MasterDifficultyType::Normal, 3, {E(Kind::Exp, 4), E(Kind::Core, 2)}},
        {2, MasterDifficultyType::Hard, 1, {E(Kind::Exp, 4), E(Kind::Gold, 15)}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MasterData::GetStarRewards(StageAt(c.stage), c.difficulty, c.star), c.rewards)
            << "stage " << c.stage << " difficulty " << static_cast<int>(c.difficulty) << " star " << c.star;
    }
}

TEST_F(MasterRewardRulesTest, BansAndLevelUpLives) {
    MasterFixture::Load(R"({ MobileSetting: { LevelUpRewardLife: [1, 2, 3] },
                             Stage: [{ BannedChallengeTypes: [Speed, Anger] }, {}] })");
    EXPECT_TRUE(MasterData::IsBanned(StageAt(0), MasterChallengeType::Anger));
    EXPECT_FALSE(MasterData::IsBanned(StageAt(0), MasterChallengeType::Hardness));
    // A stage without a ban list bans nothing, not even the None type.
    EXPECT_FALSE(MasterData::IsBanned(StageAt(1), MasterChallengeType::None));
    EXPECT_FALSE(MasterData::IsBanned(MasterStage{}, MasterChallengeType::Speed));

    // The index is level / 10, held to the ends of the list: 15 gives index 1 and so 2 lives, 99
    // stops at the last entry, and -20 stops at the first.
    const std::pair<int, int> levels[] = {{5, 1}, {10, 2}, {15, 2}, {29, 3}, {99, 3}, {-9, 1}, {-20, 1}};
    for (const auto& [level, life] : levels)
        EXPECT_EQ(MasterData::GetLevelUpLifeReward(level), life) << level;

    // The second load replaces the first. An empty list has no last entry to fall back on, so the
    // answer must be 0.
    MasterFixture::Load(R"({ MobileSetting: { LevelUpRewardLife: [] } })");
    EXPECT_EQ(MasterData::GetLevelUpLifeReward(15), 0);
}

TEST_F(MasterRewardRulesTest, PackageElementsAreReadFromTheTableWhenWalked) {
    // The package pk is spread over two rows with another package between them, so a walk has to
    // skip rows and go on to the end of the table.
    MasterFixture::Load(R"({ Package: [{ Id: "pk", Type: Gold, Amount: 500 },
                                       { Id: "other", Type: Core, Amount: 1 },
                                       { Id: "pk", Type: PlayerSkin, ElementId: "ps_x", Amount: 1, IsDaily: true }] })");
    EXPECT_TRUE(MasterData::IsPackage("pk"));
    EXPECT_FALSE(MasterData::IsPackage("PK"));
    EXPECT_FALSE(MasterData::IsPackage(std::nullopt));

    // Takes the sequence by const reference and copies its elements out, so the same sequence can
    // be walked again.
    auto walk = [](const MasterRewardRules::PackageElements& sequence) {
        List list;
        for (const ElementInfo& element : sequence)
            list.push_back(element);
        return list;
    };
    const auto all = MasterData::ForEachPackageElementInfos("pk");
    const List expected = {E(Kind::Gold, 500), ElementInfo(Kind::PlayerSkin, "ps_x", 1)};
    EXPECT_EQ(walk(all), expected);
    EXPECT_EQ(walk(all), expected) << "a second walk starts again";
    // The filter receives the package row, not the finished element, and can therefore test row
    // fields such as IsDaily.
    EXPECT_EQ(walk(MasterData::ForEachPackageElementInfos(
                  "pk", [](const MasterPackage& p) { return p.IsDaily(); })),
              List{ElementInfo(Kind::PlayerSkin, "ps_x", 1)});
    EXPECT_TRUE(walk(MasterData::ForEachPackageElementInfos("pk", [](const MasterPackage&) {
                    return false;
                })).empty());
    // An unknown id gives a sequence with no elements.
    EXPECT_TRUE(walk(MasterData::ForEachPackageElementInfos("none")).empty());

    // Nothing is read at the call: a walk sees the table loaded by then.
    const auto later = MasterData::ForEachPackageElementInfos("pk");
    MasterFixture::Load(R"({ Package: [{ Id: "pk", Type: Parts, Amount: 7 }] })");
    // The sequence was made while the old table was loaded, yet it yields the single new row and
    // neither of the two former ones.
    EXPECT_EQ(walk(later), List{E(Kind::Parts, 7)});
}

} // namespace
