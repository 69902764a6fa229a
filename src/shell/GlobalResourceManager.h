#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/ObjectTemplate.h"
#include "masterdata/Master.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/video/VideoClip.h"
#include "playerdata/PlayerDataEnums.h"
#include "shell/ManagedResourceCache.h"

// Turns identifiers into authored assets: object templates (the registered templates by path) and
// sprites. Loads log each failure under Resource and answer no asset; the cached families remember
// what they found, or that nothing was there, until their cache is cleared. A persistent component,
// made on first use, whose object runs the asynchronous loads.
class GlobalResourceManager : public platform::Component {
public:
    using Template = OrvAsset::ObjectTemplate<platform::GameObject>;
    // The sprite at a path, or null. The default names a sprite after the path and leaves finding its
    // picture to the back end, as every sprite of the interface is found.
    using SpriteSource = std::function<platform::SpritePtr(const std::string& path)>;

    // Templates kept outside the path registry (the battle's, by kind and id): found by path, and the
    // paths under a folder listed.
    struct TemplateSource {
        std::function<Template(const std::string& path)> find;
        std::function<std::vector<std::string>(const std::string& folder)> list;
    };

    static GlobalResourceManager* Instance();
    static GlobalResourceManager* Existing();
    static void SetSpriteSource(SpriteSource source);
    static void SetTemplateSource(TemplateSource source);

    // Template, platform::SpritePtr or platform::AudioClipPtr ("Sound/" + key). An empty path is an error; a missing asset is one when log is set.
    template <class T> T Load(const std::string& path, bool log = true);
    // Every template under the folder, by path; finding none is an error.
    template <class T> std::vector<T> LoadAll(const std::string& path);
    // The same a frame later at the earliest, on this object: onProgress hears 0 while waiting and 1 when
    // done, then onLoad the asset or none. An empty path answers none at once.
    template <class T>
    void LoadAsync(const std::string& path, std::function<void(float)> onProgress, std::function<void(T)> onLoad);
    template <class T> void LoadAsync(const std::string& path, std::function<void(T)> onLoad) {
        LoadAsync<T>(path, {}, std::move(onLoad));
    }

    // The video "Videos/" + name (read each time); none, logged under Resource, when it cannot be read.
    platform::VideoClipPtr LoadVideo(const std::string& name);

    // Lets a loaded clip go; its key loads the same clip again.
    void Unload(const platform::AudioClipPtr& clip);

    // Cached by id; the team picks the folder only.
    Template LoadUnitPrefab(int team, const std::string& id);
    Template LoadBuildingPrefab(int team, const std::string& id);
    Template LoadBulletPrefab(const std::string& id);
    // By the master resource row's path; an id without a row has no path.
    Template LoadPrefab(const std::string& resourceId);
    platform::SpritePtr LoadSprite(const std::string& resourceId);
    platform::SpritePtr LoadPlanetSprite(const std::string& planetId);
    // The folder of the team, then the same folder name followed by 2.
    platform::SpritePtr LoadUnitUISprite(int team, const std::string& id);
    platform::SpritePtr LoadUnitSprite(int team, const std::string& id);
    platform::SpritePtr LoadBuildingSprite(int team, const std::string& id);
    // Keyed and named by the id, "_" and the upgrade in two digits.
    platform::SpritePtr LoadBuildingSprite(int team, const std::string& id, int upgrade);
    platform::SpritePtr LoadBuildingUISprite(int team, const std::string& id);
    // The same, except that a fusion building of the master data keeps its plain id.
    platform::SpritePtr LoadBuildingUISprite(int team, const std::string& id, int upgrade);
    platform::SpritePtr LoadFieldObjectIconSprite(const std::string& id);
    platform::SpritePtr LoadFieldObjectUISprite(const std::string& id) { return LoadFieldObjectIconSprite(id); }
    platform::SpritePtr LoadSpecialProductSprite(const std::string& id);
    platform::SpritePtr LoadModuleSprite(const std::string& id);
    platform::SpritePtr LoadSkillSprite(const std::string& id);
    platform::SpritePtr LoadItemSprite(const std::string& id);
    platform::SpritePtr LoadTechSprite(const std::string& id);
    platform::SpritePtr LoadWeaponSprite(const std::string& id);
    platform::SpritePtr LoadWeaponUISprite(const std::string& id);

    // Sprites by the resource id of their master row (LoadSprite); enum values by their lower-case names.
    platform::SpritePtr LoadGameModeSprite(MasterGameModeType mode);
    platform::SpritePtr LoadGameModeBigSprite(MasterGameModeType mode);
    platform::SpritePtr LoadGameModeTitleSprite(MasterGameModeType mode);
    platform::SpritePtr LoadGameModeIngameSprite(MasterGameModeType mode);
    platform::SpritePtr LoadGameModeIngameBigSprite(MasterGameModeType mode);
    // None is the tutorial's; the circle has none for None (nothing is loaded).
    platform::SpritePtr LoadDifficultySprite(MasterDifficultyType difficulty);
    platform::SpritePtr LoadDifficultyBigSprite(MasterDifficultyType difficulty);
    platform::SpritePtr LoadDifficultyTitleSprite(MasterDifficultyType difficulty);
    platform::SpritePtr LoadDifficultyCircleSprite(MasterDifficultyType difficulty);
    platform::SpritePtr LoadDifficultyIngameSprite(MasterDifficultyType difficulty);
    platform::SpritePtr LoadDifficultyIngameBigSprite(MasterDifficultyType difficulty);
    platform::SpritePtr LoadTrophySprite(TrophyType type);
    platform::SpritePtr LoadGradeIconSprite(int grade);
    platform::SpritePtr LoadGradeFrameSprite(MasterGradeType grade);
    platform::SpritePtr LoadOperationTypeSprite(MasterGameModeType mode);
    platform::SpritePtr LoadStageTypeSprite(MasterStageType type);
    platform::SpritePtr LoadStagePropertySprite(const std::string& property);
    // None has no sprite (nothing is loaded).
    platform::SpritePtr LoadAttTypeSprite(MasterAttackType type);
    platform::SpritePtr LoadChallengeModeSprite(MasterChallengeType type);
    platform::SpritePtr LoadChallengeModeBigSprite(MasterChallengeType type);
    platform::SpritePtr LoadUnitTypeSprite(MasterUnitType type);
    platform::SpritePtr LoadUnitTypeBigSprite(MasterUnitType type);

    // Not cached.
    Template LoadSkillPrefab(const std::string& id);
    Template LoadEffectPrefab(const std::string& id);
    Template LoadMagicPrefab(const std::string& id);
    Template LoadItemDropPrefab(const std::string& id);
    Template LoadWallExtraObjectPrefab(MasterWallExtraType type);
    Template LoadGameSystemPrefab(const std::string& id);
    Template LoadStagePrefab(const std::string& planetId, int stageNumber, bool isSpecial);
    Template LoadPirateShipStagePrefab(const std::string& planetId, int number);
    Template LoadEmptyStagePrefab(const std::string& planetId);
    Template LoadPlanetArtPrefab(const std::string& planetId);
    Template LoadOperationArtPrefab(const std::string& contentsId);
    Template LoadGuidePanel(const std::string& pageId);
    Template LoadCutScene(const std::string& id);
    platform::SpritePtr LoadPlayerSkinIcon(const std::string& skinId);
    platform::SpritePtr LoadArtImage(const std::string& artId);
    platform::SpritePtr LoadFieldImage(const std::string& planetId);
    Template LoadBeginnerGuidePrefab(const std::string& planetId, int stageNumber, bool isSpecial);
    // The picture of a play contents other than a planet's stages.
    platform::SpritePtr LoadContentsImage(const std::string& contentsId);
    // Either may be null.
    std::array<platform::SpritePtr, 2> LoadScreenLoadingSprites(int number);

    void ClearUnitPrefabCache() { unitPrefabCache_.Clear(); }
    void ClearBuildingPrefabCache() { buildingPrefabCache_.Clear(); }
    void ClearBulletPrefabCache() { bulletPrefabCache_.Clear(); }
    void ClearUnitUISpriteCache() { unitUISpriteCache_.Clear(); }
    void ClearUnitSpriteCache() { unitSpriteCache_.Clear(); }
    void ClearBuildingSpriteCache() { buildingSpriteCache_.Clear(); }
    void ClearBuildingUISpriteCache() { buildingUISpriteCache_.Clear(); }
    void ClearFieldObjectIconSpriteCache() { fieldObjectIconSpriteCache_.Clear(); }
    void ClearFieldObjectUISpriteCache() { ClearFieldObjectIconSpriteCache(); }
    void ClearSpecialProductSpriteCache() { specialProductSpriteCache_.Clear(); }
    void ClearModuleSpriteCache() { moduleSpriteCache_.Clear(); }
    void ClearSkillSpriteCache() { skillSpriteCache_.Clear(); }
    void ClearItemSpriteCache() { itemSpriteCache_.Clear(); }
    void ClearTechSpriteCache() { techSpriteCache_.Clear(); }
    void ClearWeaponSpriteCache() { weaponSpriteCache_.Clear(); }
    void ClearWeaponUISpriteCache() { weaponUISpriteCache_.Clear(); }
    // Every sprite cache, as the battle's launch asks.
    void ClearSpriteCaches();

    // The id's entry leaves the cache (its asset is shared and goes when nobody holds it); the whole cache.
    template <class T> static void UnloadManagedResource(const std::string& id, ManagedResourceCache<T>& cache) {
        cache.Unload(id);
    }
    template <class T> static void UnloadAllManagedResource(ManagedResourceCache<T>& cache) { cache.Clear(); }
    void ClearPrefabCache() { prefabCache_.Clear(); }
    void ClearSpriteCache() { spriteCache_.Clear(); }

    static void ResetForTests();

private:
    // The id's sprite at folder + id, cached under key (the id unless an upgrade names it).
    platform::SpritePtr CachedSprite(ManagedResourceCache<platform::SpritePtr>& cache, const std::string& key,
                                     std::string_view folder);
    // The same with the folder head + the team's name + tail.
    platform::SpritePtr CachedSprite(ManagedResourceCache<platform::SpritePtr>& cache, const std::string& key,
                                     std::string_view head, int team, std::string_view tail);

    ManagedResourceCache<Template> unitPrefabCache_;
    ManagedResourceCache<Template> buildingPrefabCache_;
    ManagedResourceCache<Template> bulletPrefabCache_;
    ManagedResourceCache<platform::SpritePtr> unitUISpriteCache_;
    std::string stageTypeKey_;
    ManagedResourceCache<platform::SpritePtr> unitSpriteCache_;
    ManagedResourceCache<platform::SpritePtr> buildingSpriteCache_;
    ManagedResourceCache<platform::SpritePtr> buildingUISpriteCache_;
    // The last interface picture's key, rewritten in place by each request of a building at a level.
    std::string buildingUISpriteKey_;
    ManagedResourceCache<platform::SpritePtr> fieldObjectIconSpriteCache_;
    ManagedResourceCache<platform::SpritePtr> specialProductSpriteCache_;
    ManagedResourceCache<platform::SpritePtr> moduleSpriteCache_;
    ManagedResourceCache<platform::SpritePtr> skillSpriteCache_;
    ManagedResourceCache<platform::SpritePtr> itemSpriteCache_;
    ManagedResourceCache<platform::SpritePtr> techSpriteCache_;
    ManagedResourceCache<platform::SpritePtr> weaponSpriteCache_;
    ManagedResourceCache<platform::SpritePtr> weaponUISpriteCache_;
    ManagedResourceCache<Template> prefabCache_;
    ManagedResourceCache<platform::SpritePtr> spriteCache_;
};

// Templates are the one kind listed by folder.
template <>
std::vector<GlobalResourceManager::Template> GlobalResourceManager::LoadAll(const std::string& path);
