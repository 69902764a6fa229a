#pragma once

#include <array>
#include <functional>
#include <string>

#include "foundation/ObjectTemplate.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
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

    static GlobalResourceManager* Instance();
    static GlobalResourceManager* Existing();
    static void SetSpriteSource(SpriteSource source);

    // Template, platform::SpritePtr or platform::AudioClipPtr ("Sound/" + key). An empty path is an error; a missing asset is one when log is set.
    template <class T> T Load(const std::string& path, bool log = true);
    // The same a frame later at the earliest, on this object: onProgress hears 0 while waiting and 1 when
    // done, then onLoad the asset or none. An empty path answers none at once.
    template <class T>
    void LoadAsync(const std::string& path, std::function<void(float)> onProgress, std::function<void(T)> onLoad);
    template <class T> void LoadAsync(const std::string& path, std::function<void(T)> onLoad) {
        LoadAsync<T>(path, {}, std::move(onLoad));
    }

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

    // Not cached.
    Template LoadStagePrefab(const std::string& planetId, int stageNumber, bool isSpecial);
    Template LoadBeginnerGuidePrefab(const std::string& planetId, int stageNumber, bool isSpecial);
    // The picture of a play contents other than a planet's stages.
    platform::SpritePtr LoadContentsImage(const std::string& contentsId);
    // Either may be null.
    std::array<platform::SpritePtr, 2> LoadScreenLoadingSprites(int number);

    void ClearUnitPrefabCache() { unitPrefabCache_.Clear(); }
    void ClearBuildingPrefabCache() { buildingPrefabCache_.Clear(); }
    void ClearBulletPrefabCache() { bulletPrefabCache_.Clear(); }
    void ClearUnitUISpriteCache() { unitUISpriteCache_.Clear(); }
    void ClearPrefabCache() { prefabCache_.Clear(); }
    void ClearSpriteCache() { spriteCache_.Clear(); }

    static void ResetForTests();

private:
    ManagedResourceCache<Template> unitPrefabCache_;
    ManagedResourceCache<Template> buildingPrefabCache_;
    ManagedResourceCache<Template> bulletPrefabCache_;
    ManagedResourceCache<platform::SpritePtr> unitUISpriteCache_;
    ManagedResourceCache<Template> prefabCache_;
    ManagedResourceCache<platform::SpritePtr> spriteCache_;
};
