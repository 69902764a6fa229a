#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/tilemap/TileData.h"

namespace platform::sdl {

enum class Shape { Quad, Disc };

// How an entity without art is drawn: the entities whose id starts with the prefix.
struct EntityStyle {
    std::string prefix;
    Shape shape = Shape::Quad;
    float size = 1.0f;  // world units, times the object's scale
};

// The colours and shapes the desktop draws where content has no art, authored in
// content/desktop/palette.json:
//
//     {"background": "#101418",
//      "tiles": {"colors": {"ground": "#4E6B3A", "water": "#2C5A8C", ...},
//                "kinds": [{"kind": "water", "sprites": ["water"]}, ...],
//                "byCollider": {"None": "ground", "Sprite": "wall", "Grid": "wall"}},
//      "entities": [{"prefix": "mo_", "shape": "disc", "size": 0.6}, ...],
//      "defaultEntity": {"shape": "quad", "size": 1.0},
//      "marks": {"label": "#FFFFFF", "particle": "#FFD27A", "mesh": "#3C78B4", "labelMinSize": 10}}
//
// A tile's kind comes from the first kind whose sprite prefixes match its sprite name, else from its
// collider type; a tile without a sprite and without a collider is "empty".
class Palette {
public:
    Palette();
    // Null, with the reason in `error`, when the text is not a palette.
    static std::optional<Palette> Parse(std::string_view json, std::string* error = nullptr);
    // <content>/desktop/palette.json; a missing or bad file is logged and the built-in palette used.
    static Palette Load();

    Color Background() const { return background_; }
    // The first kind one of whose prefixes starts the sprite's or the tile's name or a part of it after
    // a "_"; else the kind of the collider type, "empty" without sprite or collider.
    std::string_view TileKind(std::string_view sprite, TileColliderType collider, std::string_view tile = {}) const;
    // Clear for a kind without a colour.
    Color TileColor(std::string_view kind) const;
    // The style of the first listed prefix the id starts with, else the default style.
    const EntityStyle& EntityOf(std::string_view id) const;
    // The same, but null when no listed prefix matches.
    const EntityStyle* Match(std::string_view id) const;
    Color LabelColor() const { return label_; }
    Color ParticleColor() const { return particle_; }
    Color MeshColor() const { return mesh_; }
    int LabelMinSize() const { return labelMinSize_; }

    // The same colour for an id on every run and machine, bright enough to read on the background.
    static Color IdColor(std::string_view id);
    // The id an object's name stands for: the name without a "(Clone)" ending.
    static std::string_view EntityId(std::string_view objectName);

private:
    struct TileRule {
        std::string kind;
        std::vector<std::string> sprites;
    };
    struct KindColor {
        std::string kind;
        Color color;
    };

    Color background_;
    std::vector<KindColor> tileColors_;
    std::vector<TileRule> tileRules_;
    std::string colliderKinds_[3];
    std::vector<EntityStyle> entities_;
    EntityStyle defaultEntity_;
    Color label_;
    Color particle_;
    Color mesh_;
    int labelMinSize_ = 10;
};

}  // namespace platform::sdl
