#include "platform/audio/AudioRecorder.h"

#include "platform/Singleton.h"

namespace platform {

namespace {
struct Log {
    std::vector<AudioEvent> events;
};
std::vector<AudioEvent>& Events() {
    return Singleton<Log>::Instance().events;
}
} // namespace

const std::vector<AudioEvent>& AudioRecorder::Events() {
    return platform::Events();
}
void AudioRecorder::Add(AudioEvent event) {
    platform::Events().push_back(std::move(event));
}
void AudioRecorder::Clear() {
    platform::Events().clear();
}

} // namespace platform
