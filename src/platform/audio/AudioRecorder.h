#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Object.h"

namespace platform {

// One thing a source did, as the back end would hear it.
struct AudioEvent {
    std::string source; // the source's object name
    AudioClipPtr clip;  // shared, not its key copied, so an event allocates nothing; none without a clip
    std::string action; // "play", "stop", "pause", "resume", "end"
    float volume = 0.0f;
    bool loop = false;
    float delay = 0.0f;
    float time = 0.0f; // the play position at the event
    ObjectHandle handle; // the source itself, so a back end can follow it

    // The clip's key, empty without a clip.
    const std::string& ClipKey() const;
};

// The null audio back end: keeps what the sources did instead of playing it.
class AudioRecorder {
public:
    static const std::vector<AudioEvent>& Events();
    static void Add(AudioEvent event);
    static void Clear();
};

// Where the sources' events go: to the installed back end, else to the recorder.
class AudioOutput {
public:
    using Sink = std::function<void(const AudioEvent&)>;
    static void Send(AudioEvent event);
    // An empty sink gives the events back to the recorder.
    static void Install(Sink sink);
    static bool Installed();
};

} // namespace platform
