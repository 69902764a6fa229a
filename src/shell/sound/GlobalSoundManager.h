#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/FromToCurve.h"
#include "foundation/ObjectTemplate.h"
#include "foundation/Pool.h"
#include "foundation/PoolableAudio.h"
#include "foundation/SafeCoroutine.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

// The process-wide player of effects and music. Clips are loaded once per key (a miss too); effects play
// on a pool of players, a clip at most once per same-clip window; a channel (a battle entity's id) keeps
// one player for its owner's sound; music crossfades on two players along the authored curves. Windows,
// fades and ends count unscaled time, so they go on while the game is paused or slowed.
class GlobalSoundManager : public platform::Component {
public:
    using Player = OrvAsset::PoolableAudio;
    using Clip = platform::AudioClipPtr;

    struct AudioClipInfo {
        Clip clip;
        float volume = 1.0f;
    };

    // Authored on the "GlobalSoundManager" template.
    OrvAsset::ObjectTemplate<Player> bgmTemplate;
    OrvAsset::ObjectTemplate<Player> sfxTemplate;
    OrvAsset::FromToCurve bgmFadeInCurve = OrvAsset::FromToCurve::DefaultLinear();
    OrvAsset::FromToCurve bgmFadeOutCurve = OrvAsset::FromToCurve::DefaultLinearReverse();
    int sfxPoolSize = 4;
    float overlappingTime = 0.09f;
    std::vector<AudioClipInfo> clipInfos;

    // The manager of the scene, else a copy of the resource "GlobalSoundManager", else a bare one;
    // initialized before it is returned.
    static GlobalSoundManager* Instance();
    static GlobalSoundManager* Existing();
    // Once: pools, the clip volumes (squared) and the saved settings.
    void Initialize();

    bool IsMasterMuted() const { return isMasterMuted_; }
    void SetMasterMuted(bool muted);
    float MasterVolume() const { return masterVolume_; }
    void SetMasterVolume(float volume);
    bool IsBGMMuted() const { return isBgmMuted_; }
    void SetBGMMuted(bool muted);
    float BGMVolume() const { return bgmVolume_; }
    void SetBGMVolume(float volume);
    bool IsSFXMuted() const { return isSfxMuted_; }
    void SetSFXMuted(bool muted);
    float SFXVolume() const { return sfxVolume_; }
    void SetSFXVolume(float volume);
    const std::string& BGMKey() const { return bgmKey_; }

    platform::Event<float>& OnMasterVolumeChanged() { return onMasterVolumeChanged_; }
    platform::Event<bool>& OnMasterMuteChanged() { return onMasterMuteChanged_; }
    platform::Event<float>& OnBGMVolumeChanged() { return onBgmVolumeChanged_; }
    platform::Event<bool>& OnBGMMuteChanged() { return onBgmMuteChanged_; }
    platform::Event<float>& OnSFXVolumeChanged() { return onSfxVolumeChanged_; }
    platform::Event<bool>& OnSFXMuteChanged() { return onSfxMuteChanged_; }

    // 0 when muted or without a clip; else the clip's squared volume record times the setting.
    float GetSFXVolume(const Clip& clip) const;
    float GetBGMVolume(const Clip& clip) const;

    // The clip at "Sound/" + key through the resource manager, cached per key, a miss too.
    Clip Load(const std::string& key);

    // Effects; each returns the player used, or null when nothing started.
    Player* Play(const std::string& key, bool isLoop = false);
    Player* Play(const Clip& clip, bool isLoop = false);
    Player* Play(int channel, const std::string& key, bool isLoop = false);
    Player* Play(int channel, const Clip& clip, bool isLoop = false);
    void Pause(const std::string& key);
    void Pause(const Clip& clip);
    void Pause(int channel);
    void Resume(const std::string& key);
    void Resume(const Clip& clip);
    void Resume(int channel);
    void Stop(const std::string& key);
    void Stop(const Clip& clip);
    // Leaves the channel bound to its player.
    void Stop(int channel);

    void PlayBGM(const std::string& key);
    void PlayBGM(const Clip& clip);
    void StopBGM();
    // Fade the current music down and back up; it keeps playing and keeps its place.
    void PauseBGM();
    void ResumeBGM();

    void ClearCache();

    // For inspection.
    Player* CurrentBGM() const { return bgm_.Get(); }
    OrvAsset::Pool<Player>* SfxPool() const { return sfxPool_.get(); }
    OrvAsset::Pool<Player>* BgmPool() const { return bgmPool_.get(); }
    Player* ChannelPlayer(int channel) const;

    // Heard by the window's sound trace: every key asked for through the shell's services.
    using PlayListener = std::function<void(const std::string& key)>;
    static void SetPlayListener(PlayListener listener);
    static void Played(const std::string& key);

protected:
    void Start() override;
    // The same-clip window.
    void Update() override;

private:
    OrvAsset::ObjectTemplate<Player> TemplateOr(const OrvAsset::ObjectTemplate<Player>& authored,
                                                const char* name);
    bool EnterWindow(const Clip& clip);
    void Unbind(Player& player);
    void ApplyBGMVolume();
    void ApplySFXVolume();
    void StartBGMFade(const OrvAsset::FromToCurve& curve);
    template <class Match> void ForEachSfx(Match match, void (Player::*action)());

    std::unique_ptr<OrvAsset::Pool<Player>> bgmPool_;
    std::unique_ptr<OrvAsset::Pool<Player>> sfxPool_;
    platform::Ref<Player> bgm_;
    OrvAsset::SafeCoroutine bgmFadeRoutine_;
    std::unordered_map<int, Player*> channelAudio_;
    std::unordered_map<const Player*, int> audioChannel_;
    std::unordered_map<const platform::AudioClip*, AudioClipInfo> clipInfoMap_;
    std::map<std::string, Clip, std::less<>> cache_;
    std::vector<const platform::AudioClip*> frameCheck_;
    std::string bgmKey_;
    bool isInitialized_ = false;
    float overlappingTimer_ = 0.0f;
    bool isMasterMuted_ = false;
    float masterVolume_ = 1.0f;
    bool isBgmMuted_ = false;
    float bgmVolume_ = 1.0f;
    bool isSfxMuted_ = false;
    float sfxVolume_ = 1.0f;
    platform::Event<float> onMasterVolumeChanged_;
    platform::Event<bool> onMasterMuteChanged_;
    platform::Event<float> onBgmVolumeChanged_;
    platform::Event<bool> onBgmMuteChanged_;
    platform::Event<float> onSfxVolumeChanged_;
    platform::Event<bool> onSfxMuteChanged_;
};
