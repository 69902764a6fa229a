#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/render/RenderRecorder.h"
#include "platform/render/Sprite.h"
#include "platform/tilemap/BoundsInt.h"
#include "platform/tilemap/TileData.h"
#include "platform/ui/ImageMesh.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RichText.h"

namespace platform {

class Tilemap;

// What one cell of a tilemap shows now.
struct TileDraw {
    Vector3Int cell;
    std::string sprite;  // the animation's current sprite for an animated cell
    std::string tile;    // the tile's name
    Color color;         // the cell's colour times the tilemap's tint
    float rotationZ = 0.0f;
    TileColliderType colliderType = TileColliderType::None;
    bool animated = false;
};

// A tilemap as a whole: where its cells lie in the world and which revision of it this is. The
// cells are read through DrawCollector::Tiles, only by a back end whose picture of it is stale.
struct TilemapDraw {
    std::string object;
    const Tilemap* tilemap = nullptr;  // valid until the next frame step
    int64_t id = 0;                    // the tilemap's instance id
    uint64_t revision = 0;
    Vector3 origin;  // world point of the lower-left corner of cell (0, 0)
    Vector2 axisX;   // world step from one cell to the next along x
    Vector2 axisY;
    BoundsInt bounds;
};

// What a textured mesh's material says (its property block over the material): the picture with the
// rectangle of it that the mesh's UVs span, and the sway of the wavy sprite shader, which a back end
// applies to each vertex as force x v x sin(speed x time + frequency x world x).
struct MeshMaterialDraw {
    std::string shader;
    TexturePtr texture;                          // "_MainTex"
    Vector4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};      // "_UVRect": x, y, width, height in 0..1 of the texture
    float waveFrequency = 0.0f;                  // "_WaveFrequency"
    float waveForce = 0.0f;                      // "_WaveForce"
    float waveSpeed = 0.0f;                      // "_WaveSpeed"
    float time = 0.0f;                           // the shader's clock: scaled seconds since start-up
};

struct MeshDraw {
    std::string object;
    std::vector<Vector2> vertices;  // world
    std::vector<int> triangles;
    std::vector<Color> colors;  // one per vertex, or empty
    std::string sortingLayer;
    int sortingOrder = 0;
    std::vector<Vector2> uv{};  // one per vertex, or empty
    MeshMaterialDraw material{};
};

struct LineDraw {
    std::string object;
    std::vector<Vector3> points;  // world
    float startWidth = 0.0f;
    float endWidth = 0.0f;
    Color startColor;
    Color endColor;
    bool loop = false;
    std::string sortingLayer;
    int sortingOrder = 0;
};

// A playing particle system, drawn as a small burst around its position.
struct ParticleDraw {
    std::string object;
    Vector3 position;
    float time = 0.0f;  // seconds since it started
    float scale = 1.0f;
    // The nearest instantiated template at or above it ("bt_bd_basic_cannon(Clone)" for a bullet's
    // "FxHit"), so a back end can draw the effect of what it belongs to; empty outside one.
    std::string owner;
};

using WorldDraw = std::variant<SpriteDraw, MeshDraw, LineDraw>;

// A laid line of a text: its colour runs from the line's top-left corner (screen pixels, origin at the
// bottom left).
struct TextLineDraw {
    TextLine runs;
    Vector2 topLeft;
};

// An interface graphic in screen pixels (origin at the bottom left).
struct GraphicDraw {
    enum class Kind { Solid, Image, RawImage, Text };
    Kind kind = Kind::Solid;
    std::string object;
    std::array<Vector2, 4> corners;  // bottom left, top left, top right, bottom right
    Color color;                     // with the alpha of the canvas groups above
    SpritePtr sprite;                // Image
    TexturePtr texture;              // RawImage
    float fill = 1.0f;               // a filled image's fill amount
    // Image: drawn as these triangles (sliced or filled, ImageMesh) instead of over its corners; the
    // positions in screen pixels, the uvs from the sprite's bottom left. None drawn: nothing shows.
    bool shaped = false;
    std::vector<ImageVertex> vertices;
    std::vector<int> triangles;
    std::string text;                // Text, with its markup
    float fontSize = 0.0f;           // pixels
    std::string font;                // Text: the font file, empty for the configured font
    Vector2 glyphOffset;             // Text: pixels every glyph is moved by (y up)
    std::vector<TextLineDraw> lines; // Text, laid out with the installed measure (TextMeasure)
    bool clip = false;               // Text that neither overflows sideways nor downwards is cut to its rectangle
    // Under a rectangular mask (RectMask2D): drawn only inside maskRect, screen pixels, origin bottom left.
    bool masked = false;
    Rect maskRect;
};

// A camera filter over the world pass. Grayscale (amount 0..1) and Color (a colour multiplied in)
// change the colours drawn; the other kinds are listed for the record and not drawn.
struct FilterDraw {
    enum class Kind { Grayscale, Color, Other };
    Kind kind = Kind::Other;
    std::string name;
    float amount = 0.0f;
    Color color = Color::White();
    std::vector<std::pair<std::string, float>> parameters;  // the filter's own, by name
};

struct CameraDraw {
    bool found = false;
    Vector3 position;
    float orthographicSize = 5.0f;
};

// One frame of drawing, as the null back end lists it and a real one draws it: the world pass
// through the main camera (tilemaps in the order they became enabled, then the renderers by sorting
// layer, order and submission, then particles), then the canvases in screen space.
struct DrawList {
    CameraDraw camera;
    std::vector<TilemapDraw> tilemaps;
    std::vector<WorldDraw> world;
    std::vector<ParticleDraw> particles;
    std::vector<GraphicDraw> canvas;
    std::vector<FilterDraw> filters;
};

}  // namespace platform
