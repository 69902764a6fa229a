/*
 * Holds one shared volume, 1 until it is set, and clamps on writing, so 1.5 is stored as 1.
 */
#include "platform/audio/AudioListener.h"

#include "platform/scene/Singleton.h"

namespace platform {

namespace {
struct ListenerState {
    float volume = 1.0f;
};
} // namespace

float AudioListener::Volume() {
    return Singleton<ListenerState>::Instance().volume;
}

void AudioListener::SetVolume(float volume) {
    Singleton<ListenerState>::Instance().volume = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
}

} // namespace platform
