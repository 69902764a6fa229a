/*
 * Turns the JSON fields of a tile into a tile object of the named class. Create() looks the name
 * up in one shared table of factories; a built-in factory reads the common fields first and then
 * those of its own class, through plain records that hold the JSON values until they are checked.
 * A value refused on the way throws JsonError, which Create() turns into a null result with a
 * message. Register() adds to the same table, so game classes take the same path.
 */
#include "platform/tilemap/TileClasses.h"

#include <map>
#include <optional>
#include <vector>

#include "platform/records/JsonRecord.h"
#include "platform/tilemap/ObjectTile.h"
#include "platform/tilemap/StairsTile.h"
#include "platform/tilemap/Tile.h"

namespace platform {

namespace {

// Optional members tell an absent key from one that is present but empty, which matters for flags.
// colliderType does without, since ColliderType() already takes an empty string as absent.
struct TileFile {
    std::string sprite;
    std::optional<std::vector<float>> color;
    std::string colliderType;
    std::optional<std::vector<std::string>> flags;
    std::optional<std::vector<float>> offset;
    float rotation = 0.0f;
    std::optional<std::vector<float>> scale;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("sprite", &TileFile::sprite), JsonField("color", &TileFile::color),
                               JsonField("colliderType", &TileFile::colliderType),
                               JsonField("flags", &TileFile::flags), JsonField("offset", &TileFile::offset),
                               JsonField("rotation", &TileFile::rotation),
                               JsonField("scale", &TileFile::scale));
    }
};

// Collider types stay as text here, so that MakeTile() can refuse an unknown name together with
// its key.
struct StairsFile {
    std::string m_Tag;
    std::vector<std::string> m_SpriteTop;
    std::vector<std::string> m_SpriteMain;
    std::vector<std::string> m_SpriteBottom;
    std::string m_TopColliderType;
    std::string m_BottomColliderType;
    bool m_NotBuildable = false;
    bool m_ClampOnlyIfEmpty = false;
    bool m_NoStack = false;
    bool m_IsAnimated = false;
    bool m_AddBackground = false;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("m_Tag", &StairsFile::m_Tag),
                               JsonField("m_SpriteTop", &StairsFile::m_SpriteTop),
                               JsonField("m_SpriteMain", &StairsFile::m_SpriteMain),
                               JsonField("m_SpriteBottom", &StairsFile::m_SpriteBottom),
                               JsonField("m_TopColliderType", &StairsFile::m_TopColliderType),
                               JsonField("m_BottomColliderType", &StairsFile::m_BottomColliderType),
                               JsonField("m_NotBuildable", &StairsFile::m_NotBuildable),
                               JsonField("m_ClampOnlyIfEmpty", &StairsFile::m_ClampOnlyIfEmpty),
                               JsonField("m_NoStack", &StairsFile::m_NoStack),
                               JsonField("m_IsAnimated", &StairsFile::m_IsAnimated),
                               JsonField("m_AddBackground", &StairsFile::m_AddBackground));
    }
};

struct ItemFile {
    std::string id;
    int subType = 0;
    int size = 1;
    std::vector<std::string> dynamicMagicIds;
    std::string objectType;
    std::vector<std::string> preview;
    static constexpr auto JsonFields() {
        return std::make_tuple(
            JsonField("id", &ItemFile::id), JsonField("subType", &ItemFile::subType),
            JsonField("size", &ItemFile::size), JsonField("dynamicMagicIds", &ItemFile::dynamicMagicIds),
            JsonField("objectType", &ItemFile::objectType), JsonField("preview", &ItemFile::preview));
    }
};

struct ObjectFile {
    ItemFile m_Item;
    static constexpr auto JsonFields() { return std::make_tuple(JsonField("m_Item", &ObjectFile::m_Item)); }
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw JsonError(where + ": " + what);
}

// `absent` is returned for an empty name, so the caller picks the default: None for the top and
// bottom of a StairsTile, the tile's present value for the common field.
TileColliderType ColliderType(const std::string& text, TileColliderType absent, const char* key) {
    if (text.empty()) return absent;
    if (text == "None") return TileColliderType::None;
    if (text == "Sprite") return TileColliderType::Sprite;
    if (text == "Grid") return TileColliderType::Grid;
    Fail(key, "unknown collider type '" + text + "'");
}

// A list of the wrong length is refused, not padded or cut: [1, 2] fails, and so does [1, 2, 3,
// 4].
Vector3 Vector(const std::optional<std::vector<float>>& values, Vector3 absent, const char* key) {
    if (!values) return absent;
    if (values->size() != 3) Fail(key, "expected [x, y, z]");
    return {(*values)[0], (*values)[1], (*values)[2]};
}

// An empty name and "None" both give ObjectType::None. Names are case-sensitive, so "wall" is
// refused.
ObjectType ObjectTypeNamed(const std::string& text) {
    static const std::map<std::string, ObjectType, std::less<>> names = {
        {"", ObjectType::None},
        {"None", ObjectType::None},
        {"Wall", ObjectType::Wall},
        {"DangerObject", ObjectType::DangerObject},
        {"WarningObject", ObjectType::WarningObject},
        {"Device", ObjectType::Device},
        {"MissionTarget", ObjectType::MissionTarget}};
    auto it = names.find(text);
    if (it == names.end()) Fail("m_Item.objectType", "unknown object type '" + text + "'");
    return it->second;
}

// The branch is chosen at compile time, because only the matching class has the members it
// assigns. A plain Tile is finished after the common fields.
template <class T>
std::shared_ptr<TileBase> MakeTile(const std::string& name, const nlohmann::ordered_json& fields) {
    auto tile = std::make_shared<T>(name);
    // For a StairsTile the colliderType read here is the one its main sprites use; left out, it
    // stays Sprite, while top and bottom fall back to None.
    TileClasses::ReadTileFields(fields, *tile);
    if constexpr (std::is_same_v<T, StairsTile>) {
        StairsFile file;
        FromJson(fields, file);
        tile->m_Tag = file.m_Tag;
        tile->m_SpriteTop = file.m_SpriteTop;
        tile->m_SpriteMain = file.m_SpriteMain;
        tile->m_SpriteBottom = file.m_SpriteBottom;
        tile->m_TopColliderType =
            ColliderType(file.m_TopColliderType, TileColliderType::None, "m_TopColliderType");
        tile->m_BottomColliderType =
            ColliderType(file.m_BottomColliderType, TileColliderType::None, "m_BottomColliderType");
        tile->m_NotBuildable = file.m_NotBuildable;
        tile->m_ClampOnlyIfEmpty = file.m_ClampOnlyIfEmpty;
        tile->m_NoStack = file.m_NoStack;
        tile->m_IsAnimated = file.m_IsAnimated;
        tile->m_AddBackground = file.m_AddBackground;
    } else if constexpr (std::is_same_v<T, ObjectTile>) {
        ObjectFile file;
        FromJson(fields, file);
        const ItemFile& item = file.m_Item;
        tile->m_Item = {
            item.id,     item.subType, item.size, item.dynamicMagicIds, ObjectTypeNamed(item.objectType),
            item.preview};
    }
    return tile;
}

// The table is built on first use, so a Register() call made while static objects are still being
// initialised already finds the built-in classes in it.
std::map<std::string, TileClasses::Factory, std::less<>>& Classes() {
    static std::map<std::string, TileClasses::Factory, std::less<>> classes = {
        {"Tile", &MakeTile<Tile>},
        {"StairsTile", &MakeTile<StairsTile>},
        {"ObjectTile", &MakeTile<ObjectTile>}};
    return classes;
}

}  // namespace

// The tile may already hold values: colour, collider type and flags keep theirs when not given,
// but sprite and transform are overwritten either way. A throw part way leaves the fields assigned
// so far changed.
void TileClasses::ReadTileFields(const nlohmann::ordered_json& fields, Tile& tile) {
    TileFile file;
    FromJson(fields, file);
    tile.sprite = file.sprite;
    if (file.color) {
        if (file.color->size() != 4) Fail("color", "expected [r, g, b, a]");
        tile.color = {(*file.color)[0], (*file.color)[1], (*file.color)[2], (*file.color)[3]};
    }
    tile.colliderType = ColliderType(file.colliderType, tile.colliderType, "colliderType");
    if (file.flags) {
        // A given list replaces the tile's flags instead of adding to them: [] leaves nothing
        // locked, even the default LockColor, and ["LockColor", "LockTransform"] gives 1 | 2 = 3.
        tile.flags = TileFlags::None;
        for (const std::string& flag : *file.flags) {
            if (flag == "LockColor") {
                tile.flags = tile.flags | TileFlags::LockColor;
            } else if (flag == "LockTransform") {
                tile.flags = tile.flags | TileFlags::LockTransform;
            } else {
                Fail("flags", "unknown flag '" + flag + "'");
            }
        }
    }
    tile.transform = Matrix4x4::TRS(Vector(file.offset, Vector3::Zero(), "offset"), file.rotation,
                                    Vector(file.scale, Vector3::One(), "scale"));
}

// A name already in the table gets the new factory, built-in names included; tiles made earlier
// are not touched.
void TileClasses::Register(std::string className, Factory factory) {
    Classes().insert_or_assign(std::move(className), std::move(factory));
}

bool TileClasses::Exists(std::string_view className) { return Classes().contains(className); }

// On success `error` is left as it was, so the returned pointer is what tells the outcome. Only
// JsonError is caught; another exception from a factory reaches the caller.
std::shared_ptr<TileBase> TileClasses::Create(std::string_view className, const std::string& name,
                                              const nlohmann::ordered_json& fields, std::string* error) {
    auto& classes = Classes();
    auto it = classes.find(className);
    if (it == classes.end()) {
        if (error) *error = "class: unknown tile class '" + std::string(className) + "'";
        return nullptr;
    }
    try {
        auto tile = it->second(name, fields);
        // A factory may return null without throwing; the caller still gets a reason.
        if (!tile && error) *error = "the tile class made nothing";
        return tile;
    } catch (const JsonError& failure) {
        if (error) *error = failure.what();
        return nullptr;
    }
}

}  // namespace platform
