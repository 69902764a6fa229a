/*
 * Runs the Find, FindAll and Get lookups of MasterData against an unloaded store, a small loaded
 * table and a predicate that throws. The fixture resets the store around each test, so a test
 * starts unloaded until it calls Load. A missing row comes back as a row object whose ByteBuffer()
 * is null. Only the unloaded state is reported through the log, which the tests record with
 * LogCapture.
 */
#include "masterdata/MasterFixture.h"

#include "platform/device/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>

using platform::LogCapture;
using platform::LogLevel;

using MasterDataLookupTest = MasterDataTest;

TEST_F(MasterDataLookupTest, BeforeLoadEachLookupLogsItsOwnNameAndAnswersNothing) {
    LogCapture log;
    std::vector<MasterPlanet> mine(2);

    EXPECT_EQ(MasterData::FindPlanet([](const MasterPlanet&) { return true; }).ByteBuffer(), nullptr);
    EXPECT_EQ(MasterData::FindAllPlanet(), std::nullopt);
    // This overload reports the unloaded store by returning null instead of the address of the
    // caller's vector. The two rows already in mine must stay, as the size check below confirms.
    EXPECT_EQ(MasterData::FindAllPlanet(nullptr, mine), nullptr);
    EXPECT_EQ(MasterData::GetPlanet(std::nullopt).ByteBuffer(), nullptr);
    EXPECT_EQ(MasterData::GetLevel(1).ByteBuffer(), nullptr);
    EXPECT_EQ(MasterData::FindMonster(nullptr).ByteBuffer(), nullptr) << "the not-loaded path comes first";

    EXPECT_EQ(mine.size(), 2u);
    const std::vector<std::string> expected = {
        "[MasterData] FindPlanet failed. Master data not loaded!",
        "[MasterData] FindAllPlanet failed. Master data not loaded!",
        "[MasterData] FindAllPlanet failed. Master data not loaded!",
        "[MasterData] GetPlanet failed. Master data not loaded!",
        "[MasterData] GetLevel failed. Master data not loaded!",
        "[MasterData] FindMonster failed. Master data not loaded!",
    };
    // A wrong count has to end the test here, because the loop indexes the captured lines by the
    // size of expected.
    ASSERT_EQ(log.Lines().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(log.Lines()[i].level, LogLevel::Error);
        EXPECT_EQ(log.Lines()[i].message, expected[i]);
    }
}

TEST_F(MasterDataLookupTest, FindFindAllAndGetOnALoadedTable) {
    MasterFixture::Load(R"({
        Monster: [{ Id: "mo_a", Level: 1, Type: Small }, { Id: "mo_b", Level: 2, Type: Boss },
                  { Id: "mo_c", Level: 2, Type: Small }],
        Level: [{ Level: 1, NextExp: 100 }],
        Booster: [{ Type: Power, Value: 5 }],
        ChallengeMode: [{ Type: Speed, Value1: 10 }]
    })");
    // Capturing starts after the load, so the final emptiness check covers the lookups alone.
    LogCapture log;

    auto levelTwo = [](const MasterMonster& m) { return m.Level() == 2; };
    // Both mo_b and mo_c are level 2; Find answers with the first match in table order.
    EXPECT_EQ(MasterData::FindMonster(levelTwo).Id(), "mo_b");
    EXPECT_EQ(MasterData::FindMonster([](const MasterMonster&) { return false; }).ByteBuffer(), nullptr);

    auto all = MasterData::FindAllMonster(levelTwo);
    ASSERT_TRUE(all.has_value());
    ASSERT_EQ(all->size(), 2u);
    EXPECT_EQ((*all)[0].Id(), "mo_b");
    EXPECT_EQ((*all)[1].Id(), "mo_c");
    EXPECT_EQ(MasterData::FindAllMonster()->size(), 3u);
    // The snippet has no Shop table. Once data is loaded, that gives an empty list, not the
    // nullopt of the unloaded state.
    EXPECT_TRUE(MasterData::FindAllShop()->empty());

    std::vector<MasterMonster> mine = {MasterData::GetMonster("mo_a")};
    // The matches are appended to what the vector holds and its own address is returned: mo_a plus
    // mo_b and mo_c makes 3 rows.
    EXPECT_EQ(MasterData::FindAllMonster(levelTwo, mine), &mine);
    ASSERT_EQ(mine.size(), 3u);
    EXPECT_EQ(mine[0].Id(), "mo_a");
    EXPECT_EQ(mine[2].Id(), "mo_c");

    EXPECT_EQ(MasterData::GetMonster("mo_b").Type(), MasterUnitType::Boss);
    // Ids are compared with case, so a differently cased id is a plain miss.
    EXPECT_EQ(MasterData::GetMonster("MO_B").ByteBuffer(), nullptr);
    EXPECT_EQ(MasterData::GetMonster(std::nullopt).ByteBuffer(), nullptr);
    EXPECT_EQ(MasterData::GetLevel(1).NextExp(), 100);
    EXPECT_EQ(MasterData::GetLevel(2).ByteBuffer(), nullptr);
    EXPECT_EQ(MasterData::GetBooster(MasterBoosterType::Power).Value(), 5);
    EXPECT_EQ(MasterData::GetBooster(MasterBoosterType::Drone).ByteBuffer(), nullptr);
    EXPECT_EQ(MasterData::GetChallengeMode(MasterChallengeType::Speed).Value1(), 10);
    EXPECT_EQ(MasterData::GetRenovationCategory(MasterRenovationType::Hp).ByteBuffer(), nullptr);
    EXPECT_TRUE(log.Lines().empty()) << "no match is no error";

    // With data loaded a null predicate throws, while the same call on an unloaded store only logs
    // and returns an empty row.
    EXPECT_THROW(MasterData::FindMonster(nullptr), std::invalid_argument);
}

TEST_F(MasterDataLookupTest, APredicateErrorKeepsTheRowsAppendedBeforeIt) {
    MasterFixture::Load(R"({ Item: [{ Id: "it_a" }, { Id: "it_b" }, { Id: "it_c" }] })");
    std::vector<MasterItem> found;
    // The predicate accepts it_a and throws on it_b, so the walk ends before it_c. Rows are
    // appended as they match and are not rolled back, which leaves exactly one in the caller's
    // vector.
    EXPECT_THROW(MasterData::FindAllItem(
                     [](const MasterItem& item) {
                         if (item.Id() == "it_b") throw std::runtime_error("predicate");
                         return true;
                     },
                     found),
                 std::runtime_error);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].Id(), "it_a");
}
