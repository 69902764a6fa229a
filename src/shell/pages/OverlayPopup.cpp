#include "shell/pages/OverlayPopup.h"

#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LayoutRefs.h"

void OverlayPopup::ReadLayout(const nlohmann::ordered_json& params) {
    overlay = LayoutRef<OrvAsset::UITransitionComponent>(*this, params, "overlay");
}

void OverlayPopup::RequestClose() {
    if (closeRequested_) return;
    closeRequested_ = true;
    if (GlobalUIManager* ui = GlobalUIManager::Existing()) ui->ClosePopup(this);
}

platform::Routine OverlayPopup::ShowRoutine() {
    if (OrvAsset::UITransitionComponent* backdrop = overlay.Get()) backdrop->Show();
    return UIPopup::ShowRoutine();
}

platform::Routine OverlayPopup::HideRoutine() {
    if (OrvAsset::UITransitionComponent* backdrop = overlay.Get()) backdrop->Hide();
    return UIPopup::HideRoutine();
}

void OverlayPopup::ShowImmediatelyRoutine() {
    if (OrvAsset::UITransitionComponent* backdrop = overlay.Get()) backdrop->ShowImmediately();
    UIPopup::ShowImmediatelyRoutine();
}

void OverlayPopup::HideImmediatelyRoutine() {
    if (OrvAsset::UITransitionComponent* backdrop = overlay.Get()) backdrop->HideImmediately();
    UIPopup::HideImmediatelyRoutine();
}
