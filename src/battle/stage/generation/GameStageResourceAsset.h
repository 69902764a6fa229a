#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tilemap/TileBase.h"

// The tiles and templates a generated stage is painted with, authored per planet. Templates are named by
// their paths; a template's name is the last segment of its path.
struct GameStageResourceAsset {
    using TilePtr = std::shared_ptr<const platform::TileBase>;

    std::string planetId;
    // Each list's first entry paints its kind of landscape cell.
    std::vector<TilePtr> landTiles;
    std::vector<TilePtr> pitTiles;
    std::vector<TilePtr> downTiles;
    std::vector<TilePtr> wallTiles;
    TilePtr emptyTile;
    // The neutral wall tile (its name holds "normalwall") and the field object tiles.
    std::vector<TilePtr> objTiles;
    std::vector<TilePtr> decoTiles;
    std::vector<std::string> decoPrefabs;
    std::vector<std::string> propPrefabs;

    int LandCount() const { return static_cast<int>(landTiles.size()); }
    int PitCount() const { return static_cast<int>(pitTiles.size()); }
    int WallCount() const { return static_cast<int>(wallTiles.size()); }
    int ObjCount() const { return static_cast<int>(objTiles.size()); }
    int DecoCount() const { return static_cast<int>(decoTiles.size() + decoPrefabs.size()); }
    int PropCount() const { return static_cast<int>(propPrefabs.size()); }
    void Clear();

    // The asset from its JSON form, or null with the reason (a key path and what is wrong) in `error`:
    //
    //     {"planetId": "n01",
    //      "tiles": {"land": {"class": "StairsTile", "m_SpriteMain": ["g0"]}, "empty": {"class": "Tile"}},
    //      "landTiles": ["land"], "pitTiles": [], "downTiles": [], "wallTiles": [], "emptyTile": "empty",
    //      "objTiles": [], "decoTiles": [], "decoPrefabs": ["Ingame/Stage/Deco/grass_a"], "propPrefabs": []}
    //
    // "tiles" is the palette the lists name their tiles from; its entries take the fields of TileClasses.
    static std::shared_ptr<GameStageResourceAsset> Parse(std::string_view jsonText,
                                                         std::string* error = nullptr);
};
