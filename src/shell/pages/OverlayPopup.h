#pragma once

#include "foundation/UITransitionComponent.h"
#include "platform/scene/Ref.h"
#include "shell/ui/UIPopup.h"

// A popup with a backdrop behind its body ("overlay"), shown and hidden together with the popup.
class OverlayPopup : public UIPopup {
public:
    platform::Ref<OrvAsset::UITransitionComponent> overlay;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    // Closes through the page stack; a second request while closing does nothing. Tests without a
    // stack read the request.
    void RequestClose();
    bool IsCloseRequested() const { return closeRequested_; }

protected:
    platform::Routine ShowRoutine() override;
    platform::Routine HideRoutine() override;
    void ShowImmediatelyRoutine() override;
    void HideImmediatelyRoutine() override;

private:
    bool closeRequested_ = false;
};
