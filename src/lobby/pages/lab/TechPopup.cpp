/*
 * Shows a tree for a list of researched ids, and lets the back key close the popup the way the
 * confirm button does.
 */
#include "lobby/pages/lab/TechPopup.h"

#include "lobby/pages/lab/TechPanel.h"
#include "lobby/pages/popups/PopupButtons.h"

void TechPopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    panel = LayoutRef<TechPanel>(*this, params, "panel");
    clicks_.push_back(BindButton(*this, params, "buttonConfirm", &TechPopup::OnClickConfirm));
}

void TechPopup::Set(std::span<const std::string> researchedIds) {
    TechPanel* tree = panel.Get();
    if (tree == nullptr) return;
    // Goes first, because it collects the nodes.
    tree->Initialize();
    tree->Set(researchedIds);
}

bool TechPopup::OnBackKey() {
    if (!IsInteractable()) return false;
    OnClickConfirm();
    return true;
}
