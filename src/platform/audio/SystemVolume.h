#pragma once

#include <functional>

#include "platform/scene/Event.h"

namespace platform {

// The device's volume and mute per audio stream. A desktop has no device volume to reach, so this
// stand-in only holds the values: an unknown stream is at full volume and not muted. Listeners hear
// every change, made here or (on a device) elsewhere; the flag arguments ask a device to show its own
// volume panel and mean nothing here.
class SystemVolume {
public:
    // The stream the device's system sounds play on.
    static constexpr int SYSTEM_STREAM = 5;

    static float GetVolume(int stream);
    static bool IsMuted(int stream);
    // Clamped to 0 .. 1; not a number changes nothing.
    static void SetVolume(int stream, float volume, bool showUi);
    static void Mute(int stream, bool showUi);
    static void Unmute(int stream, bool showUi);

    // Raised with (volume, stream) and (muted, stream) when a stream's value changes.
    [[nodiscard]] static Subscription SubscribeVolumeChanged(std::function<void(float, int)> handler);
    [[nodiscard]] static Subscription SubscribeMuteChanged(std::function<void(bool, int)> handler);

    // Forgets every stream's values and every listener (tests).
    static void Reset();
};

}  // namespace platform
