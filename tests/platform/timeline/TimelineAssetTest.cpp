/*
 * Exercises timeline loading by asset name and parsing from JSON text. The first test walks the
 * output tracks of a bundled asset and checks their order, mute state, clips and total length; the
 * second feeds malformed text to Parse and asks Load for a name that does not exist. Both failures
 * give a null pointer, but Parse explains itself through its error argument and Load through the
 * error log.
 */
#include "platform/timeline/TimelineAsset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/Log.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

class TimelineAssetTest : public testsupport::EngineTest {};

TEST_F(TimelineAssetTest, BundledTimelineKeepsTrackOrderClipsAndMutes) {
    auto timeline = TimelineAsset::Load("timelines/example");
    ASSERT_TRUE(timeline);
    EXPECT_EQ(timeline->name, "example");

    std::vector<std::string> names;
    std::vector<bool> muted;
    for (const TimelineTrack* track : timeline->GetOutputTracks()) {
        names.push_back(track->name);
        muted.push_back(timeline->IsMuted(*track));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"North", "South (off)", "Any", "Signals"}));
    EXPECT_EQ(muted, (std::vector<bool>{false, true, true, false}));  // "Any" through its group

    const TimelineTrack& north = *timeline->GetOutputTracks()[0];
    // Ends the test on a wrong count, because the checks below index clips 0 to 2.
    ASSERT_EQ(north.clips.size(), 3u);
    EXPECT_DOUBLE_EQ(north.clips[0].start, 12.5);
    EXPECT_DOUBLE_EQ(north.clips[0].duration, 10.0);
    EXPECT_EQ(north.clips[0].kind, "MonsterGenClip");
    EXPECT_EQ(north.clips[0].fields.at("count"), 6);
    EXPECT_TRUE(north.clips[1].kind.empty());  // an empty slot keeps its place
    EXPECT_EQ(north.clips[2].fields.at("id"), "mo_beetle");
    EXPECT_DOUBLE_EQ(timeline->Duration(), 70.0);

    // A second Load of the same name must return the very same pointer, not an equal copy.
    EXPECT_EQ(TimelineAsset::Load("timelines/example"), timeline);
}

TEST_F(TimelineAssetTest, RefusesBrokenTimelinesSayingWhere) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"tracks": [{"kind": "GroupTrack", "clips": [{"start": 1}]}]})",
         "tracks[0].clips: a group track holds no clips"},
        {R"({"tracks": [{"kind": "MonsterGenTrack", "children": [{}]}]})",
         "tracks[0].children: only a group"},
        {R"({"tracks": [{"kind": "GroupTrack", "children": [{"clips": [{"start": -1}]}]}]})",
         "tracks[0].children[0].clips[0].start"},
        {R"({"tracks": [{"clips": [{"duration": -2}]}]})", "tracks[0].clips[0].duration"},
        {R"({"tracks": [{"clips": [{"fields": [1]}]}]})", "tracks[0].clips[0].fields: expected object"},
        {R"({"tracks": {}})", "tracks: expected array"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(TimelineAsset::Parse(c.text, &error), nullptr) << c.text;
        // The expected text is a fragment to be found inside the message, so the path may stand
        // among other words.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << "\n  gave: " << error;
    }
    // Has to exist before the failing Load, or the message would be logged uncaptured.
    LogCapture log;
    EXPECT_EQ(TimelineAsset::Load("timelines/none"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Timeline 'timelines/none' not found"));
}

}  // namespace
