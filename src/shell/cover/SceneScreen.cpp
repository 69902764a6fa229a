/*
 * Covers the screen while scenes load, change or unload, then uncovers it. The scene calls go
 * through Run, which makes a new current cover and starts CoverRoutine: drape, looping sound, the
 * work, then the reveal or only the end callback. Type is read when a cover is made, ContentsType
 * and ContentsId when a drape begins, so they must be set beforehand. The routines hold the cover
 * by a Ref and test it again after their waits, since it can be destroyed meanwhile; the work and
 * the end callback still run then.
 */
#include "shell/cover/SceneScreen.h"

#include <cmath>

#include "shell/ui/InterfaceRandom.h"
#include "foundation/ShellServices.h"
#include "masterdata/MasterData.h"
#include "platform/animation/ClipSampling.h"
#include "platform/device/Log.h"
#include "platform/render/Material.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "shell/GlobalResource.h"
#include "shell/GlobalResourceManager.h"
#include "shell/sound/GlobalSoundManager.h"

namespace {

// The background's material property that the lobby tints its planets with.
constexpr const char* kHslaAdjust = "_HSLAAdjust";
// Waited after the drape clip, before the loading image shows, and after the reveal clip, before
// the cover is destroyed.
constexpr float kSettleSeconds = 0.1f;

struct CoverState {
    platform::Ref<SceneScreen> current;
};

CoverState& State() {
    static CoverState state;
    return state;
}

void SetImageEnabled(const platform::Ref<platform::Image>& image, bool enabled) {
    if (image) image->SetEnabled(enabled);
}

void SetShown(const std::vector<platform::Ref<platform::GameObject>>& objects, bool shown) {
    for (const platform::Ref<platform::GameObject>& object : objects) {
        if (object) object->SetActive(shown);
    }
}

std::string TemplatePath(SceneScreen::ScreenType type) {
    const GlobalResource* resource = GlobalResource::Instance();
    // An empty path leads MakeCover to its bare cover.
    if (resource == nullptr) return {};
    return type == SceneScreen::ScreenType::In ? resource->SceneScreenIn() : resource->SceneScreenOut();
}

SceneScreen* MakeCover() {
    platform::GameObject* object = nullptr;
    const std::string path = TemplatePath(SceneScreen::Type);
    // Load logs an empty path or a missing template; the scene change still runs under a bare cover.
    if (GlobalResourceManager::Template made = GlobalResourceManager::Instance()->Load<GlobalResourceManager::Template>(path)) {
        object = made.Instantiate(nullptr);
    }
    if (object == nullptr) object = platform::GameObject::Create("SceneScreen");
    // The cover has to outlive the scene it hides: a change loads in Single mode, which removes
    // the objects of the old scene.
    platform::DontDestroyOnLoad(*object);
    // A template may already carry the component with its fields set; a second one is not added.
    SceneScreen* cover = object->GetComponent<SceneScreen>();
    if (cover == nullptr) cover = object->AddComponent<SceneScreen>();
    return cover;
}

}  // namespace

SceneScreen* SceneScreen::CurrentScreen() {
    return State().current.Get();
}

SceneScreen* SceneScreen::Create() {
    // The previous current cover goes first, so its routines find their Ref empty and finish
    // without it.
    Destroy();
    SceneScreen* cover = MakeCover();
    State().current = cover;
    return cover;
}

// Acts on the current cover only. One that is already revealing has given up that place and is
// left to finish and destroy itself.
void SceneScreen::Destroy() {
    CoverState& state = State();
    if (SceneScreen* cover = state.current.Get()) platform::Object::Destroy(&cover->GetGameObject());
    state.current.Reset();
}

SceneScreen* SceneScreen::AddSceneAsync(const std::string& sceneName, bool autoReveal, SceneSteps steps) {
    return Run(sceneName, SceneWork::Load, autoReveal, std::move(steps));
}

SceneScreen* SceneScreen::AddScene(const std::string& sceneName, bool autoReveal, SceneSteps steps) {
    return Run(sceneName, SceneWork::LoadAtOnce, autoReveal, std::move(steps));
}

SceneScreen* SceneScreen::ChangeSceneAsync(const std::string& sceneName, bool autoReveal, SceneSteps steps) {
    return Run(sceneName, SceneWork::Change, autoReveal, std::move(steps));
}

SceneScreen* SceneScreen::ChangeScene(const std::string& sceneName, bool autoReveal, SceneSteps steps) {
    return Run(sceneName, SceneWork::ChangeAtOnce, autoReveal, std::move(steps));
}

SceneScreen* SceneScreen::UnloadSceneAsync(const std::string& sceneName, bool autoReveal, SceneSteps steps) {
    return Run(sceneName, SceneWork::Unload, autoReveal, std::move(steps));
}

SceneScreen* SceneScreen::Run(const std::string& sceneName, SceneWork work, bool autoReveal, SceneSteps steps) {
    SceneScreen* cover = Create();
    const platform::Ref<SceneScreen> self(cover);
    // Taken out before steps is moved: the end belongs to CoverRoutine, which calls it after the
    // reveal, and the order in which the arguments below are evaluated is not fixed.
    std::function<void()> onEnd = std::move(steps.onEnd);
    ShellServices::Main(CoverRoutine(self, autoReveal, SceneRoutine(self, sceneName, work, std::move(steps)),
                                     std::move(onEnd)));
    return cover;
}

SceneScreen* SceneScreen::Animate(bool autoReveal, std::function<void()> onLoad,
                                  std::function<platform::Routine()> loadRoutine, std::function<void()> onEnd) {
    // Like Run, but the work is the caller's callback and routine instead of a scene change.
    SceneScreen* cover = Create();
    cover->Go(autoReveal, AnimateRoutine(std::move(onLoad), std::move(loadRoutine)), std::move(onEnd));
    return cover;
}

// Runs the work under this cover and makes no new one, so the caller creates the cover first.
OrvAsset::SafeCoroutine SceneScreen::Go(bool autoReveal, platform::Routine routine, std::function<void()> onEnd) {
    return ShellServices::Main(
        CoverRoutine(platform::Ref<SceneScreen>(this), autoReveal, std::move(routine), std::move(onEnd)));
}

OrvAsset::SafeCoroutine SceneScreen::Go(bool autoReveal, std::function<platform::Routine()> makeRoutine,
                                        std::function<void()> onEnd) {
    // The last argument keeps the looping effect from being started for this kind of work.
    return ShellServices::Main(CoverRoutine(platform::Ref<SceneScreen>(this), autoReveal,
                                            MadeRoutine(std::move(makeRoutine)), std::move(onEnd), false));
}

// The routine is made only once the cover has closed.
platform::Routine SceneScreen::MadeRoutine(std::function<platform::Routine()> make) {
    if (make) co_await make();
}

platform::Routine SceneScreen::AnimateRoutine(std::function<void()> onLoad,
                                              std::function<platform::Routine()> loadRoutine) {
    if (onLoad) onLoad();
    // Started on its own and not awaited: the cover's work ends one frame later, whether or not
    // this routine is done.
    if (loadRoutine) ShellServices::Main(loadRoutine());
    co_await platform::NextFrame{};
}

OrvAsset::SafeCoroutine SceneScreen::Drape(std::function<void()> onEnd) {
    // Runs through ShellServices::Main with a Ref, so the routine can go on to its end callback
    // after the cover is destroyed.
    return ShellServices::Main(DrapeRoutine(platform::Ref<SceneScreen>(this), std::move(onEnd)));
}

OrvAsset::SafeCoroutine SceneScreen::Reveal(std::function<void()> onEnd) {
    return ShellServices::Main(RevealRoutine(platform::Ref<SceneScreen>(this), std::move(onEnd)));
}

void SceneScreen::SetDraped() {
    // The first frame of the reveal is the closed cover, so sampling it at 0 shows the cover
    // closed without playing anything.
    Sample(revealAnimation.get(), 0.0f);
    SetLoadingImage(true);
}

void SceneScreen::SetRevealed() {
    // In the same way, the first frame of the drape is the open cover.
    Sample(drapeAnimation.get(), 0.0f);
    SetLoadingImage(false);
}

void SceneScreen::SetLoadingImage(bool enabled) {
    if (loadingImage) loadingImage->GetGameObject().SetActive(enabled);
}

void SceneScreen::Sample(const platform::AnimationClip* clip, float time) {
    if (clip == nullptr) return;
    platform::SampleClip(*clip, GetGameObject(), time);
    // The clip also drives shakePower, which Update reads to shake the pivot.
    platform::SampleField(*clip, "shakePower", time, shakePower);
}

// Chooses the pictures by contents. Main shows the planet picture, the main backgrounds and the
// planet's tint; Sub shows the planet picture and the sub-chapter backgrounds; everything else
// shows the contents image and the backgrounds for other contents.
void SceneScreen::SetUpBackground() {
    const std::string id = ContentsId.value_or("");
    const bool planet = ContentsType == MasterPlayContentsType::Main || ContentsType == MasterPlayContentsType::Sub;
    if (planet) {
        if (imagePlanet) imagePlanet->SetSprite(GlobalResourceManager::Instance()->LoadPlanetSprite(id));
        SetImageEnabled(imagePlanet, true);
        SetImageEnabled(imageContents, false);
    } else {
        SetImageEnabled(imagePlanet, false);
        if (imageContents) imageContents->SetSprite(GlobalResourceManager::Instance()->LoadContentsImage(id));
        SetImageEnabled(imageContents, true);
    }
    const bool main = ContentsType == MasterPlayContentsType::Main;
    for (const platform::Ref<platform::Image>& image : imageBackgrounds) SetImageEnabled(image, main);
    SetShown(subChapterBackgrounds, ContentsType == MasterPlayContentsType::Sub);
    SetShown(etcContentsBackgrounds, !planet);
    if (!main || !imageBackground) return;
    // A planet the master data lacks leaves the background as it is.
    const MasterPlanet row = MasterData::FindPlanet([&id](const MasterPlanet& p) { return p.Id() == id; });
    if (row.ByteBuffer() == nullptr) return;
    platform::MaterialPtr material = imageBackground->GetMaterial();
    // An image without a material gets one here, since the tint is a material property.
    if (!material) {
        material = std::make_shared<platform::Material>();
        imageBackground->SetMaterial(material);
    }
    material->SetVector(kHslaAdjust, {row.ColorH(), row.ColorS(), row.ColorL(), 0.0f});
}

void SceneScreen::OnEnable() {
    // A new tip is drawn each time the cover is enabled; the number 3 gives the key "game_tip_3".
    // The generator is the one Update shakes with, so a seed governs both.
    if (!textTip) return;
    const int number = InterfaceRandom::Generator().Next(1, maxTipNumber + 1);
    tipKey_ = "game_tip_" + std::to_string(number);
    textTip->SetKey(tipKey_);
}

void SceneScreen::Update() {
    if (!(shakePower > 0.0f) || !shakePivot) return;
    // A uniform point of the unit disc.
    platform::SeededRandom& random = InterfaceRandom::Generator();
    const float angle = random.NextFloat() * 6.2831853f;
    // The square root spreads the points evenly over the disc instead of crowding them at the
    // centre. With shakePower 8, a draw of 0.25 gives a radius of 4.
    const float radius = std::sqrt(random.NextFloat()) * shakePower;
    shakePivot->SetLocalPosition({std::cos(angle) * radius, std::sin(angle) * radius, 0.0f});
}

// Samples the clip once a frame until its length is reached. A missing clip has length 0 and ends
// at once.
platform::Routine SceneScreen::PlayClip(platform::Ref<SceneScreen> self,
                                        std::shared_ptr<const platform::AnimationClip> clip) {
    const float length = clip ? clip->length : 0.0f;
    float t = 0.0f;
    while (t < length) {
        if (!self) co_return;
        // Unscaled time keeps the cover moving while the game's time scale is 0. The time is
        // advanced before sampling, so the last sample lies at or past the end: a clip of 0.5
        // seconds at 0.2 a frame is sampled at 0.2, 0.4 and 0.6.
        t += platform::Time::UnscaledDeltaTime();
        self->Sample(clip.get(), t);
        co_await platform::NextFrame{};
    }
}

// Closes the cover. Each way out calls onEnd once, also when the cover is gone, so whoever waits
// for the drape is not left hanging.
platform::Routine SceneScreen::DrapeRoutine(platform::Ref<SceneScreen> self, std::function<void()> onEnd) {
    if (!self) {
        if (onEnd) onEnd();
        co_return;
    }
    self->SetUpBackground();
    // Put in the open pose before it is activated, so the closed cover does not flash up for a
    // frame.
    self->SetRevealed();
    self->GetGameObject().SetActive(true);
    co_await platform::NextFrame{};
    // Tested again after the wait, as the cover may have been destroyed during that frame.
    if (self) {
        ShellServices::Play(self->sfxDrape);
        self->Sample(self->drapeAnimation.get(), 0.0f);
        co_await platform::NextFrame{};
    }
    if (self) co_await PlayClip(self, self->drapeAnimation);
    // Destroyed meanwhile: the caller hears the end at once.
    if (!self) {
        if (onEnd) onEnd();
        co_return;
    }
    co_await platform::WaitForSecondsRealtime{kSettleSeconds};
    if (self) self->SetLoadingImage(true);
    if (onEnd) onEnd();
}

// Opens the cover, destroys it and then calls onEnd, which is also called when the cover is
// already gone.
platform::Routine SceneScreen::RevealRoutine(platform::Ref<SceneScreen> self, std::function<void()> onEnd) {
    // Only while it names this cover: a newer one made meanwhile stays current.
    if (State().current == self) State().current.Reset();
    if (!self) {
        if (onEnd) onEnd();
        co_return;
    }
    // Starts from the closed pose, whatever was shown before; the loading image that SetDraped
    // turns on is switched off again straight away.
    self->SetDraped();
    self->SetLoadingImage(false);
    co_await platform::NextFrame{};
    if (self) {
        ShellServices::Play(self->sfxReveal);
        self->Sample(self->revealAnimation.get(), 0.0f);
        co_await platform::NextFrame{};
    }
    if (self) co_await PlayClip(self, self->revealAnimation);
    if (self) co_await platform::WaitForSecondsRealtime{kSettleSeconds};
    if (self) platform::Object::Destroy(&self->GetGameObject());
    if (onEnd) onEnd();
}

// The full course of one cover. The work is awaited even when the cover was destroyed during the
// drape, so a scene change that was asked for still happens.
platform::Routine SceneScreen::CoverRoutine(platform::Ref<SceneScreen> self, bool autoReveal, platform::Routine work,
                                            std::function<void()> onEnd, bool loopSound) {
    co_await DrapeRoutine(self, nullptr);
    if (loopSound && self && !self->sfxLoop.empty()) {
        // A looping effect holds its player until stopped.
        OrvAsset::PoolableAudio* played = ShellServices::Play(self->sfxLoop, true);
        // Kept so that the player can be stopped later when there is no sound manager.
        self->loopSound_ = played;
    }
    co_await std::move(work);
    if (self) {
        // Stopped by key in the sound manager, or, where the shell's services play elsewhere, its own player.
        if (GlobalSoundManager* sounds = GlobalSoundManager::Existing()) {
            sounds->Stop(self->sfxLoop);
        } else if (OrvAsset::PoolableAudio* loop = self->loopSound_.Get(); loop != nullptr && loop->Key() == self->sfxLoop) {
            // Reached only when the player still carries this cover's key, so a player that has
            // moved on to another sound is left alone.
            loop->Stop();
        }
        self->loopSound_.Reset();
    }
    co_await platform::NextFrame{};
    if (autoReveal && self) {
        // The reveal calls onEnd after the cover is gone. Without autoReveal, onEnd runs with the
        // cover still closed, and someone has to call Reveal or Destroy.
        co_await RevealRoutine(self, std::move(onEnd));
    } else if (onEnd) {
        onEnd();
    }
}

// The scene work between drape and reveal: onBefore, the load or unload, then onAfter. A scene
// that cannot be loaded or unloaded is logged and the routine goes on, so the cover does not stay
// closed because of it.
platform::Routine SceneScreen::SceneRoutine(platform::Ref<SceneScreen> self, std::string sceneName, SceneWork work,
                                            SceneSteps steps) {
    co_await platform::NextFrame{};
    if (steps.onBefore) steps.onBefore();
    // The minimum duration counts from here, after onBefore. With a minDuration of 1 second and a
    // load that takes 0.4, the loop at the end waits about 0.6 more. The at-once kinds skip that
    // wait.
    const float start = platform::Time::UnscaledTime();
    // Runs beside the scene work; its end is not waited for.
    if (steps.loadRoutine) ShellServices::Main(steps.loadRoutine());
    // The template's wait, read now: the cover may be gone before the work ends.
    const float minDuration = self ? self->minDuration : 0.0f;
    // A change replaces the loaded scenes, while the other loads add to them. An unload does not
    // use the mode.
    const platform::LoadSceneMode mode = work == SceneWork::Change || work == SceneWork::ChangeAtOnce
                                             ? platform::LoadSceneMode::Single
                                             : platform::LoadSceneMode::Additive;
    if (work == SceneWork::LoadAtOnce || work == SceneWork::ChangeAtOnce) {
        if (platform::SceneManager::LoadScene(sceneName, mode) == nullptr) {
            platform::Log::Error("The scene \"" + sceneName + "\" could not be loaded.");
        }
    } else {
        const bool load = work != SceneWork::Unload;
        std::shared_ptr<platform::AsyncOperation> operation =
            load ? platform::SceneManager::LoadSceneAsync(sceneName, mode)
                 : platform::SceneManager::UnloadSceneAsync(sceneName);
        // A null operation means that the work could not be started, so there is nothing to await.
        if (operation) {
            co_await operation;
        } else {
            platform::Log::Error("The scene \"" + sceneName + "\" could not be " + (load ? "loaded" : "unloaded") + ".");
        }
        while (platform::Time::UnscaledTime() - start < minDuration) co_await platform::NextFrame{};
    }
    // The time scale is global and outlives a scene, so it is set back to 1 before onAfter runs,
    // whatever the old scene left it at.
    platform::Time::SetTimeScale(1.0f);
    if (steps.onAfter) steps.onAfter();
}

void SceneScreen::SeedInterfaceRandom(int seed) {
    InterfaceRandom::Seed(seed);
}

void SceneScreen::ResetForTests() {
    // Destroys the current cover and puts the static choices back. Routines already started are
    // not stopped; they find their cover gone and run to their end.
    Destroy();
    InterfaceRandom::ResetForTests();
    Type = ScreenType::In;
    ContentsType = MasterPlayContentsType::None;
    ContentsId.reset();
}
