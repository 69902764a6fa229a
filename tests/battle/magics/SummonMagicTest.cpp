/*
 * Checks when, where and which monsters a summoner creates, by signalling it and watching the
 * units of an id appear frame by frame. Summoner registers a row and creates the magic for the
 * monster team, Entry builds one of the choices it draws from, and Follow turns a run into a list
 * of creation times and an end time. Units stay in the battle from one round to the next, so the
 * tests that loop clear them or compare counts. Launched creations take a second path: they go out
 * as recorded bullets and appear only when the bullets are landed.
 */
#include "battle/magics/SummonFixture.h"

#include <cmath>

#include "battle/magics/SummonMagic.h"

namespace {

class SummonMagicTest : public SummonTest {
protected:
    static Json Entry(const std::string& unitId, Json extra = Json::object()) {
        // Every entry starts with weight 1, so several entries are equally likely unless the extra
        // fields say otherwise.
        Json entry = {{"unitId", unitId}, {"weight", 1.0}};
        for (const auto& item : extra.items()) entry[item.key()] = item.value();
        return entry;
    }
    SummonMagic* Summoner(const std::string& id, Json fields, platform::Vector2 at = {0.0f, 0.0f}) {
        fields["class"] = "SummonMagic";
        RegisterMagic(id, fields);
        return Create<SummonMagic>(id, Team::Monster, at);
    }
    // Seconds after the signal at which the count of the id rose, and when the summoner ended (the frame
    // after its last set finished).
    struct Course {
        std::vector<float> created;
        // Stays at -1 when the summoner never ends, which tells that apart from an end at time 0.
        float ended = -1.0f;
    };
    Course Follow(SummonMagic& summoner, const std::string& id, float seconds) {
        Course course;
        int seen = 0;
        summoner.OnSignal();
        // Frame 0 is counted before any step, so whatever the signal creates on the spot gets the
        // time 0. Later times are whole multiples of FRAME, which is why the tests can compare
        // them exactly.
        for (int frame = 0; frame <= static_cast<int>(seconds / FRAME); ++frame) {
            if (frame > 0) Step(1, FRAME);
            // Adds one entry for each new unit, so two units made in the same frame show up as two
            // equal times.
            for (; seen < Count(id); ++seen) course.created.push_back(static_cast<float>(frame) * FRAME);
            if (course.ended < 0.0f && (!summoner.IsValid || summoner.IsDead)) course.ended = static_cast<float>(frame) * FRAME;
        }
        return course;
    }
};

TEST_F(SummonMagicTest, ASetSpreadsItsCreationsOverItsDurationAndWaitsOnceMore) {
    struct Case {
        const char* count;
        const char* duration;
        std::vector<float> created;
        float ended;
    };
    const Case cases[] = {
        {"mg_summon_three", "mg_summon_four", {0.0f, 2.0f, 4.0f}, 6.0f},
        // One creation each time the routine resumes.
        {"mg_summon_three", "mg_summon_zero", {0.0f, FRAME, 2 * FRAME}, 3 * FRAME},
        // A single creation still ends the set, a duration later.
        {"mg_summon_one", "mg_summon_four", {0.0f}, 4.0f},
    };
    int index = 0;
    for (const Case& c : cases) {
        const std::string id = "mg_summon_timed_" + std::to_string(index++);
        SummonMagic* summoner = Summoner(id, {{"summonCount", P(c.count)}, {"summonDuration", P(c.duration)},
                                              {"summonDatas", {Entry("mo_crawler")}}, {"deactivateAfterSummon", true}});
        ASSERT_NE(summoner, nullptr);
        // Follow counts from zero, so crawlers left by the previous case would be taken for
        // creations at time 0.
        for (GameUnit* unit : Units("mo_crawler")) unit->Deactivate();
        const Course course = Follow(*summoner, "mo_crawler", 8.0f);
        EXPECT_EQ(course.created, c.created) << c.count << " over " << c.duration;
        // The table holds the time at which the set finishes; the summoner notices it one frame
        // later.
        EXPECT_FLOAT_EQ(course.ended, c.ended + FRAME) << c.count << " over " << c.duration;
    }
}

TEST_F(SummonMagicTest, DieAfterSummonTurnsTheColliderOffAtOnceAndDiesAfterTheSlowerSet) {
    // The first set makes 2 over 2 seconds, at 0 and 2, and finishes at 4. The second makes 3 over
    // 4 seconds and finishes at 6, so it is the one that decides the death.
    SummonMagic* summoner = Summoner("mg_summon_die", {{"isTileMagic", true}, {"summonCount", P("mg_summon_two")},
                                                       {"summonDuration", P("mg_summon_two")},
                                                       {"summonDatas", {Entry("mo_crawler")}},
                                                       {"summonCount2", P("mg_summon_three")},
                                                       {"summonDuration2", P("mg_summon_four")},
                                                       {"summonDatas2", {Entry("mo_brute")}}, {"dieAfterSummon", true}});
    ASSERT_NE(summoner, nullptr);
    ASSERT_NE(summoner->collider.Get(), nullptr);
    const Course course = Follow(*summoner, "mo_brute", 8.0f);
    EXPECT_FALSE(summoner->collider->Enabled()) << "off from the start of the routine";
    EXPECT_EQ(course.created, (std::vector<float>{0.0f, 2.0f, 4.0f}));
    EXPECT_FLOAT_EQ(course.ended, 6.0f + FRAME) << "after the second set's final wait, not the first's at 4 s";
    EXPECT_EQ(Count("mo_crawler"), 2);
}

TEST_F(SummonMagicTest, AnEmptyEntryCreatesNothingAndTheSetStillEnds) {
    // No summonDatas are given, so there is nothing to draw from, yet both turns of the count
    // still pass and the set must finish.
    SummonMagic* summoner = Summoner("mg_summon_empty", {{"summonCount", P("mg_summon_two")},
                                                         {"summonDuration", P("mg_summon_zero")},
                                                         {"deactivateAfterSummon", true}});
    ASSERT_NE(summoner, nullptr);
    const Course course = Follow(*summoner, "mo_crawler", 1.0f);
    EXPECT_TRUE(course.created.empty());
    // Any time from 0 up shows that the end was reached, as the value would otherwise still be -1.
    EXPECT_GE(course.ended, 0.0f);
}

TEST_F(SummonMagicTest, ADirectCreationGoesBesideABlockedSummonerOrToItsTileCentreWithSnap) {
    // The summoner's own tile (1, 1) is no ground; its lower neighbour is.
    std::vector<Point> ground = Square(-6, 6);
    std::erase(ground, Point(1, 1));
    stage->SetGround(ground);
    struct Case {
        bool snap;
        platform::Vector2 expected;
    };
    // Without snap the unit lands on the edge towards the free tile (1, 0), halfway at y = 0.5.
    // With snap it goes to the centre of (1, 1), although that tile is no ground.
    const Case cases[] = {{false, {1.0f, 0.5f}}, {true, {1.0f, 1.0f}}};
    int index = 0;
    for (const Case& c : cases) {
        const std::string id = "mg_summon_side_" + std::to_string(index++);
        // The position (1.1, 0.9) lies off the centre of tile (1, 1), so a snapped creation can be
        // told from one made at the summoner's own place only by the tile it belongs to.
        SummonMagic* summoner = Summoner(id, {{"summonDatas", {Entry("mo_crawler", {{"snap", c.snap}})}}}, {1.1f, 0.9f});
        ASSERT_NE(summoner, nullptr);
        // Exactly one crawler is expected below, so the one from the previous round has to go
        // first.
        for (GameUnit* unit : Units("mo_crawler")) unit->Deactivate();
        summoner->OnSignal();
        const std::vector<GameUnit*> made = Units("mo_crawler");
        ASSERT_EQ(made.size(), 1u);
        // The creation noise is at most 0.1 world units.
        EXPECT_NEAR(made[0]->position.x, c.expected.x, 0.11f) << "snap " << c.snap;
        EXPECT_NEAR(made[0]->position.y, c.expected.y, 0.11f) << "snap " << c.snap;
    }
}

TEST_F(SummonMagicTest, ALaunchKeepsOffTheSummonersRowAndColumnAndLandsAfterItDied) {
    SummonMagic* summoner = Summoner("mg_summon_launch",
                                     {{"summonCount", P("mg_summon_six")}, {"summonDuration", P("mg_summon_zero")},
                                      {"summonDatas", {Entry("mo_crawler", {{"bulletId", "bt_carry"},
                                                                            {"bulletRange", P("mg_summon_two")},
                                                                            {"rangeMin", 1}})}}});
    ASSERT_NE(summoner, nullptr);
    // With a duration of zero the six launches leave one per frame, and a second of running time
    // is enough for the set to finish before the next signal. Five rounds give the 30 shots.
    for (int round = 0; round < 5; ++round) {
        summoner->OnSignal();
        Run(1.0f);
    }
    ASSERT_EQ(RecordingBullet::shots.size(), 30u);
    for (const auto& shot : RecordingBullet::shots) {
        const Point cell = IGameStage::GetGridPoint(shot.target.x, shot.target.y, 1);
        // With rangeMin 1 and a range of 2, each coordinate must be 1 or 2 tiles off on its own. A
        // cell such as (0, 2) is refused although its distance would fit.
        EXPECT_TRUE(std::abs(cell.x) >= 1 && std::abs(cell.x) <= 2 && std::abs(cell.y) >= 1 && std::abs(cell.y) <= 2)
            << cell.x << ", " << cell.y;
        EXPECT_EQ(shot.record.att, 0);
    }
    EXPECT_EQ(Count("mo_crawler"), 0) << "nothing before a bullet lands";
    // The summoner is gone a full second before the bullets land, so what a bullet needs to create
    // its unit must not depend on the summoner still being alive.
    summoner->Die(true);
    Run(1.0f);
    LandAll();
    EXPECT_EQ(Count("mo_crawler"), 30) << "launched creations land after the summoner is gone";
    const std::vector<Point> cells = Cells("mo_crawler");
    EXPECT_TRUE(std::none_of(cells.begin(), cells.end(), [](const Point& p) { return p.x == 0 || p.y == 0; }));
}

TEST_F(SummonMagicTest, ARepeatingAutoSummonFiresEveryPeriodWithTheNextSummonAsTheGaugeMaximum) {
    // Switched on before the summoner is created, because the gauge is already expected right
    // after creation.
    RecordingUIManager::dangerGauges = true;
    SummonMagic* summoner = Summoner("mg_summon_auto", {{"autoSummonTime", P("mg_summon_two")}, {"autoSummonRepeat", true},
                                                        {"summonDatas", {Entry("mo_crawler")}}});
    ASSERT_NE(summoner, nullptr);
    ASSERT_NE(summoner->AutoTimeGauge(), nullptr);
    std::vector<float> at;
    // No signal is sent; the timer alone drives the summons. The 56 frames are 7 seconds, which
    // holds the summons at 2, 4 and 6 but not the one at 8.
    for (int frame = 1; frame <= 56; ++frame) {
        const int before = Count("mo_crawler");
        // Cleared each frame, so the refresh read at frame 20 belongs to that frame.
        journal.clear();
        Step(1, FRAME);
        if (Count("mo_crawler") > before) at.push_back(summoner->LiveTime);
        // Frame 20 is 2.5 seconds, after the first summon. The next is due at 4, and that is the
        // maximum the gauge should now show.
        if (frame == 20) {
            EXPECT_EQ(summoner->autoSummon, 4.0f);
            const std::vector<std::string> refreshes = Calls("gauge.Refresh");
            ASSERT_FALSE(refreshes.empty());
            EXPECT_TRUE(refreshes.back().ends_with(" 4")) << refreshes.back();
        }
    }
    ASSERT_EQ(at.size(), 3u);
    for (size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(at[i], 2.0f * static_cast<float>(i + 1), FRAME);
}

TEST_F(SummonMagicTest, TwoBattlesOfOneSeedPickTheSameEntries) {
    const auto picks = [this](int seed) {
        // Seeded before the summoner is made, so every random draw of the run starts from the same
        // state.
        platform::Random::InitState(seed);
        SummonMagic* summoner = Summoner("mg_summon_seed_" + std::to_string(seed) + "_" + std::to_string(Count("mo_brute")),
                                         {{"summonCount", P("mg_summon_six")}, {"summonDuration", P("mg_summon_zero")},
                                          {"summonDatas", {Entry("mo_crawler"), Entry("mo_brute")}}});
        std::string order;
        // Crawlers of the first run are still standing, so the count starts from what is there and
        // not from zero.
        int crawlers = Count("mo_crawler");
        summoner->OnSignal();
        for (int i = 0; i < 6; ++i) {
            const int now = Count("mo_crawler");
            // One unit is made per frame, the first by the signal itself, so the count is read
            // before stepping. A frame in which the crawlers did not increase is written down as a
            // brute.
            order += now > crawlers ? 'c' : 'b';
            crawlers = now;
            Step(1, FRAME);
        }
        return order;
    };
    const std::string first = picks(7);
    EXPECT_EQ(picks(7), first);
}

} // namespace
