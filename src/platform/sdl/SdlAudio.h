#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Object.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioRecorder.h"

namespace platform::sdl {

// Plays the audio sources through SDL2_mixer. Clips are files in the content's sound folders
// (ContentFolders) by key ("ui/sfx_button" is sounds/ui/sfx_button.ogg or .wav), each read once; a key that starts with
// "bgm/" is music and streams on the one music channel; the others play on a pool of channels, the
// oldest one taken over when all are busy. Sources are followed each frame: their volume, pause, and
// a source that stops, is switched off or destroyed falls silent. A key without a file plays nothing
// and is logged once. While it lives it is the audio output and the clip loader; without an audio
// device it is not made and the null back end records instead, its clips from SilentClips.
class SdlAudio {
public:
    static constexpr int kDefaultChannels = 32;
    static constexpr std::string_view kMusicPrefix = "bgm/";

    // Null, with SDL's reason, when no audio device opens.
    static std::unique_ptr<SdlAudio> Open(const std::string& contentPath, std::string& reason,
                                          int channels = kDefaultChannels);
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Once per frame with the frame's real time: starts delayed plays that are due and follows the
    // sources.
    void Update(float realSeconds);

    // Bookkeeping, for tests.
    int Channels() const;
    int BusyChannels() const;
    std::optional<int> ChannelOf(ObjectHandle source) const;
    bool IsChannelPaused(int channel) const;
    int PendingPlays() const;
    std::optional<ObjectHandle> MusicSource() const;

private:
    struct State;
    explicit SdlAudio(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

// The clip loader while no audio device plays: a key whose file is in the content's sound folders has
// its clip (its length from a WAV's header, else unknown), so the recorder keeps its plays and a sound
// the content has is never reported as missing; a key without a file is logged once, as SdlAudio does.
class SilentClips {
public:
    explicit SilentClips(const std::string& contentPath);
    ~SilentClips();
    SilentClips(const SilentClips&) = delete;
    SilentClips& operator=(const SilentClips&) = delete;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform::sdl
