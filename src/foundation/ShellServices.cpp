/*
 * Keeps one process-wide pointer to the installed shell and forwards the static calls to it. Each
 * forwarder checks the pointer first, so calls made before Install or after uninstalling do no
 * work and return an empty result.
 */
#include "foundation/ShellServices.h"

#include "platform/device/Log.h"

namespace {
ShellServices*& Slot() {
    static ShellServices* services = nullptr;
    return services;
}
} // namespace

void ShellServices::Install(ShellServices* services) {
    // Only the pointer is stored: the caller keeps ownership and must uninstall before destroying
    // the object.
    Slot() = services;
}
ShellServices* ShellServices::Installed() {
    return Slot();
}

OrvAsset::SafeCoroutine ShellServices::Main(platform::Routine routine) {
    if (Slot() == nullptr) {
        platform::Log::Error("No application shell to run the routine on");
        return {};
    }
    return Slot()->StartSafeCoroutine(std::move(routine));
}

OrvAsset::PoolableAudio* ShellServices::Play(const std::string& key, bool isLoop) {
    if (key.empty() || Slot() == nullptr) return nullptr;
    return Slot()->PlaySound(key, isLoop);
}

OrvAsset::PoolableAudio* ShellServices::Play(const std::string& key, bool isLoop, int channel) {
    if (key.empty() || Slot() == nullptr) return nullptr;
    return Slot()->PlayChannelSound(key, isLoop, channel);
}

void ShellServices::Stop(int channel) {
    if (Slot() != nullptr) Slot()->StopChannelSound(channel);
}

platform::Subscription ShellServices::OnScreenSizeChanged(std::function<void()> handler) {
    // The handler is dropped here, not queued, so a later Install does not connect it.
    if (Slot() == nullptr) return {};
    return Slot()->SubscribeScreenSizeChanged(std::move(handler));
}
