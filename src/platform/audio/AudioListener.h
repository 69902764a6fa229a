#pragma once

namespace platform {

// The one listener of the process: its volume scales every source as the back end plays it.
class AudioListener {
public:
    static float Volume();
    // Clamped to 0 .. 1.
    static void SetVolume(float volume);
};

} // namespace platform
