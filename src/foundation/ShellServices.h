#pragma once

#include <functional>
#include <string>

#include "foundation/SafeCoroutine.h"
#include "platform/scene/Event.h"
#include "platform/scene/Routine.h"

namespace OrvAsset {
class PoolableAudio;
}

// What the foundation asks of the application shell. The shell sits above the foundation, so it
// installs its implementation at start-up instead of being included; tests install fakes.
class ShellServices {
public:
    virtual ~ShellServices() = default;

    // Runs a routine on the application's persistent main object, which is never deactivated.
    virtual OrvAsset::SafeCoroutine StartSafeCoroutine(platform::Routine routine) = 0;
    // Plays a sound effect by key; an empty key plays nothing. Null when nothing was started.
    virtual OrvAsset::PoolableAudio* PlaySound(const std::string& key, bool isLoop) = 0;
    // The same, bound to a channel (an entity's id) that StopChannelSound stops; by default a plain play.
    virtual OrvAsset::PoolableAudio* PlayChannelSound(const std::string& key, bool isLoop, int channel) {
        (void)channel;
        return PlaySound(key, isLoop);
    }
    virtual void StopChannelSound(int channel) { (void)channel; }
    // Raised whenever the screen's size or safe area changed.
    virtual platform::Subscription SubscribeScreenSizeChanged(std::function<void()> handler) = 0;

    // The installed services; null uninstalls.
    static void Install(ShellServices* services);
    static ShellServices* Installed();

    // Forwarders used throughout the foundation. Without installed services a routine cannot run:
    // the error is logged and an empty handle returned.
    static OrvAsset::SafeCoroutine Main(platform::Routine routine);
    static OrvAsset::PoolableAudio* Play(const std::string& key, bool isLoop = false);
    static OrvAsset::PoolableAudio* Play(const std::string& key, bool isLoop, int channel);
    static void Stop(int channel);
    static platform::Subscription OnScreenSizeChanged(std::function<void()> handler);
};

// The shell's localized label as the foundation's setters see it.
class ILocalizationText {
public:
    virtual ~ILocalizationText() = default;
    // Shows the text as given and forgets the key.
    virtual void SetText(std::string text) = 0;
    // Stores the key and shows its localized text at once.
    virtual void SetKey(std::string key) = 0;
};

// The shell's toggles as the foundation's setters see them.
class IToggle {
public:
    virtual ~IToggle() = default;
    virtual bool IsOn() const = 0;
    virtual void SetIsOn(bool value) = 0;
};
