/*
 * Reads a stage from JSON, checks it and builds it as objects, grid, tilemaps and timeline under a
 * root. Load finds the file and caches what Parse returns; Factory wraps a loaded layout in a
 * function that calls Build. Parse first fills the plain file structs, then turns them into the
 * layout, with tile names already resolved to shared tiles. A bad value throws a JsonError that
 * names its place in the document, and Parse catches it, so a layout is handed out whole or not at
 * all.
 */
#include "platform/tilemap/StageLayout.h"

#include <cstdint>
#include <set>
#include <unordered_map>

#include "platform/scene/GameObject.h"
#include "platform/records/JsonParse.h"
#include "platform/records/JsonRecord.h"
#include "platform/device/Log.h"
#include "platform/scene/Singleton.h"
#include "platform/device/Storage.h"
#include "platform/physics/LayerMask.h"
#include "platform/tilemap/Grid.h"
#include "platform/tilemap/TileClasses.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/timeline/TimelinePlayer.h"

namespace platform {

namespace {

using Floats = std::optional<std::vector<float>>;

// A patch of tiles written as text, one character per cell, looked up in the legend. The origin is
// the cell of the first character in the last row.
struct BlockFile {
    int z = 0;
    std::vector<int> origin;
    std::map<std::string, std::string> legend;
    std::vector<std::string> rows;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("z", &BlockFile::z), JsonField("origin", &BlockFile::origin),
                               JsonField("legend", &BlockFile::legend), JsonField("rows", &BlockFile::rows));
    }
};

// Changes to a single cell. Optional fields, and empty strings for tile and colliderType, mean the
// value was not given and the cell keeps what it has.
struct CellFile {
    std::vector<int> cell;
    std::string tile;
    std::optional<std::vector<std::string>> flags;
    Floats color;
    std::string colliderType;
    Floats offset;
    std::optional<float> rotation;
    Floats scale;
    static constexpr auto JsonFields() {
        return std::make_tuple(
            JsonField("cell", &CellFile::cell), JsonField("tile", &CellFile::tile),
            JsonField("flags", &CellFile::flags), JsonField("color", &CellFile::color),
            JsonField("colliderType", &CellFile::colliderType), JsonField("offset", &CellFile::offset),
            JsonField("rotation", &CellFile::rotation), JsonField("scale", &CellFile::scale));
    }
};

// Blocks fill areas and cells refine them: Build places the block tiles first, so a tile named in
// cells replaces one from a block.
struct TilemapFile {
    std::string path;
    std::string layer;
    Floats position;
    Floats tileAnchor;
    Floats tint;
    std::vector<BlockFile> blocks;
    std::vector<CellFile> cells;
    static constexpr auto JsonFields() {
        return std::make_tuple(
            JsonField("path", &TilemapFile::path), JsonField("layer", &TilemapFile::layer),
            JsonField("position", &TilemapFile::position),
            JsonField("tileAnchor", &TilemapFile::tileAnchor), JsonField("tint", &TilemapFile::tint),
            JsonField("blocks", &TilemapFile::blocks), JsonField("cells", &TilemapFile::cells));
    }
};

struct GridFile {
    std::string path;
    Floats position;
    Floats cellSize;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("path", &GridFile::path), JsonField("position", &GridFile::position),
                               JsonField("cellSize", &GridFile::cellSize));
    }
};

// Tiles stay raw JSON here because their fields go to TileClasses::Create along with the class
// name found in them.
struct LayoutFile {
    std::map<std::string, nlohmann::ordered_json> tiles;
    std::optional<GridFile> grid;
    std::vector<TilemapFile> tilemaps;
    std::vector<std::string> objects;
    std::string timeline;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("tiles", &LayoutFile::tiles), JsonField("grid", &LayoutFile::grid),
                               JsonField("tilemaps", &LayoutFile::tilemaps),
                               JsonField("objects", &LayoutFile::objects),
                               JsonField("timeline", &LayoutFile::timeline));
    }
};

// Gives messages such as "grid.position: expected [x, y, z]". Being noreturn, it can end a
// function that has to return a value.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw JsonError(where + ": " + what);
}

std::string Indexed(const std::string& list, size_t index) {
    return list + "[" + std::to_string(index) + "]";
}

// A missing list takes the default, but one of the wrong length is an error and is not padded.
Vector3 ToVector(const Floats& values, Vector3 absent, const std::string& where) {
    if (!values) return absent;
    if (values->size() != 3) Fail(where, "expected [x, y, z]");
    return {(*values)[0], (*values)[1], (*values)[2]};
}

// Missing stays distinct from any real colour, so a tilemap can keep its default tint and a cell
// can go without a SetColor call.
std::optional<Color> ToColor(const Floats& values, const std::string& where) {
    if (!values) return std::nullopt;
    if (values->size() != 4) Fail(where, "expected [r, g, b, a]");
    return Color{(*values)[0], (*values)[1], (*values)[2], (*values)[3]};
}

// An empty path means the root itself, which suits a grid or tilemap but not an entry in objects.
// A path like "a//b" is refused because ObjectAt would look for a child with an empty name.
void CheckPath(const std::string& path, const std::string& where, bool allowEmpty) {
    if (path.empty()) {
        if (allowEmpty) return;
        Fail(where, "a path is needed");
    }
    if (path.front() == '/' || path.back() == '/' || path.find("//") != std::string::npos) {
        Fail(where, "'" + path + "' has an empty name in it");
    }
}

// Takes 64 bits so that callers can add an origin and an offset without int overflow before the
// range is checked.
int CellCoordinate(int64_t value, const std::string& where) {
    if (value < -Tilemap::kMaxCell || value > Tilemap::kMaxCell) Fail(where, "outside the cell range");
    return static_cast<int>(value);
}

TileColliderType ColliderTypeNamed(const std::string& text, const std::string& where) {
    if (text == "None") return TileColliderType::None;
    if (text == "Sprite") return TileColliderType::Sprite;
    if (text == "Grid") return TileColliderType::Grid;
    Fail(where, "unknown collider type '" + text + "'");
}

// An empty list gives None, which Build still applies; that differs from leaving the flags out.
TileFlags FlagsNamed(const std::vector<std::string>& names, const std::string& where) {
    TileFlags flags = TileFlags::None;
    for (const std::string& name : names) {
        if (name == "LockColor") {
            flags = flags | TileFlags::LockColor;
        } else if (name == "LockTransform") {
            flags = flags | TileFlags::LockTransform;
        } else {
            Fail(where, "unknown flag '" + name + "'");
        }
    }
    return flags;
}

// Walks the path from the root and creates each child that is missing, so "A/B" and "A/C" share
// one A. An empty path returns the root.
GameObject& ObjectAt(GameObject& root, std::string_view path) {
    GameObject* current = &root;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        // With no slash left, substr up to npos takes the whole rest as the last name.
        const std::string_view name = path.substr(0, slash);
        Transform* child = current->GetTransform().Find(name);
        current =
            child ? &child->GetGameObject() : GameObject::Create(std::string(name), &current->GetTransform());
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return *current;
}

// Keyed by the path given to Load. A null entry records a layout that could not be loaded.
struct LayoutCache {
    std::unordered_map<std::string, std::shared_ptr<const StageLayout>> byPath;
};

}  // namespace

// Returns null on a JsonError and writes the message if error is given. Tiles are made first
// because blocks and cells refer to them by name.
std::shared_ptr<StageLayout> StageLayout::Parse(std::string_view jsonText, std::string* error) {
    try {
        auto layout = std::make_shared<StageLayout>();
        layout->document_ = ParseJsonText(jsonText);
        LayoutFile file;
        FromJson(layout->document_, file);

        for (const auto& [name, fields] : file.tiles) {
            const std::string where = "tiles." + name;
            if (!fields.is_object()) Fail(where, "expected object");
            const auto className = fields.find("class");
            if (className == fields.end() || !className->is_string())
                Fail(where + ".class", "a tile needs a class");
            std::string reason;
            auto tile = TileClasses::Create(className->get<std::string>(), name, fields, &reason);
            if (!tile) throw JsonError(where + "." + reason);
            layout->tiles_.emplace(name, std::move(tile));
        }
        // Cells naming the same tile share one object, and an unknown name fails here instead of
        // during Build.
        const auto tileNamed = [&layout](const std::string& name, const std::string& where) {
            auto tile = layout->FindTile(name);
            if (!tile) Fail(where, "no tile '" + name + "'");
            return tile;
        };

        // Without a grid entry gridPath_ stays unset and Build adds no Grid; an entry with an
        // empty path puts the Grid on the root. Missing vectors keep the layout's defaults.
        if (file.grid) {
            CheckPath(file.grid->path, "grid.path", true);
            layout->gridPath_ = file.grid->path;
            layout->gridPosition_ = ToVector(file.grid->position, layout->gridPosition_, "grid.position");
            layout->cellSize_ = ToVector(file.grid->cellSize, layout->cellSize_, "grid.cellSize");
        }

        std::set<std::string> tilemapPaths;
        for (size_t t = 0; t < file.tilemaps.size(); ++t) {
            const TilemapFile& mapFile = file.tilemaps[t];
            const std::string mapAt = Indexed("tilemaps", t);
            CheckPath(mapFile.path, mapAt + ".path", true);
            // Build adds a Tilemap for each entry, so a repeated path would put two on the same
            // object.
            if (!tilemapPaths.insert(mapFile.path).second)
                Fail(mapAt + ".path", "two tilemaps at '" + mapFile.path + "'");
            TilemapLayout map;
            map.path = mapFile.path;
            map.layer = mapFile.layer;
            map.position = ToVector(mapFile.position, map.position, mapAt + ".position");
            map.tileAnchor = ToVector(mapFile.tileAnchor, map.tileAnchor, mapAt + ".tileAnchor");
            map.tint = ToColor(mapFile.tint, mapAt + ".tint").value_or(map.tint);

            for (size_t b = 0; b < mapFile.blocks.size(); ++b) {
                const BlockFile& block = mapFile.blocks[b];
                const std::string blockAt = Indexed(mapAt + ".blocks", b);
                if (block.origin.size() != 2) Fail(blockAt + ".origin", "expected [x, y]");
                const int z = CellCoordinate(block.z, blockAt + ".z");
                std::map<char, std::shared_ptr<const TileBase>> legend;
                for (const auto& [key, tileName] : block.legend) {
                    // Space and '.' stand for empty cells in the rows. The size counts bytes, so a
                    // character outside ASCII is refused as well.
                    if (key.size() != 1 || key == " " || key == ".") {
                        Fail(blockAt + ".legend." + key,
                             "a legend key is one character other than ' ' and '.'");
                    }
                    // Names are resolved even for keys that no row uses, so a bad legend entry is
                    // still reported.
                    legend.emplace(key[0], tileNamed(tileName, blockAt + ".legend." + key));
                }
                const size_t height = block.rows.size();
                for (size_t r = 0; r < height; ++r) {
                    const std::string rowAt = Indexed(blockAt + ".rows", r);
                    const std::string& row = block.rows[r];
                    // Rows are listed from the top while y grows upwards: with origin y 5 and
                    // three rows, row 0 lies at y 7 and row 2 at y 5.
                    const int y = CellCoordinate(
                        static_cast<int64_t>(block.origin[1]) + static_cast<int64_t>(height - 1 - r), rowAt);
                    // Rows may differ in length; a short one leaves the cells to its right
                    // untouched.
                    for (size_t column = 0; column < row.size(); ++column) {
                        const char symbol = row[column];
                        if (symbol == ' ' || symbol == '.') continue;
                        auto tile = legend.find(symbol);
                        if (tile == legend.end()) {
                            Fail(rowAt, "'" + std::string(1, symbol) + "' is not in the legend");
                        }
                        // Checked after blanks are skipped, so empty characters may reach past the
                        // cell range.
                        const int x = CellCoordinate(
                            static_cast<int64_t>(block.origin[0]) + static_cast<int64_t>(column), rowAt);
                        // Overlapping blocks are allowed: tiles are stored in reading order and
                        // Build sets them in that order, so the later block wins.
                        map.tiles.emplace_back(Vector3Int{x, y, z}, tile->second);
                    }
                }
            }

            for (size_t c = 0; c < mapFile.cells.size(); ++c) {
                const CellFile& cellFile = mapFile.cells[c];
                const std::string cellAt = Indexed(mapAt + ".cells", c);
                if (cellFile.cell.size() != 3) Fail(cellAt + ".cell", "expected [x, y, z]");
                CellValues values;
                const std::string cellKey = cellAt + ".cell";
                values.cell = {CellCoordinate(cellFile.cell[0], cellKey),
                               CellCoordinate(cellFile.cell[1], cellKey),
                               CellCoordinate(cellFile.cell[2], cellKey)};
                // Without a tile name the entry adjusts whatever tile a block put in the cell.
                if (!cellFile.tile.empty()) values.tile = tileNamed(cellFile.tile, cellAt + ".tile");
                if (cellFile.flags) values.flags = FlagsNamed(*cellFile.flags, cellAt + ".flags");
                values.color = ToColor(cellFile.color, cellAt + ".color");
                if (!cellFile.colliderType.empty()) {
                    values.colliderType = ColliderTypeNamed(cellFile.colliderType, cellAt + ".colliderType");
                }
                // One given part is enough to make a matrix, and the others take neutral values: a
                // rotation alone gets offset 0 and scale 1.
                if (cellFile.offset || cellFile.rotation || cellFile.scale) {
                    values.transform =
                        Matrix4x4::TRS(ToVector(cellFile.offset, Vector3::Zero(), cellAt + ".offset"),
                                       cellFile.rotation.value_or(0.0f),
                                       ToVector(cellFile.scale, Vector3::One(), cellAt + ".scale"));
                }
                map.cells.push_back(std::move(values));
            }
            layout->tilemaps_.push_back(std::move(map));
        }

        // Objects need a real name, since an empty path would just return the root.
        for (size_t i = 0; i < file.objects.size(); ++i)
            CheckPath(file.objects[i], Indexed("objects", i), false);
        layout->objects_ = file.objects;
        layout->timeline_ = file.timeline;
        return layout;
    } catch (const JsonError& failure) {
        // The partly filled layout is released as the exception leaves the try block, so callers
        // do not see it.
        if (error) *error = failure.what();
        return nullptr;
    }
}

// Each path is read and parsed once, and later calls share the result. Changes to the file after
// that are not picked up.
std::shared_ptr<const StageLayout> StageLayout::Load(std::string_view path) {
    auto& cache = Singleton<LayoutCache>::Instance().byPath;
    const std::string key(path);
    if (auto found = cache.find(key); found != cache.end()) return found->second;

    std::shared_ptr<StageLayout> layout;
    // A refused key is logged by ContentFile.
    const std::optional<std::string> file = Storage::ContentFile(key, ".json");
    // The two failures stay apart: a refused key skips both branches, having been logged already,
    // while a good key whose file cannot be read is reported below.
    if (auto bytes = file ? Storage::ReadFile(*file) : std::nullopt) {
        std::string error;
        layout = Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), &error);
        if (!layout) Log::Error("Stage layout '" + key + "': " + error);
    } else if (file) {
        Log::Error("Stage layout '" + key + "' not found");
    }
    // Failures are stored as null too, so a broken or missing layout is not read and logged again
    // on each request.
    cache.emplace(key, layout);
    return layout;
}

// An empty factory means there is no usable layout. Checking that the file exists first keeps Load
// from logging an error for a path that simply has none.
Templates::Factory StageLayout::Factory(std::string_view path) {
    const std::optional<std::string> file = Storage::ContentFile(path, ".json");
    if (!file || !Storage::FileExists(*file)) return {};
    auto layout = Load(path);
    if (!layout) return {};
    // The captured shared pointer keeps the layout alive as long as the factory, and each call
    // builds from that same layout.
    return [layout](GameObject& root) { layout->Build(root); };
}

// Gives null for an unknown name; Parse turns that into an error at the place where the name was
// used.
std::shared_ptr<const TileBase> StageLayout::FindTile(std::string_view name) const {
    auto it = tiles_.find(name);
    return it == tiles_.end() ? nullptr : it->second;
}

// Listed objects come first, so their order in the file decides the order in which missing ones
// are created. The timeline comes last, once the objects exist. An existing Grid or TimelinePlayer
// is reused, but a Tilemap is added on each call.
void StageLayout::Build(GameObject& root) const {
    for (const std::string& path : objects_) ObjectAt(root, path);
    if (gridPath_) {
        GameObject& object = ObjectAt(root, *gridPath_);
        object.GetTransform().SetLocalPosition(gridPosition_);
        Grid* grid = object.GetComponent<Grid>();
        if (!grid) grid = object.AddComponent<Grid>();
        grid->SetCellSize(cellSize_);
    }
    for (const TilemapLayout& map : tilemaps_) {
        GameObject& object = ObjectAt(root, map.path);
        object.GetTransform().SetLocalPosition(map.position);
        if (!map.layer.empty()) {
            const int layer = LayerMask::NameToLayer(map.layer);
            // A negative number means the layer name is unknown; the object keeps the layer it had
            // and the build goes on.
            if (layer >= 0) {
                object.SetLayer(layer);
            } else {
                Log::Warning("Stage layout: no physics layer '" + map.layer + "' for '" + map.path + "'");
            }
        }
        Tilemap* tilemap = object.AddComponent<Tilemap>();
        tilemap->SetTileAnchor(map.tileAnchor);
        tilemap->SetTintColor(map.tint);
        // Block tiles go in before the single cells, so that the cells override them.
        for (const auto& [cell, tile] : map.tiles) tilemap->SetTile(cell, tile);
        for (const CellValues& values : map.cells) {
            if (values.tile) tilemap->SetTile(values.cell, values.tile);
        }
        // A second pass, so every tile of the map is in place before values are set on cells. If a
        // cell is listed twice, a later tile does not land on top of values already applied.
        for (const CellValues& values : map.cells) {
            if (values.flags) tilemap->SetTileFlags(values.cell, *values.flags);
            if (values.color) tilemap->SetColor(values.cell, *values.color);
            if (values.transform) tilemap->SetTransformMatrix(values.cell, *values.transform);
            if (values.colliderType) tilemap->SetColliderType(values.cell, *values.colliderType);
        }
    }
    if (!timeline_.empty()) {
        // The player sits on the root itself, and a stage without a timeline name gets none.
        TimelinePlayer* player = root.GetComponent<TimelinePlayer>();
        if (!player) player = root.AddComponent<TimelinePlayer>();
        player->SetAsset(timeline_, TimelineAsset::Load(timeline_));
    }
}

}  // namespace platform
