/*
 * Checks how a player record's building, skill, item and tech decks answer valid and refused
 * calls. The tests share one pattern: take a record from Player(), with JSON overrides where
 * needed, call the deck methods and compare result codes, then read the state back through getters
 * or the JSON text. Deck and slot arguments count from zero, with nine decks, twelve building
 * slots and three skill or item slots. The order of calls within a test matters, because later
 * expectations build on the decks left by earlier ones.
 */
#include "playerdata/EconomyFixture.h"

#include "playerdata/Common.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class UserDataDecksTest : public EconomyTest {};

TEST_F(UserDataDecksTest, EverySetterRefusesADeckIndexOutsideTheNine) {
    UserData& user = Player();
    // The lambdas give setters with different parameters one signature, so a single loop can feed
    // them the same deck index; the printed i is the position in this list.
    const std::function<ResultCode(int)> setters[] = {
        [&](int d) { return user.SetBuildingDeckName(d, "a"); },
        [&](int d) { return user.SetSkillDeckName(d, "a"); },
        [&](int d) { return user.SetItemDeckName(d, "a"); },
        [&](int d) { return user.SetTechDeckName(d, "a"); },
        [&](int d) { return user.SetBuildingDeckIndex(d); },
        [&](int d) { return user.SetSkillDeckIndex(d); },
        [&](int d) { return user.SetItemDeckIndex(d); },
        [&](int d) { return user.SetTechDeckIndex(d); },
        [&](int d) { return user.SetBuildingSlot(d, 0, "bd_laser_tower"); },
        [&](int d) { return user.SetSkillSlot(d, 0, "sk_meteor"); },
        [&](int d) { return user.SetItemSlot(d, 0, "guid"); },
        [&](int d) { return user.UnsetBuilding(d, "bd_basic_cannon"); },
        [&](int d) { return user.UnsetSkill(d, "sk_meteor"); },
        [&](int d) { return user.UnsetItem(d, "guid"); },
        [&](int d) { return user.ClearBuildingDeck(d); },
        [&](int d) { return user.ClearSkillDeck(d); },
        [&](int d) { return user.ClearItemDeck(d); },
    };
    // One snapshot covers the 34 refused calls below, 17 setters with two indexes each, so a
    // setter that reports an error but still writes is caught.
    const std::string before = user.ToJsonText();
    for (std::size_t i = 0; i < std::size(setters); ++i) {
        EXPECT_EQ(setters[i](-1), ResultCode::InvalidArgument) << i;
        EXPECT_EQ(setters[i](9), ResultCode::InvalidArgument) << i;
    }
    EXPECT_EQ(user.ToJsonText(), before);
    // These getters return no result code, so a bad index gives a neutral answer: empty name,
    // empty deck, slot -1 or false.
    for (int d : {-1, 9}) {
        EXPECT_EQ(user.GetBuildingDeckName(d), "");
        EXPECT_EQ(user.GetTechDeckName(d), "");
        EXPECT_TRUE(user.IsBuildingDeckEmpty(d));
        EXPECT_TRUE(user.IsItemDeckEmpty(d));
        EXPECT_EQ(user.GetBuildingSlotIndex(d, "bd_basic_cannon"), -1);
        EXPECT_FALSE(user.IsSkillInDeck(d, "sk_meteor"));
    }
    EXPECT_EQ(user.SetTechDeckIndex(8), ResultCode::Success);
    EXPECT_EQ(user.GameTechDeck(), 8);
}

TEST_F(UserDataDecksTest, NamesAreKeptAsBase64AndSurviveClearing) {
    UserData& user = Player();
    EXPECT_EQ(user.SetBuildingDeckName(2, "Alpha"), ResultCode::Success);
    EXPECT_EQ(user.BuildingDecks()[2].name, Common::EncodeText("Alpha"));
    EXPECT_EQ(user.GetBuildingDeckName(2), "Alpha");
    EXPECT_EQ(user.SetSkillDeckName(0, "하늘"), ResultCode::Success);
    EXPECT_EQ(user.GetSkillDeckName(0), "하늘");
    EXPECT_EQ(user.ClearBuildingDeck(2), ResultCode::Success);
    EXPECT_EQ(user.GetBuildingDeckName(2), "Alpha");
    EXPECT_EQ(user.GetItemDeckName(4), "") << "a deck without a name";
}

TEST_F(UserDataDecksTest, ABuildingDeckHoldsAnIdOnceAndItsLastSlotsNeedBuying) {
    // The bundled first deck: bd_basic_cannon, bd_stone_wall, bd_dual_turret, bd_repair_station.
    UserData& user = Player();
    // ASSERT stops the test here if the turret is not at index 2, since the duplicate and
    // replacement checks below rely on it.
    ASSERT_EQ(user.GetBuildingSlotIndex(0, "bd_dual_turret"), 2);
    const std::string before = user.ToJsonText();
    EXPECT_EQ(user.SetBuildingSlot(0, 5, "bd_dual_turret"), ResultCode::AlreadyHaveOrSet);
    // Even the slot that already holds the id counts as a duplicate, so setting it again is not a
    // silent success.
    EXPECT_EQ(user.SetBuildingSlot(0, 2, "bd_dual_turret"), ResultCode::AlreadyHaveOrSet);
    EXPECT_EQ(user.SetBuildingSlot(0, 12, "bd_laser_tower"), ResultCode::InvalidArgument);
    EXPECT_EQ(user.SetBuildingSlot(0, -1, "bd_laser_tower"), ResultCode::InvalidArgument);
    EXPECT_EQ(user.SetBuildingSlot(0, 0, ""), ResultCode::InvalidArgument);
    // These indexes are inside the twelve slots and the tower is not in the deck yet, so the lock
    // alone explains the refusal.
    for (int slot : {9, 10, 11})
        EXPECT_EQ(user.SetBuildingSlot(0, slot, "bd_laser_tower"), ResultCode::NeedUnlock) << slot;
    EXPECT_EQ(user.ToJsonText(), before);

    EXPECT_EQ(user.SetBuildingSlot(1, 5, "bd_dual_turret"), ResultCode::Success)
        << "another deck may hold it";
    EXPECT_EQ(user.SetBuildingSlot(0, 2, "bd_nothing"), ResultCode::Success) << "ownership is not tested";
    EXPECT_FALSE(user.IsBuildingInDeck(0, "bd_dual_turret")) << "the occupant leaves the deck";

    // The value counts open slots and is not the last open index: 10 opens index 9 while index 10
    // stays locked.
    UserData& bought = Player(R"({"buildingSlotUnlock":10})");
    EXPECT_EQ(bought.SetBuildingSlot(0, 9, "bd_laser_tower"), ResultCode::Success);
    EXPECT_EQ(bought.SetBuildingSlot(0, 10, "bd_steel_wall"), ResultCode::NeedUnlock);
    EXPECT_EQ(Player(R"({"buildingSlotUnlock":12})").SetBuildingSlot(0, 11, "bd_steel_wall"),
              ResultCode::Success);
}

TEST_F(UserDataDecksTest, SkillAndItemDecksHaveThreeOpenSlots) {
    UserData& user = Player();
    EXPECT_EQ(user.SetSkillSlot(0, 2, "sk_meteor"), ResultCode::Success);
    EXPECT_EQ(user.SetSkillSlot(0, 0, "sk_meteor"), ResultCode::AlreadyHaveOrSet);
    EXPECT_EQ(user.SetSkillSlot(0, 3, "sk_barrier"), ResultCode::InvalidArgument);
    EXPECT_EQ(*user.GetSkillSlot(0, 2), "sk_meteor");
    // The lookup returns a pointer that is null for a slot or deck out of range, so a caller must
    // test it before dereferencing.
    EXPECT_EQ(user.GetSkillSlot(0, 3), nullptr);
    EXPECT_EQ(user.GetSkillSlot(9, 0), nullptr);
    EXPECT_EQ(user.SetItemSlot(3, 1, "g1"), ResultCode::Success);
    EXPECT_EQ(user.GetItemSlotIndex(3, "g1"), 1);
    EXPECT_FALSE(user.IsItemDeckEmpty(3));
    EXPECT_EQ(user.UnsetItem(3, "g1"), ResultCode::Success);
    EXPECT_EQ(user.UnsetItem(3, "g1"), ResultCode::InvalidArgument);
    EXPECT_EQ(user.UnsetItem(3, ""), ResultCode::InvalidArgument);
    EXPECT_TRUE(user.IsItemDeckEmpty(3));
}

TEST_F(UserDataDecksTest, ADeckWithOnlyItsLastSlotFilledIsNotEmpty) {
    UserData& user = Player(R"({"buildingSlotUnlock":12})");
    // The bundled deck already holds bd_basic_cannon, so without clearing it first the set at
    // index 11 would be refused as a duplicate.
    EXPECT_EQ(user.ClearBuildingDeck(0), ResultCode::Success);
    EXPECT_TRUE(user.IsBuildingDeckEmpty(0));
    EXPECT_EQ(user.SetBuildingSlot(0, 11, "bd_basic_cannon"), ResultCode::Success);
    EXPECT_FALSE(user.IsBuildingDeckEmpty(0));
    EXPECT_EQ(user.UnsetBuilding(0, "bd_basic_cannon"), ResultCode::Success);
    EXPECT_TRUE(user.IsBuildingDeckEmpty(0));
}

} // namespace
