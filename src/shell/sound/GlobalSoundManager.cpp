/*
 * Plays effects and music on two pools of audio players at volumes taken from the saved settings.
 * An effect asked for by key passes the clip cache and the same-clip window, then goes to a pooled
 * or channel-bound player. Music skips that window and changes tracks through fade routines, with
 * bgm_ naming the track that pause, resume and stop act on. Initialize has to run before anything
 * can sound, because the play calls return early without the pools; Instance and Start both call
 * it.
 */
#include "shell/sound/GlobalSoundManager.h"

#include <algorithm>

#include "foundation/ShellServices.h"
#include "platform/audio/AudioListener.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "playerdata/UserConfig.h"
#include "shell/GlobalResourceManager.h"

namespace {

constexpr const char* kResource = "GlobalSoundManager";
constexpr int kBgmPoolSize = 2;

struct ManagerState {
    platform::Ref<GlobalSoundManager> instance;
    GlobalSoundManager::PlayListener listener;
};

// The listener sits beside the instance, not inside the manager, so it can be set before any
// manager exists.
ManagerState& State() {
    static ManagerState state;
    return state;
}

// A player on an object of its own: its source first, so the source has moved on before the player
// looks at it in a frame.
OrvAsset::PoolableAudio* MakePlayer(platform::Transform* parent, const char* name) {
    platform::GameObject* object = platform::GameObject::Create(name);
    if (parent != nullptr) object->GetTransform().SetParent(parent, false);
    object->AddComponent<platform::AudioSource>();
    return object->AddComponent<OrvAsset::PoolableAudio>();
}

void SetVolume(OrvAsset::PoolableAudio& player, float volume) {
    if (platform::AudioSource* source = player.Source()) source->SetVolume(volume);
}

float PresentVolume(OrvAsset::PoolableAudio& player) {
    const platform::AudioSource* source = player.Source();
    return source != nullptr ? source->Volume() : 0.0f;
}

}  // namespace

// Creates nothing: the result is null until Instance has run, even if a manager in the scene has
// already initialized itself through Start.
GlobalSoundManager* GlobalSoundManager::Existing() {
    return State().instance.Get();
}

GlobalSoundManager* GlobalSoundManager::Instance() {
    ManagerState& state = State();
    if (!state.instance) {
        GlobalSoundManager* found = platform::FindObjectOfType<GlobalSoundManager>();
        if (found == nullptr) {
            platform::GameObject* object = platform::Templates::Exists(kResource)
                                               ? platform::Templates::Instantiate(kResource)
                                               : platform::GameObject::Create(kResource);
            object->SetName(kResource);
            found = object->GetComponent<GlobalSoundManager>();
            if (found == nullptr) found = object->AddComponent<GlobalSoundManager>();
        }
        // Stored before Initialize runs, so a nested call to Instance returns this manager instead
        // of searching or creating again.
        state.instance = found;
        found->Initialize();
    }
    return state.instance.Get();
}

OrvAsset::ObjectTemplate<GlobalSoundManager::Player> GlobalSoundManager::TemplateOr(
    const OrvAsset::ObjectTemplate<Player>& authored, const char* name) {
    if (authored) return authored;
    // The lambda keeps just the pointer, so name must outlive the template; the callers pass
    // string literals.
    return OrvAsset::ObjectTemplate<Player>([name](platform::Transform* parent) { return MakePlayer(parent, name); });
}

void GlobalSoundManager::Initialize() {
    // Start and Instance can both get here, in either order. A second run would square the clip
    // volumes again, turning 0.5 into 0.25 and then 0.0625, and would replace the pools under
    // playing sounds.
    if (isInitialized_) return;
    isInitialized_ = true;
    platform::DontDestroyOnLoad(GetGameObject());
    // Fresh players stay hidden until they play.
    const auto hide = [](Player& player) { player.GetGameObject().SetActive(false); };
    bgmPool_ = std::make_unique<OrvAsset::Pool<Player>>(TemplateOr(bgmTemplate, "BGM"), &GetTransform(),
                                                        kBgmPoolSize, hide);
    sfxPool_ = std::make_unique<OrvAsset::Pool<Player>>(TemplateOr(sfxTemplate, "SFX"), &GetTransform(),
                                                        sfxPoolSize, hide);
    clipInfoMap_.clear();
    for (AudioClipInfo& info : clipInfos) {
        if (!info.clip) continue;
        // Squared in place, so an authored 0.5 becomes 0.25; with a setting of 0.8 the clip then
        // plays at 0.2. If a clip is listed twice, the later record wins.
        info.volume *= info.volume;
        clipInfoMap_[info.clip.get()] = info;
    }
    // Room for a frame's worth of distinct clips, so a busy window does not allocate.
    frameCheck_.reserve(128);
    // Settings come last because the music and effect setters walk the pools and read the clip
    // records built above. Each setter also raises its change event.
    const UserConfig::Data config = UserConfig::Load();
    SetMasterMuted(config.isMasterMuted);
    SetMasterVolume(config.masterVolume);
    SetBGMMuted(config.isBgmMuted);
    SetBGMVolume(config.bgmVolume);
    SetSFXMuted(config.isSfxMuted);
    SetSFXVolume(config.sfxVolume);
}

void GlobalSoundManager::Start() {
    Initialize();
}

void GlobalSoundManager::Update() {
    overlappingTimer_ += platform::Time::UnscaledDeltaTime();
    // One timer serves all clips, so the window does not run from the moment a clip began: a clip
    // started just before the clearing can start again right after it. At 60 frames a second the
    // sum is about 0.083 after five frames and 0.1 after six, so the default 0.09 clears on the
    // sixth.
    if (overlappingTimer_ > overlappingTime) {
        overlappingTimer_ = 0.0f;
        frameCheck_.clear();
    }
}

// Settings.

void GlobalSoundManager::SetMasterMuted(bool muted) {
    isMasterMuted_ = muted;
    // The volume is remembered while muted, so unmuting returns to it, including a change made in
    // the meantime. Master settings act on the listener and leave the players' own volumes alone.
    platform::AudioListener::SetVolume(isMasterMuted_ ? 0.0f : masterVolume_);
    onMasterMuteChanged_.Invoke(muted);
}

void GlobalSoundManager::SetMasterVolume(float volume) {
    masterVolume_ = volume;
    platform::AudioListener::SetVolume(isMasterMuted_ ? 0.0f : masterVolume_);
    onMasterVolumeChanged_.Invoke(volume);
}

void GlobalSoundManager::SetBGMMuted(bool muted) {
    isBgmMuted_ = muted;
    ApplyBGMVolume();
    onBgmMuteChanged_.Invoke(muted);
}

void GlobalSoundManager::SetBGMVolume(float volume) {
    bgmVolume_ = volume;
    ApplyBGMVolume();
    onBgmVolumeChanged_.Invoke(volume);
}

void GlobalSoundManager::SetSFXMuted(bool muted) {
    isSfxMuted_ = muted;
    ApplySFXVolume();
    onSfxMuteChanged_.Invoke(muted);
}

void GlobalSoundManager::SetSFXVolume(float volume) {
    sfxVolume_ = volume;
    ApplySFXVolume();
    onSfxVolumeChanged_.Invoke(volume);
}

void GlobalSoundManager::ApplyBGMVolume() {
    if (bgmPool_) bgmPool_->ForEach([this](Player& player) { SetVolume(player, GetBGMVolume(player.Clip())); });
}

void GlobalSoundManager::ApplySFXVolume() {
    if (sfxPool_) sfxPool_->ForEach([this](Player& player) { SetVolume(player, GetSFXVolume(player.Clip())); });
}

float GlobalSoundManager::GetSFXVolume(const Clip& clip) const {
    if (isSfxMuted_ || !clip) return 0.0f;
    const auto info = clipInfoMap_.find(clip.get());
    return info != clipInfoMap_.end() ? info->second.volume * sfxVolume_ : sfxVolume_;
}

float GlobalSoundManager::GetBGMVolume(const Clip& clip) const {
    if (isBgmMuted_ || !clip) return 0.0f;
    const auto info = clipInfoMap_.find(clip.get());
    return info != clipInfoMap_.end() ? info->second.volume * bgmVolume_ : bgmVolume_;
}

// Clips.

GlobalSoundManager::Clip GlobalSoundManager::Load(const std::string& key) {
    if (const auto cached = cache_.find(key); cached != cache_.end()) return cached->second;
    Clip clip = GlobalResourceManager::Instance()->Load<Clip>("Sound/" + key, true);
    cache_.emplace(key, clip);
    return clip;
}

void GlobalSoundManager::ClearCache() {
    for (const auto& [key, clip] : cache_) GlobalResourceManager::Instance()->Unload(clip);
    cache_.clear();
}

// Effects.

bool GlobalSoundManager::EnterWindow(const Clip& clip) {
    // Compares clip pointers, so two keys that lead to one clip share its place in the window. A
    // true result also records the clip, so ask once per attempt.
    if (std::find(frameCheck_.begin(), frameCheck_.end(), clip.get()) != frameCheck_.end()) return false;
    frameCheck_.push_back(clip.get());
    return true;
}

void GlobalSoundManager::Unbind(Player& player) {
    const auto bound = audioChannel_.find(&player);
    if (bound == audioChannel_.end()) return;
    // Erased first because it reads the channel through the iterator that the next line
    // invalidates.
    channelAudio_.erase(bound->second);
    audioChannel_.erase(bound);
}

GlobalSoundManager::Player* GlobalSoundManager::Play(const std::string& key, bool isLoop) {
    if (key.empty()) return nullptr;
    Player* player = Play(Load(key), isLoop);
    if (player != nullptr) player->SetKey(key);
    return player;
}

GlobalSoundManager::Player* GlobalSoundManager::Play(const Clip& clip, bool isLoop) {
    if (!clip || !sfxPool_ || !EnterWindow(clip)) return nullptr;
    // A repeated loop replaces the one already running rather than stacking on it. This comes
    // after the window check, so a refused request leaves the running loop alone.
    if (isLoop) Stop(clip);
    Player* player = sfxPool_->GetNext();
    if (player == nullptr) return nullptr;
    // The pool may hand over a player that a channel still holds. Dropping that binding keeps a
    // later Stop or Pause on the channel from acting on this unrelated effect.
    Unbind(*player);
    player->Play(clip, GetSFXVolume(clip), 0.0f, 0.0f, isLoop);
    return player;
}

GlobalSoundManager::Player* GlobalSoundManager::Play(int channel, const std::string& key, bool isLoop) {
    if (key.empty()) return nullptr;
    Player* player = Play(channel, Load(key), isLoop);
    if (player != nullptr) player->SetKey(key);
    return player;
}

// The window is shared with plain effects and between channels: if two channels ask for one clip
// within it, just the first starts it, and the second channel's player carries on as it was.
GlobalSoundManager::Player* GlobalSoundManager::Play(int channel, const Clip& clip, bool isLoop) {
    if (!clip || !sfxPool_ || !EnterWindow(clip)) return nullptr;
    Player* player = ChannelPlayer(channel);
    if (player == nullptr) {
        player = sfxPool_->GetNext();
        if (player == nullptr) return nullptr;
        channelAudio_[channel] = player;
        audioChannel_.try_emplace(player, channel);
    }
    player->Play(clip, GetSFXVolume(clip), 0.0f, 0.0f, isLoop);
    return player;
}

GlobalSoundManager::Player* GlobalSoundManager::ChannelPlayer(int channel) const {
    const auto bound = channelAudio_.find(channel);
    return bound != channelAudio_.end() ? bound->second : nullptr;
}

// Visits the whole pool, so one call can act on several players, including those bound to
// channels.
template <class Match> void GlobalSoundManager::ForEachSfx(Match match, void (Player::*action)()) {
    if (!sfxPool_) return;
    sfxPool_->ForEach([&](Player& player) {
        if (match(player)) (player.*action)();
    });
}

void GlobalSoundManager::Pause(const std::string& key) {
    if (!key.empty()) ForEachSfx([&](const Player& p) { return p.Key() == key; }, &Player::Pause);
}
void GlobalSoundManager::Pause(const Clip& clip) {
    if (clip) ForEachSfx([&](const Player& p) { return p.Clip() == clip; }, &Player::Pause);
}
void GlobalSoundManager::Pause(int channel) {
    if (Player* player = ChannelPlayer(channel)) player->Pause();
}
void GlobalSoundManager::Resume(const std::string& key) {
    if (!key.empty()) ForEachSfx([&](const Player& p) { return p.Key() == key; }, &Player::Resume);
}
void GlobalSoundManager::Resume(const Clip& clip) {
    if (clip) ForEachSfx([&](const Player& p) { return p.Clip() == clip; }, &Player::Resume);
}
void GlobalSoundManager::Resume(int channel) {
    if (Player* player = ChannelPlayer(channel)) player->Resume();
}
void GlobalSoundManager::Stop(const std::string& key) {
    if (!key.empty()) ForEachSfx([&](const Player& p) { return p.Key() == key; }, &Player::Stop);
}
void GlobalSoundManager::Stop(const Clip& clip) {
    if (clip) ForEachSfx([&](const Player& p) { return p.Clip() == clip; }, &Player::Stop);
}
void GlobalSoundManager::Stop(int channel) {
    if (Player* player = ChannelPlayer(channel)) player->Stop();
}

// Music.

void GlobalSoundManager::PlayBGM(const std::string& key) {
    if (key.empty()) return;
    bgmKey_ = key;
    PlayBGM(Load(key));
}

void GlobalSoundManager::PlayBGM(const Clip& clip) {
    if (!clip || !bgmPool_) return;
    StopBGM();
    Player* player = bgmPool_->GetNext();
    if (player == nullptr) return;
    bgm_ = player;
    OrvAsset::FromToCurve fade = bgmFadeInCurve;
    const float volume = GetBGMVolume(clip);
    // Both ends of the authored curve are scaled by the clip's volume: with a record of 0.25 and a
    // setting of 0.8, an end of 1 becomes 0.2.
    fade.from *= volume;
    fade.to *= volume;
    player->Play(clip, fade.Evaluate(0.0f), 0.0f, 0.0f, true);
    StartBGMFade(fade);
}

void GlobalSoundManager::StartBGMFade(const OrvAsset::FromToCurve& curve) {
    // Two fades running together would overwrite each other's volume on the current track, so the
    // earlier one ends here. The routine looks up bgm_ at each step rather than holding a player.
    if (bgmFadeRoutine_) bgmFadeRoutine_.Stop();
    platform::Ref<GlobalSoundManager> self = this;
    bgmFadeRoutine_ = ShellServices::Main(curve.UnscaledRoutine([self](float value) {
        if (!self) return;
        if (Player* current = self->bgm_.Get()) SetVolume(*current, value);
    }));
}

void GlobalSoundManager::StopBGM() {
    Player* player = bgm_.Get();
    if (player == nullptr) return;
    // The running fade follows bgm_, so it is ended before the track is let go. With bgm_ empty,
    // PauseBGM and ResumeBGM do nothing until new music starts.
    if (bgmFadeRoutine_) bgmFadeRoutine_.Stop();
    bgm_ = nullptr;
    OrvAsset::FromToCurve fade = bgmFadeOutCurve;
    // Starts from the volume heard now: a track stopped when its fade-in has reached 0.1 fades
    // down from 0.1, without a jump.
    fade.from = PresentVolume(*player);
    fade.to *= GetBGMVolume(player->Clip());
    // Never cancelled: a stopped track finishes its fade on its own player.
    platform::Ref<Player> fading = player;
    ShellServices::Main(fade.UnscaledRoutine(
        [fading](float value) {
            if (Player* p = fading.Get()) SetVolume(*p, value);
        },
        [fading] {
            if (Player* p = fading.Get()) p->Stop();
        }));
}

// Shares one fade routine with PlayBGM and ResumeBGM, so the latest call wins: pausing halfway
// through a fade-in turns it round at the volume reached.
void GlobalSoundManager::PauseBGM() {
    Player* player = bgm_.Get();
    if (player == nullptr) return;
    OrvAsset::FromToCurve fade = bgmFadeOutCurve;
    fade.from = PresentVolume(*player);
    fade.to = bgmFadeOutCurve.to * GetBGMVolume(player->Clip());
    StartBGMFade(fade);
}

void GlobalSoundManager::ResumeBGM() {
    Player* player = bgm_.Get();
    if (player == nullptr) return;
    OrvAsset::FromToCurve fade = bgmFadeInCurve;
    fade.from = PresentVolume(*player);
    // The target uses the present settings, so a volume changed while the music was down is the
    // one it comes back to.
    fade.to = bgmFadeInCurve.to * GetBGMVolume(player->Clip());
    StartBGMFade(fade);
}

// The shell's services' trace.

void GlobalSoundManager::SetPlayListener(PlayListener listener) {
    State().listener = std::move(listener);
}

// Plays nothing itself; it passes the key on to the listener, if one is set.
void GlobalSoundManager::Played(const std::string& key) {
    if (!key.empty() && State().listener) State().listener(key);
}
