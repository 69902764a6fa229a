#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/GameResultType.h"
#include "foundation/Point.h"

class GameEntity;
class GameManager;

// The battle page as the battle's actors see it while it is open.
class IGamePage {
public:
    virtual ~IGamePage() = default;
    // A drop box falls onto the entity; onEnd runs once it has landed.
    virtual void CreateDropBox(GameEntity& entity, std::function<void()> onEnd) = 0;

    // The hooks the battle UI system relays to the page; each does nothing here.
    virtual void Ready(GameManager& manager) { (void)manager; }
    virtual void OnGameStart() {}
    virtual void OnAfterTutorialCheck() {}
    virtual void OnStartLand(OrvAsset::Point point) { (void)point; }
    virtual void OnFinishLand() {}
    virtual void OnDiePlayer() {}
    virtual void RefreshSpeed() {}
    virtual void OnGameFinished(GameResultType result) { (void)result; }
    virtual void Process(float deltaTime) { (void)deltaTime; }
    virtual void OnStartNextPhase() {}
    virtual void OnChangeMonsterSequence() {}
    virtual void CleanUp() {}
    // Clears the chosen landing point and hides the land button.
    virtual void CancelLand() {}
    virtual void OnCastSkillFinish() {}
    // The landing grid point the player chose; none while none is chosen.
    virtual std::optional<OrvAsset::Point> LandingPoint() const { return std::nullopt; }
    // Where the page's canvas sorts; the interface canvas sorts just above it.
    virtual std::string SortingLayerName() const { return {}; }
    virtual int SortingOrder() const { return 0; }
};
