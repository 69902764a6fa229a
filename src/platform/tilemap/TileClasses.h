#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/tilemap/TileBase.h"

namespace platform {

class Tile;

// Makes tile assets of a class by name from their authored fields, so that layouts can name classes
// that only the game defines. "Tile", "StairsTile" and "ObjectTile" are built in.
//
// Fields every built-in class reads: "sprite", "color" [r, g, b, a], "colliderType" ("None",
// "Sprite", "Grid"), "flags" (a list of "LockColor", "LockTransform"), and the transform as "offset"
// [x, y, z], "rotation" (degrees) and "scale" [x, y, z]. StairsTile adds its m_ fields under their
// names (sprite lists, collider types by name, flags as booleans); ObjectTile adds "m_Item" with "id",
// "subType", "size", "dynamicMagicIds", "objectType" (by name: "Wall", "Device" ...) and "preview".
class TileClasses {
public:
    // Throws JsonError (with the failing key) for fields it cannot use.
    using Factory = std::function<std::shared_ptr<TileBase>(const std::string& name,
                                                            const nlohmann::ordered_json& fields)>;

    static void Register(std::string className, Factory factory);
    static bool Exists(std::string_view className);
    // Null, with the reason in `error`, for an unknown class or fields the class refuses.
    static std::shared_ptr<TileBase> Create(std::string_view className, const std::string& name,
                                            const nlohmann::ordered_json& fields,
                                            std::string* error = nullptr);
    // Reads the fields every Tile has into an existing tile; for the game's own Tile subclasses.
    static void ReadTileFields(const nlohmann::ordered_json& fields, Tile& tile);
};

}  // namespace platform
