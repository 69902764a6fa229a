/*
 * Turns play, stop, pause and resume events into SDL2_mixer calls and supplies the clips those
 * plays name. Open starts the mixer and installs two callbacks that reach State through a raw
 * pointer: Handle for events, LoadClip for clips. State records which source holds which channel,
 * the music or a delayed play; events change that record, and Update checks it each frame against
 * the sources and the mixer. SilentClips needs no mixer and shares the key lookup in ClipFiles.
 * The callbacks must be removed before State goes, and State must go before the mixer closes.
 */
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/ContentFolders.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <set>
#include <unordered_map>
#include <vector>

#include "platform/device/Log.h"
#include "platform/device/Storage.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/sdl/TextureCache.h"

namespace platform::sdl {

namespace {

// Order is preference: within one folder an .ogg is taken before a .wav or .mp3 of the same key.
constexpr const char* kExtensions[] = {".ogg", ".wav", ".mp3"};
// A clip whose length cannot be told plays as if it were this long, so its source does not end it at once.
constexpr float kUnknownLength = 3600.0f;

// The cast gives null for an object of another type, and Sounding treats null as a source that is
// gone.
AudioSource* SourceOf(ObjectHandle handle) { return dynamic_cast<AudioSource*>(Object::Resolve(handle)); }

// A source's volume as heard through the listener.
int MixVolume(float volume) {
    // Clamping comes before scaling, so the result stays within 0 and MIX_MAX_VOLUME (128). The
    // added 0.5 rounds to nearest: a product of 0.7 gives 89.6 and ends as 90.
    return static_cast<int>(std::clamp(volume * AudioListener::Volume(), 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

bool IsMusic(std::string_view key) { return key.starts_with(SdlAudio::kMusicPrefix); }

// A WAV file's length in seconds from its header (its format's byte rate and its data's size), or
// nothing for another kind of file or one whose header cannot be read.
std::optional<float> WavSeconds(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char riff[12] = {};
    // A file shorter than these 12 bytes fails the read and so has no length.
    if (!in.read(riff, sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0)
        return std::nullopt;
    uint32_t byteRate = 0;
    // The chunks in turn, each a tag and a little-endian size, padded to an even length.
    unsigned char chunk[8];
    while (in.read(reinterpret_cast<char*>(chunk), sizeof chunk)) {
        const uint32_t size = uint32_t(chunk[4]) | uint32_t(chunk[5]) << 8 | uint32_t(chunk[6]) << 16 |
                              uint32_t(chunk[7]) << 24;
        // A format chunk under 12 bytes cannot hold the byte rate and is stepped over like an
        // unknown one.
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 12) {
            unsigned char format[12];
            if (!in.read(reinterpret_cast<char*>(format), sizeof format)) return std::nullopt;
            byteRate = uint32_t(format[8]) | uint32_t(format[9]) << 8 | uint32_t(format[10]) << 16 |
                       uint32_t(format[11]) << 24;
            // Skips the rest of the chunk and its pad byte: a 16-byte format leaves 4 bytes to
            // pass.
            in.seekg(std::streamoff(size - sizeof format + (size & 1)), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The format has to come before the data, or there is no rate to divide by. At 176400
            // bytes per second, 352800 bytes of data last 2 seconds.
            if (byteRate == 0) return std::nullopt;
            return float(double(size) / double(byteRate));
        } else {
            in.seekg(std::streamoff(size + (size & 1)), std::ios::cur);
        }
    }
    return std::nullopt;
}

// The files of the sound keys in the content's sound folders; what is wrong with a key is logged once.
struct ClipFiles {
    std::vector<std::string> folders;  // searched in order
    // Shared by all kinds of message, so a key logs only the first thing found wrong with it.
    std::set<std::string> reported;

    void ReportOnce(const std::string& key, const std::string& message) {
        if (reported.insert(key).second) Log::Warning(message);
    }

    // The file of a key, or "" (reported once) when it has none.
    std::string FileOf(const std::string& key) {
        // Tested before the key becomes part of a path, so a refused key never reaches the file
        // lookup.
        if (!TextureCache::IsSafeName(key)) {
            ReportOnce(key, "sound key '" + key + "' is not a plain content name: it plays nothing");
            return {};
        }
        // An earlier folder beats a preferred extension: x.mp3 in the first folder wins over x.ogg
        // in the second.
        for (const std::string& in : folders) {
            for (const char* extension : kExtensions) {
                std::string path = in + "/" + key + extension;
                if (Storage::FileExists(path)) return path;
            }
        }
        // Needs at least one folder, as the message names the first.
        ReportOnce(key, "sound '" + key + "' has no file in " + folders.front() + ": it plays nothing");
        return {};
    }
};

}  // namespace

// Owns the loaded samples and the record of what sounds. An index into channels is also the
// mixer's channel number, so the two must keep the same size.
struct SdlAudio::State {
    struct Channel {
        bool busy = false;
        bool paused = false;
        ObjectHandle source;
        // The value of plays when the sound began: a count, not a time, so the smallest is the
        // oldest.
        uint64_t started = 0;
    };
    struct Pending {
        ObjectHandle source;
        std::string key;
        // Seconds still to wait; Update holds it still while the source is paused.
        float remaining = 0.0f;
        float volume = 1.0f;
        bool loop = false;
    };
    struct Music {
        bool busy = false;
        bool paused = false;
        ObjectHandle source;
    };

    ClipFiles files;
    // What the mixer reports for its output after opening; LoadClip needs it to turn bytes into
    // seconds.
    int frequency = 0;
    Uint16 format = 0;
    int outputChannels = 0;
    std::vector<Channel> channels;
    std::vector<Pending> pending;
    Music music;
    std::unordered_map<std::string, Mix_Chunk*> chunks;  // a miss is null
    std::unordered_map<std::string, Mix_Music*> streams;
    uint64_t plays = 0;

    // Playback halts first, so nothing still reads the samples as they are freed. The mixer must
    // still be open here.
    ~State() {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [key, chunk] : chunks) {
            if (chunk) Mix_FreeChunk(chunk);
        }
        for (auto& [key, stream] : streams) {
            if (stream) Mix_FreeMusic(stream);
        }
    }

    // A key's samples, read once; a miss (no file, or one that cannot be read: reported) is kept too.
    template <class T, class Read>
    T* Cached(std::unordered_map<std::string, T*>& cache, const std::string& key, Read read) {
        // A null entry counts as found, so a missing or unreadable file is not tried again at each
        // play.
        if (auto it = cache.find(key); it != cache.end()) return it->second;
        T* loaded = nullptr;
        if (const std::string path = files.FileOf(key); !path.empty()) {
            loaded = read(path.c_str());
            if (!loaded) files.ReportOnce(key, "sound " + path + " cannot be read: " + Mix_GetError());
        }
        cache.emplace(key, loaded);
        return loaded;
    }
    Mix_Chunk* Chunk(const std::string& key) {
        return Cached(chunks, key, [](const char* p) { return Mix_LoadWAV(p); });
    }
    Mix_Music* Stream(const std::string& key) { return Cached(streams, key, Mix_LoadMUS); }

    AudioClipPtr LoadClip(std::string_view keyView) {
        const std::string key(keyView);
        if (IsMusic(key)) {
            Mix_Music* stream = Stream(key);
            if (!stream) return nullptr;
            // The duration is negative when the mixer cannot tell it, which falls to
            // kUnknownLength.
            const double length = Mix_MusicDuration(stream);
            return std::make_shared<AudioClip>(key, length > 0.0 ? float(length) : kUnknownLength);
        }
        Mix_Chunk* chunk = Chunk(key);
        if (!chunk) return nullptr;
        // Loaded chunks are already converted to the output's format, so the file's own rate plays
        // no part. With 16-bit stereo a frame is 4 bytes, and 176400 bytes at 44100 Hz last 1
        // second.
        const int frameBytes = int(SDL_AUDIO_BITSIZE(format) / 8) * outputChannels;
        const float length = frameBytes > 0 && frequency > 0
                                 ? float(chunk->alen) / float(frameBytes) / float(frequency)
                                 : kUnknownLength;
        return std::make_shared<AudioClip>(key, length);
    }

    // Returns the first idle channel, else halts the one with the lowest started: with 7, 4 and 9
    // all busy, channel 1 is taken. The old record stays in place, so the caller must overwrite
    // it. Needs at least one channel.
    int FreeChannel() {
        int oldest = 0;
        for (int i = 0; i < int(channels.size()); ++i) {
            Channel& c = channels[size_t(i)];
            if (!c.busy) return i;
            if (c.started < channels[size_t(oldest)].started) oldest = i;
        }
        Mix_HaltChannel(oldest);
        return oldest;
    }

    // Drops everything a source has: its delayed plays, its channels and the music if it holds it.
    // Clearing the record along with the halt keeps later calls from acting on a channel that now
    // belongs to nobody.
    void Silence(ObjectHandle source) {
        std::erase_if(pending, [&](const Pending& p) { return p.source == source; });
        for (int i = 0; i < int(channels.size()); ++i) {
            Channel& c = channels[size_t(i)];
            if (c.busy && c.source == source) {
                Mix_HaltChannel(i);
                c = Channel{};
            }
        }
        if (music.busy && music.source == source) {
            Mix_HaltMusic();
            music = Music{};
        }
    }

    // Plays a key at once. The source is recorded only after the mixer accepts the play, so a
    // failure leaves no new busy entry behind.
    void Start(ObjectHandle source, const std::string& key, float volume, bool loop) {
        if (IsMusic(key)) {
            Mix_Music* stream = Stream(key);
            if (!stream) return;
            Mix_VolumeMusic(MixVolume(volume));
            // The mixer counts differently for the two kinds: music takes the number of times to
            // play, so 1 is once, while a channel takes the number of repeats, so 0 is once. For
            // both, -1 loops without end.
            if (Mix_PlayMusic(stream, loop ? -1 : 1) != 0) {
                files.ReportOnce(key, "music '" + key + "' does not play: " + std::string(Mix_GetError()));
                return;
            }
            music = {true, false, source};
            return;
        }
        Mix_Chunk* chunk = Chunk(key);
        if (!chunk || channels.empty()) return;
        const int channel = FreeChannel();
        Mix_Volume(channel, MixVolume(volume));
        if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
            files.ReportOnce(key, "sound '" + key + "' does not play: " + std::string(Mix_GetError()));
            // FreeChannel may have halted another source's sound here, so its stale record is
            // cleared even though the new one failed.
            channels[size_t(channel)] = Channel{};
            return;
        }
        channels[size_t(channel)] = {true, false, source, ++plays};
    }

    // Delayed plays are not touched here; Update reads the pause from the source itself.
    void SetPaused(ObjectHandle source, bool paused) {
        for (int i = 0; i < int(channels.size()); ++i) {
            Channel& c = channels[size_t(i)];
            if (!c.busy || !(c.source == source)) continue;
            c.paused = paused;
            paused ? Mix_Pause(i) : Mix_Resume(i);
        }
        if (music.busy && music.source == source) {
            music.paused = paused;
            paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        }
    }

    void Handle(const AudioEvent& event) {
        if (event.action == "play") {
            // A new play replaces whatever the source had, waiting or sounding, even when the new
            // key is empty.
            Silence(event.handle);
            if (event.ClipKey().empty()) return;
            if (event.delay > 0.0f) {
                pending.push_back({event.handle, event.ClipKey(), event.delay, event.volume, event.loop});
            } else {
                Start(event.handle, event.ClipKey(), event.volume, event.loop);
            }
        } else if (event.action == "stop" || event.action == "end") {
            Silence(event.handle);
        } else if (event.action == "pause") {
            SetPaused(event.handle, true);
        } else if (event.action == "resume") {
            SetPaused(event.handle, false);
        }
    }

    // A source that is gone, or neither playing nor paused, has fallen silent.
    static AudioSource* Sounding(ObjectHandle handle) {
        AudioSource* source = SourceOf(handle);
        return source && (source->IsPlaying() || source->IsPaused()) ? source : nullptr;
    }

    // Delayed plays go first, so one that comes due this frame is also checked and given its
    // volume in the loops below.
    void Update(float seconds) {
        for (auto it = pending.begin(); it != pending.end();) {
            AudioSource* source = Sounding(it->source);
            if (source == nullptr) {
                it = pending.erase(it);
                continue;
            }
            if (!source->IsPaused()) it->remaining -= seconds;
            if (it->remaining > 0.0f) {
                ++it;
                continue;
            }
            // Copied out because erase destroys the entry. The volume is read from the source now,
            // so a change made during the wait is heard.
            const Pending due = *it;
            it = pending.erase(it);
            Start(due.source, due.key, source->Volume(), due.loop);
        }
        for (int i = 0; i < int(channels.size()); ++i) {
            Channel& c = channels[size_t(i)];
            if (!c.busy) continue;
            AudioSource* source = Sounding(c.source);
            // A channel that is not paused and no longer plays has reached its end and is freed
            // for the next play.
            if (source == nullptr || (!c.paused && Mix_Playing(i) == 0)) {
                Mix_HaltChannel(i);
                c = Channel{};
                continue;
            }
            // Set every frame, so changes to the source's or the listener's volume reach a sound
            // already playing.
            Mix_Volume(i, MixVolume(source->Volume()));
        }
        if (music.busy) {
            AudioSource* source = Sounding(music.source);
            if (source == nullptr || (!music.paused && Mix_PlayingMusic() == 0)) {
                Mix_HaltMusic();
                music = Music{};
            } else {
                Mix_VolumeMusic(MixVolume(source->Volume()));
            }
        }
    }
};

// Brings up SDL audio, then the mixer, then State and its callbacks. When the device does not
// open, the earlier steps are undone in reverse, after the reason has been copied from the error
// text.
std::unique_ptr<SdlAudio> SdlAudio::Open(const std::string& contentPath, std::string& reason, int channels) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason = std::string("SDL audio does not start: ") + SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        reason = std::string("no audio device opens: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto state = std::make_unique<State>();
    state->files.folders = ContentFolders(contentPath, "sounds");
    // At least one channel is asked for and recorded, so a request of 0 becomes 1.
    state->channels.resize(size_t(std::max(1, Mix_AllocateChannels(std::max(1, channels)))));
    Mix_QuerySpec(&state->frequency, &state->format, &state->outputChannels);
    // State lives on the heap, so this pointer stays good when the owning unique_ptr moves into
    // the SdlAudio.
    State* raw = state.get();
    AudioOutput::Install([raw](const AudioEvent& event) { raw->Handle(event); });
    AudioClips::SetLoader([raw](std::string_view key) { return raw->LoadClip(key); });
    return std::unique_ptr<SdlAudio>(new SdlAudio(std::move(state)));
}

SdlAudio::SdlAudio(std::unique_ptr<State> state) : state_(std::move(state)) {}

SdlAudio::~SdlAudio() {
    // The order matters: the callbacks hold a raw pointer to State, and State frees its samples
    // through the mixer, which must not be closed before that.
    AudioOutput::Install(nullptr);
    AudioClips::SetLoader(nullptr);
    state_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Update(float realSeconds) { state_->Update(realSeconds); }

int SdlAudio::Channels() const { return int(state_->channels.size()); }

// Counts the records, so a sound that has just ended is still included until the next Update.
int SdlAudio::BusyChannels() const {
    return int(std::count_if(state_->channels.begin(), state_->channels.end(),
                             [](const State::Channel& c) { return c.busy; }));
}

// Handle silences a source before each new play, so it has at most one channel. Music is not on a
// channel and gives nothing here.
std::optional<int> SdlAudio::ChannelOf(ObjectHandle source) const {
    for (int i = 0; i < Channels(); ++i) {
        const State::Channel& c = state_->channels[size_t(i)];
        if (c.busy && c.source == source) return i;
    }
    return std::nullopt;
}

bool SdlAudio::IsChannelPaused(int channel) const {
    // The range is checked first because the mixer takes -1 to mean all channels.
    return channel >= 0 && channel < Channels() && Mix_Paused(channel) != 0;
}

int SdlAudio::PendingPlays() const { return int(state_->pending.size()); }

std::optional<ObjectHandle> SdlAudio::MusicSource() const {
    return state_->music.busy ? std::optional<ObjectHandle>(state_->music.source) : std::nullopt;
}

struct SilentClips::State {
    ClipFiles files;
};

SilentClips::SilentClips(const std::string& contentPath) : state_(std::make_unique<State>()) {
    state_->files.folders = ContentFolders(contentPath, "sounds");
    State* raw = state_.get();
    AudioClips::SetLoader([raw](std::string_view keyView) -> AudioClipPtr {
        const std::string key(keyView);
        const std::string path = raw->files.FileOf(key);
        if (path.empty()) return nullptr;
        return std::make_shared<AudioClip>(key, WavSeconds(path).value_or(kUnknownLength));
    });
}

// Clears the loader whoever set it, so a SilentClips and an SdlAudio should not live at the same
// time.
SilentClips::~SilentClips() { AudioClips::SetLoader(nullptr); }

}  // namespace platform::sdl
