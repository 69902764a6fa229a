/*
 * Converts a monster sequence into a timeline asset and that asset into JSON text. ForSequence
 * builds an empty layout of one group with a track per distinct monster, then has SetTimeline fill
 * it; SetTimeline can also refill an existing timeline that has enough monster tracks. ToJsonText
 * writes the flat track list as a tree by following parent indices.
 */
#include "GeneratedTimeline.h"

#include <algorithm>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/stage/MonsterGenTrack.h"

namespace GeneratedTimeline {

namespace {

// Keeps the order of first appearance, so clips for a, b, a give a, b. SetTimeline hands out
// tracks in this order.
std::vector<std::string> DistinctMonsters(const GameMonsterSequence& sequence) {
    std::vector<std::string> ids;
    for (const GameMonsterGenerationClip& clip : sequence.Clips()) {
        if (std::find(ids.begin(), ids.end(), clip.id) == ids.end()) ids.push_back(clip.id);
    }
    return ids;
}

// Calls itself for the children of a group, found by scanning all tracks for this index as parent.
// Groups get "children", other tracks get "clips", and "muted" appears only when true.
nlohmann::ordered_json TrackJson(const platform::TimelineAsset& timeline, int index) {
    const platform::TimelineTrack& track = timeline.tracks[index];
    nlohmann::ordered_json json{{"name", track.name}, {"kind", track.kind}};
    if (track.muted) json["muted"] = true;
    if (track.IsGroup()) {
        nlohmann::ordered_json children = nlohmann::ordered_json::array();
        for (int child = 0; child < static_cast<int>(timeline.tracks.size()); ++child) {
            if (timeline.tracks[child].parent == index) children.push_back(TrackJson(timeline, child));
        }
        json["children"] = std::move(children);
        return json;
    }
    nlohmann::ordered_json clips = nlohmann::ordered_json::array();
    for (const platform::TimelineClip& clip : track.clips) {
        clips.push_back({{"name", clip.displayName},
                         {"start", clip.start},
                         {"duration", clip.duration},
                         {"kind", clip.kind},
                         {"fields", clip.fields}});
    }
    json["clips"] = std::move(clips);
    return json;
}

}  // namespace

platform::TimelineAsset ForSequence(const GameMonsterSequence& sequence, const std::string& name) {
    platform::TimelineAsset timeline;
    timeline.name = name;
    platform::TimelineTrack group;
    group.name = "Waves";
    group.kind = platform::TimelineTrack::kGroupKind;
    timeline.tracks.push_back(group);
    for (size_t k = 0; k < DistinctMonsters(sequence).size(); ++k) {
        platform::TimelineTrack track;
        track.kind = MonsterGenBehaviour::TRACK_KIND;
        // Index 0 is the group pushed just above, so it must stay the first track.
        track.parent = 0;
        timeline.tracks.push_back(track);
    }
    std::string ignored;
    // There is one track per distinct monster, the number SetTimeline asks for, so its error text
    // is dropped.
    SetTimeline(timeline, sequence, ignored);
    return timeline;
}

bool SetTimeline(platform::TimelineAsset& timeline, const GameMonsterSequence& sequence, std::string& error) {
    const std::vector<std::string> ids = DistinctMonsters(sequence);
    std::vector<platform::TimelineTrack*> monsterTracks;
    for (platform::TimelineTrack& track : timeline.tracks) {
        if (!track.IsGroup() && track.kind == MonsterGenBehaviour::TRACK_KIND)
            monsterTracks.push_back(&track);
    }
    // Checked before anything is changed, so a refusal leaves the timeline as it was. Spare tracks
    // are allowed: they keep their names and end up without clips.
    if (monsterTracks.size() < ids.size()) {
        error = "the timeline has " + std::to_string(monsterTracks.size()) +
                " monster generation tracks for " + std::to_string(ids.size()) + " monsters";
        return false;
    }
    // Empties every track, including those of other kinds. The pointers gathered above stay valid
    // because the track list itself is not resized.
    for (platform::TimelineTrack& track : timeline.tracks) track.clips.clear();
    std::map<std::string, platform::TimelineTrack*> trackOf;
    for (size_t k = 0; k < ids.size(); ++k) {
        monsterTracks[k]->name = ids[k];
        trackOf[ids[k]] = monsterTracks[k];
    }
    for (const GameMonsterGenerationClip& clip : sequence.Clips()) {
        platform::TimelineClip made;
        made.displayName = clip.id + " x " + std::to_string(clip.count);
        made.kind = MonsterGenBehaviour::CLIP_KIND;
        made.start = clip.time;
        made.duration = clip.duration;
        made.fields = {{"id", clip.id}, {"count", clip.count}, {"isShield", clip.isShield}};
        // The lookup always finds a track, since the ids were collected from these same clips.
        trackOf[clip.id]->clips.push_back(std::move(made));
    }
    return true;
}

std::string ToJsonText(const platform::TimelineAsset& timeline) {
    nlohmann::ordered_json tracks = nlohmann::ordered_json::array();
    for (int index = 0; index < static_cast<int>(timeline.tracks.size()); ++index) {
        // Starts only from tracks without a parent; the others are written inside their group by
        // TrackJson.
        if (timeline.tracks[index].parent < 0) tracks.push_back(TrackJson(timeline, index));
    }
    const nlohmann::ordered_json json{{"name", timeline.name}, {"tracks", std::move(tracks)}};
    return json.dump(2) + "\n";
}

}  // namespace GeneratedTimeline
