#include "battle/interface/GamePanel.h"

#include "battle/entities/GamePlayer.h"
#include "battle/interface/GamePage.h"
#include "battle/manager/GameManager.h"
#include "foundation/UITransitionComponent.h"

void GamePanel::Initialize(GameManager& manager, IGamePage* owner) {
    gameManager = &manager;
    player = dynamic_cast<GamePlayer*>(manager.Player.Get());
    page = dynamic_cast<GamePage*>(owner);
    if (OrvAsset::UITransitionComponent* panel = mainPanel.Get()) panel->HideImmediately();
}

void GamePanel::Show() {
    OrvAsset::UITransitionComponent* panel = mainPanel.Get();
    if (panel == nullptr) return;
    const platform::Ref<GamePanel> self(this);
    panel->Show([self] {
        if (GamePanel* shown = self.Get()) shown->OnShowEnd();
    });
}

void GamePanel::Hide() {
    if (OrvAsset::UITransitionComponent* panel = mainPanel.Get()) panel->Hide();
}

bool GamePanel::IsShown() const {
    const OrvAsset::UITransitionComponent* panel = mainPanel.Get();
    return panel != nullptr && panel->IsShown() && !panel->IsHiding();
}
