#include <gtest/gtest.h>

#include <string>

#include "battle/entities/GameActorId.h"
#include "battle/entities/GameAttackInfo.h"

// Ids of the same text read as one id whatever they were made from, and a record keeps the text it was
// given after the source string is gone or changed.
TEST(GameActorIdTest, EqualTextsAreOneIdAndOutliveTheirSource) {
    const GameActorId none;
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none, "");
    EXPECT_EQ(none, GameActorId(std::string()));

    GameAttackInfo record;
    {
        std::string source = "bd_tower_cannon_long_enough_for_the_heap";
        record.actorId = source;
        source = "bd_changed";
    }
    EXPECT_EQ(record.actorId, "bd_tower_cannon_long_enough_for_the_heap");
    const GameAttackInfo copy = record;
    EXPECT_EQ(copy.actorId, record.actorId);
    EXPECT_EQ(&copy.actorId.str(), &record.actorId.str());
    EXPECT_EQ(GameActorId("sk_meteor"), GameActorId(std::string("sk_meteor")));
    EXPECT_FALSE(GameActorId("sk_meteor") == GameActorId("sk_meteors"));
    const std::string& asText = copy.actorId;
    EXPECT_EQ(asText.size(), copy.actorId.size());
    record.Clear();
    EXPECT_TRUE(record.actorId.empty());
}
