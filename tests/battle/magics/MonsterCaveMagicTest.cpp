/*
 * Tests a cave that releases the monsters listed for it in the stage's sequence. A test fills the
 * clip list, creates a cave and gives it a tag; the cave keeps the clips of that tag, and after
 * OnSignal lets their monsters out over the configured duration. Progress is read from the cave's
 * own counters, its text and its toggle, and from the units found in the battle. Clips must be in
 * place before the cave is configured, because its total is fixed at that point.
 */
#include "battle/magics/SummonFixture.h"

#include "battle/magics/MonsterCaveMagic.h"
#include "masterdata/MasterData.h"
#include "platform/ui/Text.h"

namespace {

// Gives the stage an empty clip list for each test to fill, and one cave template with the counter
// text and both toggles switched on.
class MonsterCaveMagicTest : public SummonTest {
protected:
    void SetUp() override {
        SummonTest::SetUp();
        RegisterMagic("mg_cave_test", {{"class", "MonsterCaveMagic"}, {"toggle", true}, {"toggleComplete", true},
                                       {"textCount", true}, {"creationPosition", {0.0, -1.0}}});
        stage->sequence = std::make_unique<ClipListSequence>();
    }
    // A failed creation is passed on as null, so the caller's assertion reports it instead of
    // Configure running on nothing.
    MonsterCaveMagic* Cave(const std::string& tag) {
        MonsterCaveMagic* cave = Create<MonsterCaveMagic>("mg_cave_test", Team::Monster, {2.0f, 2.0f});
        if (cave != nullptr) cave->Configure(tag);
        return cave;
    }
    static std::string Shown(const MonsterCaveMagic& cave) { return cave.textCount->GetText(); }
    // Read from the master data, so the expected times follow the configured value rather than a
    // number written here.
    static float Duration() { return MasterData::GameStageSetting().MonsterCaveDuration(); }
};

TEST_F(MonsterCaveMagicTest, ACaveWithoutClipsIsEmptyAndDropsItsGaugeOnTheFirstFrame) {
    RecordingUIManager::dangerGauges = true;
    // The only clip belongs to another tag, so the cave for north has nothing to release.
    stage->sequence->clips = {{"west", "mo_crawler", 3, false, 10.0}};
    MonsterCaveMagic* cave = Cave("north");
    ASSERT_NE(cave, nullptr);
    EXPECT_EQ(cave->totalCount, 0);
    EXPECT_TRUE(cave->IsEmpty());
    EXPECT_EQ(Shown(*cave), "0");
    // The signal gives even an empty cave a gauge. It is the next frame that finds nothing left
    // and drops it.
    cave->OnSignal();
    EXPECT_NE(cave->Gauge(), nullptr);
    // Cleared so that the calls compared below are those of the one frame that follows.
    journal.clear();
    Step(1, FRAME);
    EXPECT_EQ(cave->Gauge(), nullptr);
    EXPECT_EQ(Calls("gauge."), (std::vector<std::string>{"gauge.Deactivate"}));
}

TEST_F(MonsterCaveMagicTest, AnOpenedCaveReleasesItsMonstersEvenlyOverTheCaveDuration) {
    // Equal times keep the sequence's order.
    stage->sequence->clips = {{"north", "mo_brute", 1, true, 20.0}, {"north", "mo_crawler", 2, false, 5.0},
                              {"west", "mo_crawler", 9, false, 0.0}, {"north", "mo_swarmling", 0, false, 5.0}};
    MonsterCaveMagic* cave = Cave("north");
    ASSERT_NE(cave, nullptr);
    ASSERT_EQ(cave->DataList.size(), 3u);
    EXPECT_EQ(cave->DataList[0]->id, "mo_crawler");
    EXPECT_EQ(cave->DataList[1]->id, "mo_swarmling");
    EXPECT_EQ(cave->DataList[2]->id, "mo_brute");
    // One brute plus two crawlers. The swarmling clip with count 0 keeps its place in the list but
    // adds nothing to the total, and the clip for west is left out.
    EXPECT_EQ(cave->totalCount, 3);
    EXPECT_EQ(Shown(*cave), "3");
    Run(2.0f);
    EXPECT_EQ(Count("mo_crawler"), 0) << "closed until signalled";
    cave->OnSignal();
    std::vector<float> released;
    // Steps until three releases are seen, but for no longer than the cave's duration, so a cave
    // that stalls ends the loop and fails the size check.
    for (int frame = 0; frame < static_cast<int>(Duration() / FRAME) && released.size() < 3; ++frame) {
        const int before = cave->summonIndex;
        Step(1, FRAME);
        // The index rises when a monster leaves, and the cave's own clock at that frame is noted
        // as the release time.
        if (cave->summonIndex > before) released.push_back(cave->summonTime);
    }
    ASSERT_EQ(released.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        // Monster k of 3 is due at k/3 of the duration: at the start, after one third and after
        // two thirds. A release may come up to one frame late, and the extra 1e-4 absorbs float
        // rounding.
        const float due = Duration() * static_cast<float>(k) / 3.0f;
        EXPECT_GE(released[static_cast<size_t>(k)], due);
        EXPECT_LT(released[static_cast<size_t>(k)], due + FRAME + 1e-4f);
    }
    EXPECT_EQ(Count("mo_crawler"), 2);
    ASSERT_EQ(Units("mo_brute").size(), 1u);
    EXPECT_EQ(Units("mo_brute")[0]->LocationInfo->type, IGameStage::LocationType::MonsterCave);
    EXPECT_EQ(Units("mo_brute")[0]->LocationInfo->point, cave->gridPoint);
    // The cave stands at y = 2 and creationPosition adds -1, which gives 1.
    EXPECT_NEAR(Units("mo_brute")[0]->position.y, 1.0f, 0.11f) << "at the creation position";
    EXPECT_EQ(cave->DataList[0]->count, 0) << "the information panel's counts fall";
    EXPECT_TRUE(cave->IsEmpty());
    EXPECT_EQ(Shown(*cave), "0");
    EXPECT_TRUE(cave->toggleComplete->IsOn());
}

TEST_F(MonsterCaveMagicTest, OneMonsterLeavesPerFrameEvenWhenTwoFallDue) {
    stage->sequence->clips = {{"north", "mo_crawler", 2, false, 0.0}};
    MonsterCaveMagic* cave = Cave("north");
    ASSERT_NE(cave, nullptr);
    cave->OnSignal();
    // A single frame as long as the whole duration: both monsters are overdue, yet only one may
    // leave. The completion toggle has to wait for the second.
    Step(1, Duration());
    EXPECT_EQ(cave->summonIndex, 1);
    EXPECT_EQ(Shown(*cave), "1");
    EXPECT_FALSE(cave->toggleComplete->IsOn());
    Step(1, FRAME);
    EXPECT_EQ(cave->summonIndex, 2);
    EXPECT_TRUE(cave->toggleComplete->IsOn());
}

// Troop doubles the crawler and the swarmling, Giant the brute. The doubling is in units only: the
// cave still counts three entries.
TEST_F(MonsterCaveMagicTest, TroopAndGiantChallengesDoubleTheirKindsOnly) {
    struct Case {
        MasterChallengeType challenge;
        int crawlers, swarmlings, brutes;
    };
    const Case cases[] = {{MasterChallengeType::Troop, 2, 2, 1}, {MasterChallengeType::Giant, 1, 1, 2}};
    for (const Case& c : cases) {
        // Clears the units of the previous case, which would otherwise be counted again.
        for (const char* id : {"mo_crawler", "mo_swarmling", "mo_brute"}) {
            for (GameUnit* unit : Units(id)) unit->Deactivate();
        }
        MasterChallengeMode mode;
        // emplace replaces the whole set of modes, so the first case's challenge does not stay
        // active in the second.
        manager->ChallengeData.modes.emplace();
        manager->ChallengeData.modes->Add(c.challenge, mode);
        stage->sequence->clips = {{"north", "mo_crawler", 1, false, 0.0}, {"north", "mo_swarmling", 1, false, 1.0},
                                  {"north", "mo_brute", 1, false, 2.0}};
        MonsterCaveMagic* cave = Cave("north");
        ASSERT_NE(cave, nullptr);
        cave->OnSignal();
        // One entry leaves per frame, so three entries need three frames, each long enough for all
        // of them to be due.
        for (int i = 0; i < 3; ++i) Step(1, Duration());
        EXPECT_EQ(Count("mo_crawler"), c.crawlers);
        EXPECT_EQ(Count("mo_swarmling"), c.swarmlings);
        EXPECT_EQ(Count("mo_brute"), c.brutes);
        EXPECT_EQ(Shown(*cave), "0") << "the count falls by one per entry";
        cave->Deactivate();
    }
}

} // namespace
