/*
 * Gives hangar tabs their default showing, hiding and deck stepping, while the deck index itself
 * is kept by the derived class behind DeckIndex and SetDeckIndex.
 */
#include "lobby/pages/hangar/HangarPanel.h"

#include "foundation/MathUtil.h"
#include "shell/pages/LobbyStandInPages.h"

void HangarPanel::Initialize(HangarPage* owner) {
    page = owner;
    GetGameObject().SetActive(false);
}

void HangarPanel::Show() {
    GetGameObject().SetActive(true);
}

void HangarPanel::Hide() {
    GetGameObject().SetActive(false);
}

void HangarPanel::Refresh(bool /*isImmediately*/) {}

void HangarPanel::CleanUp() {}

void HangarPanel::OnClickPrevious() {
    // The index is stored before Refresh runs, so an override that reads DeckIndex draws the new
    // deck.
    SetDeckIndex(OrvAsset::MathUtil::Repeat(DeckIndex() - 1, kDeckCount));
    Refresh(false);
}

void HangarPanel::OnClickNext() {
    SetDeckIndex(OrvAsset::MathUtil::Repeat(DeckIndex() + 1, kDeckCount));
    Refresh(false);
}
