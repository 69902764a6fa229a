/*
 * Routes audio events to an installed sink, or else appends them to a list that grows until it is
 * cleared. Sink and list share one singleton.
 */
#include "platform/audio/AudioRecorder.h"

#include "platform/scene/Singleton.h"

namespace platform {

namespace {
struct Log {
    std::vector<AudioEvent> events;
    AudioOutput::Sink sink;
};
std::vector<AudioEvent>& Events() {
    return Singleton<Log>::Instance().events;
}
} // namespace

const std::string& AudioEvent::ClipKey() const {
    // Static, so the returned reference stays valid after the call.
    static const std::string none;
    return clip ? clip->Key() : none;
}

const std::vector<AudioEvent>& AudioRecorder::Events() {
    // The qualifier is needed: inside the class, plain Events() would name this method and
    // recurse.
    return platform::Events();
}
void AudioRecorder::Add(AudioEvent event) {
    platform::Events().push_back(std::move(event));
}
void AudioRecorder::Clear() {
    platform::Events().clear();
}

void AudioOutput::Send(AudioEvent event) {
    if (const auto& sink = Singleton<Log>::Instance().sink) {
        sink(event);
    } else {
        AudioRecorder::Add(std::move(event));
    }
}

void AudioOutput::Install(Sink sink) {
    Singleton<Log>::Instance().sink = std::move(sink);
}

bool AudioOutput::Installed() {
    return static_cast<bool>(Singleton<Log>::Instance().sink);
}

} // namespace platform
