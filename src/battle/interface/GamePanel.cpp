/*
 * Ties a battle panel to its battle and to the transition that animates it. Initialize stores the
 * pointers that MoveToGridPoint and derived panels rely on, so it comes first. Show and Hide pass
 * through mainPanel, and its callback leads to OnShowEnd; with no mainPanel they do nothing.
 */
#include "battle/interface/GamePanel.h"

#include "battle/entities/GamePlayer.h"
#include "battle/interface/GamePage.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGameCamera.h"
#include "foundation/UITransitionComponent.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

void GamePanel::Initialize(GameManager& manager, IGamePage* owner) {
    gameManager = &manager;
    // dynamic_cast gives null for a player or page of another type, so Player() and Page() can be
    // null even after this call.
    player = dynamic_cast<GamePlayer*>(manager.Player.Get());
    page = dynamic_cast<GamePage*>(owner);
    if (OrvAsset::UITransitionComponent* panel = mainPanel.Get()) panel->HideImmediately();
}

void GamePanel::Show() {
    OrvAsset::UITransitionComponent* panel = mainPanel.Get();
    if (panel == nullptr) return;
    // The callback keeps a Ref, not the bare pointer, so a panel gone before the transition ends
    // gets no OnShowEnd.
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
    // A panel on its way out counts as not shown.
    return panel != nullptr && panel->IsShown() && !panel->IsHiding();
}

void GamePanel::MoveToGridPoint(OrvAsset::Point point) {
    const IGameCamera* camera = gameManager != nullptr ? gameManager->GameCamera() : nullptr;
    const platform::Camera* view = camera != nullptr ? camera->BattleCamera() : nullptr;
    if (view == nullptr) return;
    const platform::Vector2 world = point.ToVector();
    const platform::Vector3 screen = view->WorldToScreenPoint({world.x, world.y, 0.0f});
    platform::RectTransform& rect = platform::RectTransform::Of(GetGameObject());
    platform::Vector2 offset;
    if (platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {screen.x, screen.y}, nullptr,
                                                                            offset)) {
        // The offset is relative to the panel's present place, so it is added: (100, 50) with
        // offset (30, -20) gives (130, 30).
        const platform::Vector2 anchored = rect.AnchoredPosition();
        rect.SetAnchoredPosition({anchored.x + offset.x, anchored.y + offset.y});
    }
}
