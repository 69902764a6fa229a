/*
 * Finds templates, sprites and sound clips by path or by id and hands them to the rest of the
 * game. Methods for sprites and prefabs asked for by id mostly go through a cache, which is given
 * a function to build the path and one to load it; the others build a path and call Load directly.
 * Ids of the master resource table are turned into paths by ResourcePath. Sprites and templates
 * can be supplied by replaceable sources, kept with the manager's own reference in one shared
 * state.
 */
#include "shell/GlobalResourceManager.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "foundation/GlobalLogger.h"
#include "foundation/SafeCoroutine.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "shell/ResourcePaths.h"

namespace {

// Kept outside the component, so the sources can be set before a manager exists.
struct ManagerState {
    platform::Ref<GlobalResourceManager> instance;
    GlobalResourceManager::SpriteSource spriteSource;
    GlobalResourceManager::TemplateSource templateSource;
};

// A local static is built on first use, so callers do not depend on the order in which files are
// initialised.
ManagerState& State() {
    static ManagerState state;
    return state;
}

// Once a source is set it answers for every path, and its null is final; MakeSprite is used only
// while there is no source.
platform::SpritePtr SpriteAt(const std::string& path) {
    const GlobalResourceManager::SpriteSource& source = State().spriteSource;
    return source ? source(path) : platform::MakeSprite(path);
}

// Registered templates win over the source. With neither, the result is an empty template, which
// callers test as false.
GlobalResourceManager::Template TemplateAt(const std::string& path) {
    if (platform::Templates::Exists(path)) return GlobalResourceManager::Template::FromPath(path);
    const auto& find = State().templateSource.find;
    return find ? find(path) : GlobalResourceManager::Template();
}

// Declared without a body: each asset type needs its own specialisation below, and Load of any
// other type does not link.
template <class T> T Found(const std::string& path);
template <> GlobalResourceManager::Template Found(const std::string& path) { return TemplateAt(path); }
template <> platform::SpritePtr Found(const std::string& path) { return SpriteAt(path); }
// "Sound/<key>": the audio back end's clip of the key.
constexpr std::string_view kSoundFolder = "Sound/";
// Only paths under the sound folder can name a clip: "Sound/click" loads the key "click", while
// "click" alone gives null.
template <> platform::AudioClipPtr Found(const std::string& path) {
    if (!path.starts_with(kSoundFolder)) return nullptr;
    return platform::AudioClips::Load(std::string_view(path).substr(kSoundFolder.size()));
}

// The path of a master resource row, or empty when there is none.
std::string ResourcePath(const std::string& resourceId) {
    // A table that is not there, an id with no row and a row with no path all end as the same
    // empty text.
    const auto& rows = MasterData::ResourceMap();
    if (!rows) return {};
    const auto row = rows->find(resourceId);
    return row != rows->end() ? row->second.Path().value_or("") : std::string();
}

}  // namespace

// Looks without creating, so the result can be null; Instance is the one that makes the manager.
GlobalResourceManager* GlobalResourceManager::Existing() {
    return State().instance.Get();
}

GlobalResourceManager* GlobalResourceManager::Instance() {
    ManagerState& state = State();
    // Made on first demand. The object is kept over scene loads, so the caches inside the
    // component last from one scene to the next.
    if (!state.instance) {
        platform::GameObject* object = platform::GameObject::Create("GlobalResourceManager");
        platform::DontDestroyOnLoad(*object);
        state.instance = object->AddComponent<GlobalResourceManager>();
    }
    return state.instance.Get();
}

// Affects later lookups only. Sprites the caches already hold stay there until ClearSpriteCaches
// is called.
void GlobalResourceManager::SetSpriteSource(SpriteSource source) {
    State().spriteSource = std::move(source);
}

// Both find and list may be empty functions; each is tested before it is called.
void GlobalResourceManager::SetTemplateSource(TemplateSource source) {
    State().templateSource = std::move(source);
}

// The uncached way to any asset: each call looks the path up again. An empty path is an error
// whatever log says; log only decides whether a path that leads to nothing is reported.
template <class T> T GlobalResourceManager::Load(const std::string& path, bool log) {
    if (path.empty()) {
        GlobalLogger::LogError(LogCategory::Resource, "Invalid path(null or empty).");
        return T{};
    }
    T asset = Found<T>(path);
    if (!asset && log) GlobalLogger::LogError(LogCategory::Resource, "Failed to load resource(" + path + ").");
    return asset;
}

namespace {

// A load of something that may be missing by design: its absence is told at the ordinary level, not as
// an error.
template <class T> T LoadOptional(GlobalResourceManager& resources, const std::string& path) {
    T asset = resources.Load<T>(path, false);
    // For an empty path Load has already written its error, so a second message is left out.
    if (!asset && !path.empty())
        GlobalLogger::Log(LogCategory::Resource, "No optional resource(" + path + ").");
    return asset;
}

}  // namespace

// Collects every template under a path from both the registry and the source. With "A/b"
// registered and "A/a" and "A/b" listed by the source, the result is the templates of "A/a" and
// "A/b", once each and in that order.
template <> std::vector<GlobalResourceManager::Template> GlobalResourceManager::LoadAll(const std::string& path) {
    if (path.empty()) {
        GlobalLogger::LogError(LogCategory::Resource, "Invalid path(null or empty).");
        return {};
    }
    std::vector<std::string> paths = platform::Templates::RegisteredUnder(path);
    if (const auto& list = State().templateSource.list) {
        for (std::string& listed : list(path)) paths.push_back(std::move(listed));
    }
    // The sort gives callers a fixed order and is also what makes the next step work, since unique
    // drops only equal neighbours.
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    std::vector<Template> found;
    for (const std::string& each : paths) {
        // Names go through TemplateAt again, so a registered template wins here too; a name that
        // yields nothing is dropped without a message of its own.
        if (Template asset = TemplateAt(each)) found.push_back(std::move(asset));
    }
    // An empty result is reported but still returned, so callers must be ready for a list with no
    // entries.
    if (found.empty()) GlobalLogger::LogError(LogCategory::Resource, "No asset loaded(" + path + ").");
    return found;
}

// Gives Load the shape of an asynchronous request. The loading itself still happens in one go, a
// frame later, so a large asset holds up that frame. When onLoad is set it is called on failure
// too, with an empty asset.
template <class T>
void GlobalResourceManager::LoadAsync(const std::string& path, std::function<void(float)> onProgress,
                                      std::function<void(T)> onLoad) {
    if (path.empty()) {
        GlobalLogger::LogError(LogCategory::Resource, "Invalid path(null or empty).");
        // Here the callback runs before LoadAsync returns, unlike the usual case, so the caller
        // must have its own state ready before the call.
        if (onLoad) onLoad(T{});
        return;
    }
    // Everything the routine needs is passed as a parameter, not captured: parameters are copied
    // into the coroutine's frame, while captures would go away with the temporary lambda before
    // the first wait ends.
    OrvAsset::BehaviourExtension::StartSafeCoroutine(
        this, [](GlobalResourceManager* self, std::string path, std::function<void(float)> onProgress,
                 std::function<void(T)> onLoad) -> platform::Routine {
            // The request is done a frame after it was made.
            if (onProgress) onProgress(0.0f);
            co_await platform::NextFrame{};
            // Progress has just two values, 0 and 1, and 1 is reported before the load is tried,
            // so it does not mean that the asset was found.
            if (onProgress) onProgress(1.0f);
            T asset = self->Load<T>(path, true);
            if (onLoad) onLoad(std::move(asset));
        }(this, path, std::move(onProgress), std::move(onLoad)));
}

// The template bodies are in this file only, so other files can use just the types listed here. A
// further type needs a line here, and a new asset type also needs its Found specialisation.
template GlobalResourceManager::Template GlobalResourceManager::Load(const std::string&, bool);
template platform::SpritePtr GlobalResourceManager::Load(const std::string&, bool);
template platform::AudioClipPtr GlobalResourceManager::Load(const std::string&, bool);
// Templates and sprites can be asked for asynchronously; clips have no such instantiation.
template void GlobalResourceManager::LoadAsync(const std::string&, std::function<void(float)>,
                                               std::function<void(Template)>);
template void GlobalResourceManager::LoadAsync(const std::string&, std::function<void(float)>,
                                               std::function<void(platform::SpritePtr)>);

void GlobalResourceManager::Unload(const platform::AudioClipPtr&) {
    // The clip table keeps each key's one clip (the back end its samples), so a clip loaded again is the
    // same clip and the sound manager's volume records, kept by clip, still find it.
}

// The cache is given the bare id, a function that makes the path from it, and TemplateAt as the
// loader. Load is not involved, so its error message does not appear for this prefab.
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

// The id is a row of the master resource table and the path comes from that row, where the unit,
// building and bullet prefabs get theirs from ResourcePaths.
GlobalResourceManager::Template GlobalResourceManager::LoadPrefab(const std::string& resourceId) {
    return prefabCache_.Load(
        resourceId, [](const std::string& key, int) { return ResourcePath(key); }, 0, &TemplateAt, "GameObject");
}

// The way into the table for sprites. Most of the methods below only spell an id and end here, so
// each picture they name needs a row in the master resource table.
platform::SpritePtr GlobalResourceManager::LoadSprite(const std::string& resourceId) {
    return spriteCache_.Load(
        resourceId, [](const std::string& key, int) { return ResourcePath(key); }, 0, &SpriteAt, "Sprite");
}

// For a planet "mars" the row looked up is "planet_mars".
platform::SpritePtr GlobalResourceManager::LoadPlanetSprite(const std::string& planetId) {
    return LoadSprite("planet_" + planetId);
}

// The path function uses its index here, and the cache is given 1 where the other calls give 0.
platform::SpritePtr GlobalResourceManager::LoadUnitUISprite(int team, const std::string& id) {
    return unitUISpriteCache_.Load(
        id, [team](const std::string& key, int index) { return ResourcePaths::UnitUISprite(team, key, index); }, 1,
        &SpriteAt, "Sprite");
}

// The path is the folder followed directly by the key, so the folder must bring its own slash or
// name prefix: "Sprite/Item/" and "ore" give "Sprite/Item/ore". The lambda refers to a parameter
// of this call, so it must not be kept after the return.
platform::SpritePtr GlobalResourceManager::CachedSprite(ManagedResourceCache<platform::SpritePtr>& cache,
                                                        const std::string& key, std::string_view folder) {
    return cache.Load(
        key, [&folder](const std::string& id, int) { return std::string(folder) + id; }, 0, &SpriteAt, "Sprite");
}

// Joins head, team name, tail and key. With head "Ingame/Unit/", a team name of "red", tail
// "/Sprite/" and key "tank" the path is "Ingame/Unit/red/Sprite/tank".
platform::SpritePtr GlobalResourceManager::CachedSprite(ManagedResourceCache<platform::SpritePtr>& cache,
                                                        const std::string& key, std::string_view head, int team,
                                                        std::string_view tail) {
    // The folder is spelled out only on a miss, so a hit builds no path; one reference keeps the path
    // function within std::function's own room.
    const struct {
        std::string_view head;
        int team;
        std::string_view tail;
    } folder{head, team, tail};
    // The lambda points at the local folder above, so it may be used only while this call runs.
    return cache.Load(
        key,
        [&folder](const std::string& id, int) {
            return std::string(folder.head) + ResourcePaths::TeamName(folder.team) + std::string(folder.tail) + id;
        },
        0, &SpriteAt, "Sprite");
}

platform::SpritePtr GlobalResourceManager::LoadUnitSprite(int team, const std::string& id) {
    return CachedSprite(unitSpriteCache_, id, "Ingame/Unit/", team, "/Sprite/");
}

platform::SpritePtr GlobalResourceManager::LoadBuildingSprite(int team, const std::string& id) {
    return CachedSprite(buildingSpriteCache_, id, "Ingame/Building/", team, "/Sprite/");
}

// The upgrade is made part of the id first, so the cache and the path both see it through the key.
platform::SpritePtr GlobalResourceManager::LoadBuildingSprite(int team, const std::string& id, int upgrade) {
    return LoadBuildingSprite(team, ResourcePaths::UpgradeKey(id, upgrade));
}

// The tail ends in a name prefix, not a slash: the file for key "lab" is "ui_lab" inside the
// team's folder.
platform::SpritePtr GlobalResourceManager::LoadBuildingUISprite(int team, const std::string& id) {
    return CachedSprite(buildingUISpriteCache_, id, "Sprite/Building/", team, "/ui_");
}

platform::SpritePtr GlobalResourceManager::LoadBuildingUISprite(int team, const std::string& id, int upgrade) {
    // The building's row is needed only to learn whether it is a fusion building, which changes
    // the key.
    const MasterBuilding row = MasterData::FindBuilding([&id](const MasterBuilding& b) { return b.IdIs(id); });
    // The buffer is tested first because Type reads from it. An id with no row counts as not
    // fusion and still gets a key.
    const bool fusion = row.ByteBuffer() != nullptr && row.Type() == MasterBuildingType::Fusion;
    // Written into a member that is used again at each call, so the key holds only until the next
    // one.
    ResourcePaths::WriteBuildingUISpriteKey(buildingUISpriteKey_, id, upgrade, fusion);
    return LoadBuildingUISprite(team, buildingUISpriteKey_);
}

platform::SpritePtr GlobalResourceManager::LoadFieldObjectIconSprite(const std::string& id) {
    return CachedSprite(fieldObjectIconSpriteCache_, id, "Sprite/Magic/ui_");
}
platform::SpritePtr GlobalResourceManager::LoadSpecialProductSprite(const std::string& id) {
    return CachedSprite(specialProductSpriteCache_, id, "Sprite/SpecialProduct/");
}
platform::SpritePtr GlobalResourceManager::LoadModuleSprite(const std::string& id) {
    return CachedSprite(moduleSpriteCache_, id, "Sprite/Module/");
}
platform::SpritePtr GlobalResourceManager::LoadSkillSprite(const std::string& id) {
    return CachedSprite(skillSpriteCache_, id, "Sprite/Skill/");
}
platform::SpritePtr GlobalResourceManager::LoadItemSprite(const std::string& id) {
    return CachedSprite(itemSpriteCache_, id, "Sprite/Item/");
}
platform::SpritePtr GlobalResourceManager::LoadTechSprite(const std::string& id) {
    return CachedSprite(techSpriteCache_, id, "Sprite/Tech/");
}
platform::SpritePtr GlobalResourceManager::LoadWeaponSprite(const std::string& id) {
    return CachedSprite(weaponSpriteCache_, id, "Sprite/Weapon/");
}
// Weapons have two pictures per id, told apart only by the "ui_" prefix. The same id is the key
// for both, so they need separate caches; sharing one would let the first picture loaded stand for
// the other.
platform::SpritePtr GlobalResourceManager::LoadWeaponUISprite(const std::string& id) {
    return CachedSprite(weaponUISpriteCache_, id, "Sprite/Weapon/ui_");
}

// Empties the sprite caches and leaves the prefab caches alone. A new sprite cache has to be added
// to this list, or its pictures will outlive the clearing.
void GlobalResourceManager::ClearSpriteCaches() {
    for (ManagedResourceCache<platform::SpritePtr>* cache :
         {&unitSpriteCache_, &unitUISpriteCache_, &buildingSpriteCache_, &buildingUISpriteCache_,
          &fieldObjectIconSpriteCache_, &specialProductSpriteCache_, &moduleSpriteCache_, &skillSpriteCache_,
          &itemSpriteCache_, &techSpriteCache_, &weaponSpriteCache_, &weaponUISpriteCache_, &spriteCache_}) {
        cache->Clear();
    }
}

namespace {
// Resource ids are in lower case while enum names are not, so every id made from an enum goes
// through this or an equal step. Renaming an enum member therefore changes the resource row that
// is looked up.
template <class E> std::string LowerName(E value, const char* (*name)(E)) {
    return ResourcePaths::Lower(name(value));
}
std::string Mode(MasterGameModeType mode) { return LowerName(mode, &MasterSchema::EnumNameMasterGameModeType); }
std::string Difficulty(MasterDifficultyType d) {
    return LowerName(d, &MasterSchema::EnumNameMasterDifficultyType);
}
}  // namespace

// A mode whose enum name is "Boss" asks for "gamemode_boss"; the next two methods add "_big" and
// "_title" to the same stem.
platform::SpritePtr GlobalResourceManager::LoadGameModeSprite(MasterGameModeType mode) {
    return LoadSprite("gamemode_" + Mode(mode));
}
platform::SpritePtr GlobalResourceManager::LoadGameModeBigSprite(MasterGameModeType mode) {
    return LoadSprite("gamemode_" + Mode(mode) + "_big");
}
platform::SpritePtr GlobalResourceManager::LoadGameModeTitleSprite(MasterGameModeType mode) {
    return LoadSprite("gamemode_" + Mode(mode) + "_title");
}
// The pictures used in play have the stem "mode_", not "gamemode_", and so are separate rows.
platform::SpritePtr GlobalResourceManager::LoadGameModeIngameSprite(MasterGameModeType mode) {
    return LoadSprite("mode_" + Mode(mode));
}
platform::SpritePtr GlobalResourceManager::LoadGameModeIngameBigSprite(MasterGameModeType mode) {
    return LoadSprite("mode_" + Mode(mode) + "_big");
}
// This id, and the two built on it, come from ResourcePaths and not from the enum name, unlike the
// "mode_" ids of the difficulties further down.
platform::SpritePtr GlobalResourceManager::LoadDifficultySprite(MasterDifficultyType difficulty) {
    return LoadSprite(ResourcePaths::DifficultySpriteId(difficulty));
}
platform::SpritePtr GlobalResourceManager::LoadDifficultyBigSprite(MasterDifficultyType difficulty) {
    return LoadSprite(ResourcePaths::DifficultySpriteId(difficulty) + "_big");
}
platform::SpritePtr GlobalResourceManager::LoadDifficultyTitleSprite(MasterDifficultyType difficulty) {
    return LoadSprite(ResourcePaths::DifficultySpriteId(difficulty) + "_title");
}
platform::SpritePtr GlobalResourceManager::LoadDifficultyCircleSprite(MasterDifficultyType difficulty) {
    const std::optional<std::string> id = ResourcePaths::DifficultyCircleSpriteId(difficulty);
    // A difficulty without a circle picture gives null before any lookup, so callers must accept
    // null here as a normal answer.
    return id ? LoadSprite(*id) : nullptr;
}
// Shares the "mode_" stem with the game modes, so a difficulty and a mode with the same name would
// get the same picture.
platform::SpritePtr GlobalResourceManager::LoadDifficultyIngameSprite(MasterDifficultyType difficulty) {
    return LoadSprite("mode_" + Difficulty(difficulty));
}
platform::SpritePtr GlobalResourceManager::LoadDifficultyIngameBigSprite(MasterDifficultyType difficulty) {
    return LoadSprite("mode_" + Difficulty(difficulty) + "_big");
}
platform::SpritePtr GlobalResourceManager::LoadTrophySprite(TrophyType type) {
    // The order must follow the numbers of TrophyType, because the value is the index: 2 gives
    // "trophy_silver".
    static constexpr const char* kNames[] = {"none", "bronze", "silver", "gold", "platinum", "diamond"};
    const auto index = static_cast<size_t>(type);
    // A value past the table, such as 6, gives the bare id "trophy_" and does not read outside the
    // array.
    return LoadSprite(std::string("trophy_") + (index < std::size(kNames) ? kNames[index] : ""));
}
// The icon id carries the number, as in "grade_3", while the frame below is named after the enum
// member.
platform::SpritePtr GlobalResourceManager::LoadGradeIconSprite(int grade) {
    return LoadSprite("grade_" + std::to_string(grade));
}
platform::SpritePtr GlobalResourceManager::LoadGradeFrameSprite(MasterGradeType grade) {
    return LoadSprite("frame_" + LowerName(grade, &MasterSchema::EnumNameMasterGradeType));
}
// The stem "stage_" is shared by operation types, stage types and stage properties, so their names
// must not clash within the table.
platform::SpritePtr GlobalResourceManager::LoadOperationTypeSprite(MasterGameModeType mode) {
    return LoadSprite("stage_" + Mode(mode));
}
platform::SpritePtr GlobalResourceManager::LoadStageTypeSprite(MasterStageType type) {
    // The id is spelled into a kept buffer: the stage list asks for one per button at every refill, and a
    // cached picture then costs no allocation.
    stageTypeKey_.assign("stage_");
    // An enum value without a name leaves just "stage_". The cast to unsigned char is needed
    // because tolower is undefined for negative values other than EOF.
    for (const char* c = MasterSchema::EnumNameMasterStageType(type); c != nullptr && *c != '\0'; ++c)
        stageTypeKey_ += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    return LoadSprite(stageTypeKey_);
}
platform::SpritePtr GlobalResourceManager::LoadStagePropertySprite(const std::string& property) {
    return LoadSprite("stage_" + property);
}
platform::SpritePtr GlobalResourceManager::LoadAttTypeSprite(MasterAttackType type) {
    // No attack type means no icon: null is returned without a lookup.
    if (type == MasterAttackType::None) return nullptr;
    // Icons ask on every redraw: the keys are made once, so a warm lookup allocates nothing.
    static const std::array<std::string, 2> keys{
        "stat_att_" + LowerName(MasterAttackType::Physics, &MasterSchema::EnumNameMasterAttackType),
        "stat_att_" + LowerName(MasterAttackType::Energy, &MasterSchema::EnumNameMasterAttackType)};
    // The positions match the array above: 0 is "stat_att_physics" and 1 is "stat_att_energy".
    if (type == MasterAttackType::Physics) return LoadSprite(keys[0]);
    if (type == MasterAttackType::Energy) return LoadSprite(keys[1]);
    // Any other type still works but builds its key anew at each call.
    return LoadSprite("stat_att_" + LowerName(type, &MasterSchema::EnumNameMasterAttackType));
}
platform::SpritePtr GlobalResourceManager::LoadChallengeModeSprite(MasterChallengeType type) {
    return LoadSprite("cm_" + LowerName(type, &MasterSchema::EnumNameMasterChallengeType));
}
platform::SpritePtr GlobalResourceManager::LoadChallengeModeBigSprite(MasterChallengeType type) {
    return LoadSprite("cm_" + LowerName(type, &MasterSchema::EnumNameMasterChallengeType) + "_big");
}
platform::SpritePtr GlobalResourceManager::LoadUnitTypeSprite(MasterUnitType type) {
    return LoadSprite("mo_" + LowerName(type, &MasterSchema::EnumNameMasterUnitType));
}
platform::SpritePtr GlobalResourceManager::LoadUnitTypeBigSprite(MasterUnitType type) {
    return LoadSprite("mo_" + LowerName(type, &MasterSchema::EnumNameMasterUnitType) + "_big");
}

// From here on the assets are loaded by path through Load, with no cache in this class: every call
// repeats the lookup, and a missing asset is logged as an error each time. Callers that need one
// often should keep it.
platform::SpritePtr GlobalResourceManager::LoadContentsImage(const std::string& contentsId) {
    return Load<platform::SpritePtr>(ResourcePaths::ContentsImage(contentsId));
}

GlobalResourceManager::Template GlobalResourceManager::LoadSkillPrefab(const std::string& id) {
    return Load<Template>(ResourcePaths::SkillPrefab(id));
}
GlobalResourceManager::Template GlobalResourceManager::LoadEffectPrefab(const std::string& id) {
    return Load<Template>(ResourcePaths::EffectPrefab(id));
}
GlobalResourceManager::Template GlobalResourceManager::LoadMagicPrefab(const std::string& id) {
    return Load<Template>(ResourcePaths::MagicPrefab(id));
}
GlobalResourceManager::Template GlobalResourceManager::LoadItemDropPrefab(const std::string& id) {
    return Load<Template>(ResourcePaths::ItemDropPrefab(id));
}
GlobalResourceManager::Template GlobalResourceManager::LoadWallExtraObjectPrefab(MasterWallExtraType type) {
    return Load<Template>(ResourcePaths::WallExtraObjectPrefab(type));
}
GlobalResourceManager::Template GlobalResourceManager::LoadGameSystemPrefab(const std::string& id) {
    // A planet's stage decoration is there for some planets only.
    if (id.starts_with("ingame_stage_fx_"))
        return LoadOptional<Template>(*this, ResourcePaths::GameSystemPrefab(id));
    // Any other system prefab is expected to exist, so its absence is logged as an error.
    return Load<Template>(ResourcePaths::GameSystemPrefab(id));
}
GlobalResourceManager::Template GlobalResourceManager::LoadPirateShipStagePrefab(const std::string& planetId,
                                                                                 int number) {
    return Load<Template>(ResourcePaths::PirateShipStagePrefab(planetId, number));
}
GlobalResourceManager::Template GlobalResourceManager::LoadEmptyStagePrefab(const std::string& planetId) {
    return Load<Template>(ResourcePaths::EmptyStagePrefab(planetId));
}
// The folder and the name prefix are both spelled here: "mars" gives "Planet/planet_mars". The
// art, guide and field loaders below follow the same pattern with their own folders.
GlobalResourceManager::Template GlobalResourceManager::LoadPlanetArtPrefab(const std::string& planetId) {
    return Load<Template>("Planet/planet_" + planetId);
}
GlobalResourceManager::Template GlobalResourceManager::LoadOperationArtPrefab(const std::string& contentsId) {
    return Load<Template>("Operation/operation_" + contentsId);
}
GlobalResourceManager::Template GlobalResourceManager::LoadGuidePanel(const std::string& pageId) {
    return Load<Template>("Guide/guide_" + pageId);
}
// The id follows the folder without a prefix, so it is the template's own name.
GlobalResourceManager::Template GlobalResourceManager::LoadCutScene(const std::string& id) {
    return Load<Template>("Sequence/Cutscene/" + id);
}
platform::SpritePtr GlobalResourceManager::LoadPlayerSkinIcon(const std::string& skinId) {
    return Load<platform::SpritePtr>("PlayerSkin/Icon/" + skinId);
}
platform::SpritePtr GlobalResourceManager::LoadArtImage(const std::string& artId) {
    return Load<platform::SpritePtr>("Sprite/Art/" + artId);
}
platform::SpritePtr GlobalResourceManager::LoadFieldImage(const std::string& planetId) {
    return Load<platform::SpritePtr>("Sprite/Field/field_" + planetId);
}

GlobalResourceManager::Template GlobalResourceManager::LoadStagePrefab(const std::string& planetId, int stageNumber,
                                                                       bool isSpecial) {
    return Load<Template>(ResourcePaths::StagePrefab(planetId, stageNumber, isSpecial));
}

// The result is often an empty template, which callers must test before use.
GlobalResourceManager::Template GlobalResourceManager::LoadBeginnerGuidePrefab(const std::string& planetId,
                                                                               int stageNumber, bool isSpecial) {
    // Most stages have no beginner guide.
    return LoadOptional<Template>(*this, ResourcePaths::BeginnerGuidePrefab(planetId, stageNumber, isSpecial));
}

// Loads pictures 1 and 2 of a loading screen. The array has two entries whatever happens, and
// either can be null by itself.
std::array<platform::SpritePtr, 2> GlobalResourceManager::LoadScreenLoadingSprites(int number) {
    return {Load<platform::SpritePtr>(ResourcePaths::ScreenLoadingSprite(number, 1)),
            Load<platform::SpritePtr>(ResourcePaths::ScreenLoadingSprite(number, 2))};
}

// Forgets the manager and both sources together. The object is not destroyed here, and the next
// call of Instance makes a new one with caches of its own.
void GlobalResourceManager::ResetForTests() {
    State() = {};
}
