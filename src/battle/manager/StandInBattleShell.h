/*
 * Answers the battle's shell calls with fixed replies or with nothing, so a battle can run without
 * an application. LoadStagePrefab is the one call that looks something up: it builds the stage's
 * path and checks it against the template registry, so a stage's template has to be registered
 * before the stage is loaded.
 */
#pragma once

#include <string>
#include <vector>

#include "battle/manager/BattleServices.h"
#include "platform/scene/Templates.h"

// The battle's shell when the application installs none (headless runs, tests): nothing to switch,
// templates from the registry, no tutorial.
class StandInBattleShell : public GameTemplateShell {
public:
    bool IsInitialized() override { return true; }
    void ResetEngineSetting() override {}
    void SetMultiTouchEnabled(bool) override {}
    void UnloadUnusedAssets() override {}
    void SetInteractable(bool) override {}
    void SetCamera(platform::Camera*) override {}
    bool ConsumeApplicationPaused() override { return false; }
    void OpenGamePage() override {}
    void UnloadGamePage() override {}
    void StopBGM() override {}
    void PlayBGM(const std::string&) override {}
    void ClearLaunchCaches() override {}
    void ClearBattleCaches() override {}
    std::string LoadStagePrefab(const std::string& planetId, int stageNumber, bool isSpecial) override {
        std::string path = BattleServices::StagePrefabPath(planetId, stageNumber, isSpecial);
        // An unregistered path comes back as an empty string, not as a path without a template.
        return platform::Templates::Exists(path) ? path : std::string();
    }
    void SetLanguage(LanguageType) override {}
    void StartTutorialOnGame(GameManager&, const MasterStage&) override {}
    void TerminateTutorial() override {}
    std::vector<std::int32_t> TutorialTypes() override { return {}; }
};
