#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/Color.h"
#include "platform/scene/Templates.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/tilemap/Matrix4x4.h"
#include "platform/tilemap/TileBase.h"
#include "platform/tilemap/TileData.h"

namespace platform {

class GameObject;

// A stage layout authored as JSON: its tile assets, its grid and tilemaps (each on a child object
// named by a path, or with the path "" on the root itself, which makes a tilemap template), extra
// empty children, and optionally a timeline. Keys it does not know are left in
// Document() for the game's own components.
//
//     {
//       "tiles": {"ground": {"class": "StairsTile", "colliderType": "None", "m_SpriteMain": ["g0", "g1"]},
//                 "water_down": {"class": "StairsTile", "colliderType": "Grid"},
//                 "turret": {"class": "ObjectTile", "m_Item": {"id": "mg_defense_turret"}}},
//       "grid": {"path": "Field", "position": [0.5, 0.5, 0], "cellSize": [1, 1, 0]},
//       "tilemaps": [{"path": "Field/Ground", "layer": "Ground", "position": [0, 0, 0], "tileAnchor": [0.5, 0.5, 0],
//                     "tint": [1, 1, 1, 1],
//                     "blocks": [{"z": 0, "origin": [-2, -1], "legend": {"g": "ground", "~": "water_down"},
//                                 "rows": ["gggg", "g~~g", "gggg"]}],
//                     "cells": [{"cell": [0, 0, 0], "tile": "ground", "colliderType": "Grid",
//                                "flags": [], "color": [1, 1, 1, 1], "rotation": 90, "scale": [-1, 1, 1]}]}],
//       "objects": ["Prop"],
//       "timeline": "timelines/example"
//     }
//
// Block rows read like a picture: the first row is the top one, "origin" is the cell of the bottom
// row's first character, and " " or "." leave a cell empty. Tile fields are those of TileClasses.
// A "cells" entry places its tile (when it names one) and then sets the cell's own values, flags first.
// A tilemap's "layer" names the physics layer of its object, looked up when the layout is built (a name
// no layer has leaves the object on layer 0, with a warning).
class StageLayout {
public:
    // Null, with the reason in `error` (a key path and what is wrong), when the text is not a layout.
    static std::shared_ptr<StageLayout> Parse(std::string_view jsonText, std::string* error = nullptr);
    // "stages/n01_01" reads <content>/stages/n01_01.json; each path is read once, a miss included.
    static std::shared_ptr<const StageLayout> Load(std::string_view path);
    // For a template source: builds the layout under the template's root, or an empty factory when no
    // layout file exists at the path (asked quietly, so a source can try other kinds next).
    static Templates::Factory Factory(std::string_view path);

    // Adds the children, grid, tilemaps and timeline player under root.
    void Build(GameObject& root) const;

    const nlohmann::ordered_json& Document() const { return document_; }
    std::shared_ptr<const TileBase> FindTile(std::string_view name) const;

private:
    struct CellValues {
        Vector3Int cell;
        std::shared_ptr<const TileBase> tile;
        std::optional<TileFlags> flags;
        std::optional<Color> color;
        std::optional<Matrix4x4> transform;
        std::optional<TileColliderType> colliderType;
    };
    struct TilemapLayout {
        std::string path;
        std::string layer;
        Vector3 position;
        Vector3 tileAnchor{0.5f, 0.5f, 0.0f};
        Color tint = Color::White();
        std::vector<std::pair<Vector3Int, std::shared_ptr<const TileBase>>> tiles;
        std::vector<CellValues> cells;
    };

    nlohmann::ordered_json document_;
    std::map<std::string, std::shared_ptr<const TileBase>, std::less<>> tiles_;
    std::optional<std::string> gridPath_;
    Vector3 gridPosition_;
    Vector3 cellSize_{1.0f, 1.0f, 0.0f};
    std::vector<TilemapLayout> tilemaps_;
    std::vector<std::string> objects_;
    std::string timeline_;
};

}  // namespace platform
