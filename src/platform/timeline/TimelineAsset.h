#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// One clip of a track: where it sits on the timeline and what its asset holds. `kind` names the
// clip asset's class and `fields` are that asset's authored values, read by whoever knows the kind.
// A clip without a kind is an empty slot.
struct TimelineClip {
    std::string displayName;
    double start = 0.0;     // seconds
    double duration = 0.0;  // seconds
    std::string kind;
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();

    double End() const { return start + duration; }
};

struct TimelineTrack {
    static constexpr std::string_view kGroupKind = "GroupTrack";

    std::string name;
    std::string kind;  // the track's class; group tracks only hold other tracks
    bool muted = false;
    int parent = -1;  // index of the group track holding this one
    std::vector<TimelineClip> clips;

    bool IsGroup() const { return kind == kGroupKind; }
};

// A timeline asset: tracks of clips, authored as JSON. Only read here, never played: nothing in the
// game starts a timeline player, so there is no per-frame evaluation.
//
//     {"tracks": [{"name": "Waves", "kind": "GroupTrack", "muted": false, "children": [
//         {"name": "North", "kind": "MonsterGenTrack", "clips": [
//             {"name": "slimes", "start": 30, "duration": 10, "kind": "MonsterGenClip",
//              "fields": {"outLocation": "north", "id": "mo_slime", "count": 6}}]}]}]}
class TimelineAsset {
public:
    std::string name;
    std::vector<TimelineTrack> tracks;  // depth first: each group right before its children

    // Muted by its own flag or by any group above it.
    bool IsMuted(const TimelineTrack& track) const;
    // Every track that is not a group, in authoring order, muted ones included.
    std::vector<const TimelineTrack*> GetOutputTracks() const;
    // The end of the last clip.
    double Duration() const;

    // Null with the reason in `error` when the text is not a valid timeline.
    static std::shared_ptr<TimelineAsset> Parse(std::string_view jsonText, std::string* error = nullptr);
    // "timelines/stage_n01_01" reads <content>/timelines/stage_n01_01.json; each path is read once,
    // a miss included, and shared.
    static std::shared_ptr<const TimelineAsset> Load(std::string_view path);
};

}  // namespace platform
