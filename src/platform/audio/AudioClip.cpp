/*
 * Keeps one table of clips by key, filled by Register and by the first Load of each key. Clear
 * empties the clips but keeps the loader.
 */
#include "platform/audio/AudioClip.h"

#include <map>

#include "platform/scene/Singleton.h"

namespace platform {

namespace {
struct ClipTable {
    std::map<std::string, AudioClipPtr, std::less<>> clips;
    AudioClips::Loader loader;
};
ClipTable& Table() {
    return Singleton<ClipTable>::Instance();
}
} // namespace

AudioClipPtr AudioClips::Register(std::string key, float length) {
    auto clip = std::make_shared<AudioClip>(key, length);
    // Replaces an earlier entry, a remembered miss included; holders of the old clip keep it.
    Table().clips[std::move(key)] = clip;
    return clip;
}

void AudioClips::SetLoader(Loader loader) {
    Table().loader = std::move(loader);
}

AudioClipPtr AudioClips::Load(std::string_view key) {
    ClipTable& table = Table();
    if (auto it = table.clips.find(key); it != table.clips.end()) return it->second;
    AudioClipPtr clip = table.loader ? table.loader(key) : nullptr;
    // A null is stored too, so a loader set later is not asked for this key until Clear.
    table.clips.emplace(std::string(key), clip);
    return clip;
}

void AudioClips::Clear() {
    Table().clips.clear();
}

} // namespace platform
