/*
 * Provides the shell's services to benchmarks. Make creates an object that survives scene changes
 * and installs this instance; routines started here then run on that object's component, so call
 * Make first.
 */
#pragma once

#include <functional>
#include <string>

#include "foundation/SafeCoroutine.h"
#include "foundation/ShellServices.h"
#include "platform/scene/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

// The persistent host of the shell's routines, without the application's start-up; it plays nothing.
class BenchShell : public ShellServices {
public:
    class Host : public platform::Component {};
    void Make() {
        auto* object = platform::GameObject::Create("Main");
        platform::DontDestroyOnLoad(*object);
        host = object->AddComponent<Host>();
        Install(this);
    }
    OrvAsset::SafeCoroutine StartSafeCoroutine(platform::Routine routine) override {
        return OrvAsset::BehaviourExtension::StartSafeCoroutine(host, std::move(routine));
    }
    OrvAsset::PoolableAudio* PlaySound(const std::string&, bool) override { return nullptr; }
    platform::Subscription SubscribeScreenSizeChanged(std::function<void()> handler) override {
        return screenSizeChanged.Subscribe(std::move(handler));
    }
    // Null until Make runs, and not owned here: the component belongs to its scene object.
    Host* host = nullptr;
    // Handlers stay subscribed through the Subscription returned to the caller.
    platform::Event<> screenSizeChanged;
};
