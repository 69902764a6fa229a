#pragma once

#include <functional>
#include <string>
#include <utility>

#include "foundation/ShellServices.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

// The application's entry: the one persistent object of the process. It runs the start-up steps once,
// opens the title page a frame later when its `launch` flag is set, saves the player record when the
// application pauses, resumes or quits, and hosts the routines that must outlive a scene change. It is
// the shell services the foundation and the battle use.
class Main : public platform::Component, public ShellServices {
public:
    // Authored on the "Main" template.
    bool launch = false;

    static inline bool IsInitialized = false;
    static inline float GameStartTime = 0.0f;

    // The cached object, else a copy of the resource "Main" (named after it), else a bare one.
    static Main* Instance();
    static Main* Existing();

    OrvAsset::SafeCoroutine StartSafeCoroutine(platform::Routine routine) override;
    OrvAsset::PoolableAudio* PlaySound(const std::string& key, bool isLoop) override;
    OrvAsset::PoolableAudio* PlayChannelSound(const std::string& key, bool isLoop, int channel) override;
    void StopChannelSound(int channel) override;
    platform::Subscription SubscribeScreenSizeChanged(std::function<void()> handler) override;

    static OrvAsset::SafeCoroutine NextFrame(std::function<void()> action);
    // Not called when the caller has been destroyed by the next frame.
    static OrvAsset::SafeCoroutine NextFrame(platform::Component* caller, std::function<void()> action);

    // Raises the quitting event once: the quit handler logs "Quit" and saves unless told not to.
    static void Quit();
    static bool IsQuitting();
    static std::string VERSION_TEXT();
    static std::string VersionText() { return "v. " + VERSION_TEXT(); }
    // The frame rate of the device preference: "low" 30, "high" 60, else 120.
    static void ResetEngineSetting();
    static int FrameRateOf(const std::string& frameSetting);
    // The render resolution for a screen: width 1920 from 1920 pixels, 1280 from 1281 to 1919, else 960;
    // the height keeps the screen's shape, truncated.
    static std::pair<int, int> RenderSize(int screenWidth, int screenHeight);
    // Loads the master data from the global asset's buffer when not loaded yet, or when forced.
    static bool LoadMasterResources(bool forced);

    void Launch();
    // The launch's language step: a language never chosen becomes Chinese and is saved; the localization
    // reads the saved one. Also for the development road into a battle, which skips the title.
    static void ApplySavedLanguage();
    void IgnoreSaveOnQuit();
    void ClosePartnerSplash() {}  // no partner splash on the desktop
    // The application paused or resumed.
    void OnApplicationPause(bool paused);
    // The start-up stopped: a required asset could not be read (reason logged once).
    static bool StartupFailed();

    static void ResetForTests();

protected:
    void Awake() override;
    void Start() override;
    // Hands the partner's answers to their requests and ticks the monetization manager.
    void Update() override;
    // The save asked for during the frame (UserData::SaveAsync), once.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    platform::Routine StartUp();
    static void OnQuitting();

    bool ignoreSaveOnQuit_ = false;
};
