/*
 * Checks how monster waves, set by hand or loaded from a timeline, turn into timed spawn events.
 * Clips go into a sequence first, Ready expands them into a list sorted by time, and Process then
 * moves a clock along that list and hands each due entry to the subscribers. The tests follow that
 * order, since the list under test is the one Ready builds from the clips present at that moment.
 * The last test drives the timeline mixer by itself, feeding it a clip's weight and local time
 * frame by frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/stage/GameMonsterSequence.h"
#include "battle/stage/MonsterGenTrack.h"
#include "masterdata/MasterData.h"
#include "masterdata/MasterFixture.h"
#include "platform/device/Log.h"
#include "platform/timeline/TimelineAsset.h"

namespace {

// Leaves location and isShield at their defaults; tests that need them set them on the returned
// clip.
GameMonsterGenerationClip Clip(int time, int duration, int count, int value = 0, std::string id = "mo_crawler") {
    GameMonsterGenerationClip clip;
    clip.time = time;
    clip.duration = duration;
    clip.count = count;
    clip.value = value;
    clip.id = std::move(id);
    return clip;
}

std::shared_ptr<platform::TimelineAsset> Timeline(const std::string& text) {
    std::string error;
    auto timeline = platform::TimelineAsset::Parse(text, &error);
    // A fatal ASSERT cannot be used in a function that returns a value, so a parse failure is
    // recorded here and the null pointer still reaches the caller.
    EXPECT_NE(timeline, nullptr) << error;
    return timeline;
}

// Records every generation the sequence raises.
struct Recorder {
    // Declared before the subscription so that it exists when the callback is registered and is
    // destroyed after the subscription.
    std::vector<GameMonsterGenerationData> raised;
    platform::Subscription subscription;
    // The callback captures this, so a Recorder has to stay where it was built: a copy would leave
    // the callback filling the first object's vector.
    explicit Recorder(GameMonsterSequence& sequence)
        : subscription(sequence.OnGenerate([this](const GameMonsterGenerationData& g) { raised.push_back(g); })) {}
};

class GameMonsterSequenceTest : public MasterDataTest {};

} // namespace

TEST_F(GameMonsterSequenceTest, ClipsExpandIntoGenerationsSpreadOverTheirDuration) {
    GameMonsterSequence sequence(180.0f);
    // Given out of time order on purpose. The counts 3 and 1 make four entries; the counts 0 and
    // -2 make none, although their clips start earliest.
    sequence.Clips() = {Clip(20, 10, 3, 10), Clip(5, 4, 1, 7), Clip(1, 5, 0, 9), Clip(2, 5, -2)};
    sequence.Ready();

    const auto& list = sequence.GenerationList();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_FLOAT_EQ(list[0].time, 5.0f);
    EXPECT_FLOAT_EQ(list[0].clipTime, 0.0f);
    EXPECT_EQ(list[0].value, 7);
    // Three monsters over 10 s are 10 / 3 s apart counted from the start, so the last comes at
    // about 26.67 and nothing falls on the clip's end at 30.
    const float times[] = {20.0f, 20.0f + 10.0f / 3.0f, 20.0f + 20.0f / 3.0f};
    for (size_t i = 0; i < 3; ++i) {
        const GameMonsterGenerationData& g = list[i + 1];
        EXPECT_NEAR(g.time, times[i], 1e-4f);
        EXPECT_NEAR(g.clipTime, times[i] - 20.0f, 1e-4f);
        EXPECT_FLOAT_EQ(g.clipDuration, 10.0f);
        // The clip's value is shared out among its monsters and rounded up for each, so the three
        // together carry 12 rather than 10. The single monster above keeps its whole 7.
        EXPECT_EQ(g.value, 4) << "the ceiling of 10 / 3";
        EXPECT_EQ(g.id, "mo_crawler");
    }
}

TEST_F(GameMonsterSequenceTest, EqualTimesKeepTheirClipOrder) {
    GameMonsterSequence sequence(60.0f);
    // With three equal times an unstable sort could swap the entries, and waves would then spawn
    // in an order the clips do not show.
    sequence.Clips() = {Clip(10, 0, 1, 0, "mo_a"), Clip(10, 0, 1, 0, "mo_b"), Clip(10, 0, 1, 0, "mo_c")};
    sequence.Ready();
    std::vector<std::string> ids;
    for (const auto& g : sequence.GenerationList()) ids.push_back(g.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"mo_a", "mo_b", "mo_c"}));
}

TEST_F(GameMonsterSequenceTest, ProcessRaisesWhatItsClockHasReachedInListOrder) {
    GameMonsterSequence sequence(180.0f);
    sequence.Clips() = {Clip(0, 0, 1, 0, "mo_start"), Clip(20, 10, 3)};
    sequence.Ready();
    Recorder recorder(sequence);

    sequence.Process(0.0f);
    ASSERT_EQ(recorder.raised.size(), 1u) << "a step of 0 right after Ready raises what is due at 0";
    EXPECT_EQ(recorder.raised[0].id, "mo_start");

    // The clock is now at 19.9, just short of the clip at 20.
    sequence.Process(19.9f);
    EXPECT_EQ(recorder.raised.size(), 1u);
    // At 29.9 the clock has passed 20, 23.33 and 26.67 in a single step, so Process has to loop
    // over due entries instead of raising one per call.
    sequence.Process(10.0f);
    ASSERT_EQ(recorder.raised.size(), 4u) << "one long step raises all three";
    EXPECT_LT(recorder.raised[1].time, recorder.raised[2].time);
    EXPECT_LT(recorder.raised[2].time, recorder.raised[3].time);

    sequence.Process(100.0f);
    EXPECT_EQ(recorder.raised.size(), 4u);
    EXPECT_FLOAT_EQ(sequence.Time(), 129.9f);
    // The index is that of the next entry to raise; equal to the list size, it means the list is
    // used up.
    EXPECT_EQ(sequence.GenerationIndex(), 4);

    // Rewind sets the clock and the index back but keeps the expanded list and the subscribers, so
    // neither Ready nor a new Recorder is needed.
    sequence.Rewind();
    EXPECT_EQ(sequence.GenerationList().size(), 4u);
    sequence.Process(30.0f);
    EXPECT_EQ(recorder.raised.size(), 8u) << "after a rewind the same generations come again";
}

TEST_F(GameMonsterSequenceTest, AnEmptySequenceRaisesNothing) {
    // A null timeline is accepted and gives a sequence without clips.
    GameMonsterSequence sequence(60.0f, nullptr, MasterDifficultyType::Normal);
    sequence.Ready();
    Recorder recorder(sequence);
    sequence.Process(100.0f);
    EXPECT_TRUE(sequence.Clips().empty());
    EXPECT_TRUE(recorder.raised.empty());
}

TEST_F(GameMonsterSequenceTest, ACloneRunsOnItsOwn) {
    GameMonsterSequence source(90.0f);
    source.Clips() = {Clip(10, 10, 2)};
    source.Ready();
    // Stops before the first monster at 10, so the clone starts with a clock of 5 and both entries
    // still to come.
    source.Process(5.0f);
    Recorder recorder(source);

    auto copy = source.Clone();
    // Casting to a reference makes a clone of the wrong type throw, which fails the test at once.
    auto& clone = dynamic_cast<GameMonsterSequence&>(*copy);
    EXPECT_EQ(clone.Clips(), source.Clips());
    EXPECT_EQ(clone.GenerationList(), source.GenerationList());
    EXPECT_FLOAT_EQ(clone.Time(), 5.0f);
    EXPECT_FLOAT_EQ(clone.Duration(), 90.0f);
    // Takes the clone past its entries at 10 and 15; the recorder listens to the source and must
    // stay empty.
    clone.Process(100.0f);
    EXPECT_TRUE(recorder.raised.empty()) << "subscribers are not copied";
    EXPECT_FLOAT_EQ(source.Time(), 5.0f);
    EXPECT_EQ(source.GenerationIndex(), 0);
    clone.Clips()[0].count = 9;
    EXPECT_EQ(source.Clips()[0].count, 2);
}

TEST_F(GameMonsterSequenceTest, LoadReadsTheUnmutedGenerationClipsOfATimeline) {
    // Has to exist before the sequences are built, because the error for the bad clip is logged
    // while they load.
    platform::LogCapture log;
    // Easy halves the counts: 3 becomes 1.5 and ends as 2, while 1 becomes 0.5 and still ends as
    // 1, so a wave does not vanish on Easy. The other two difficulties keep the counts as written.
    MasterFixture::Load(R"({ GameDifficultySetting: { EasyMonsterCountRatio: 0.5 } })");
    // mo_b is listed before mo_a although it starts later, which shows that loading sorts by time.
    // Track C is not muted itself; its muted parent group silences it.
    const auto timeline = Timeline(R"({"tracks": [
        {"name": "Waves", "kind": "GroupTrack", "children": [
          {"name": "A", "kind": "MonsterGenTrack", "clips": [
            {"start": 13.5, "duration": 8.5, "kind": "MonsterGenClip",
             "fields": {"outLocation": "north", "id": "mo_b", "count": 3, "isShield": true}},
            {"start": 20, "duration": 5},
            {"start": 12.5, "duration": 10, "kind": "MonsterGenClip", "fields": {"id": "mo_a", "count": 1}},
            {"name": "bad", "start": 30, "duration": 5, "kind": "MonsterGenClip", "fields": {"id": "mo_bad", "count": "x"}}]},
          {"name": "B", "kind": "MonsterGenTrack", "muted": true, "clips": [
            {"start": 1, "duration": 1, "kind": "MonsterGenClip", "fields": {"id": "mo_muted"}}]}]},
        {"name": "Off", "kind": "GroupTrack", "muted": true, "children": [
          {"name": "C", "kind": "MonsterGenTrack", "clips": [
            {"start": 2, "duration": 1, "kind": "MonsterGenClip", "fields": {"id": "mo_muted_parent"}}]}]},
        {"name": "Signals", "kind": "MagicSignalTrack", "clips": [
          {"start": 3, "duration": 10, "kind": "MagicSignalClip", "fields": {"id": "mg_gate"}}]}]})");

    struct Case {
        MasterDifficultyType difficulty;
        int countOfThree;
        int countOfOne;
    };
    for (const Case& c : {Case{MasterDifficultyType::Easy, 2, 1}, Case{MasterDifficultyType::Normal, 3, 1},
                          Case{MasterDifficultyType::Hard, 3, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.difficulty));
        GameMonsterSequence sequence(180.0f, timeline.get(), c.difficulty);
        const auto& clips = sequence.Clips();
        ASSERT_EQ(clips.size(), 2u) << "empty slots, other kinds, bad clips and muted tracks are left out";
        EXPECT_EQ(clips[0].id, "mo_a");
        EXPECT_EQ(clips[0].time, 12) << "12.5 rounds to the even 12";
        EXPECT_EQ(clips[0].duration, 10);
        EXPECT_EQ(clips[0].count, c.countOfOne);
        EXPECT_TRUE(clips[0].location.empty());
        EXPECT_EQ(clips[1].id, "mo_b");
        EXPECT_EQ(clips[1].time, 14) << "13.5 rounds to the even 14";
        // 8.5 also goes to the even neighbour, so this wave ends up half a second shorter, while
        // its start moved half a second later.
        EXPECT_EQ(clips[1].duration, 8);
        EXPECT_EQ(clips[1].location, "north");
        EXPECT_TRUE(clips[1].isShield);
        EXPECT_EQ(clips[1].count, c.countOfThree);
        EXPECT_EQ(clips[1].value, 0);
    }
    // A field of the wrong type costs that one clip and is reported by clip name; its neighbours
    // on the track still load.
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "clip \"bad\": count: expected integer"));
}

TEST_F(GameMonsterSequenceTest, DebugLinesNameTheWave) {
    GameMonsterGenerationClip clip = Clip(30, 10, 6, 5);
    // Times are padded to three digits. The two spaces before the value stay when the shield mark
    // between them is absent.
    EXPECT_EQ(clip.ToString(), "[030] mo_crawler x 6 (10s)  [5]");
    clip.location = "north";
    clip.isShield = true;
    EXPECT_EQ(clip.ToString(), "[030] [north] mo_crawler x 6 (10s) (Shield) [5]");

    GameMonsterGenerationData g{23.25f, "", "mo_crawler", false, 4, 10.0f, 3.25f};
    // 23.25 is exact in binary, so rounding ties to even would print 023.2; the text rounds the
    // half up, unlike the clip times read from a timeline.
    EXPECT_EQ(g.ToString(), "[023.3] mo_crawler  [4]");
    g.location = "south";
    EXPECT_EQ(g.ToString(), "[023.3] [south] mo_crawler  [4]");
}

// The mixer as a timeline player would drive it, one evaluation per frame.
TEST(MonsterGenMixerTest, ClipsFireEachMonsterAsTheirLocalTimeReachesIt) {
    // Four monsters over the 8 s used below are due at local times 0, 2, 4 and 6.
    MonsterGenBehaviour four;
    four.count = 4;
    MonsterGenMixerBehaviour mixer;
    double previous = 0.0;
    const auto frame = [&](double time, float weight = 1.0f) {
        // An entry holds weight, behaviour, clip length, local time now and local time in the
        // frame before; a monster fires when its due time lies within that last step.
        const auto fired = mixer.ProcessFrame({{weight, &four, 8.0, time, previous}});
        previous = time;
        return fired.size();
    };
    EXPECT_EQ(frame(0.1), 1u) << "the first at 0";
    EXPECT_EQ(frame(1.9), 0u);
    EXPECT_EQ(frame(2.0), 1u) << "the second at 2";
    EXPECT_EQ(frame(6.5), 2u) << "a frame that passes 4 and 6 fires both";
    EXPECT_EQ(frame(7.9), 0u);
    EXPECT_EQ(mixer.invokeCount, 4);
    EXPECT_EQ(frame(8.5, 0.0f), 0u) << "all fired: no late one";

    MonsterGenMixerBehaviour left;
    const auto fired = left.ProcessFrame({{1.0f, &four, 8.0, 0.1, 0.0}});
    ASSERT_EQ(fired.size(), 1u);
    // The result points at the behaviour instead of copying it, so the behaviour must outlive the
    // fired list.
    EXPECT_EQ(fired[0].behaviour, &four);
    EXPECT_DOUBLE_EQ(fired[0].duration, 8.0);
    EXPECT_DOUBLE_EQ(fired[0].time, 0.1);
    // Weight 0 means the clip is no longer playing. One of four had fired, yet a single late
    // monster makes up for the three that are missing, and isLastInvoked then blocks another.
    EXPECT_EQ(left.ProcessFrame({{0.0f, &four, 8.0, 8.0, 0.1}}).size(), 1u) << "left early: one late monster";
    EXPECT_EQ(left.ProcessFrame({{0.0f, &four, 8.0, 9.0, 8.0}}).size(), 0u) << "only one late one per track";
    // Both the count and the late flag must be cleared, or a replay of the same graph would start
    // with monsters already counted as fired.
    left.OnGraphStop();
    EXPECT_EQ(left.invokeCount, 0);
    EXPECT_FALSE(left.isLastInvoked);

    MonsterGenBehaviour one;
    MonsterGenMixerBehaviour single;
    EXPECT_EQ(single.ProcessFrame({{0.0f, &one, 5.0, 6.0, 0.0}}).size(), 0u) << "a single monster has no late one";
    MonsterGenMixerBehaviour::Deliver(fired); // no stage: nothing to deliver to
}
