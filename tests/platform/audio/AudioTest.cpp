/*
 * Checks playback of an AudioSource against stepped frames, and the lookup of clips by key. The
 * fixture gives each test a source with a registered half-second clip, which is 30 frames.
 */
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/audio/AudioSource.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

class AudioTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        source = GameObject::Create("player")->AddComponent<AudioSource>();
        source->SetClip(AudioClips::Register("hit", 0.5f));
    }
    AudioSource* source = nullptr;
};

TEST_F(AudioTest, OneShotEndsOnRealTimeWhateverTheTimeScale) {
    Time::SetTimeScale(0.0f);
    source->Play();
    // Still playing after 29 of the clip's 30 frames, although game time stands still.
    Step(29);
    EXPECT_TRUE(source->IsPlaying());
    Step(1);
    EXPECT_FALSE(source->IsPlaying());
    ASSERT_EQ(AudioRecorder::Events().size(), 2u);
    EXPECT_EQ(AudioRecorder::Events()[0].action, "play");
    EXPECT_EQ(AudioRecorder::Events()[0].ClipKey(), "hit");
    EXPECT_EQ(AudioRecorder::Events()[1].action, "end");
}

TEST_F(AudioTest, DelayPauseAndLoop) {
    source->PlayDelayed(0.25f);
    // The delay of 0.25 s is used up by these 15 frames, so the clip itself is still at 0; six
    // more make 0.1 s.
    Step(15);
    EXPECT_FLOAT_EQ(source->Time(), 0.0f);
    Step(6);
    EXPECT_NEAR(source->Time(), 0.1f, 1e-4f);
    source->Pause();
    Step(60);
    EXPECT_NEAR(source->Time(), 0.1f, 1e-4f);
    source->UnPause();
    source->SetLoop(true);
    // Exactly one clip length, so the loop comes back to the 0.1 s at which it was paused.
    Step(30);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.1f, 1e-3f);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.0f);
}

TEST_F(AudioTest, ClipsByKeyAskTheLoaderOnce) {
    int asked = 0;
    AudioClips::SetLoader([&asked](std::string_view key) -> AudioClipPtr {
        ++asked;
        return key == "found" ? std::make_shared<AudioClip>("found", 1.0f) : nullptr;
    });
    EXPECT_EQ(AudioClips::Load("hit"), source->Clip());
    EXPECT_NE(AudioClips::Load("found"), nullptr);
    EXPECT_EQ(AudioClips::Load("found"), AudioClips::Load("found"));
    EXPECT_EQ(AudioClips::Load("missing"), nullptr);
    EXPECT_EQ(AudioClips::Load("missing"), nullptr);
    // Once for "found" and once for "missing", whose null result is remembered too. "hit" was
    // registered beforehand and does not reach the loader.
    EXPECT_EQ(asked, 2);
}

TEST_F(AudioTest, LoopFromAFarPositionWrapsIntoTheClipInOneStep) {
    // Subtracting one clip length at a time from a far position never gets below it in floats.
    source->SetLoop(true);
    source->Play();
    // Floats of this size are 64 apart, so taking off 0.5 s gives the same number again.
    source->SetTime(1.0e9f);
    Step(1);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_GE(source->Time(), 0.0f);
    EXPECT_LT(source->Time(), 0.5f);
}

} // namespace
