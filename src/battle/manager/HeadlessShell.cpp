/*
 * Runs safe routines on a host object that survives scene loads, and passes sound keys to the
 * listener if one was given.
 */
#include "battle/manager/HeadlessShell.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

HeadlessShell::HeadlessShell(std::function<void(const std::string& key)> onSound) : onSound_(std::move(onSound)) {
    auto* object = platform::GameObject::Create("Main");
    platform::DontDestroyOnLoad(*object);
    host_ = object->AddComponent<Host>();
    Install(this);
}

HeadlessShell::~HeadlessShell() {
    // A shell installed after this one stays in place.
    if (Installed() == this) Install(nullptr);
}

OrvAsset::SafeCoroutine HeadlessShell::StartSafeCoroutine(platform::Routine routine) {
    return OrvAsset::BehaviourExtension::StartSafeCoroutine(host_.Get(), std::move(routine));
}

OrvAsset::PoolableAudio* HeadlessShell::PlaySound(const std::string& key, bool) {
    // No audio object exists here, so the caller gets null whether or not a listener heard the
    // key.
    if (onSound_) onSound_(key);
    return nullptr;
}

platform::Subscription HeadlessShell::SubscribeScreenSizeChanged(std::function<void()> handler) {
    return screenSizeChanged_.Subscribe(std::move(handler));
}
