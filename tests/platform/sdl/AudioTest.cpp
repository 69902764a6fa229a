/*
 * Plays sounds through the engine's own AudioSource and AudioClips calls and reads the outcome
 * back from the SDL_mixer output, using SDL's dummy driver and WAV files written to a scratch
 * content folder. A test calls Open first, because Source looks its clip up by key at once, then
 * plays the source and asks the output about it by the source's handle. Time is whatever number of
 * seconds a test hands to Update, so nothing here really waits. The last two tests go without an
 * output and look at what AudioRecorder kept instead.
 */
#include <SDL2/SDL_mixer.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "ContentFolder.h"
#include "platform/scene/GameObject.h"
#include "platform/device/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/audio/AudioSource.h"
#include "platform/sdl/SdlAudio.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

class SdlAudioTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // SDL picks its driver when audio is opened, so this must be set before Open. The final 1
        // replaces any value already in the environment, including the one the no-device test
        // leaves behind.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The key is the path below sounds without its extension, so this file is loaded as
        // "sfx/beep". The 2.0 seconds are what the length checks expect.
        content_.WriteWav("sounds/sfx/beep.wav", 2.0f);
        content_.WriteWav("sounds/bgm/bgm_test.wav", 2.0f);
    }
    void TearDown() override {
        // The output is released before the base class takes the engine down, the reverse of the
        // order they were set up in.
        audio_.reset();
        EngineTest::TearDown();
    }
    // Kept out of SetUp so a test can choose its pool size, or have no output at all. ASSERT_TRUE
    // needs a void function, so the result lands in audio_ instead of being returned.
    void Open(int channels = 4) {
        std::string reason;
        audio_ = sdl::SdlAudio::Open(content_.Path(), reason, channels);
        ASSERT_TRUE(audio_) << reason;
    }
    // The pointer is not owned by the test, and it is good only as long as the game object it was
    // added to.
    AudioSource* Source(const char* name, const char* clip) {
        auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
        source->SetClip(AudioClips::Load(clip));
        return source;
    }

    sdltest::ContentFolder content_;
    std::unique_ptr<sdl::SdlAudio> audio_;
};

TEST_F(SdlAudioTest, ClipsComeFromContentWithTheirLength) {
    Open();
    const AudioClipPtr beep = AudioClips::Load("sfx/beep");
    ASSERT_TRUE(beep);
    EXPECT_NEAR(beep->Length(), 2.0f, 0.01f);
    EXPECT_TRUE(AudioClips::Load("bgm/bgm_test"));
    EXPECT_FALSE(AudioClips::Load("sfx/absent"));
    // A key that climbs out of the sounds folder finds nothing, just like a key without a file.
    EXPECT_FALSE(AudioClips::Load("../outside"));
}

TEST_F(SdlAudioTest, ChannelsFollowPlayPauseStopAndVolume) {
    Open();
    AudioSource* source = Source("source", "sfx/beep");
    source->SetVolume(1.0f);
    source->Play();
    // The number is kept because ChannelOf is empty once the source stops, and because Mix_Volume
    // below needs it.
    const auto channel = audio_->ChannelOf(source->Handle());
    ASSERT_TRUE(channel);
    EXPECT_EQ(audio_->BusyChannels(), 1);
    EXPECT_TRUE(AudioRecorder::Events().empty());  // played, not recorded

    source->Pause();
    EXPECT_TRUE(audio_->IsChannelPaused(*channel));
    source->UnPause();
    EXPECT_FALSE(audio_->IsChannelPaused(*channel));

    source->SetVolume(0.5f);
    audio_->Update(0.016f);
    // Passing -1 reads the volume without changing it. Half of SDL_mixer's maximum of 128 is 64.
    EXPECT_EQ(Mix_Volume(*channel, -1), MIX_MAX_VOLUME / 2);

    source->Stop();
    EXPECT_EQ(audio_->BusyChannels(), 0);
    EXPECT_FALSE(audio_->ChannelOf(source->Handle()));
}

TEST_F(SdlAudioTest, ASourceThatIsSwitchedOffOrDestroyedFallsSilent) {
    Open();
    AudioSource* off = Source("off", "sfx/beep");
    AudioSource* gone = Source("gone", "sfx/beep");
    off->Play();
    gone->Play();
    ASSERT_EQ(audio_->BusyChannels(), 2);
    off->GetGameObject().SetActive(false);
    // This frees the component along with its object, so gone must not be used after this line.
    Object::DestroyImmediate(&gone->GetGameObject());
    audio_->Update(0.016f);
    EXPECT_EQ(audio_->BusyChannels(), 0);
}

TEST_F(SdlAudioTest, DelayedPlayWaitsForItsRealTime) {
    Open();
    AudioSource* source = Source("source", "sfx/beep");
    source->PlayDelayed(0.5f);
    EXPECT_EQ(audio_->PendingPlays(), 1);
    EXPECT_FALSE(audio_->ChannelOf(source->Handle()));
    // 0.3 s is short of the 0.5 s delay; the second 0.3 s brings the total to 0.6 s and the play
    // starts.
    audio_->Update(0.3f);
    EXPECT_FALSE(audio_->ChannelOf(source->Handle()));
    audio_->Update(0.3f);
    EXPECT_TRUE(audio_->ChannelOf(source->Handle()));
    EXPECT_EQ(audio_->PendingPlays(), 0);
}

TEST_F(SdlAudioTest, AFullPoolGivesTheOldestChannelToTheNewPlay) {
    Open(2);
    ASSERT_EQ(audio_->Channels(), 2);
    AudioSource* first = Source("first", "sfx/beep");
    AudioSource* second = Source("second", "sfx/beep");
    AudioSource* third = Source("third", "sfx/beep");
    first->Play();
    second->Play();
    third->Play();
    // The third play finds both channels taken, so the count stays at two and the first source
    // loses its place.
    EXPECT_EQ(audio_->BusyChannels(), 2);
    EXPECT_FALSE(audio_->ChannelOf(first->Handle()));
    EXPECT_TRUE(audio_->ChannelOf(second->Handle()));
    EXPECT_TRUE(audio_->ChannelOf(third->Handle()));
}

TEST_F(SdlAudioTest, AMissingClipPlaysNothingAndIsLoggedOnce) {
    Open();
    LogCapture log;
    AudioSource* source = GameObject::Create("source")->AddComponent<AudioSource>();
    source->SetClip(AudioClips::Register("sfx/none", 1.0f));  // known in code, no file
    source->Play();
    source->Stop();
    source->Play();
    EXPECT_EQ(audio_->BusyChannels(), 0);
    int lines = 0;
    // Each line that mentions the key adds one, so a second report from the second Play would make
    // the sum 2.
    for (const LogLine& line : log.Lines()) lines += line.message.find("sfx/none") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(SdlAudioTest, MusicPlaysOnItsOwnChannel) {
    Open();
    AudioSource* music = Source("music", "bgm/bgm_test");
    music->SetLoop(true);
    music->Play();
    ASSERT_TRUE(audio_->MusicSource());
    EXPECT_EQ(*audio_->MusicSource(), music->Handle());
    // The track takes none of the effect channels, so the count stays at zero while it plays.
    EXPECT_EQ(audio_->BusyChannels(), 0);
    music->Stop();
    EXPECT_FALSE(audio_->MusicSource());
}

TEST_F(SdlAudioTest, WithoutADeviceTheRecorderKeepsTheEvents) {
    // Overrides the dummy driver chosen in SetUp with a name SDL does not know, which makes
    // opening the device fail.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::string reason;
    EXPECT_FALSE(sdl::SdlAudio::Open(content_.Path(), reason));
    EXPECT_FALSE(reason.empty());
    // A failed open must leave no output installed, as the play below is expected to reach the
    // recorder.
    EXPECT_FALSE(AudioOutput::Installed());
    AudioSource* source = GameObject::Create("source")->AddComponent<AudioSource>();
    source->SetClip(AudioClips::Register("sfx/beep", 2.0f));
    source->Play();
    ASSERT_EQ(AudioRecorder::Events().size(), 1u);
    EXPECT_EQ(AudioRecorder::Events()[0].action, "play");
}

}  // namespace

// Without an audio device the content's sounds still load, so their plays are recorded and none is
// reported missing; a key without a file is reported once, and a clip that is no WAV has no known length.
TEST_F(SdlAudioTest, WithoutADeviceTheContentsClipsLoadAndTheirPlaysAreRecorded) {
    content_.Write("sounds/sfx/chime.ogg", "no header this reader knows");
    LogCapture log;
    {
        // The block bounds the life of this object, and with it the time in which keys are looked
        // up in the content folder.
        const sdl::SilentClips clips(content_.Path());
        const AudioClipPtr beep = AudioClips::Load("sfx/beep");
        ASSERT_TRUE(beep);
        EXPECT_NEAR(beep->Length(), 2.0f, 0.01f);
        ASSERT_TRUE(AudioClips::Load("bgm/bgm_test"));
        EXPECT_NEAR(AudioClips::Load("bgm/bgm_test")->Length(), 2.0f, 0.01f);
        ASSERT_TRUE(AudioClips::Load("sfx/chime"));
        // The text has no length to read, so the clip is given a long one, a minute or more,
        // instead of zero.
        EXPECT_GE(AudioClips::Load("sfx/chime")->Length(), 60.0f);
        EXPECT_EQ(log.Count(LogLevel::Warning), 0);

        EXPECT_FALSE(AudioClips::Load("sfx/absent"));
        EXPECT_FALSE(AudioClips::Load("../outside"));
        // One warning for each of the two failed loads above; the three sounds with files added
        // none.
        EXPECT_EQ(log.Count(LogLevel::Warning), 2);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "sound 'sfx/absent' has no file in"));

        AudioSource* source = Source("source", "sfx/beep");
        source->Play();
        ASSERT_FALSE(AudioRecorder::Events().empty());
        EXPECT_EQ(AudioRecorder::Events().back().clip, beep);
        EXPECT_EQ(AudioRecorder::Events().back().action, "play");
    }
    // Gone with it: a key not loaded yet finds no clip.
    AudioClips::Clear();
    EXPECT_FALSE(AudioClips::Load("sfx/beep"));
}
