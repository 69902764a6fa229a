/*
 * Turns a planet's resource JSON into an asset whose lists hold tile objects instead of names.
 * Parse first reads the text into ResourceFile, then builds the palette from its tiles, and last
 * resolves each list against that palette. The helpers report a problem by throwing JsonError with
 * the key path, which Parse turns into a null result and a message.
 */
#include "battle/stage/generation/GameStageResourceAsset.h"

#include <map>
#include <tuple>

#include "platform/records/JsonRecord.h"
#include "platform/tilemap/TileClasses.h"

namespace {

// The file as written: tiles by name in the palette, the lists naming them.
struct ResourceFile {
    std::string planetId;
    // Kept as raw JSON because the fields of an entry depend on its class; ReadPalette interprets
    // them.
    nlohmann::ordered_json tiles;
    std::vector<std::string> landTiles, pitTiles, downTiles, wallTiles, objTiles, decoTiles;
    std::string emptyTile;
    std::vector<std::string> decoPrefabs, propPrefabs;

    static constexpr auto JsonFields() {
        using F = ResourceFile;
        return std::make_tuple(
            platform::JsonField("planetId", &F::planetId), platform::JsonField("tiles", &F::tiles),
            platform::JsonField("landTiles", &F::landTiles), platform::JsonField("pitTiles", &F::pitTiles),
            platform::JsonField("downTiles", &F::downTiles), platform::JsonField("wallTiles", &F::wallTiles),
            platform::JsonField("emptyTile", &F::emptyTile), platform::JsonField("objTiles", &F::objTiles),
            platform::JsonField("decoTiles", &F::decoTiles),
            platform::JsonField("decoPrefabs", &F::decoPrefabs),
            platform::JsonField("propPrefabs", &F::propPrefabs));
    }
};

using Palette = std::map<std::string, GameStageResourceAsset::TilePtr, std::less<>>;

// Builds each named tile once. The checks run from the outside in, so the message names the
// innermost key that is wrong, such as "tiles.land.class: expected string".
Palette ReadPalette(const nlohmann::ordered_json& tiles) {
    Palette palette;
    // Without tiles the palette is empty, which is an error only if a list or emptyTile then names
    // one.
    if (tiles.is_null()) return palette;
    if (!tiles.is_object()) throw platform::JsonError("tiles: expected object");
    for (const auto& [name, fields] : tiles.items()) {
        if (!fields.is_object()) throw platform::JsonError("tiles." + name + ": expected object");
        const auto className = fields.find("class");
        if (className == fields.end() || !className->is_string())
            throw platform::JsonError("tiles." + name + ".class: expected string");
        std::string reason;
        auto tile = platform::TileClasses::Create(className->get<std::string>(), name, fields, &reason);
        if (!tile) throw platform::JsonError("tiles." + name + ": " + reason);
        palette.emplace(name, std::move(tile));
    }
    return palette;
}

// Gives a shared pointer to the palette's tile, so two lists that name the same tile share one
// object.
GameStageResourceAsset::TilePtr Named(const Palette& palette, const std::string& key,
                                      const std::string& name) {
    auto found = palette.find(name);
    if (found == palette.end()) throw platform::JsonError(key + ": no tile named \"" + name + "\"");
    return found->second;
}

std::vector<GameStageResourceAsset::TilePtr> NamedList(const Palette& palette, const std::string& key,
                                                       const std::vector<std::string>& names) {
    std::vector<GameStageResourceAsset::TilePtr> tiles;
    // The index goes into the key: an unknown third name in landTiles is reported as
    // "landTiles[2]: no tile named ...".
    for (std::size_t i = 0; i < names.size(); ++i)
        tiles.push_back(Named(palette, key + "[" + std::to_string(i) + "]", names[i]));
    return tiles;
}

}  // namespace

// Drops the tiles and templates but leaves planetId as it was.
void GameStageResourceAsset::Clear() {
    landTiles.clear();
    pitTiles.clear();
    downTiles.clear();
    wallTiles.clear();
    emptyTile.reset();
    objTiles.clear();
    decoTiles.clear();
    decoPrefabs.clear();
    propPrefabs.clear();
}

std::shared_ptr<GameStageResourceAsset> GameStageResourceAsset::Parse(std::string_view jsonText,
                                                                      std::string* error) {
    try {
        ResourceFile file;
        platform::FromJsonText(jsonText, file);
        // Must come before the lists, which can only name what the palette already holds. The
        // palette is local, so the asset keeps just the tiles that something names.
        const Palette palette = ReadPalette(file.tiles);
        auto asset = std::make_shared<GameStageResourceAsset>();
        asset->planetId = file.planetId;
        asset->landTiles = NamedList(palette, "landTiles", file.landTiles);
        asset->pitTiles = NamedList(palette, "pitTiles", file.pitTiles);
        asset->downTiles = NamedList(palette, "downTiles", file.downTiles);
        asset->wallTiles = NamedList(palette, "wallTiles", file.wallTiles);
        // An empty name means no empty tile and leaves the pointer null, whereas an empty name
        // inside a list is looked up like any other.
        if (!file.emptyTile.empty()) asset->emptyTile = Named(palette, "emptyTile", file.emptyTile);
        asset->objTiles = NamedList(palette, "objTiles", file.objTiles);
        asset->decoTiles = NamedList(palette, "decoTiles", file.decoTiles);
        // Templates are kept as paths and not looked up here, so a wrong path does not make Parse
        // fail.
        asset->decoPrefabs = file.decoPrefabs;
        asset->propPrefabs = file.propPrefabs;
        return asset;
    } catch (const platform::JsonError& failure) {
        // Written only on failure; after a success the caller's string is unchanged. The partly
        // filled asset is dropped, so callers get a whole one or null.
        if (error) *error = failure.what();
        return nullptr;
    }
}
