#pragma once

#include "foundation/ShellServices.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <string>

// The application shell of a battle run without the application (the headless runner, the benchmarks):
// a persistent host object for safe routines, and sounds handed to an optional listener. It installs
// itself for as long as it lives; make it after the engine's reset.
class HeadlessShell final : public ShellServices {
public:
    explicit HeadlessShell(std::function<void(const std::string& key)> onSound = {});
    ~HeadlessShell() override;
    HeadlessShell(const HeadlessShell&) = delete;
    HeadlessShell& operator=(const HeadlessShell&) = delete;

    OrvAsset::SafeCoroutine StartSafeCoroutine(platform::Routine routine) override;
    OrvAsset::PoolableAudio* PlaySound(const std::string& key, bool isLoop) override;
    platform::Subscription SubscribeScreenSizeChanged(std::function<void()> handler) override;

private:
    class Host : public platform::Component {};
    platform::Ref<Host> host_;
    std::function<void(const std::string&)> onSound_;
    platform::Event<> screenSizeChanged_;
};
