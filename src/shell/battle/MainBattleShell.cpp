#include "shell/battle/MainBattleShell.h"

#include "shell/GlobalResourceManager.h"
#include "shell/Main.h"
#include "shell/sound/GlobalSoundManager.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/text/Localization.h"

bool MainBattleShell::IsInitialized() {
    return Main::IsInitialized;
}

void MainBattleShell::StopBGM() {
    GlobalSoundManager::Instance()->StopBGM();
}

void MainBattleShell::PlayBGM(const std::string& key) {
    GlobalSoundManager::Instance()->PlayBGM(key);
}

void MainBattleShell::ResetEngineSetting() {
    SetMultiTouchEnabled(false);
    Main::ResetEngineSetting();
}

void MainBattleShell::SetInteractable(bool interactable) {
    if (GlobalUIManager* manager = GlobalUIManager::Existing()) manager->SetInteractable(interactable);
}

void MainBattleShell::SetCamera(platform::Camera* camera) {
    if (GlobalUIManager* manager = GlobalUIManager::Existing()) manager->SetCamera(camera);
}

bool MainBattleShell::ConsumeApplicationPaused() {
    GlobalUIManager* manager = GlobalUIManager::Existing();
    return manager != nullptr && manager->ConsumeApplicationPaused();
}

void MainBattleShell::ClearLaunchCaches() {
    GlobalResourceManager* resources = GlobalResourceManager::Instance();
    resources->ClearPrefabCache();
    resources->ClearSpriteCaches();
}

void MainBattleShell::ClearBattleCaches() {
    GlobalResourceManager* resources = GlobalResourceManager::Instance();
    resources->ClearBuildingPrefabCache();
    resources->ClearBulletPrefabCache();
    resources->ClearUnitPrefabCache();
}

std::string MainBattleShell::LoadStagePrefab(const std::string& planetId, int stageNumber, bool isSpecial) {
    // The path is the battle's own, so both layers name one template.
    const std::string path = BattleServices::StagePrefabPath(planetId, stageNumber, isSpecial);
    return GlobalResourceManager::Instance()->Load<GlobalResourceManager::Template>(path) ? path : std::string();
}

platform::SpritePtr MainGameUIShell::LoadPlanetSprite(const std::string& planetId) {
    return GlobalResourceManager::Instance()->LoadPlanetSprite(planetId);
}

IBattleShell::Template MainGameUIShell::LoadBeginnerGuidePrefab(const std::string& planetId, int stageNumber,
                                                                bool isSpecial) {
    return GlobalResourceManager::Instance()->LoadBeginnerGuidePrefab(planetId, stageNumber, isSpecial);
}

void InstallMainBattleShell() {
    BattleServices::SetShell(std::make_unique<MainBattleShell>());
    GameUISystem::SetShell(std::make_unique<MainGameUIShell>());
}

void MainBattleShell::SetLanguage(LanguageType language) {
    Localization::SetLanguage(language);
}
