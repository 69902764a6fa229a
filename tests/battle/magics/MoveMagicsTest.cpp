/*
 * Tests magics that wander over the ground, and the variant that also summons units on the way.
 * Destinations are examined by setting the target or position by hand and then stepping a frame or
 * calling Retargeting directly. Two tests predict random results: one rewinds the shared generator
 * and repeats the draw, the other rebuilds a generator from the walker's entity id. Both therefore
 * depend on the order in which the tested code makes its draws.
 */
#include "battle/magics/SummonFixture.h"

#include <cmath>
#include <set>
#include <vector>

#include "battle/magics/MoveMagics.h"
#include "battle/manager/GridPointOrder.h"
#include "platform/math/Random.h"
#include "foundation/WeightUtility.h"

namespace {

class MoveMagicsTest : public SummonTest {
protected:
    // The fields in extra are added to the defaults or replace them by key. The interval of 50 to
    // 60 s is far longer than the tests run, so a change of destination is not caused by the timer
    // unless a test overrides it.
    MoveMagic* Walker(Json extra = Json::object()) {
        Json fields = {{"class", "MoveMagic"}, {"team", 2}, {"hp", P("mg_summon_six")},
                       {"moveChangeTime", {{"min", 50.0}, {"max", 60.0}}}};
        for (const auto& item : extra.items()) fields[item.key()] = item.value();
        RegisterMagic("mg_walker_test", fields);
        return Create<MoveMagic>("mg_walker_test", Team::Monster, {0.0f, 0.0f});
    }
    // The same merging for the summoning variant, registered under its own id.
    MoveSummonMagic* SummonWalker(Json extra) {
        Json fields = {{"class", "MoveSummonMagic"}, {"team", 2}, {"moveChangeTime", {{"min", 50.0}, {"max", 60.0}}}};
        for (const auto& item : extra.items()) fields[item.key()] = item.value();
        RegisterMagic("mg_summon_walker_test", fields);
        return Create<MoveSummonMagic>("mg_summon_walker_test", Team::Monster, {0.0f, 0.0f});
    }
    // Cells are centred on whole numbers, and a picked destination is exactly such a centre. A
    // target set by hand with fractions is therefore recognised for as long as it has not been
    // replaced.
    static bool IsCellCentre(platform::Vector2 at) { return at.x == std::round(at.x) && at.y == std::round(at.y); }
};

TEST_F(MoveMagicsTest, AWalkerPicksANewDestinationOnArrivalOrWhenItsIntervalEnds) {
    MoveMagic* walker = Walker();
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->Hp(), 6);
    Step(1, FRAME);
    // The shortest interval is 50 s; the bound leaves 1 s of slack.
    EXPECT_GE(walker->nextMoveChangeTime, manager->StageTime + 49.0f) << "the first frame draws an interval";
    struct Case {
        platform::Vector2 target;
        bool retargets;
    };
    // Both targets lie off the cell centres. The far one must survive the frame, while (1.2, 0.3),
    // about 1.24 from where the walker was created, already counts as reached and is replaced by a
    // cell.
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
        // The gap at x = 1 leaves the tiles -3 to 0, where the walker stands, and 2 to 3, which it
        // must not pick.
        if (x != 1) ground.emplace_back(x, 0);
    }
    stage->SetGround(ground);
    MoveMagic* walker = Walker();
    ASSERT_NE(walker, nullptr);
    std::set<int> seen;
    // With four equally likely tiles, the chance that 40 draws miss one of them is about 4 *
    // 0.75^40, or 1 in 25,000.
    for (int i = 0; i < 40; ++i) {
        walker->Retargeting();
        const Point cell = IGameStage::GetGridPoint(walker->targetPosition.x, walker->targetPosition.y, 1);
        EXPECT_EQ(cell.y, 0);
        EXPECT_TRUE(cell.x >= -3 && cell.x <= 0) << cell.x;
        seen.insert(cell.x);
    }
    EXPECT_EQ(seen.size(), 4u) << "every tile of the region can be picked";
    // The ground is swapped under the living walker, so Retargeting has to look at the current
    // ground rather than a region found earlier.
    stage->SetGround({{0, 0}});
    walker->Retargeting();
    EXPECT_EQ(walker->targetPosition, (platform::Vector2{0.0f, 0.0f})) << "an enclosed walker keeps its own tile";
}

TEST_F(MoveMagicsTest, TheFloodListsTheRegionInTheWalksOrder) {
    // A ragged region with holes, a lone island, and starts inside, at the edge, beside the ground and far
    // off it: the pick must be the one the plain walk (a set and a stack of points) gives for the same draw.
    std::vector<Point> ground;
    for (const Point& p : Square(-6, 6)) {
        // The remainder test punches a regular pattern of holes, the origin among them. Removing x
        // = 2 above y = -4 leaves a way between the two halves only along the bottom rows.
        if ((p.x * 7 + p.y * 3) % 5 != 0 && !(p.x == 2 && p.y > -4)) ground.push_back(p);
    }
    ground.emplace_back(9, 9);
    stage->SetGround(ground);
    MoveMagic* walker = Walker();
    ASSERT_NE(walker, nullptr);
    // Reference version of the walk. The start is taken without asking whether it can be stood on,
    // so the result holds at least that one point and the draw below has something to choose from.
    const auto plainWalk = [this](Point start) {
        std::set<Point, GridPointOrder> visited;
        std::vector<Point> stack{start}, found;
        while (!stack.empty()) {
            const Point point = stack.back();
            stack.pop_back();
            // A point is marked when it is taken off the stack, not when it is pushed. It may wait
            // there several times, and marking it earlier would change the order of the list and
            // with it the tile a given draw selects.
            if (!visited.insert(point).second) continue;
            found.push_back(point);
            // The last offset pushed is explored first, so (0, -1) leads. The order of these four
            // is part of the expected result.
            for (const Point offset : {Point(-1, 0), Point(1, 0), Point(0, 1), Point(0, -1)}) {
                if (manager->CanStandAt(point + offset)) stack.push_back(point + offset);
            }
        }
        return found;
    };
    for (const Point start : {Point(0, 0), Point(-6, -6), Point(6, 5), Point(7, 0), Point(9, 9), Point(30, -30)}) {
        const std::vector<Point> region =
            plainWalk(IGameStage::GetGridPoint(static_cast<float>(start.x), static_cast<float>(start.y), 1));
        for (int i = 0; i < 6; ++i) {
            walker->position = start.ToVector();
            // The state is saved, one index is drawn for the expectation, and the state is put
            // back, so Retargeting makes the same draw. An additional draw inside it before the
            // pick would break the match.
            const platform::RandomState state = platform::Random::GetState();
            const Point expected = region[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(region.size())))];
            platform::Random::SetState(state);
            walker->Retargeting();
            EXPECT_EQ(walker->targetPosition, expected.ToVector()) << start.x << "," << start.y << " #" << i;
        }
    }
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
            // A summon was seen in the frame just run. The journal is emptied so that the refresh
            // read below belongs to the frame after it.
            journal.clear();
            Step(1, FRAME);
            afterSummons.push_back(Calls("gauge.Refresh").back());
        }
    }
    ASSERT_GE(afterSummons.size(), 2u);
    // The refresh must end in the full value of 2. The leading space keeps a number such as 12
    // from passing.
    for (const std::string& refresh : afterSummons) EXPECT_TRUE(refresh.ends_with(" 2")) << refresh;
}

TEST_F(MoveMagicsTest, TheWalkersPicksFollowItsEntityIdAfterEveryActivation) {
    const Json entries = {{{"unitId", "mo_crawler"}, {"weight", 1.0}}, {{"unitId", "mo_brute"}, {"weight", 1.0}}};
    MoveSummonMagic* walker = SummonWalker({{"summonDatas", entries}});
    ASSERT_NE(walker, nullptr);
    // Each signal is written down as c or b, depending on whether the number of crawlers rose.
    // That is enough because the two kinds are the only entries.
    const auto picks = [this, walker] {
        std::string order;
        for (int i = 0; i < 8; ++i) {
            const int crawlers = Count("mo_crawler");
            walker->OnSignal();
            order += Count("mo_crawler") > crawlers ? 'c' : 'b';
        }
        return order;
    };
    // Seeds a generator with the current entity id and makes eight picks from the same weighted
    // list. The id is read at the call, so the second use follows the new activation.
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
    // The battle must hand back the same object, since both lambdas hold this pointer. A generator
    // carried over from the first activation would continue with its ninth draw and give a
    // different order, barring a chance of 1 in 256 for even weights.
    ASSERT_EQ(Create<MoveSummonMagic>("mg_summon_walker_test", Team::Monster, {0.0f, 0.0f}), walker);
    EXPECT_EQ(picks(), replay()) << "a fresh generator at the new activation";
}

} // namespace
