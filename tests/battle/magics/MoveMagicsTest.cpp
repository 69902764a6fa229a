#include "battle/magics/SummonFixture.h"

#include <cmath>

#include "battle/magics/MoveMagics.h"
#include "foundation/WeightUtility.h"

namespace {

class MoveMagicsTest : public SummonTest {
protected:
    MoveMagic* Walker(Json extra = Json::object()) {
        Json fields = {{"class", "MoveMagic"}, {"team", 2}, {"hp", P("mg_summon_six")},
                       {"moveChangeTime", {{"min", 50.0}, {"max", 60.0}}}};
        for (const auto& item : extra.items()) fields[item.key()] = item.value();
        RegisterMagic("mg_walker_test", fields);
        return Create<MoveMagic>("mg_walker_test", Team::Monster, {0.0f, 0.0f});
    }
    MoveSummonMagic* SummonWalker(Json extra) {
        Json fields = {{"class", "MoveSummonMagic"}, {"team", 2}, {"moveChangeTime", {{"min", 50.0}, {"max", 60.0}}}};
        for (const auto& item : extra.items()) fields[item.key()] = item.value();
        RegisterMagic("mg_summon_walker_test", fields);
        return Create<MoveSummonMagic>("mg_summon_walker_test", Team::Monster, {0.0f, 0.0f});
    }
    static bool IsCellCentre(platform::Vector2 at) { return at.x == std::round(at.x) && at.y == std::round(at.y); }
};

TEST_F(MoveMagicsTest, AWalkerPicksANewDestinationOnArrivalOrWhenItsIntervalEnds) {
    MoveMagic* walker = Walker();
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->Hp(), 6);
    Step(1, FRAME);
    EXPECT_GE(walker->nextMoveChangeTime, manager->StageTime + 49.0f) << "the first frame draws an interval";
    struct Case {
        platform::Vector2 target;
        bool retargets;
    };
    for (const Case& c : {Case{{5.3f, 5.3f}, false}, Case{{1.2f, 0.3f}, true}}) {
        walker->targetPosition = c.target;
        Step(1, FRAME);
        EXPECT_EQ(IsCellCentre(walker->targetPosition), c.retargets) << c.target.x;
    }
}

TEST_F(MoveMagicsTest, ADestinationIsAStandableTileOfTheWalkersOwnRegion) {
    // Two islands of one row; the walker stands on the left one.
    std::vector<Point> ground;
    for (int x = -3; x <= 3; ++x) {
        if (x != 1) ground.emplace_back(x, 0);
    }
    stage->SetGround(ground);
    MoveMagic* walker = Walker();
    ASSERT_NE(walker, nullptr);
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) {
        walker->Retargeting();
        const Point cell = IGameStage::GetGridPoint(walker->targetPosition.x, walker->targetPosition.y, 1);
        EXPECT_EQ(cell.y, 0);
        EXPECT_TRUE(cell.x >= -3 && cell.x <= 0) << cell.x;
        seen.insert(cell.x);
    }
    EXPECT_EQ(seen.size(), 4u) << "every tile of the region can be picked";
    stage->SetGround({{0, 0}});
    walker->Retargeting();
    EXPECT_EQ(walker->targetPosition, (platform::Vector2{0.0f, 0.0f})) << "an enclosed walker keeps its own tile";
}

TEST_F(MoveMagicsTest, ARepeatingWalkerShowsAFullGaugeAtEveryPeriod) {
    RecordingUIManager::dangerGauges = true;
    MoveSummonMagic* walker = SummonWalker({{"autoSummonTime", P("mg_summon_two")}, {"autoSummonRepeat", true},
                                            {"showAutoSummonTimeGauge", true},
                                            {"summonDatas", {{{"unitId", "mo_crawler"}, {"weight", 1.0}}}}});
    ASSERT_NE(walker, nullptr);
    ASSERT_NE(walker->AutoTimeGauge(), nullptr);
    std::vector<std::string> afterSummons;
    for (int frame = 0; frame < 40; ++frame) {
        const int before = Count("mo_crawler");
        Step(1, FRAME);
        if (Count("mo_crawler") > before) {
            journal.clear();
            Step(1, FRAME);
            afterSummons.push_back(Calls("gauge.Refresh").back());
        }
    }
    ASSERT_GE(afterSummons.size(), 2u);
    for (const std::string& refresh : afterSummons) EXPECT_TRUE(refresh.ends_with(" 2")) << refresh;
}

TEST_F(MoveMagicsTest, TheWalkersPicksFollowItsEntityIdAfterEveryActivation) {
    const Json entries = {{{"unitId", "mo_crawler"}, {"weight", 1.0}}, {{"unitId", "mo_brute"}, {"weight", 1.0}}};
    MoveSummonMagic* walker = SummonWalker({{"summonDatas", entries}});
    ASSERT_NE(walker, nullptr);
    const auto picks = [this, walker] {
        std::string order;
        for (int i = 0; i < 8; ++i) {
            const int crawlers = Count("mo_crawler");
            walker->OnSignal();
            order += Count("mo_crawler") > crawlers ? 'c' : 'b';
        }
        return order;
    };
    const auto replay = [walker] {
        platform::SeededRandom random(walker->EntityId);
        std::string order;
        for (int i = 0; i < 8; ++i) {
            order += WeightUtility::SelectValue(walker->SummonDatas(), random).unitId == "mo_crawler" ? 'c' : 'b';
        }
        return order;
    };
    EXPECT_EQ(picks(), replay());
    walker->Deactivate();
    Step(2, FRAME);
    ASSERT_EQ(Create<MoveSummonMagic>("mg_summon_walker_test", Team::Monster, {0.0f, 0.0f}), walker);
    EXPECT_EQ(picks(), replay()) << "a fresh generator at the new activation";
}

} // namespace
