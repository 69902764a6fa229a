#pragma once

#include "battle/manager/GameUISystem.h"
#include "foundation/Point.h"
#include "platform/scene/Ref.h"

namespace OrvAsset {
class UITransitionComponent;
}
class GameManager;
class GamePage;
class GamePlayer;

// The base of every battle HUD panel: the battle, its player and the page, and the hooks through which
// the battle's phases reach the panel. Every hook but the transition ones does nothing here.
class GamePanel : public IGamePanel {
public:
    platform::Ref<OrvAsset::UITransitionComponent> mainPanel;

    // Stores the battle, its player and the page, then hides the panel at once.
    void Initialize(GameManager& manager, IGamePage* page) override;
    virtual void Show();
    virtual void OnShowEnd() {}
    virtual void Hide();
    virtual void OnSelectLandPoint(OrvAsset::Point point) { (void)point; }
    virtual void OnCancelLandPoint() {}
    // The page's landing start carries no point.
    virtual void OnStartLand() {}
    void OnStartLand(OrvAsset::Point point) override {
        (void)point;
        OnStartLand();
    }
    virtual void OnStartNextPhase() {}
    virtual void OnMissionComplete() {}
    virtual void OnMissionFailed() {}
    virtual void CleanUp() {}

    GameManager* Manager() const { return gameManager; }
    GamePlayer* Player() const { return player; }
    GamePage* Page() const { return page; }
    bool IsShown() const;

protected:
    // Moves the panel over a map point: the interface canvas is in screen pixels, so the point goes through
    // the battle camera to the screen, and the panel moves by where that falls in its own rectangle.
    void MoveToGridPoint(OrvAsset::Point point);

    GameManager* gameManager = nullptr;
    GamePlayer* player = nullptr;
    GamePage* page = nullptr;
};
