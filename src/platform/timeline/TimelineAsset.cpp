/*
 * Turns timeline JSON into a flat list of tracks and answers questions about them. Load looks its
 * key up in a shared cache and, on a miss, reads the file and hands the text to Parse. Parse fills
 * the plain file structs, then AddTrack checks them and flattens the tree. A broken rule at any
 * depth throws JsonError, which Parse turns into a null result and a message for Load to log.
 */
#include "platform/timeline/TimelineAsset.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/records/JsonRecord.h"
#include "platform/device/Log.h"
#include "platform/scene/Singleton.h"
#include "platform/device/Storage.h"

namespace platform {

namespace {

struct ClipFile {
    std::string name;
    double start = 0.0;
    double duration = 0.0;
    std::string kind;
    nlohmann::ordered_json fields;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("name", &ClipFile::name), JsonField("start", &ClipFile::start),
                               JsonField("duration", &ClipFile::duration), JsonField("kind", &ClipFile::kind),
                               JsonField("fields", &ClipFile::fields));
    }
};

// Children nest here as they do in the JSON; in the finished asset the nesting survives only as
// each track's parent index.
struct TrackFile {
    std::string name;
    std::string kind;
    bool muted = false;
    std::vector<ClipFile> clips;
    std::vector<TrackFile> children;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("name", &TrackFile::name), JsonField("kind", &TrackFile::kind),
                               JsonField("muted", &TrackFile::muted), JsonField("clips", &TrackFile::clips),
                               JsonField("children", &TrackFile::children));
    }
};

struct TimelineFile {
    std::string name;
    std::vector<TrackFile> tracks;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("name", &TimelineFile::name),
                               JsonField("tracks", &TimelineFile::tracks));
    }
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw JsonError(where + ": " + what);
}

// Appends the track, then its children by recursion, so a parent's index is always lower than its
// children's. `where` grows with the depth, so an error names its exact place, such as
// "tracks[0].children[1].clips[2].start".
void AddTrack(TimelineAsset& asset, const TrackFile& file, int parent, const std::string& where) {
    TimelineTrack track;
    track.name = file.name;
    track.kind = file.kind;
    track.muted = file.muted;
    track.parent = parent;
    if (track.IsGroup() && !file.clips.empty()) Fail(where + ".clips", "a group track holds no clips");
    if (!track.IsGroup() && !file.children.empty())
        Fail(where + ".children", "only a group track holds tracks");
    for (size_t i = 0; i < file.clips.size(); ++i) {
        const ClipFile& clip = file.clips[i];
        const std::string at = where + ".clips[" + std::to_string(i) + "]";
        // Written as a negated whole so that NaN and infinity are refused along with negative
        // numbers; Duration can then compare clip ends safely.
        if (!(std::isfinite(clip.start) && clip.start >= 0.0)) Fail(at + ".start", "must be 0 or more");
        if (!(std::isfinite(clip.duration) && clip.duration >= 0.0))
            Fail(at + ".duration", "must be 0 or more");
        // Null is accepted as "no fields" and stored below as an empty object, so readers of a
        // parsed clip always find an object.
        if (!clip.fields.is_null() && !clip.fields.is_object()) Fail(at + ".fields", "expected object");
        track.clips.push_back({clip.name, clip.start, clip.duration, clip.kind,
                               clip.fields.is_null() ? nlohmann::ordered_json::object() : clip.fields});
    }
    // Taken before the push, so it is the slot this track is about to fill. Children get the
    // index, not a pointer, because their own pushes can reallocate the vector. A top-level group
    // at 0 with one child gives parents -1 and 0.
    const int index = static_cast<int>(asset.tracks.size());
    asset.tracks.push_back(std::move(track));
    for (size_t i = 0; i < file.children.size(); ++i) {
        AddTrack(asset, file.children[i], index, where + ".children[" + std::to_string(i) + "]");
    }
}

// A null entry records a key that failed to load.
struct TimelineCache {
    std::unordered_map<std::string, std::shared_ptr<const TimelineAsset>> byPath;
};

}  // namespace

bool TimelineAsset::IsMuted(const TimelineTrack& track) const {
    const TimelineTrack* current = &track;
    // The guard bounds the climb to one step more than there are tracks. `tracks` is public, so
    // parents edited into a loop would otherwise never end; such a loop with no muted track gives
    // false.
    for (size_t guard = 0; current != nullptr && guard <= tracks.size(); ++guard) {
        if (current->muted) return true;
        const int parent = current->parent;
        current = parent >= 0 && parent < static_cast<int>(tracks.size()) ? &tracks[parent] : nullptr;
    }
    return false;
}

// The pointers point into `tracks`, so they last only until that vector is changed or the asset is
// destroyed.
std::vector<const TimelineTrack*> TimelineAsset::GetOutputTracks() const {
    std::vector<const TimelineTrack*> output;
    for (const TimelineTrack& track : tracks) {
        if (!track.IsGroup()) output.push_back(&track);
    }
    return output;
}

// Clips on muted tracks count too, and a timeline without clips lasts 0. A clip starting at 30 for
// 10 seconds puts the end at 40 or later.
double TimelineAsset::Duration() const {
    double end = 0.0;
    for (const TimelineTrack& track : tracks) {
        for (const TimelineClip& clip : track.clips) end = std::max(end, clip.End());
    }
    return end;
}

// `error` is written only on failure, and a half-built asset is dropped with the exception.
std::shared_ptr<TimelineAsset> TimelineAsset::Parse(std::string_view jsonText, std::string* error) {
    try {
        TimelineFile file;
        FromJsonText(jsonText, file);
        auto asset = std::make_shared<TimelineAsset>();
        asset->name = file.name;
        for (size_t i = 0; i < file.tracks.size(); ++i) {
            AddTrack(*asset, file.tracks[i], -1, "tracks[" + std::to_string(i) + "]");
        }
        return asset;
    } catch (const JsonError& failure) {
        if (error) *error = failure.what();
        return nullptr;
    }
}

std::shared_ptr<const TimelineAsset> TimelineAsset::Load(std::string_view path) {
    auto& cache = Singleton<TimelineCache>::Instance().byPath;
    const std::string key(path);
    if (auto found = cache.find(key); found != cache.end()) return found->second;

    std::shared_ptr<TimelineAsset> asset;
    // A refused key is logged by ContentFile.
    const std::optional<std::string> file = Storage::ContentFile(key, ".json");
    if (auto bytes = file ? Storage::ReadFile(*file) : std::nullopt) {
        std::string error;
        asset = Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), &error);
        if (!asset) {
            Log::Error("Timeline '" + key + "': " + error);
        } else if (asset->name.empty()) {
            // An unnamed timeline takes the last part of its key: "timelines/stage_n01_01" becomes
            // "stage_n01_01". Without a slash, npos + 1 wraps to 0 and the whole key is used.
            asset->name = key.substr(key.rfind('/') + 1);
        }
    } else if (file) {
        Log::Error("Timeline '" + key + "' not found");
    }
    // Failures are stored as null as well, so a bad key is neither read nor logged again.
    cache.emplace(key, asset);
    return asset;
}

}  // namespace platform
