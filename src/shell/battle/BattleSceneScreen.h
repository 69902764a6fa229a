#pragma once

#include "battle/manager/BattleServices.h"

// The scene cover as the battle sees it: every call goes to SceneScreen's statics and its current cover.
class BattleSceneScreen final : public ISceneScreen {
public:
    void SetType(ScreenType type) override;
    void SetContents(MasterPlayContentsType contentsType, std::optional<std::string> contentsId) override;
    bool HasCurrentScreen() override;
    void Create() override;
    // These three act on the current cover, and without one do nothing (Drape then ends at once).
    void SetDraped() override;
    void SetRevealed() override;
    void Drape(std::function<void()> onEnd) override;
    // Reveals the current cover on the application's object and waits until it is gone.
    platform::Routine Reveal() override;
    void Destroy() override;
    void AddSceneAsync(const std::string& scene, bool autoReveal, SceneChange change) override;
    void UnloadSceneAsync(const std::string& scene, bool autoReveal, SceneChange change) override;
};

// Installs it in the battle's services.
void InstallBattleSceneScreen();
