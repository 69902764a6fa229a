/*
 * Connects the battle and its interface page to the application's global managers. Templates and
 * sprites come from the resource manager, music goes to the sound manager, and pages go through
 * the interface manager under the one class name PAGE_CLASS. InstallMainBattleShell puts the
 * shells, the platform services and the template source in place, and has to run before the battle
 * relies on them.
 */
#include "shell/battle/MainBattleShell.h"
#include "shell/battle/PlatformBattleServices.h"

#include "shell/GlobalResourceManager.h"
#include "shell/battle/BattleTemplateSource.h"
#include "shell/Main.h"
#include "shell/sound/GlobalSoundManager.h"
#include "battle/manager/IGamePage.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/UIPage.h"
#include "shell/text/Localization.h"

// The template loaders only forward: this class keeps no template itself, so clearing the resource
// manager's caches is enough to drop what it holds for them.
IBattleShell::Template MainBattleShell::LoadUnitPrefab(int team, const std::string& id) {
    return GlobalResourceManager::Instance()->LoadUnitPrefab(team, id);
}
IBattleShell::Template MainBattleShell::LoadBuildingPrefab(int team, const std::string& id) {
    return GlobalResourceManager::Instance()->LoadBuildingPrefab(team, id);
}
IBattleShell::Template MainBattleShell::LoadBulletPrefab(const std::string& id) {
    return GlobalResourceManager::Instance()->LoadBulletPrefab(id);
}
IBattleShell::Template MainBattleShell::LoadSkillPrefab(const std::string& id) {
    return GlobalResourceManager::Instance()->LoadSkillPrefab(id);
}
IBattleShell::Template MainBattleShell::LoadEffectPrefab(const std::string& id) {
    return GlobalResourceManager::Instance()->LoadEffectPrefab(id);
}
IBattleShell::Template MainBattleShell::LoadMagicPrefab(const std::string& id) {
    return GlobalResourceManager::Instance()->LoadMagicPrefab(id);
}
IBattleShell::Template MainBattleShell::LoadWallExtraObjectPrefab(MasterWallExtraType type) {
    return GlobalResourceManager::Instance()->LoadWallExtraObjectPrefab(type);
}
IBattleShell::Template MainBattleShell::LoadGameSystemPrefab(const std::string& id) {
    return GlobalResourceManager::Instance()->LoadGameSystemPrefab(id);
}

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
    // Recorded through the virtual setter, so MultiTouchEnabled() answers false after a reset.
    SetMultiTouchEnabled(false);
    Main::ResetEngineSetting();
}

void MainBattleShell::SetInteractable(bool interactable) {
    // Without an interface manager the request is dropped and not kept for later; SetCamera does
    // the same.
    if (GlobalUIManager* manager = GlobalUIManager::Existing()) manager->SetInteractable(interactable);
}

void MainBattleShell::SetCamera(platform::Camera* camera) {
    if (GlobalUIManager* manager = GlobalUIManager::Existing()) manager->SetCamera(camera);
}

bool MainBattleShell::ConsumeApplicationPaused() {
    GlobalUIManager* manager = GlobalUIManager::Existing();
    // No interface manager counts as not paused. The manager is asked only when it exists.
    return manager != nullptr && manager->ConsumeApplicationPaused();
}

// Drops the general prefab cache and the sprite caches, while ClearBattleCaches names only the
// building, bullet and unit caches and leaves the sprites alone.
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
    // The template is loaded here only to learn whether it exists. The caller gets the path back,
    // or an empty string when there is no such template, and must test for that.
    return GlobalResourceManager::Instance()->Load<GlobalResourceManager::Template>(path) ? path : std::string();
}

void MainGameUIShell::LoadPage(std::function<void(IGamePage*)> onLoaded) {
    GlobalUIManager::Instance()->LoadPage(UIClass::Named(PAGE_CLASS), [onLoaded = std::move(onLoaded)](UIPage* page) {
        // The callback gets null when no page came or when the page does not implement IGamePage,
        // so onLoaded has to accept null.
        if (onLoaded) onLoaded(dynamic_cast<IGamePage*>(page));
    });
}

void MainGameUIShell::OpenPage(IGamePage& page, std::function<void()> onStart, std::function<void()> onEnd) {
    (void)page;
    // The page is opened by its class name, not through the reference passed in. The wrappers drop
    // the UIPage argument and allow empty callbacks.
    GlobalUIManager::Instance()->OpenPage(
        UIClass::Named(PAGE_CLASS),
        [onStart = std::move(onStart)](UIPage*) {
            if (onStart) onStart();
        },
        [onEnd = std::move(onEnd)](UIPage*) {
            if (onEnd) onEnd();
        });
}

// Opens the same page class as MainGameUIShell::OpenPage, but with no word back on its start or
// end.
void MainBattleShell::OpenGamePage() { GlobalUIManager::Instance()->OpenPage(UIClass::Named(MainGameUIShell::PAGE_CLASS)); }

void MainBattleShell::UnloadGamePage() {
    // Leaving a battle when there is no interface manager has nothing to unload.
    if (GlobalUIManager* stack = GlobalUIManager::Existing()) stack->UnloadPage(UIClass::Named(MainGameUIShell::PAGE_CLASS));
}

platform::SpritePtr MainGameUIShell::LoadPlanetSprite(const std::string& planetId) {
    return GlobalResourceManager::Instance()->LoadPlanetSprite(planetId);
}

platform::SpritePtr MainGameUIShell::LoadSpecialProductSprite(const std::string& id) {
    return GlobalResourceManager::Instance()->LoadSpecialProductSprite(id);
}

IBattleShell::Template MainGameUIShell::LoadBeginnerGuidePrefab(const std::string& planetId, int stageNumber,
                                                                bool isSpecial) {
    return GlobalResourceManager::Instance()->LoadBeginnerGuidePrefab(planetId, stageNumber, isSpecial);
}

void InstallMainBattleShell() {
    // The template source comes first, so the battle's paths can be answered by the time the
    // shells that load through the resource manager are in place. The services take ownership of
    // the objects handed over below.
    GlobalResourceManager::SetTemplateSource(BattleTemplateSource::Make());
    BattleServices::SetShell(std::make_unique<MainBattleShell>());
    GameUISystem::SetShell(std::make_unique<MainGameUIShell>());
    BattleServices::SetPlatform(std::make_unique<PlatformBattleServices>());
}

void MainBattleShell::SetLanguage(LanguageType language) {
    Localization::SetLanguage(language);
}
