#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/stage/GameStageLayoutFile.h"
#include "platform/scene/Templates.h"
#include "platform/tilemap/StageLayout.h"

// The authored stage layouts, by the resource paths the battle asks for: "Ingame/Stage/Prefab/n01/
// n01_stage_05" is the content file stage/prefab/n01/n01_stage_05.json. A layout file is a tile layout
// (platform::StageLayout: tiles, grid, tilemaps, "Prop", a timeline key) with the stage's settings under
// "stage"; its "palette" names a shared tile palette, stage/tiles/<palette>.json ({"tiles": {...}}), whose
// tiles the layout's own entries may replace. Every name a path is made of must be lower-case letters,
// digits and '_': anything else is refused and logged, never turned into a file path.
class GameStageLayouts {
public:
    static constexpr std::string_view PREFAB_PATH = "Ingame/Stage/Prefab/";
    static constexpr std::string_view PREFAB_FOLDER = "stage/prefab/";
    static constexpr std::string_view PALETTE_FOLDER = "stage/tiles/";

    // The pirate ships' layouts are all on this planet's folder.
    static constexpr const char* PIRATE_SHIP_PLANET_ID = "n10";

    struct Layout {
        std::shared_ptr<const platform::StageLayout> tiles;
        GameStageLayoutFile settings;
        // "scene": the layout root's own scene objects in the battle scene's form ("components",
        // "children"), built onto the root.
        nlohmann::ordered_json scene;
    };

    // The planet's empty layout, which stage generation fills.
    static std::string EmptyStagePrefabPath(const std::string& planetId);
    // A pirate ship's layout: "Ingame/Stage/Prefab/{planet}/{planet}_pirate_{number:00}".
    static std::string PirateShipPrefabPath(const std::string& planetId, int number);
    // Made only of a-z, 0-9 and '_', and not empty.
    static bool IsContentName(std::string_view name);
    // The content key of a layout path; none, logged, for a path outside the layouts or with a bad name.
    static std::optional<std::string> ContentKey(std::string_view prefabPath);

    // The layout at a resource path, read once (a miss too); null, logged, when it is missing or bad.
    static std::shared_ptr<const Layout> Load(std::string_view prefabPath);
    // The layout from its text; null with the reason (a key path) in `error`.
    static std::shared_ptr<const Layout> Parse(std::string_view text, std::string* error = nullptr);
    // Builds the layout under root and adds its GameStage.
    static void Build(const Layout& layout, platform::GameObject& root);
    // A template factory for the path; empty when there is no layout there.
    static platform::Templates::Factory Factory(std::string_view prefabPath);
    // Registers a template for every Main or Sub stage of the master data that has a layout, the empty
    // layout of every planet that has one and every pirate ship's layout.
    static void RegisterTemplates();
    // Forgets the layouts read so far.
    static void ClearCache();
};
