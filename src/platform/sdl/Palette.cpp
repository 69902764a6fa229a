/*
 * Reads the palette file into plain records, checks them and answers which colour, kind or shape
 * stands in for a tile or entity. Parse starts from the built-in palette and lays the file's
 * values over it, and Load falls back to the built-in one when the file is missing or rejected.
 * Rules and entity styles keep the file's order because the lookups return the first match. After
 * loading, the lookups only read, and several return views or references into the palette, which
 * must therefore outlive them.
 */
#include "platform/sdl/Palette.h"

#include <cmath>
#include <cstdint>
#include <map>

#include "platform/records/JsonRecord.h"
#include "platform/device/Log.h"
#include "platform/device/Storage.h"
#include "platform/ui/RichText.h"

namespace platform::sdl {

namespace {

struct TileRuleRecord {
    std::string kind;
    std::vector<std::string> sprites;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("kind", &TileRuleRecord::kind),
                               JsonField("sprites", &TileRuleRecord::sprites));
    }
};

struct TilesRecord {
    std::map<std::string, std::string> colors;
    std::vector<TileRuleRecord> kinds;
    std::map<std::string, std::string> byCollider;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("colors", &TilesRecord::colors),
                               JsonField("kinds", &TilesRecord::kinds),
                               JsonField("byCollider", &TilesRecord::byCollider));
    }
};

// Serves both for the entries of the list and for the default style. The default needs no prefix,
// while a list entry with an empty one is passed over by Match.
struct EntityRecord {
    std::string prefix;
    std::string shape = "quad";
    float size = 1.0f;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("prefix", &EntityRecord::prefix),
                               JsonField("shape", &EntityRecord::shape),
                               JsonField("size", &EntityRecord::size));
    }
};

struct MarksRecord {
    std::string label = "#FFFFFF";
    std::string particle = "#FFD27A";
    std::string mesh = "#3C78B4";
    int labelMinSize = 10;
    static constexpr auto JsonFields() {
        return std::make_tuple(
            JsonField("label", &MarksRecord::label), JsonField("particle", &MarksRecord::particle),
            JsonField("mesh", &MarksRecord::mesh), JsonField("labelMinSize", &MarksRecord::labelMinSize));
    }
};

struct PaletteRecord {
    std::string background = "#101418";
    TilesRecord tiles;
    std::vector<EntityRecord> entities;
    EntityRecord defaultEntity;
    MarksRecord marks;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("background", &PaletteRecord::background),
                               JsonField("tiles", &PaletteRecord::tiles),
                               JsonField("entities", &PaletteRecord::entities),
                               JsonField("defaultEntity", &PaletteRecord::defaultEntity),
                               JsonField("marks", &PaletteRecord::marks));
    }
};

// A name's position here is its index in colliderKinds_, and TileKind reads that array by the
// numeric value of TileColliderType. The three orders have to agree, so a new collider type means
// extending the names and the array together.
constexpr std::string_view kColliderNames[] = {"None", "Sprite", "Grid"};

// Checks single values and keeps the reason for a failure, prefixed with the value's place in the
// JSON, such as "entities[2].shape". The output is written only on success.
struct Reader {
    std::string error;

    bool Color(const std::string& text, const std::string& where, platform::Color& out) {
        const auto color = RichText::ParseColor(text);
        if (!color) {
            error = where + ": '" + text + "' is not a colour";
            return false;
        }
        out = *color;
        return true;
    }

    bool Entity(const EntityRecord& record, const std::string& where, EntityStyle& out) {
        if (record.shape != "quad" && record.shape != "disc") {
            error = where + ".shape: '" + record.shape + "' is neither quad nor disc";
            return false;
        }
        // The finite test is needed for NaN, which would pass the comparison with zero.
        if (!std::isfinite(record.size) || record.size <= 0.0f) {
            error = where + ".size: must be a positive number";
            return false;
        }
        out = {record.prefix, record.shape == "disc" ? Shape::Disc : Shape::Quad, record.size};
        return true;
    }
};

}  // namespace

// The built-in palette, complete enough to draw with no file at all. The collider kinds stand in
// the order None, Sprite, Grid.
Palette::Palette()
    : background_{0.063f, 0.078f, 0.094f, 1.0f}, tileColors_{{"ground", {0.306f, 0.420f, 0.227f, 1.0f}},
                                                             {"water", {0.173f, 0.353f, 0.549f, 1.0f}},
                                                             {"pit", {0.090f, 0.071f, 0.055f, 1.0f}},
                                                             {"wall", {0.467f, 0.443f, 0.416f, 1.0f}}},
      colliderKinds_{"ground", "wall", "wall"},
      label_(Color::White()), particle_{1.0f, 0.824f, 0.478f, 1.0f}, mesh_{0.235f, 0.471f, 0.706f, 1.0f} {}

// All or nothing: the values go into a local palette, and the first bad one discards it and
// returns the reason. A caller not interested in the reason may pass null for error.
std::optional<Palette> Palette::Parse(std::string_view json, std::string* error) {
    PaletteRecord record;
    Reader read;
    Palette palette;
    auto fail = [&](const std::string& reason) -> std::optional<Palette> {
        if (error) *error = reason;
        return std::nullopt;
    };
    if (!TryFromJsonText(json, record, &read.error)) return fail(read.error);
    if (!read.Color(record.background, "background", palette.background_)) return fail(read.error);
    for (const auto& entry : record.tiles.colors) {
        const std::string& kind = entry.first;
        platform::Color color;
        if (!read.Color(entry.second, "tiles.colors." + kind, color)) return fail(read.error);
        // TileColor returns the first entry of a kind, so the built-in one must go before the new
        // one is appended, or it would keep winning. Kinds the file does not name keep their
        // built-in colour.
        std::erase_if(palette.tileColors_, [&kind](const KindColor& c) { return c.kind == kind; });
        palette.tileColors_.push_back({kind, color});
    }
    for (const TileRuleRecord& rule : record.tiles.kinds)
        palette.tileRules_.push_back({rule.kind, rule.sprites});
    for (const auto& [collider, kind] : record.tiles.byCollider) {
        // Only the collider types named in the file change: {"Grid": "water"} sets index 2 and
        // leaves the other two. An index that reaches the end means an unknown name, which rejects
        // the palette.
        size_t i = 0;
        while (i < std::size(kColliderNames) && kColliderNames[i] != collider) ++i;
        if (i == std::size(kColliderNames))
            return fail("tiles.byCollider." + collider + ": not a collider type");
        palette.colliderKinds_[i] = kind;
    }
    for (size_t i = 0; i < record.entities.size(); ++i) {
        EntityStyle style;
        if (!read.Entity(record.entities[i], "entities[" + std::to_string(i) + "]", style))
            return fail(read.error);
        palette.entities_.push_back(std::move(style));
    }
    if (!read.Entity(record.defaultEntity, "defaultEntity", palette.defaultEntity_)) return fail(read.error);
    if (!read.Color(record.marks.label, "marks.label", palette.label_) ||
        !read.Color(record.marks.particle, "marks.particle", palette.particle_) ||
        !read.Color(record.marks.mesh, "marks.mesh", palette.mesh_))
        return fail(read.error);
    // An unusable minimum is corrected instead of rejected: 0 or -5 becomes 1.
    palette.labelMinSize_ = record.marks.labelMinSize < 1 ? 1 : record.marks.labelMinSize;
    return palette;
}

Palette Palette::Load() {
    const std::string path = Storage::ApplicationDataPath() + "/desktop/palette.json";
    const auto bytes = Storage::ReadFile(path);
    if (!bytes) {
        Log::Warning("palette " + path + " not found: the built-in colours are used");
        return Palette();
    }
    std::string error;
    auto palette =
        Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), &error);
    if (!palette) {
        Log::Error("palette " + path + ": " + error + "; the built-in colours are used");
        return Palette();
    }
    return *palette;
}

namespace {

// "water" names "water_0" and, past the planet's part, "n01_water_0".
bool NamesKind(std::string_view name, std::string_view prefix) {
    // The prefix is tried at the start and after each underscore. For "n01_water_0" it fails at 0
    // and matches at 4. "waterfall" matches "water" as well, "deepwater" does not. A name ending
    // in "_" leaves an empty rest, which substr allows.
    size_t at = 0;
    while (true) {
        if (name.substr(at).starts_with(prefix)) return true;
        const size_t mark = name.find('_', at);
        if (mark == std::string_view::npos) return false;
        at = mark + 1;
    }
}

}  // namespace

// The result views a string of this palette or a literal, so it must not be kept longer than the
// palette. Rules are tried before the test for "empty", which lets a tile's own name give it a
// kind even without sprite and collider.
std::string_view Palette::TileKind(std::string_view sprite, TileColliderType collider, std::string_view tile) const {
    for (const TileRule& rule : tileRules_) {
        for (const std::string& prefix : rule.sprites) {
            if (!prefix.empty() && (NamesKind(sprite, prefix) || NamesKind(tile, prefix))) return rule.kind;
        }
    }
    if (sprite.empty() && collider == TileColliderType::None) return "empty";
    const auto index = static_cast<size_t>(collider);
    // A collider value beyond the three known ones also counts as "empty" instead of reading past
    // the array.
    return index < std::size(colliderKinds_) ? std::string_view(colliderKinds_[index]) : "empty";
}

Color Palette::TileColor(std::string_view kind) const {
    for (const KindColor& c : tileColors_) {
        if (c.kind == kind) return c.color;
    }
    // A kind from a rule needs an entry among the colours to show. "empty" has none built in, so
    // it stays clear unless the file gives it one.
    return Color::Clear();
}

const EntityStyle& Palette::EntityOf(std::string_view id) const {
    const EntityStyle* style = Match(id);
    return style ? *style : defaultEntity_;
}

const EntityStyle* Palette::Match(std::string_view id) const {
    for (const EntityStyle& style : entities_) {
        // The first match wins, not the longest: "mo_boss_" has to be listed before "mo_" to have
        // any effect. An empty prefix would match every id and hide the styles after it.
        if (!style.prefix.empty() && id.starts_with(style.prefix)) return &style;
    }
    return nullptr;
}

Color Palette::IdColor(std::string_view id) {
    // FNV-1a: fixed, so a picture of one run matches another's.
    uint32_t hash = 2166136261u;
    for (char c : id) {
        // The cast gives bytes above 127 the same value whether char is signed or not, which keeps
        // the colour equal across platforms. The multiplication wraps at 32 bits, as unsigned
        // arithmetic defines.
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    // Hue runs from 0 to just under 6, one unit per sixth of the colour circle. Saturation stays
    // within 0.45 to 0.74 and value within 0.80 to 0.99, so no id turns out grey or dark.
    const float hue = float(hash % 360u) / 60.0f;
    const float saturation = 0.45f + float((hash >> 9) % 30u) / 100.0f;
    const float value = 0.80f + float((hash >> 17) % 20u) / 100.0f;
    const float chroma = value * saturation;
    // HSV to RGB: chroma goes to the strongest channel, x to the second, and m lifts all three.
    // With hue 1.5, saturation 0.5 and value 0.8, chroma and m are 0.4 and x is 0.2; case 1 then
    // gives (0.6, 0.8, 0.4).
    const float x = chroma * (1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f));
    const float m = value - chroma;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
    case 0: r = chroma, g = x; break;
    case 1: r = x, g = chroma; break;
    case 2: g = chroma, b = x; break;
    case 3: g = x, b = chroma; break;
    case 4: r = x, b = chroma; break;
    default: r = chroma, b = x; break;
    }
    return {r + m, g + m, b + m, 1.0f};
}

// Repeated endings go too, and then the spaces before them: "mo_rat (Clone)(Clone)" gives
// "mo_rat". The result is a view into the caller's text, so that text has to outlive it.
std::string_view Palette::EntityId(std::string_view objectName) {
    constexpr std::string_view kClone = "(Clone)";
    while (objectName.ends_with(kClone)) objectName.remove_suffix(kClone.size());
    while (!objectName.empty() && objectName.back() == ' ') objectName.remove_suffix(1);
    return objectName;
}

}  // namespace platform::sdl
