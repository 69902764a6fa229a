/*
 * Exercises the sound manager that plays effects and music through two pools of players. Effects
 * take a free player or add one to the pool, can be bound to a numbered channel, and are refused
 * when the same clip has just started. Music crossfades: a new track fades in on one player while
 * the old one fades out on the other. The fixture makes a manager in the scene before its first
 * use and steps frames at 1/60 s, so that windows, clip lengths and fades can be counted in
 * frames. The last test drops the fixture's templates and lets the manager come from the bundled
 * ones.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/FakeShell.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/device/Log.h"
#include "platform/scene/GameObject.h"
#include "shell/ShellClasses.h"
#include "shell/battle/MainBattleShell.h"
#include "shell/sound/GlobalSoundManager.h"
#include "shell/sound/SoundPlayer.h"
#include "shell/ui/UiLayouts.h"
#include "platform/scene/Templates.h"

namespace {

using Clip = platform::AudioClipPtr;
using Player = GlobalSoundManager::Player;

constexpr float kFrame = 1.0f / 60.0f;

// Clips are registered with chosen lengths, since the tests depend only on when a clip ends. The
// short one is over within a few frames, while the others outlast the tests that play them.
class SoundManagerTest : public testsupport::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        shortClip = platform::AudioClips::Register("ui/short", 0.05f);
        longClip = platform::AudioClips::Register("ui/long", 10.0f);
        for (const char* key : {"ui/b", "ui/c", "ui/d", "ui/e", "ui/f"}) platform::AudioClips::Register(key, 10.0f);
        platform::AudioClips::Register("bgm/x", 60.0f);
        platform::AudioClips::Register("bgm/y", 60.0f);
    }

    // A manager authored before its first access; linear fades of one second.
    GlobalSoundManager& Make(int poolSize = 4, std::function<void(GlobalSoundManager&)> author = {}) {
        // The object is put into the scene by hand so that Instance takes this one instead of
        // making its own. The pool size and the author's changes must be set before that first
        // access, which is when they are put to use.
        auto* object = platform::GameObject::Create("GlobalSoundManager");
        auto* made = object->AddComponent<GlobalSoundManager>();
        made->sfxPoolSize = poolSize;
        if (author) author(*made);
        GlobalSoundManager* manager = GlobalSoundManager::Instance();
        EXPECT_EQ(manager, made) << "the manager of the scene is taken";
        // Full volumes everywhere, so that an expected volume is simply the clip's or the fade's
        // own value.
        manager->SetMasterVolume(1.0f);
        manager->SetBGMVolume(1.0f);
        manager->SetSFXVolume(1.0f);
        return *manager;
    }

    // Rounds to the nearest whole frame: 0.1 s gives 6 frames, 0.6 s gives 36 and 1.1 s gives 66.
    static void Seconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }
    // A missing player gives -1, which no expected volume equals, so a comparison fails without a
    // null being followed.
    static float VolumeOf(Player* player) { return player != nullptr ? player->Source()->Volume() : -1.0f; }

    Clip shortClip, longClip;
};

TEST_F(SoundManagerTest, AClipStartsOnceInTheWindowWhicheverFormAsksAndAgainAfterIt) {
    struct Case {
        const char* form;
        std::function<Player*(GlobalSoundManager&)> play;
    };
    // Each form is paired with each other one, itself included, so the window must belong to the
    // clip and not to the key, the channel or the way of asking.
    const std::vector<Case> cases = {
        {"key", [](GlobalSoundManager& m) { return m.Play(std::string("ui/long")); }},
        {"clip", [](GlobalSoundManager& m) { return m.Play(platform::AudioClips::Load("ui/long")); }},
        {"channel key", [](GlobalSoundManager& m) { return m.Play(3, std::string("ui/long")); }},
        {"channel clip", [](GlobalSoundManager& m) { return m.Play(4, platform::AudioClips::Load("ui/long")); }},
    };
    GlobalSoundManager& manager = Make();
    for (const Case& first : cases) {
        for (const Case& second : cases) {
            Seconds(0.1f);  // a fresh window
            ASSERT_NE(first.play(manager), nullptr) << first.form;
            EXPECT_EQ(second.play(manager), nullptr) << first.form << " then " << second.form << " in one frame";
            // Four frames are about 0.067 s, still below the window of 0.09 s.
            Step(4);
            EXPECT_EQ(second.play(manager), nullptr) << "still inside 0.09 s";
            // Six frames since the start make 0.1 s, just past the window. The refused asks did
            // not extend it: counted from the last refusal, only two frames have gone by.
            Step(2);
            EXPECT_NE(second.play(manager), nullptr) << first.form << " then " << second.form << " after 0.1 s";
            // Stops the clip on whichever players hold it, so that each pair starts from silence.
            manager.Stop(longClip);
        }
    }
}

TEST_F(SoundManagerTest, KeysLoadOnceAndAMissIsLoggedOnceAndPlaysNothing) {
    GlobalSoundManager& manager = Make();
    platform::LogCapture log;
    EXPECT_EQ(manager.Load("ui/long"), longClip);
    EXPECT_EQ(manager.Play(std::string("ui/none")), nullptr);
    // Waits out the overlap window, so the second null comes from the remembered miss and not from
    // a refused repeat.
    Seconds(0.1f);
    EXPECT_EQ(manager.Play(std::string("ui/none")), nullptr);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
    // The key is looked up below "Sound/", and the error shows that full path.
    EXPECT_TRUE(log.Contains("Sound/ui/none"));
    EXPECT_EQ(manager.Play(std::string()), nullptr);
    EXPECT_EQ(manager.Play(3, std::string()), nullptr);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1) << "empty keys are ignored without a log";

    Player* player = manager.Play(std::string("ui/long"), true);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Key(), "ui/long");
    EXPECT_TRUE(player->Source()->Loop());

    manager.ClearCache();
    // Clearing the cache drops the manager's entry, not the clip, so comparisons by clip still
    // hold after a reload.
    EXPECT_EQ(manager.Load("ui/long"), longClip) << "a clip loaded again is the same clip";
}

TEST_F(SoundManagerTest, AFifthOverlappingEffectAddsAFifthPlayer) {
    GlobalSoundManager& manager = Make(4);
    std::vector<Player*> players;
    // Five different keys, because a repeated one would be refused within the same frame instead
    // of asking for a player.
    for (const char* key : {"ui/long", "ui/b", "ui/c", "ui/d", "ui/e"}) players.push_back(manager.Play(std::string(key)));
    EXPECT_EQ(manager.SfxPool()->Size(), 5);
    EXPECT_EQ(manager.SfxPool()->UsingCount(), 5);
    EXPECT_NE(players[4], nullptr);
    for (size_t i = 0; i < 4; ++i) EXPECT_NE(players[i], players[4]);
}

TEST_F(SoundManagerTest, AOneShotFreesItsPlayerAtItsEndAndALoopStopsTheOthersHoldingItsClip) {
    GlobalSoundManager& manager = Make();
    Player* once = manager.Play(std::string("ui/short"));
    ASSERT_NE(once, nullptr);
    // Five frames are about 0.083 s, past the clip's 0.05 s. The player is then no longer in use
    // and its object is inactive, which makes it available again.
    Step(5);
    EXPECT_FALSE(once->IsUsing());
    EXPECT_FALSE(once->GetGameObject().ActiveSelf());

    Player* plain = manager.Play(std::string("ui/long"));
    // Without this wait the looping play would fall into the clip's window and return null.
    Seconds(0.1f);
    Player* looped = manager.Play(std::string("ui/long"), true);
    ASSERT_NE(looped, nullptr);
    EXPECT_NE(looped, plain);
    EXPECT_FALSE(plain->IsUsing()) << "a looping play stops the clip where it already plays";
    Seconds(0.1f);
    Player* channelLoop = manager.Play(5, std::string("ui/long"), true);
    // This is where the two forms differ: the plain looping play above stopped the earlier holder
    // of the clip, while a looping play on a channel adds to it.
    EXPECT_TRUE(looped->IsUsing()) << "a looping channel play leaves the others alone";
    EXPECT_NE(channelLoop, nullptr);
}

TEST_F(SoundManagerTest, AChannelKeepsItsPlayerAndAPlayOnItCutsTheSoundThere) {
    GlobalSoundManager& manager = Make();
    Player* first = manager.Play(7, std::string("ui/long"));
    ASSERT_NE(first, nullptr);
    // Allowed in the same frame because it is another clip. The channel reuses its player even
    // though that is still busy, and the sound there is replaced.
    Player* second = manager.Play(7, std::string("ui/b"));
    EXPECT_EQ(second, first);
    EXPECT_EQ(first->Key(), "ui/b");
    EXPECT_EQ(first->Source()->Clip()->Key(), "ui/b");
    EXPECT_TRUE(first->Source()->IsPlaying());

    manager.Pause(7);
    EXPECT_TRUE(first->Source()->IsPaused());
    manager.Resume(7);
    EXPECT_TRUE(first->Source()->IsPlaying());
    manager.Stop(7);
    EXPECT_FALSE(first->IsUsing());
    // The channel keeps its idle player until a plain play takes it, so the next play on channel 7
    // finds the same one.
    EXPECT_EQ(manager.ChannelPlayer(7), first) << "a stop leaves the binding";
    EXPECT_EQ(manager.Play(7, std::string("ui/c")), first);
}

TEST_F(SoundManagerTest, AFreedChannelPlayerHandedToAPlainPlayLosesItsChannel) {
    // With a pool of one, the freed player is the only candidate, which forces the reuse that this
    // test is about.
    GlobalSoundManager& manager = Make(1);
    Player* bound = manager.Play(1, std::string("ui/short"));
    ASSERT_NE(bound, nullptr);
    Step(5);  // the clip has ended
    ASSERT_FALSE(bound->IsUsing());
    EXPECT_EQ(manager.Play(std::string("ui/long")), bound);
    // A plain play must cut the old binding. Otherwise the next play on channel 1 would replace
    // "ui/long", a sound that no longer has to do with the channel.
    EXPECT_EQ(manager.ChannelPlayer(1), nullptr);
    // The only player is busy and no longer bound, so the pool has to grow.
    Player* next = manager.Play(1, std::string("ui/b"));
    EXPECT_NE(next, bound) << "the channel takes another player";
    EXPECT_TRUE(bound->IsUsing());
    EXPECT_EQ(bound->Key(), "ui/long");
}

// Kept as the manager always did: a freed player can serve two channels, and a play on the first cuts
// the second's sound.
TEST_F(SoundManagerTest, TwoChannelsShareAFreedPlayerAndAPlayOnTheFirstCutsTheSecond) {
    GlobalSoundManager& manager = Make(1);
    Player* a = manager.Play(1, std::string("ui/short"));
    Step(5);
    ASSERT_FALSE(a->IsUsing());
    // A channel play takes the free player without ending its tie to channel 1, unlike a plain
    // play. From here both channels point to one player.
    Player* b = manager.Play(2, std::string("ui/long"));
    EXPECT_EQ(b, a);
    EXPECT_EQ(manager.Play(1, std::string("ui/b")), a);
    EXPECT_EQ(a->Key(), "ui/b") << "channel 2's sound is cut";
    EXPECT_EQ(manager.ChannelPlayer(2), a);
}

TEST_F(SoundManagerTest, VolumesAreTheSquaredClipVolumeTimesTheSettingAndMutesSilence) {
    GlobalSoundManager& manager = Make(4, [this](GlobalSoundManager& m) { m.clipInfos.push_back({longClip, 0.5f}); });
    manager.SetSFXVolume(0.8f);
    Player* player = manager.Play(std::string("ui/long"));
    // The clip's volume is squared before the setting is applied: 0.5 * 0.5 * 0.8 = 0.2. At the
    // setting of 0.5 below it becomes 0.25 * 0.5 = 0.125.
    EXPECT_FLOAT_EQ(VolumeOf(player), 0.2f);
    Player* plain = manager.Play(std::string("ui/b"));
    EXPECT_FLOAT_EQ(VolumeOf(plain), 0.8f) << "a clip without a record plays at the setting";
    manager.SetSFXVolume(0.5f);
    EXPECT_FLOAT_EQ(VolumeOf(player), 0.125f) << "every effect player follows the setting";
    manager.SetSFXMuted(true);
    EXPECT_FLOAT_EQ(VolumeOf(plain), 0.0f);
    // Muting wins even without a clip, where otherwise the setting alone would count.
    EXPECT_FLOAT_EQ(manager.GetSFXVolume(nullptr), 0.0f);

    std::vector<float> heard;
    // The subscription is declared after the vector, so it is destroyed first and the callback
    // cannot reach a vector that is gone.
    platform::Subscription subscription = manager.OnMasterVolumeChanged().Subscribe([&](float v) { heard.push_back(v); });
    manager.SetMasterVolume(0.6f);
    // Muting sets the listener to 0 but keeps the stored 0.6, which is what unmuting restores.
    // Neither step is announced, so the listener of the change hears one value.
    manager.SetMasterMuted(true);
    EXPECT_FLOAT_EQ(platform::AudioListener::Volume(), 0.0f);
    EXPECT_FLOAT_EQ(manager.MasterVolume(), 0.6f);
    manager.SetMasterMuted(false);
    EXPECT_FLOAT_EQ(platform::AudioListener::Volume(), 0.6f);
    EXPECT_EQ(heard, std::vector<float>{0.6f});
}

TEST_F(SoundManagerTest, NewMusicFadesInOnTheOtherPlayerWhileTheOldOneFadesOutToItsEnd) {
    GlobalSoundManager& manager = Make();
    manager.PlayBGM("bgm/x");
    Player* x = manager.CurrentBGM();
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(manager.BGMKey(), "bgm/x");
    EXPECT_FLOAT_EQ(VolumeOf(x), 0.0f) << "from silence";
    EXPECT_TRUE(x->Source()->Loop());
    Seconds(0.5f);
    // Half of a one second linear fade. The tolerance of 0.03 is a little under two frames, each
    // of which moves the volume by about 0.017.
    EXPECT_NEAR(VolumeOf(x), 0.5f, 0.03f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(VolumeOf(x), 1.0f);

    manager.PlayBGM("bgm/y");
    Player* y = manager.CurrentBGM();
    ASSERT_NE(y, nullptr);
    EXPECT_NE(y, x);
    Seconds(0.5f);
    EXPECT_NEAR(VolumeOf(x), 0.5f, 0.03f);
    EXPECT_NEAR(VolumeOf(y), 0.5f, 0.03f);
    manager.StopBGM();  // y now fades out too, from where it stands; x's fade goes on
    // At 1.1 s since the change of track x has finished its fade. y began its fade out at 0.5, and
    // at the pace of a fade from full volume it would be silent after 0.5 s. That it is still in
    // use at 0.6 s shows that a fade takes its whole second from whatever volume it starts at.
    Seconds(0.6f);
    EXPECT_FALSE(x->IsUsing()) << "the old track finished its fade and stopped";
    EXPECT_TRUE(y->IsUsing());
    Seconds(0.5f);
    EXPECT_FALSE(y->IsUsing());
    EXPECT_EQ(manager.BGMKey(), "bgm/y") << "a stop leaves the key";
}

TEST_F(SoundManagerTest, AMusicVolumeChangeMidFadeSetsThePlayersAndTheFadeGoesOnAlongItsOwnCurve) {
    GlobalSoundManager& manager = Make();
    manager.PlayBGM("bgm/x");
    Player* x = manager.CurrentBGM();
    Seconds(0.5f);
    manager.SetBGMVolume(0.25f);
    // The setting is written to the player at once, but the running fade overwrites it on the next
    // frame with its own value. The fade also ends at 1.0, the volume in force when it began, and
    // not at 0.25.
    EXPECT_FLOAT_EQ(VolumeOf(x), 0.25f);
    Step(1);
    EXPECT_NEAR(VolumeOf(x), 0.5f, 0.03f) << "the fade was computed with the volume at its start";
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(VolumeOf(x), 1.0f);
}

TEST_F(SoundManagerTest, PauseBGMOnlyFadesDownAndResumeBGMBackUpAndWithoutMusicNothingHappens) {
    GlobalSoundManager& manager = Make();
    // With no current track all three calls must do nothing: no error, no current player and none
    // taken from the pool.
    manager.PauseBGM();
    manager.ResumeBGM();
    manager.StopBGM();
    Step(2);
    EXPECT_EQ(manager.CurrentBGM(), nullptr);
    EXPECT_EQ(manager.BgmPool()->UsingCount(), 0);

    manager.PlayBGM("bgm/x");
    Player* x = manager.CurrentBGM();
    Seconds(1.1f);
    manager.PauseBGM();
    Seconds(1.1f);
    // A paused track reaches silence but keeps its player and stays current, unlike a stopped one.
    // That is what lets the resume find it again.
    EXPECT_FLOAT_EQ(VolumeOf(x), 0.0f);
    EXPECT_TRUE(x->Source()->IsPlaying()) << "the music keeps playing and its place";
    EXPECT_EQ(manager.CurrentBGM(), x);
    manager.ResumeBGM();
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(VolumeOf(x), 1.0f);
}

TEST_F(SoundManagerTest, TheBattleShellsMusicGoesToTheManager) {
    GlobalSoundManager& manager = Make();
    MainBattleShell shell;
    shell.PlayBGM("bgm/x");
    EXPECT_EQ(manager.BGMKey(), "bgm/x");
    ASSERT_NE(manager.CurrentBGM(), nullptr);
    shell.StopBGM();
    // The current track is cleared as soon as the stop is asked for, although its player goes on
    // fading out.
    EXPECT_EQ(manager.CurrentBGM(), nullptr);
}

TEST_F(SoundManagerTest, ASoundPlayerPlaysOnShowAndHideAndStopsItsLoop) {
    GlobalSoundManager& manager = Make();
    auto* object = platform::GameObject::Create("panel");
    // Inactive while the component is added and filled in; otherwise it would be enabled before
    // its sound keys were set and play nothing for the first show.
    object->SetActive(false);
    auto* sounds = object->AddComponent<SoundPlayer>();
    sounds->onEnableSound = "ui/long";
    sounds->onDisableSound = "ui/b";
    sounds->isLoop = true;
    object->SetActive(true);
    // Counts the players in use that hold a key, so it tells a stopped loop from one still running
    // and would also show a loop started twice.
    const auto holding = [&](const char* key) {
        int count = 0;
        manager.SfxPool()->ForEachUsing([&](Player& p) { count += p.Key() == key; });
        return count;
    };
    EXPECT_EQ(holding("ui/long"), 1);
    object->SetActive(false);
    EXPECT_EQ(holding("ui/long"), 0);
    EXPECT_EQ(holding("ui/b"), 1);
    // Lets the window of "ui/long" pass, so that the second show is not refused as a repeat.
    Seconds(0.1f);
    object->SetActive(true);
    EXPECT_EQ(holding("ui/long"), 1);
    // Destroying the visible panel has to end its loop as hiding does; a loop has no end of its
    // own and would hold its player on.
    platform::Object::DestroyImmediate(object);
    EXPECT_EQ(holding("ui/long"), 0);
}

TEST_F(SoundManagerTest, WithoutABackEndTheRecorderHearsThePlays) {
    GlobalSoundManager& manager = Make();
    // The recorder is shared, so earlier events are removed, and the last one afterwards can only
    // come from this play.
    platform::AudioRecorder::Clear();
    manager.Play(std::string("ui/long"));
    ASSERT_FALSE(platform::AudioRecorder::Events().empty());
    EXPECT_EQ(platform::AudioRecorder::Events().back().ClipKey(), "ui/long");
    EXPECT_EQ(platform::AudioRecorder::Events().back().action, "play");
}

// The bundled manager: pool 4, window 0.09 s, fades from silence to full and back, its players built
// from the authored templates, and each clip once in its volume list.
TEST_F(SoundManagerTest, TheBundledManagerIsAuthoredAsTheShellExpects) {
    // The fixture's Make is not used here. The templates, classes and the title clip must all be
    // in place before Instance, which then builds the manager from the bundled template.
    platform::Templates::Clear();
    UiLayouts::Install();
    ShellClasses::Register();
    platform::AudioClips::Register("bgm/bgm_title", 60.0f);
    platform::LogCapture log;
    GlobalSoundManager* manager = GlobalSoundManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
    EXPECT_EQ(manager->GetGameObject().Name(), "GlobalSoundManager");
    EXPECT_EQ(manager->sfxPoolSize, 4);
    EXPECT_FLOAT_EQ(manager->overlappingTime, 0.09f);
    EXPECT_EQ(manager->SfxPool()->Size(), 4);
    // Two music players are what a crossfade needs: one for the track going out and one for the
    // track coming in.
    EXPECT_EQ(manager->BgmPool()->Size(), 2);
    EXPECT_EQ((*manager->SfxPool())[0]->GetGameObject().Name(), "SFX");
    const OrvAsset::FromToCurve& in = manager->bgmFadeInCurve;
    const OrvAsset::FromToCurve& out = manager->bgmFadeOutCurve;
    EXPECT_FLOAT_EQ(in.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(in.Evaluate(in.duration), 1.0f);
    EXPECT_FLOAT_EQ(out.Evaluate(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(out.Evaluate(out.duration), 0.0f);
    ASSERT_FALSE(manager->clipInfos.empty()) << "registered clips get their volume record";
    // Compares each pair once. A clip listed twice would have two volume records, and which one
    // counted would depend on the order of the list.
    for (size_t i = 0; i < manager->clipInfos.size(); ++i) {
        for (size_t j = i + 1; j < manager->clipInfos.size(); ++j) {
            EXPECT_NE(manager->clipInfos[i].clip, manager->clipInfos[j].clip);
        }
    }
    manager->SetMasterVolume(1.0f);
    manager->SetBGMVolume(1.0f);
    manager->PlayBGM("bgm/bgm_title");
    EXPECT_TRUE(manager->CurrentBGM()->Source()->IsPlaying());
}

}  // namespace
