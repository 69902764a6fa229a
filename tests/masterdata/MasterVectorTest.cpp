/*
 * Checks the two ways of reading a whole vector field: Copy functions that return a std::vector,
 * and Enumerable functions whose begin and end serve range-for and the standard algorithms. Each
 * test loads its own small text, takes a view of a row or setting and reads the vector through it.
 */
#include "masterdata/MasterFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using MasterVectorTest = MasterDataTest;

TEST_F(MasterVectorTest, CopiesAndEnumerablesReadTheWholeVector) {
    MasterFixture::Load(R"({
        MobileSetting: { BoxRewardsLevels: [1, 10, 20] },
        StrongholdDefenseModeSetting: { MonsterAttRatio: [0.25, 0.5] },
        Stage: [{ BannedChallengeTypes: [Speed, Anger] }, {}],
        Tech: [{ Id: "tc_b", Prev: ["tc_a", "tc_z"] }, { Id: "tc_a" }]
    })");

    EXPECT_EQ(MasterData::CopyBoxRewardsLevels(MasterData::MobileSetting()),
              (std::vector<std::int32_t>{1, 10, 20}));
    EXPECT_EQ(MasterData::CopyMonsterAttRatio(MasterData::StrongholdDefenseModeSetting()),
              (std::vector<float>{0.25f, 0.5f}));
    EXPECT_EQ(MasterData::CopyPrev(MasterData::GetTech("tc_b")), (std::vector<std::string>{"tc_a", "tc_z"}));

    auto levels = MasterData::GetBoxRewardsLevelsEnumerable(MasterData::MobileSetting());
    EXPECT_EQ(std::count_if(levels.begin(), levels.end(), [](int level) { return level <= 10; }), 2);
    std::vector<int> twice;
    // The enumerable has already been walked by count_if; every further begin() must start again
    // at the first element instead of going on where the last walk stopped.
    for (int level : levels)
        twice.push_back(level);
    for (int level : levels)
        twice.push_back(level);
    EXPECT_EQ(twice, (std::vector<int>{1, 10, 20, 1, 10, 20}));

    const MasterStage banning = (*MasterData::StageList())[0];
    auto banned = MasterData::GetBannedChallengeTypesEnumerable(banning);
    EXPECT_TRUE(
        std::any_of(banned.begin(), banned.end(), [](auto t) { return t == MasterChallengeType::Anger; }));
    EXPECT_FALSE(
        std::any_of(banned.begin(), banned.end(), [](auto t) { return t == MasterChallengeType::Troop; }));
}

TEST_F(MasterVectorTest, AnAbsentVectorCopiesEmptyAndYieldsNothing) {
    MasterFixture::Load(R"({ Tech: [{ Id: "tc_a" }], Stage: [{}] })");
    const MasterTech tech = MasterData::GetTech("tc_a");
    EXPECT_TRUE(MasterData::CopyPrev(tech).empty());
    auto prev = MasterData::GetPrevEnumerable(tech);
    // For a field that was not written begin equals end at once, so a loop over it needs no check
    // beforehand.
    EXPECT_EQ(prev.begin(), prev.end());
    auto banned = MasterData::GetBannedChallengeTypesEnumerable((*MasterData::StageList())[0]);
    EXPECT_EQ(banned.begin(), banned.end());
}

TEST_F(MasterVectorTest, AnEndedWalkStaysEndedAndCopiesAreTheCallersOwn) {
    MasterFixture::Load(R"({ Tech: [{ Id: "tc_b", Next: ["tc_c"] }] })");
    const MasterTech tech = MasterData::GetTech("tc_b");
    auto next = MasterData::GetNextEnumerable(tech);
    auto walk = next.begin();
    EXPECT_EQ(*walk, "tc_c");
    ++walk;
    EXPECT_EQ(walk, next.end());
    // A further step must leave the iterator equal to end; one that went on counting would no
    // longer compare equal.
    ++walk;
    EXPECT_EQ(walk, next.end());

    std::vector<std::string> copy = MasterData::CopyNext(tech);
    // Both a change of length and a changed element are tried, since neither may show up in a
    // later copy or in the view itself.
    copy.push_back("tc_extra");
    copy[0] = "changed";
    EXPECT_EQ(MasterData::CopyNext(tech), (std::vector<std::string>{"tc_c"}));
    EXPECT_EQ(tech.Next(0), "tc_c");
}
