#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/PoolableAudio.h"
#include "foundation/SafeCoroutine.h"
#include "foundation/SpriteAnimation.h"
#include "foundation/UIComponent.h"
#include "masterdata/MasterEnums.h"
#include "platform/animation/AnimatorController.h"
#include "platform/math/Random.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"
#include "shell/text/LocalizationText.h"

// The full-screen cover over a scene change: it drapes (a clip closes it, with a sound), stays closed
// with a loading animation, a looping sound and a random tip while the scene loads or unloads, and
// reveals (a clip opens it, with a sound) before it destroys itself. Its background shows what is
// entered: the planet of a main or sub-chapter stage, else the contents' image. Every routine runs on the
// application's persistent object in real time, holding the cover by reference, so a scene change, a
// pause or slow motion neither stops nor slows it. Randomness (tip, shake) is the interface's own.
class SceneScreen : public OrvAsset::CanvasComponent {
public:
    enum class ScreenType { In = 0, Out = 1 };

    // The steps of one scene change; each may be empty.
    struct SceneSteps {
        std::function<void()> onBefore;
        std::function<void()> onAfter;
        std::function<void()> onEnd;
        // Started on the application's object beside the load, after onBefore.
        std::function<platform::Routine()> loadRoutine;
    };

    // Which template the next cover is made from.
    static inline ScreenType Type = ScreenType::In;
    static inline MasterPlayContentsType ContentsType = MasterPlayContentsType::None;
    // A planet id for Main and Sub, else the contents image's id.
    static inline std::optional<std::string> ContentsId;
    // None once a reveal has begun.
    static SceneScreen* CurrentScreen();

    // Authored on the template.
    platform::Ref<OrvAsset::UISpriteAnimation> loadingImage;
    std::shared_ptr<const platform::AnimationClip> drapeAnimation;
    std::string sfxDrape;
    std::string sfxLoop;
    std::shared_ptr<const platform::AnimationClip> revealAnimation;
    std::string sfxReveal;
    float minDuration = 0.0f;
    platform::Ref<platform::Image> imageContents;
    platform::Ref<platform::Image> imagePlanet;
    platform::Ref<platform::Image> imageBackground;
    std::vector<platform::Ref<platform::Image>> imageBackgrounds;
    std::vector<platform::Ref<platform::GameObject>> subChapterBackgrounds;
    std::vector<platform::Ref<platform::GameObject>> etcContentsBackgrounds;
    platform::Ref<platform::Transform> shakePivot;
    float shakePower = 0.0f;
    platform::Ref<LocalizationText> textTip;
    int maxTipNumber = 0;

    // Destroys the current cover, then makes one from the template of Type (a bare cover when the
    // template cannot be had), kept across scene loads; it becomes current.
    static SceneScreen* Create();
    static void Destroy();
    static SceneScreen* AddSceneAsync(const std::string& sceneName, bool autoReveal, SceneSteps steps);
    static SceneScreen* AddScene(const std::string& sceneName, bool autoReveal, SceneSteps steps);
    // The scene in place of the current ones.
    static SceneScreen* ChangeSceneAsync(const std::string& sceneName, bool autoReveal, SceneSteps steps);
    static SceneScreen* ChangeScene(const std::string& sceneName, bool autoReveal, SceneSteps steps);
    static SceneScreen* UnloadSceneAsync(const std::string& sceneName, bool autoReveal, SceneSteps steps);
    // A cover around onLoad and a routine started beside it, with no scene change.
    static SceneScreen* Animate(bool autoReveal, std::function<void()> onLoad,
                                std::function<platform::Routine()> loadRoutine, std::function<void()> onEnd);

    // Drapes, runs the routine under the cover with the looping sound, then reveals (autoReveal) or
    // stays closed and calls onEnd.
    OrvAsset::SafeCoroutine Go(bool autoReveal, platform::Routine routine, std::function<void()> onEnd);
    // Drapes, then starts the routine the function makes and waits for it; no looping sound.
    OrvAsset::SafeCoroutine Go(bool autoReveal, std::function<platform::Routine()> makeRoutine,
                               std::function<void()> onEnd);

    OrvAsset::SafeCoroutine Drape(std::function<void()> onEnd);
    OrvAsset::SafeCoroutine Reveal(std::function<void()> onEnd);
    void SetDraped();
    void SetRevealed();
    void SetLoadingImage(bool enabled);

    // The tip's key as last drawn ("game_tip_<n>"); empty before.
    const std::string& TipKey() const { return tipKey_; }
    // The interface generator's seed, for tests; the clock's otherwise.
    static void SeedInterfaceRandom(int seed);
    static void ResetForTests();

protected:
    void OnEnable() override;
    void Update() override;

private:
    enum class SceneWork { Load, LoadAtOnce, Change, ChangeAtOnce, Unload };

    static SceneScreen* Run(const std::string& sceneName, SceneWork work, bool autoReveal, SceneSteps steps);
    static platform::Routine DrapeRoutine(platform::Ref<SceneScreen> self, std::function<void()> onEnd);
    static platform::Routine RevealRoutine(platform::Ref<SceneScreen> self, std::function<void()> onEnd);
    static platform::Routine CoverRoutine(platform::Ref<SceneScreen> self, bool autoReveal,
                                          platform::Routine work, std::function<void()> onEnd,
                                          bool loopSound = true);
    static platform::Routine MadeRoutine(std::function<platform::Routine()> make);
    static platform::Routine SceneRoutine(platform::Ref<SceneScreen> self, std::string sceneName, SceneWork work,
                                          SceneSteps steps);
    static platform::Routine AnimateRoutine(std::function<void()> onLoad,
                                            std::function<platform::Routine()> loadRoutine);
    // Samples the clip frame by frame over its length in real time; ends early once the cover is gone.
    static platform::Routine PlayClip(platform::Ref<SceneScreen> self,
                                      std::shared_ptr<const platform::AnimationClip> clip);
    void SetUpBackground();
    void Sample(const platform::AnimationClip* clip, float time);

    std::string tipKey_;
    platform::Ref<OrvAsset::PoolableAudio> loopSound_;
};
