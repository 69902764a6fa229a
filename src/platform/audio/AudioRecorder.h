#pragma once

#include <string>
#include <vector>

namespace platform {

// One thing a source did, as the back end would hear it.
struct AudioEvent {
    std::string source; // the source's object name
    std::string clip;   // the clip's key, empty without a clip
    std::string action; // "play", "stop", "pause", "resume", "end"
    float volume = 0.0f;
    bool loop = false;
    float delay = 0.0f;
    float time = 0.0f; // the play position at the event
};

// The null audio back end: keeps what the sources did instead of playing it.
class AudioRecorder {
public:
    static const std::vector<AudioEvent>& Events();
    static void Add(AudioEvent event);
    static void Clear();
};

} // namespace platform
