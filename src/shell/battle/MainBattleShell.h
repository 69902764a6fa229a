#pragma once

#include "battle/manager/BattleServices.h"
#include "battle/manager/GameUISystem.h"

// What the battle asks of the application: the start-up's state, the engine settings, the interface's
// input and pause flag, and its templates from the resource manager (units, buildings and bullets
// cached, the rest loaded each time); the language goes to the localization, music to the sound
// manager; the tutorials come with TutorialBattleShell.
class MainBattleShell : public GameTemplateShell {
public:
    Template LoadUnitPrefab(int team, const std::string& id) override;
    Template LoadBuildingPrefab(int team, const std::string& id) override;
    Template LoadBulletPrefab(const std::string& id) override;
    Template LoadSkillPrefab(const std::string& id) override;
    Template LoadEffectPrefab(const std::string& id) override;
    Template LoadMagicPrefab(const std::string& id) override;
    Template LoadWallExtraObjectPrefab(MasterWallExtraType type) override;
    Template LoadGameSystemPrefab(const std::string& id) override;
    bool IsInitialized() override;
    void ResetEngineSetting() override;
    // The desktop has one pointer: the wish is only remembered.
    void SetMultiTouchEnabled(bool enabled) override { multiTouchEnabled_ = enabled; }
    // Templates are kept once read and sprites are shared: nothing is held that nobody uses.
    void UnloadUnusedAssets() override {}
    void SetInteractable(bool interactable) override;
    void SetCamera(platform::Camera* camera) override;
    bool ConsumeApplicationPaused() override;
    // The battle page ("GamePage") opens again on a restart and is unloaded when the battle is left.
    void OpenGamePage() override;
    void UnloadGamePage() override;
    void StopBGM() override;
    void PlayBGM(const std::string& key) override;
    void ClearLaunchCaches() override;
    void ClearBattleCaches() override;
    std::string LoadStagePrefab(const std::string& planetId, int stageNumber, bool isSpecial) override;
    void SetLanguage(LanguageType language) override;
    // No tutorial here: TutorialBattleShell adds them.
    void StartTutorialOnGame(GameManager&, const MasterStage&) override {}
    void TerminateTutorial() override {}
    std::vector<std::int32_t> TutorialTypes() override { return {}; }

    bool MultiTouchEnabled() const { return multiTouchEnabled_; }

private:
    bool multiTouchEnabled_ = false;
};

// The battle interface's page ("GamePage", through the page stack: none when its class or layout is
// missing), its planet picture and beginner guide from the resource manager.
class MainGameUIShell final : public IGameUIShell {
public:
    static constexpr const char* PAGE_CLASS = "GamePage";
    void LoadPage(std::function<void(IGamePage*)> onLoaded) override;
    void OpenPage(IGamePage& page, std::function<void()> onStart, std::function<void()> onEnd) override;
    platform::SpritePtr LoadPlanetSprite(const std::string& planetId) override;
    platform::SpritePtr LoadSpecialProductSprite(const std::string& id) override;
    IBattleShell::Template LoadBeginnerGuidePrefab(const std::string& planetId, int stageNumber,
                                                   bool isSpecial) override;
};

// Installs both in the battle's services, and the battle's templates in the resource manager.
void InstallMainBattleShell();
