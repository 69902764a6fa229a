/*
 * Stores volume and mute per stream in one singleton and tells subscribers when a value really
 * changes. Setters compare with the stored value first, so repeating a call raises nothing. The
 * new value is stored before the event goes out, so a handler that reads it back sees the new one.
 */
#include "platform/audio/SystemVolume.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "platform/scene/Singleton.h"

namespace platform {

namespace {

struct StreamState {
    float volume = 1.0f;
    bool muted = false;
};

struct VolumeState {
    std::map<int, StreamState> streams;
    Event<float, int> volumeChanged;
    Event<bool, int> muteChanged;
};

VolumeState& State() { return Singleton<VolumeState>::Instance(); }

void SetMuted(int stream, bool muted) {
    VolumeState& state = State();
    // Creates the stream with its defaults on first use, so unmuting an unknown stream raises no
    // event.
    StreamState& entry = state.streams[stream];
    if (entry.muted == muted) return;
    entry.muted = muted;
    state.muteChanged.Invoke(muted, stream);
}

}  // namespace

float SystemVolume::GetVolume(int stream) {
    const auto& streams = State().streams;
    const auto found = streams.find(stream);
    // Reading uses find and adds no entry; the default comes from StreamState, so it is defined in
    // one place.
    return found != streams.end() ? found->second.volume : StreamState{}.volume;
}

bool SystemVolume::IsMuted(int stream) {
    const auto& streams = State().streams;
    const auto found = streams.find(stream);
    return found != streams.end() && found->second.muted;
}

void SystemVolume::SetVolume(int stream, float volume, bool showUi) {
    (void)showUi;
    // NaN would pass through the clamp and, being unequal even to itself, raise an event on every
    // call.
    if (std::isnan(volume)) return;
    VolumeState& state = State();
    StreamState& entry = state.streams[stream];
    const float next = std::clamp(volume, 0.0f, 1.0f);
    if (entry.volume == next) return;
    entry.volume = next;
    state.volumeChanged.Invoke(next, stream);
}

void SystemVolume::Mute(int stream, bool showUi) {
    (void)showUi;
    SetMuted(stream, true);
}

void SystemVolume::Unmute(int stream, bool showUi) {
    (void)showUi;
    SetMuted(stream, false);
}

Subscription SystemVolume::SubscribeVolumeChanged(std::function<void(float, int)> handler) {
    return State().volumeChanged.Subscribe(std::move(handler));
}

Subscription SystemVolume::SubscribeMuteChanged(std::function<void(bool, int)> handler) {
    return State().muteChanged.Subscribe(std::move(handler));
}

// Subscriptions live in the same state as the values, so both go together.
void SystemVolume::Reset() { Singleton<VolumeState>::Reset(); }

}  // namespace platform
