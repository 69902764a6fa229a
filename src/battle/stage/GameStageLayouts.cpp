/*
 * Turns resource paths into parsed stage layouts and builds them onto game objects. A path is
 * first reduced to a checked content key, then Load takes the layout from a shared cache or reads
 * and parses its file, and Build puts the tiles, the GameStage with its settings and the scene
 * objects on a root. Factory wraps that last step for the template registry, and RegisterTemplates
 * does this for the paths derived from the master data and the pirate ship numbers. Errors inside
 * Parse travel as exceptions and leave it as a null layout with a reason, which Load logs.
 */
#include "battle/stage/GameStageLayouts.h"

#include <map>

#include "battle/manager/BattleServices.h"
#include "battle/manager/GameScene.h"
#include "battle/stage/GameStage.h"
#include "foundation/GlobalLogger.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Singleton.h"
#include "platform/device/Storage.h"
#include "platform/records/JsonParse.h"
#include "platform/records/TextFormat.h"

namespace {

using Json = nlohmann::ordered_json;

// Keyed by content key. A null value is meaningful: it records that the key was tried and gave no
// layout, so the file is not read again.
struct LayoutCache {
    std::map<std::string, std::shared_ptr<const GameStageLayouts::Layout>, std::less<>> byKey;
};

// Through the content folder's one check, so a link under the folder is not followed out of it.
std::optional<std::string> ReadText(const std::string& key) {
    const std::optional<std::string> file = platform::Storage::ContentFile(key, ".json");
    const auto bytes = file ? platform::Storage::ReadFile(*file) : std::nullopt;
    if (!bytes) return std::nullopt;
    // Built from pointer and size, so the text needs no terminating zero and keeps any zero byte
    // inside it.
    return std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size());
}

// Every name of a slash-separated key is a content name.
bool IsContentKey(std::string_view key) {
    // Checks one name per round and cuts it off with its slash: "a/b" checks "a", then "b". An
    // empty key, a leading or trailing slash and a double slash all give an empty name, which
    // IsContentName refuses.
    while (true) {
        const size_t slash = key.find('/');
        if (!GameStageLayouts::IsContentName(key.substr(0, slash))) return false;
        if (slash == std::string_view::npos) return true;
        key.remove_prefix(slash + 1);
    }
}

// The palette's tiles under the layout's own.
void MergePalette(Json& document) {
    // A layout without a palette is left as it is. This must run before the tiles are parsed,
    // since the merged entries are written into the document itself.
    const auto palette = document.find("palette");
    if (palette == document.end()) return;
    // The name is checked before it becomes part of a key, so it cannot hold a slash or a dot and
    // stays directly under the palette folder.
    if (!palette->is_string() || !GameStageLayouts::IsContentName(palette->get<std::string>())) {
        throw platform::JsonError("palette: expected the name of a palette (a-z, 0-9 and '_')");
    }
    const std::string key = std::string(GameStageLayouts::PALETTE_FOLDER) + palette->get<std::string>();
    const std::optional<std::string> text = ReadText(key);
    if (!text) throw platform::JsonError("palette: no palette " + key);
    Json file;
    try {
        file = platform::ParseJsonText(*text);
    } catch (const platform::JsonError& error) {
        throw platform::JsonError("palette: " + key + ": " + error.what());
    }
    const auto tiles = file.find("tiles");
    if (!file.is_object() || tiles == file.end() || !tiles->is_object()) {
        throw platform::JsonError("palette: " + key + ": expected {\"tiles\": {...}}");
    }
    // Indexing adds a null "tiles" when the layout has none, which then becomes an object. The
    // insertion can move the members of an ordered_json, so the palette iterator must not be used
    // from here on.
    Json& own = document["tiles"];
    if (own.is_null()) own = Json::object();
    if (!own.is_object()) throw platform::JsonError("tiles: expected object");
    for (const auto& [name, fields] : tiles->items()) {
        // The layout's own entry wins whole: if both define "wall", the palette's version is
        // dropped, not merged field by field.
        if (!own.contains(name)) own[name] = fields;
    }
}

} // namespace

// The path ends in the underscore, with no stage number: "n01" gives
// "Ingame/Stage/Prefab/n01/n01_stage_".
std::string GameStageLayouts::EmptyStagePrefabPath(const std::string& planetId) {
    return std::string(PREFAB_PATH) + planetId + "/" + planetId + "_stage_";
}

std::string GameStageLayouts::PirateShipPrefabPath(const std::string& planetId, int number) {
    return platform::Format("Ingame/Stage/Prefab/{0}/{1}_pirate_{2:00}", planetId, planetId, number);
}

bool GameStageLayouts::IsContentName(std::string_view name) {
    if (name.empty()) return false;
    for (const char c : name) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    }
    return true;
}

// Expects exactly one folder and one name after the prefix. The name check covers everything
// behind the first slash, and a slash is no valid character, so a deeper path is refused too.
// "Ingame/Stage/Prefab/n01/n01_stage_05" becomes "stage/prefab/n01/n01_stage_05".
std::optional<std::string> GameStageLayouts::ContentKey(std::string_view prefabPath) {
    std::string_view rest = prefabPath;
    const bool inside = rest.starts_with(PREFAB_PATH);
    if (inside) rest.remove_prefix(PREFAB_PATH.size());
    const size_t slash = rest.find('/');
    if (!inside || slash == std::string_view::npos || !IsContentName(rest.substr(0, slash)) ||
        !IsContentName(rest.substr(slash + 1))) {
        GlobalLogger::LogError(LogCategory::Resource, "[GameStageLayouts] Refused stage path(" + std::string(prefabPath) + ").");
        return std::nullopt;
    }
    return std::string(PREFAB_FOLDER) + std::string(rest);
}

// Any failure in the steps below ends in one of the two handlers, so callers get a complete layout
// or null, never a half-filled one. The cache is not touched here.
std::shared_ptr<const GameStageLayouts::Layout> GameStageLayouts::Parse(std::string_view text, std::string* error) {
    try {
        Json document = platform::ParseJsonText(text);
        if (!document.is_object()) throw platform::JsonError("expected object");
        MergePalette(document);
        if (const auto timeline = document.find("timeline"); timeline != document.end()) {
            if (!timeline->is_string() || !IsContentKey(timeline->get<std::string>())) {
                throw platform::JsonError("timeline: expected a content key (names of a-z, 0-9 and '_' joined by '/')");
            }
        }
        const auto stage = document.find("stage");
        if (stage == document.end()) throw platform::JsonError("stage: a stage layout needs its settings");
        auto layout = std::make_shared<Layout>();
        try {
            layout->settings = GameStageLayoutFile::Read(*stage);
        } catch (const platform::JsonError& failure) {
            // Read names keys relative to the stage object; the prefix turns that into a path from
            // the top of the file.
            throw platform::JsonError(std::string("stage.") + failure.what());
        }
        if (const auto scene = document.find("scene"); scene != document.end()) {
            if (!scene->is_object()) throw platform::JsonError("scene: expected object");
            // Only the outer type is checked here. The content is checked by
            // GameScene::CheckObject when the layout is built.
            layout->scene = *scene;
        }
        std::string reason;
        // The document is written back to text because MergePalette may have changed it; parsing
        // the original text would miss the palette's tiles.
        layout->tiles = platform::StageLayout::Parse(document.dump(), &reason);
        if (!layout->tiles) throw platform::JsonError(reason);
        return layout;
    } catch (const Json::exception& failure) {
        if (error != nullptr) *error = failure.what();
    } catch (const platform::JsonError& failure) {
        if (error != nullptr) *error = failure.what();
    }
    return nullptr;
}

// A refused path is logged on each call because it never gets a key to cache. A missing or bad
// file is logged once, then answered with the cached null until ClearCache.
std::shared_ptr<const GameStageLayouts::Layout> GameStageLayouts::Load(std::string_view prefabPath) {
    const std::optional<std::string> key = ContentKey(prefabPath);
    if (!key) return nullptr;
    auto& cache = platform::Singleton<LayoutCache>::Instance().byKey;
    if (const auto found = cache.find(*key); found != cache.end()) return found->second;
    std::shared_ptr<const Layout> layout;
    if (const std::optional<std::string> text = ReadText(*key)) {
        std::string error;
        layout = Parse(*text, &error);
        if (!layout) GlobalLogger::LogError(LogCategory::Resource, "[GameStageLayouts] " + *key + ": " + error);
    } else {
        GlobalLogger::LogError(LogCategory::Resource, "Failed to load resource(" + std::string(prefabPath) + ").");
    }
    cache.emplace(*key, layout);
    return layout;
}

// Settings go onto the GameStage before the scene objects are filled in. A failure in the scene
// part leaves the tiles and the stage already built in place.
void GameStageLayouts::Build(const Layout& layout, platform::GameObject& root) {
    layout.tiles->Build(root);
    GameStage* stage = root.AddComponent<GameStage>();
    if (stage != nullptr) layout.settings.ApplyTo(*stage);
    // The layout's scene objects (a station's ship, a pirate ship's own component), by class; a node
    // that does not build is logged and left out.
    if (layout.scene.is_object()) {
        // A copy, since the layout is const and shared by all roots built from it. The name is
        // overwritten so the node carries this root's own name.
        Json node = layout.scene;
        node["name"] = root.Name();
        try {
            GameScene::CheckObject(node, "scene");
            GameScene::FillObject(node, root);
        } catch (const std::exception& failure) {
            GlobalLogger::LogError(LogCategory::Resource, "[GameStageLayouts] " + root.Name() + ": " + failure.what());
        }
    }
}

platform::Templates::Factory GameStageLayouts::Factory(std::string_view prefabPath) {
    std::shared_ptr<const Layout> layout = Load(prefabPath);
    if (!layout) return {};
    // The lambda shares ownership of the layout, so a registered template keeps working after
    // ClearCache, with the layout it was made from.
    return [layout](platform::GameObject& root) { Build(*layout, root); };
}

void GameStageLayouts::RegisterTemplates() {
    const auto register_ = [](const std::string& path) {
        const std::optional<std::string> key = ContentKey(path);
        if (!key) return;
        // Checked before Factory, because Load would log a missing file as an error and cache the
        // miss. A stage without a layout is ordinary here and is skipped silently.
        const std::optional<std::string> file = platform::Storage::ContentFile(*key, ".json");
        if (!file || !platform::Storage::FileExists(*file)) return;
        if (platform::Templates::Factory factory = Factory(path)) platform::Templates::Register(path, std::move(factory));
    };
    if (const auto& stages = MasterData::StageList()) {
        for (const MasterStage& row : *stages) {
            if (row.ContentsType() != MasterPlayContentsType::Main && row.ContentsType() != MasterPlayContentsType::Sub) continue;
            // A row without a planet id passes an empty one.
            register_(BattleServices::StagePrefabPath(row.PlanetId().value_or(""), row.StageNumber(), row.IsSpecial()));
        }
    }
    if (const auto& planets = MasterData::PlanetList()) {
        for (const MasterPlanet& planet : *planets) register_(EmptyStagePrefabPath(planet.Id().value_or("")));
    }
    // The maximum itself is excluded, which matches the range SchedulePirateShip draws its number
    // from. The two must stay in step, or a ship could be drawn that has no template.
    for (int number = 1; number < GameStage::SPACESHIP_STAGE_PIRATE_PREFAB_NUMBER_MAX; ++number) {
        register_(PirateShipPrefabPath(PIRATE_SHIP_PLANET_ID, number));
    }
}

void GameStageLayouts::ClearCache() { platform::Singleton<LayoutCache>::Instance().byKey.clear(); }
