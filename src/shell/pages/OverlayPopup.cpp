#include "shell/pages/OverlayPopup.h"

#include "foundation/ShellServices.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LayoutRefs.h"

namespace {

// The body's transition runs on the main object, so a popup switched off meanwhile does not stop it
// half-way; the wait ends at once when the main object is gone.
platform::Routine WaitOnMain(platform::Routine inner) {
    OrvAsset::SafeCoroutine hosted = ShellServices::Main(std::move(inner));
    co_await hosted;
}

platform::Routine HostedOnMain(platform::Routine inner) {
    if (ShellServices::Installed() == nullptr) return inner;
    return WaitOnMain(std::move(inner));
}

}  // namespace

void OverlayPopup::ReadLayout(const nlohmann::ordered_json& params) {
    overlay = LayoutRef<OrvAsset::UITransitionComponent>(*this, params, "overlay");
}

void OverlayPopup::RequestClose() {
    if (closeRequested_) return;
    closeRequested_ = true;
    if (GlobalUIManager* ui = GlobalUIManager::Existing()) ui->ClosePopup(this);
}

// The backdrop starts at once and runs by itself; the body follows a frame later.
platform::Routine OverlayPopup::ShowRoutine() {
    if (OrvAsset::UITransitionComponent* backdrop = overlay.Get()) backdrop->Show();
    return HostedOnMain(UIPopup::ShowRoutine());
}

platform::Routine OverlayPopup::HideRoutine() {
    if (OrvAsset::UITransitionComponent* backdrop = overlay.Get()) backdrop->Hide();
    return HostedOnMain(UIPopup::HideRoutine());
}

void OverlayPopup::ShowImmediatelyRoutine() {
    if (OrvAsset::UITransitionComponent* backdrop = overlay.Get()) backdrop->ShowImmediately();
    UIPopup::ShowImmediatelyRoutine();
}

void OverlayPopup::HideImmediatelyRoutine() {
    if (OrvAsset::UITransitionComponent* backdrop = overlay.Get()) backdrop->HideImmediately();
    UIPopup::HideImmediatelyRoutine();
}
