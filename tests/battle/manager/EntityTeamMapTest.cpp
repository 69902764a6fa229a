/*
 * Checks that the team map walks its entries in insertion order while some are removed, added,
 * replaced, compacted or destroyed. Ids reads the order by walking the map, so the tests see what
 * a caller's loop would see.
 */
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include "battle/manager/EntityTeamMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

using ::testing::ElementsAre;

namespace {

class Member final : public platform::Component {};

class EntityTeamMapTest : public testsupport::EngineTest {
protected:
    Member* Make() { return platform::GameObject::Create("member")->AddComponent<Member>(); }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& [id, member] : map) ids.push_back(id);
        return ids;
    }
    EntityTeamMap<Member> map;
};

} // namespace

TEST_F(EntityTeamMapTest, WalksInInsertionOrderAndSkipsWhatLeftEvenDuringAWalk) {
    for (int id : {3, 1, 7, 9}) map.Insert(id, Make());
    EXPECT_THAT(Ids(), ElementsAre(3, 1, 7, 9));
    std::vector<int> seen;
    for (const auto& [id, member] : map) {
        seen.push_back(id);
        // Both changes lie ahead of the walk: 7 is still to come and 11 is appended, leaving 4 - 1
        // + 1 = 4 entries.
        if (id == 3) {
            map.Erase(7);
            map.Insert(11, Make());
        }
    }
    EXPECT_THAT(seen, ElementsAre(3, 1, 9, 11)) << "a removed entry is skipped, an added one reached";
    EXPECT_EQ(map.size(), 4u);
    EXPECT_FALSE(map.Contains(7));
    map.Insert(1, Make());
    EXPECT_THAT(Ids(), ElementsAre(3, 1, 9, 11)) << "a second insert replaces in place";
}

TEST_F(EntityTeamMapTest, CompactingKeepsTheOrderAndTheLookups) {
    for (int id = 0; id < 10; ++id) map.Insert(id, Make());
    for (int id = 0; id < 10; id += 2) map.Erase(id);
    map.Erase(1);
    // Closing the gaps shifts the remaining entries, so the Erase(7) below checks that lookups
    // follow them.
    map.Compact();
    EXPECT_THAT(Ids(), ElementsAre(3, 5, 7, 9));
    EXPECT_TRUE(map.Erase(7));
    EXPECT_THAT(Ids(), ElementsAre(3, 5, 9));
    // An erased id that returns goes to the end, not back to its old place.
    map.Insert(2, Make());
    EXPECT_THAT(Ids(), ElementsAre(3, 5, 9, 2));
}

TEST_F(EntityTeamMapTest, DestroyedMembersAreForgotten) {
    Member* gone = Make();
    map.Insert(1, Make());
    map.Insert(2, gone);
    platform::Object::DestroyImmediate(&gone->GetGameObject());
    EXPECT_THAT(Ids(), ElementsAre(1, 2)) << "still listed, reading as null";
    map.EraseDestroyed();
    EXPECT_THAT(Ids(), ElementsAre(1));
    EXPECT_EQ(map.size(), 1u);
}
