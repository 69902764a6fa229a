#include "shell/GlobalResourceManager.h"

#include "foundation/GlobalLogger.h"
#include "foundation/SafeCoroutine.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "shell/ResourcePaths.h"

namespace {

struct ManagerState {
    platform::Ref<GlobalResourceManager> instance;
    GlobalResourceManager::SpriteSource spriteSource;
};

ManagerState& State() {
    static ManagerState state;
    return state;
}

platform::SpritePtr SpriteAt(const std::string& path) {
    const GlobalResourceManager::SpriteSource& source = State().spriteSource;
    return source ? source(path) : platform::MakeSprite(path);
}

GlobalResourceManager::Template TemplateAt(const std::string& path) {
    return platform::Templates::Exists(path) ? GlobalResourceManager::Template::FromPath(path)
                                             : GlobalResourceManager::Template();
}

template <class T> T Found(const std::string& path);
template <> GlobalResourceManager::Template Found(const std::string& path) { return TemplateAt(path); }
template <> platform::SpritePtr Found(const std::string& path) { return SpriteAt(path); }
// "Sound/<key>": the audio back end's clip of the key.
constexpr std::string_view kSoundFolder = "Sound/";
template <> platform::AudioClipPtr Found(const std::string& path) {
    if (!path.starts_with(kSoundFolder)) return nullptr;
    return platform::AudioClips::Load(std::string_view(path).substr(kSoundFolder.size()));
}

// The path of a master resource row, or empty when there is none.
std::string ResourcePath(const std::string& resourceId) {
    const auto& rows = MasterData::ResourceMap();
    if (!rows) return {};
    const auto row = rows->find(resourceId);
    return row != rows->end() ? row->second.Path().value_or("") : std::string();
}

}  // namespace

GlobalResourceManager* GlobalResourceManager::Existing() {
    return State().instance.Get();
}

GlobalResourceManager* GlobalResourceManager::Instance() {
    ManagerState& state = State();
    if (!state.instance) {
        platform::GameObject* object = platform::GameObject::Create("GlobalResourceManager");
        platform::DontDestroyOnLoad(*object);
        state.instance = object->AddComponent<GlobalResourceManager>();
    }
    return state.instance.Get();
}

void GlobalResourceManager::SetSpriteSource(SpriteSource source) {
    State().spriteSource = std::move(source);
}

template <class T> T GlobalResourceManager::Load(const std::string& path, bool log) {
    if (path.empty()) {
        GlobalLogger::LogError(LogCategory::Resource, "Invalid path(null or empty).");
        return T{};
    }
    T asset = Found<T>(path);
    if (!asset && log) GlobalLogger::LogError(LogCategory::Resource, "Failed to load resource(" + path + ").");
    return asset;
}

template <class T>
void GlobalResourceManager::LoadAsync(const std::string& path, std::function<void(float)> onProgress,
                                      std::function<void(T)> onLoad) {
    if (path.empty()) {
        GlobalLogger::LogError(LogCategory::Resource, "Invalid path(null or empty).");
        if (onLoad) onLoad(T{});
        return;
    }
    OrvAsset::BehaviourExtension::StartSafeCoroutine(
        this, [](GlobalResourceManager* self, std::string path, std::function<void(float)> onProgress,
                 std::function<void(T)> onLoad) -> platform::Routine {
            // The request is done a frame after it was made.
            if (onProgress) onProgress(0.0f);
            co_await platform::NextFrame{};
            if (onProgress) onProgress(1.0f);
            T asset = self->Load<T>(path, true);
            if (onLoad) onLoad(std::move(asset));
        }(this, path, std::move(onProgress), std::move(onLoad)));
}

template GlobalResourceManager::Template GlobalResourceManager::Load(const std::string&, bool);
template platform::SpritePtr GlobalResourceManager::Load(const std::string&, bool);
template platform::AudioClipPtr GlobalResourceManager::Load(const std::string&, bool);
template void GlobalResourceManager::LoadAsync(const std::string&, std::function<void(float)>,
                                               std::function<void(Template)>);
template void GlobalResourceManager::LoadAsync(const std::string&, std::function<void(float)>,
                                               std::function<void(platform::SpritePtr)>);

void GlobalResourceManager::Unload(const platform::AudioClipPtr&) {
    // The clip table keeps each key's one clip (the back end its samples), so a clip loaded again is the
    // same clip and the sound manager's volume records, kept by clip, still find it.
}

GlobalResourceManager::Template GlobalResourceManager::LoadUnitPrefab(int team, const std::string& id) {
    return unitPrefabCache_.Load(
        id, [team](const std::string& key, int) { return ResourcePaths::UnitPrefab(team, key); }, 0, &TemplateAt,
        "GameUnit");
}

GlobalResourceManager::Template GlobalResourceManager::LoadBuildingPrefab(int team, const std::string& id) {
    return buildingPrefabCache_.Load(
        id, [team](const std::string& key, int) { return ResourcePaths::BuildingPrefab(team, key); }, 0,
        &TemplateAt, "GameBuilding");
}

GlobalResourceManager::Template GlobalResourceManager::LoadBulletPrefab(const std::string& id) {
    return bulletPrefabCache_.Load(
        id, [](const std::string& key, int) { return ResourcePaths::BulletPrefab(key); }, 0, &TemplateAt,
        "GameBullet");
}

GlobalResourceManager::Template GlobalResourceManager::LoadPrefab(const std::string& resourceId) {
    return prefabCache_.Load(
        resourceId, [](const std::string& key, int) { return ResourcePath(key); }, 0, &TemplateAt, "GameObject");
}

platform::SpritePtr GlobalResourceManager::LoadSprite(const std::string& resourceId) {
    return spriteCache_.Load(
        resourceId, [](const std::string& key, int) { return ResourcePath(key); }, 0, &SpriteAt, "Sprite");
}

platform::SpritePtr GlobalResourceManager::LoadPlanetSprite(const std::string& planetId) {
    return LoadSprite("planet_" + planetId);
}

platform::SpritePtr GlobalResourceManager::LoadUnitUISprite(int team, const std::string& id) {
    return unitUISpriteCache_.Load(
        id, [team](const std::string& key, int index) { return ResourcePaths::UnitUISprite(team, key, index); }, 1,
        &SpriteAt, "Sprite");
}

platform::SpritePtr GlobalResourceManager::LoadContentsImage(const std::string& contentsId) {
    return Load<platform::SpritePtr>(ResourcePaths::ContentsImage(contentsId));
}

GlobalResourceManager::Template GlobalResourceManager::LoadStagePrefab(const std::string& planetId, int stageNumber,
                                                                       bool isSpecial) {
    return Load<Template>(ResourcePaths::StagePrefab(planetId, stageNumber, isSpecial));
}

GlobalResourceManager::Template GlobalResourceManager::LoadBeginnerGuidePrefab(const std::string& planetId,
                                                                               int stageNumber, bool isSpecial) {
    return Load<Template>(ResourcePaths::BeginnerGuidePrefab(planetId, stageNumber, isSpecial));
}

std::array<platform::SpritePtr, 2> GlobalResourceManager::LoadScreenLoadingSprites(int number) {
    return {Load<platform::SpritePtr>(ResourcePaths::ScreenLoadingSprite(number, 1)),
            Load<platform::SpritePtr>(ResourcePaths::ScreenLoadingSprite(number, 2))};
}

void GlobalResourceManager::ResetForTests() {
    State() = {};
}
