#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/SafeCoroutine.h"
#include "foundation/ShellServices.h"
#include "platform/scene/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "support/EngineTest.h"

namespace testsupport {

// The shell as the foundation sees it: a persistent main object that hosts routines, a sound player
// that only remembers the keys, and a screen-size event the test raises.
class FakeShell : public ShellServices {
public:
    class MainHost : public platform::Component {};

    FakeShell() {
        auto* object = platform::GameObject::Create("Main");
        platform::DontDestroyOnLoad(*object);
        host = object->AddComponent<MainHost>();
        Install(this);
    }
    ~FakeShell() override { Install(nullptr); }

    OrvAsset::SafeCoroutine StartSafeCoroutine(platform::Routine routine) override {
        return OrvAsset::BehaviourExtension::StartSafeCoroutine(host, std::move(routine));
    }
    OrvAsset::PoolableAudio* PlaySound(const std::string& key, bool) override {
        sounds.push_back(key);
        return nullptr;
    }
    OrvAsset::PoolableAudio* PlayChannelSound(const std::string& key, bool, int channel) override {
        sounds.push_back(key);
        channelSounds.emplace_back(key, channel);
        return nullptr;
    }
    void StopChannelSound(int channel) override { stoppedChannels.push_back(channel); }
    platform::Subscription SubscribeScreenSizeChanged(std::function<void()> handler) override {
        return screenSizeChanged.Subscribe(std::move(handler));
    }

    MainHost* host = nullptr;
    std::vector<std::string> sounds;
    std::vector<std::pair<std::string, int>> channelSounds;
    std::vector<int> stoppedChannels;
    platform::Event<> screenSizeChanged;
};

// An engine test with the fake shell installed.
class ShellTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        shell = std::make_unique<FakeShell>();
    }
    void TearDown() override {
        shell.reset();
        EngineTest::TearDown();
    }
    std::unique_ptr<FakeShell> shell;
};

} // namespace testsupport
