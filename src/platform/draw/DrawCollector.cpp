/*
 * Reads the live scene and flattens it into plain lists that a back end can draw. Collect gathers
 * the camera, tilemaps, world renderers, particles, canvas graphics and filters in turn, mostly by
 * walking the components registered as drawn and leaving out those that would show nothing.
 * Tilemaps are listed only as a whole, and Tiles and Tile read their cells on demand. World draws
 * and graphics are sorted by layer and order, with ties left in submission order. The one thing
 * kept between calls is the optional filter source, held in a singleton.
 */
#include "platform/draw/DrawCollector.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/scene/Singleton.h"
#include "platform/scene/Time.h"
#include "platform/render/CameraFilters.h"
#include "platform/render/DrawOrder.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasOrder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageMesh.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextMeasure.h"

namespace platform {

namespace {

// The function stays empty until SetFilterSource is called, and Collect takes an empty one to mean
// that the camera's own filters count.
struct Sources {
    DrawCollector::FilterSource filters;
};

// With no main camera, found stays false and the other fields keep their defaults, so a reader
// must check found first.
CameraDraw CollectCamera() {
    CameraDraw view;
    if (const Camera* camera = Camera::Main()) {
        view.found = true;
        view.position = camera->GetTransform().Position();
        view.orthographicSize = camera->OrthographicSize();
    }
    return view;
}

// The axes are differences between the world points of neighbouring cells: with cell (0, 0) at (2,
// 3) and cell (1, 0) at (3, 3), axisX is (1, 0). The entry points at the tilemap instead of
// copying its cells, so it must not outlive it.
std::vector<TilemapDraw> CollectTilemaps() {
    std::vector<TilemapDraw> drawn;
    for (const Tilemap* tilemap : Tilemap::Drawn()) {
        const Vector3 origin = tilemap->CellToWorld({0, 0, 0});
        const Vector3 right = tilemap->CellToWorld({1, 0, 0});
        const Vector3 up = tilemap->CellToWorld({0, 1, 0});
        drawn.push_back({tilemap->GetGameObject().Name(), tilemap, tilemap->InstanceId(), tilemap->Revision(),
                         origin, (right - origin).XY(), (up - origin).XY(), tilemap->CellBounds()});
    }
    return drawn;
}

// The generic lambda compiles only while every alternative of WorldDraw has a sortingLayer; a new
// kind of draw needs one too, and a sortingOrder for OrderOf.
int LayerOf(const WorldDraw& draw) {
    return std::visit([](const auto& d) { return RenderRecorder::SortingLayerIndex(d.sortingLayer); }, draw);
}

int OrderOf(const WorldDraw& draw) {
    return std::visit([](const auto& d) { return d.sortingOrder; }, draw);
}

// The block's value where it has one, else the material's.
float FloatOf(const MaterialPropertyBlock& block, const Material* material, std::string_view name) {
    if (block.HasFloat(name)) return block.GetFloat(name);
    return material != nullptr ? material->GetFloat(name) : 0.0f;
}

// Values on the renderer's property block win over those of the shared material, which may be
// null; what neither gives keeps its default.
MeshMaterialDraw MaterialOf(const Renderer& renderer) {
    MeshMaterialDraw drawn;
    const MaterialPropertyBlock& block = renderer.GetPropertyBlock();
    const Material* material = renderer.SharedMaterial().get();
    if (material != nullptr) drawn.shader = material->ShaderName();
    drawn.texture = block.GetTexture2D("_MainTex");
    // The block may carry its picture as a sprite instead of a texture, so both are tried before
    // the material.
    if (!drawn.texture) {
        if (const SpritePtr sprite = block.GetTexture("_MainTex")) drawn.texture = sprite->GetTexture();
    }
    if (!drawn.texture && material != nullptr) drawn.texture = material->GetTexture("_MainTex");
    // When neither place has the vector, uvRect stays (0, 0, 1, 1), the whole texture.
    if (block.HasVector("_UVRect")) {
        drawn.uvRect = block.GetVector("_UVRect");
    } else if (material != nullptr && material->HasVector("_UVRect")) {
        drawn.uvRect = material->GetVector("_UVRect");
    }
    drawn.waveFrequency = FloatOf(block, material, "_WaveFrequency");
    drawn.waveForce = FloatOf(block, material, "_WaveForce");
    drawn.waveSpeed = FloatOf(block, material, "_WaveSpeed");
    drawn.time = Time::ScaledTime();
    return drawn;
}

// Vertices are turned into world points here, so a back end applies no transform of its own. They
// keep their order, which is why the triangle indices can be copied unchanged.
MeshDraw MeshOf(const MeshRenderer& renderer, const Mesh& mesh) {
    MeshDraw draw{renderer.GetGameObject().Name(), {}, mesh.Triangles(), {}, renderer.SortingLayerName(),
                  renderer.SortingOrder()};
    const Transform& t = renderer.GetTransform();
    draw.vertices.reserve(mesh.Vertices().size());
    for (const Vector3& v : mesh.Vertices()) draw.vertices.push_back(t.TransformPoint(v).XY());
    // Colours and UVs are taken only when there is exactly one per vertex; otherwise the list
    // stays empty. A reader can therefore index a list that is not empty by vertex.
    if (mesh.Colors().size() == mesh.Vertices().size()) draw.colors = mesh.Colors();
    if (mesh.UV().size() == mesh.Vertices().size()) {
        draw.uv = mesh.UV();
        // The material is read only along with the UVs, since its texture cannot be placed on the
        // mesh without them.
        draw.material = MaterialOf(renderer);
    }
    return draw;
}

std::vector<WorldDraw> CollectRenderers() {
    std::vector<WorldDraw> world;
    std::vector<SpriteDraw> sprites = RenderRecorder::Collect();
    world.reserve(sprites.size() + MeshRenderer::Drawn().size() + LineRenderer::Drawn().size());
    for (SpriteDraw& sprite : sprites) world.emplace_back(std::move(sprite));
    for (const MeshRenderer* renderer : MeshRenderer::Drawn()) {
        const auto* filter = renderer->GetGameObject().GetComponent<MeshFilter>();
        if (filter == nullptr || !filter->SharedMesh()) continue;
        world.emplace_back(MeshOf(*renderer, *filter->SharedMesh()));
    }
    for (const LineRenderer* line : LineRenderer::Drawn()) {
        if (line->PositionCount() < 2) continue;
        // The multiplier scales both ends: widths of 0.5 and 0.2 with a multiplier of 2 become 1.0
        // and 0.4.
        const float width = line->WidthMultiplier();
        world.emplace_back(LineDraw{line->GetGameObject().Name(), line->WorldPositions(),
                                    line->StartWidth() * width, line->EndWidth() * width, line->StartColor(),
                                    line->EndColor(), line->Loop(), line->SortingLayerName(),
                                    line->SortingOrder()});
    }
    // The sprites were moved from one by one, but their vector keeps its length, so equal sizes
    // mean that no mesh or line was added.
    if (world.size() == sprites.size()) return world;  // sprites only: sorted already
    // Each kind's submission order (sprites, meshes, lines) stays within a key.
    return SortedByLayerAndOrder(std::move(world), LayerOf, OrderOf);
}

// Scale is the larger of the x and y scales with the sign dropped, so a mirrored object scaled
// (-2, 1.5) gives 2.
std::vector<ParticleDraw> CollectParticles() {
    std::vector<ParticleDraw> drawn;
    for (const ParticleSystem* system : ParticleSystem::Drawn()) {
        if (!system->IsPlaying()) continue;
        const Transform& t = system->GetTransform();
        const Vector3 scale = t.LossyScale();
        drawn.push_back({system->GetGameObject().Name(), t.Position(), system->Time(),
                         std::max(std::fabs(scale.x), std::fabs(scale.y)),
                         RenderRecorder::OwnerOf(system->GetGameObject())});
    }
    return drawn;
}

// The text laid out in its rectangle, its lines placed in screen pixels.
void LayText(const Text& text, GraphicDraw& draw) {
    // Layout takes a whole pixel size of at least 1, even when the object's scale brings the font
    // size down to 0.
    const int size = std::max(1, int(std::lround(draw.fontSize)));
    const Vector2 bottomLeft = draw.corners[0];
    const Vector2 topRight = draw.corners[2];
    const TextSettings& settings = text.Settings();
    for (LaidTextLine& line : TextLayout::Lay(draw.text, draw.color, topRight.x - bottomLeft.x,
                                              topRight.y - bottomLeft.y, size, settings, TextMeasure::Current(),
                                              text.Font())) {
        // Line offsets run down from the rectangle's top while the screen's y runs up, hence the
        // subtraction: in a rectangle from (100, 50) to (300, 90), a line at (0, 20) starts at
        // (100, 70).
        draw.lines.push_back({std::move(line.runs), {bottomLeft.x + line.x, topRight.y - line.y}});
    }
    draw.clip = settings.horizontalOverflow == HorizontalWrapMode::Wrap &&
                settings.verticalOverflow == VerticalWrapMode::Truncate;
}

// The alpha of every canvas group from the element up to its canvas.
float GroupAlpha(const GameObject& object) {
    // Alphas multiply, so two nested groups at 0.5 give 0.25 and one group at 0 hides everything
    // below it. With no group the result is 1.
    float alpha = 1.0f;
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        if (const auto* group = t->GetGameObject().GetComponent<CanvasGroup>()) alpha *= group->Alpha();
    }
    return alpha;
}

// The kind stays Solid for a graphic that is none of the three types tested below; it is then just
// its corners and colour. The group alpha is multiplied into the colour first, so laid text gets
// it too.
GraphicDraw GraphicOf(Graphic& graphic, float alpha) {
    GraphicDraw draw;
    draw.object = graphic.GetGameObject().Name();
    const auto corners = graphic.GetRectTransform().GetWorldCorners();
    for (size_t i = 0; i < 4; ++i) draw.corners[i] = corners[i].XY();
    draw.color = graphic.GetColor();
    draw.color.a *= alpha;
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        draw.kind = GraphicDraw::Kind::Image;
        draw.sprite = image->GetSprite();
        if (image->GetType() == Image::Type::Filled) draw.fill = image->FillAmount();
        if (image->GetType() != Image::Type::Simple) {
            ImageGeometry geometry;
            // Build works in the rectangle's local space, so its vertices are transformed
            // afterwards to the same space as the corners.
            ImageMesh::Build(*image, graphic.GetRectTransform().GetRect(), geometry);
            const Transform& t = graphic.GetTransform();
            for (ImageVertex& v : geometry.vertices)
                v.position = t.TransformPoint({v.position.x, v.position.y, 0.0f}).XY();
            draw.shaped = true;
            draw.vertices = std::move(geometry.vertices);
            draw.triangles = std::move(geometry.triangles);
        }
    } else if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
        draw.kind = GraphicDraw::Kind::RawImage;
        draw.texture = raw->GetTexture();
    } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
        draw.kind = GraphicDraw::Kind::Text;
        draw.text = text->GetText();
        // The vertical scale turns the font size into pixels: size 20 under a scale of 1.5 is 30.
        // The glyph offset is a fraction of that size, so 0.1 moves each glyph by 3 pixels.
        draw.fontSize = float(text->FontSize()) * std::fabs(graphic.GetTransform().LossyScale().y);
        draw.font = text->Font();
        draw.glyphOffset = text->GlyphOffset() * draw.fontSize;
        // This comes last because LayText reads the corners, colour, text and font size set above.
        LayText(*text, draw);
    }
    return draw;
}

// The enabled filters on the main camera's object, in component order.
std::vector<FilterDraw> CollectCameraFilters() {
    std::vector<FilterDraw> filters;
    const Camera* camera = Camera::Main();
    if (camera == nullptr) return filters;
    for (const CameraFilter* filter : camera->GetGameObject().GetComponents<CameraFilter>()) {
        if (!filter->Enabled()) continue;
        FilterDraw draw;
        draw.name = std::string(filter->Name());
        draw.parameters = filter->Parameters();
        // A filter of another type keeps the kind Other but is still listed with its name and
        // parameters.
        if (const auto* grayscale = dynamic_cast<const GrayscaleFilter*>(filter)) {
            draw.kind = FilterDraw::Kind::Grayscale;
            draw.amount = grayscale->fade;
        } else if (const auto* color = dynamic_cast<const ColorAdjustFilter*>(filter)) {
            draw.kind = FilterDraw::Kind::Color;
            draw.color = color->Multiplier();
        }
        filters.push_back(std::move(draw));
    }
    return filters;
}

}  // namespace

// Each graphic is paired with its sort key until the order is settled, then the keys are dropped.
// The tests for canvas, alpha, mask and key run before GraphicOf, so no text is laid out and no
// image mesh built for a graphic that is left out.
std::vector<GraphicDraw> DrawCollector::CollectCanvas() {
    struct Entry {
        CanvasOrder::Key key;
        GraphicDraw draw;
    };
    std::vector<Entry> entries;
    for (Graphic* graphic : Graphic::Drawn()) {
        GameObject& object = graphic->GetGameObject();
        const Canvas* canvas = Canvas::RootOf(object);
        if (canvas == nullptr || !canvas->IsActiveAndEnabled()) continue;
        const float alpha = GroupAlpha(object);
        if (alpha <= 0.0f) continue;
        Entry entry;
        Rect clip;
        const bool masked = RectMask2D::ClipOf(object, clip);
        // Wholly clipped away: nothing of it shows.
        if (masked && (clip.width <= 0.0f || clip.height <= 0.0f)) continue;
        if (!CanvasOrder::Of(object, entry.key)) continue;
        entry.draw = GraphicOf(*graphic, alpha);
        entry.draw.masked = masked;
        // The clip rectangle is meaningful only when ClipOf returned true, so it is copied only
        // then.
        if (masked) entry.draw.maskRect = clip;
        entries.push_back(std::move(entry));
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    std::vector<GraphicDraw> drawn;
    drawn.reserve(entries.size());
    for (Entry& e : entries) drawn.push_back(std::move(e.draw));
    return drawn;
}

DrawList DrawCollector::Collect() {
    DrawList list;
    list.camera = CollectCamera();
    list.tilemaps = CollectTilemaps();
    list.world = CollectRenderers();
    list.particles = CollectParticles();
    list.canvas = CollectCanvas();
    const FilterSource& source = Singleton<Sources>::Instance().filters;
    // An installed source replaces the camera's filters entirely: if it returns an empty list, no
    // filter is listed.
    list.filters = source ? source() : CollectCameraFilters();
    return list;
}

// Passing an empty function brings the main camera's own filters back.
void DrawCollector::SetFilterSource(FilterSource source) {
    Singleton<Sources>::Instance().filters = std::move(source);
}

// The cell's colour is multiplied by the tilemap's tint channel by channel, so 0.5 under a tint of
// 0.5 gives 0.25. A cell without a tile keeps an empty tile name.
TileDraw DrawCollector::Tile(const Tilemap& tilemap, Vector3Int cell) {
    TileDraw tile;
    tile.cell = cell;
    tile.sprite = tilemap.GetSprite(cell);
    if (const TileBase* asset = tilemap.GetTile(cell)) tile.tile = asset->Name();
    const Color c = tilemap.GetColor(cell);
    const Color tint = tilemap.TintColor();
    tile.color = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
    tile.rotationZ = tilemap.GetTransformMatrix(cell).RotationZDegrees();
    tile.colliderType = tilemap.GetColliderType(cell);
    TileAnimationData animation;
    // The list must hold a sprite, because its size is the divisor below and the frame is an index
    // into it.
    if (tilemap.GetTileAnimationData(cell, animation) && !animation.animatedSprites.empty()) {
        tile.animated = true;
        const double frames =
            (double(Time::ScaledTime()) + animation.animationStartTime) * animation.animationSpeed;
        const auto count = double(animation.animatedSprites.size());
        // The frame count is floored and wrapped: with 3 sprites, 5.2 becomes 5 and then frame 2.
        // A count that is not finite falls back to frame 0, as it could not be turned into an
        // index.
        double frame = std::isfinite(frames) ? std::fmod(std::floor(frames), count) : 0.0;
        // The remainder keeps the sign of a negative count: -0.5 floors to -1, and adding 3 gives
        // frame 2, the last sprite.
        if (frame < 0.0) frame += count;
        tile.sprite = animation.animatedSprites[static_cast<size_t>(frame)];
    }
    return tile;
}

std::vector<TileDraw> DrawCollector::Tiles(const Tilemap& tilemap) {
    std::vector<Vector3Int> cells = tilemap.UsedCells();
    // Compares z, then y, both descending, then x ascending: (5, 0, 1) comes before (0, 1, 0),
    // then (1, 1, 0), then (0, 0, 0).
    std::stable_sort(cells.begin(), cells.end(), [](const Vector3Int& a, const Vector3Int& b) {
        if (a.z != b.z) return a.z > b.z;
        if (a.y != b.y) return a.y > b.y;
        return a.x < b.x;
    });
    std::vector<TileDraw> tiles;
    tiles.reserve(cells.size());
    for (const Vector3Int& cell : cells) tiles.push_back(Tile(tilemap, cell));
    return tiles;
}

}  // namespace platform
