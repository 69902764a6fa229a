/*
 * Paints a DrawList through an SDL renderer: the background, then the world if there is a camera,
 * then the canvas on top. World positions go through WorldView and world colours through the
 * frame's ColorFilter, while canvas graphics are already in pixels and only have their y turned
 * over. Pictures come from the art cache and rendered text from the text cache; where art is
 * lacking, shapes and plain colours stand in. The mask rectangle passes from DrawGraphic to
 * DrawText as a member. Counts of what was drawn restart with each Draw.
 */
#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RichText.h"

namespace platform::sdl {

namespace {

constexpr float kParticleCycle = 0.6f;  // seconds per burst
constexpr int kParticleDots = 8;

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The modulation stays on the texture, and cached textures serve many draws, so it has to be set
// before each copy.
void Modulate(SDL_Texture* texture, Color color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Palette palette, std::vector<std::string> artFolders,
                         std::vector<std::string> fontPaths)
    : renderer_(renderer), palette_(std::move(palette)), painter_(renderer),
      art_(renderer, std::move(artFolders)), fonts_(fontPaths), text_(renderer, fonts_, fontPaths),
      measure_(text_), alpha_(art_), tilemaps_(painter_, art_, palette_) {
    // These hand out pointers to members, so the renderer must stay at one address while they are
    // installed.
    TextMeasure::Install(&measure_);
    SpriteAlpha::Install(&alpha_);
}

SdlRenderer::~SdlRenderer() {
    // Removed only if still the current one, so a renderer created later keeps its own.
    if (&TextMeasure::Current() == &measure_) TextMeasure::Install(nullptr);
    if (&SpriteAlpha::Current() == &alpha_) SpriteAlpha::Install(nullptr);
}

void SdlRenderer::Draw(const DrawList& list) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const SDL_Color bg = ToSdl(palette_.Background());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);
    sprites_.pictures = sprites_.shapes = sprites_.effects = 0;
    sprites_.shapeIds.clear();
    if (list.camera.found) DrawWorld(list, WorldView::Of(list.camera, width, height));
    for (const GraphicDraw& graphic : list.canvas) DrawGraphic(graphic, float(height));
    tilemaps_.EndFrame();
}

// Draws tilemaps, then the world list in its given order, then particles, each over what came
// before. A view without a positive scale draws nothing.
void SdlRenderer::DrawWorld(const DrawList& list, const WorldView& view) {
    if (view.pixelsPerUnit <= 0.0f) return;
    const ColorFilter filter = ColorFilter::Of(list.filters);
    for (const TilemapDraw& tilemap : list.tilemaps) tilemaps_.Draw(tilemap, view, filter);
    for (const WorldDraw& draw : list.world) {
        if (const auto* sprite = std::get_if<SpriteDraw>(&draw)) {
            DrawSprite(*sprite, view, filter);
        } else if (const auto* mesh = std::get_if<MeshDraw>(&draw)) {
            DrawMesh(*mesh, view, filter);
        } else if (const auto* line = std::get_if<LineDraw>(&draw)) {
            DrawLine(*line, view, filter);
        }
    }
    for (const ParticleDraw& particles : list.particles) DrawParticles(particles, view, filter);
}

void SdlRenderer::DrawSprite(const SpriteDraw& sprite, const WorldView& view, const ColorFilter& filter) {
    // A template's sprites without art stand for what the template made.
    const std::string_view id = Palette::EntityId(sprite.owner.empty() ? sprite.object : sprite.owner);
    // A record without a sprite of its own shows its entity's picture, named by the id.
    TextureCache::Art* art = sprite.sprite.empty() ? (id.empty() ? nullptr : art_.Get(id)) : art_.Get(sprite.sprite);
    if (art == nullptr) {
        // A renderer with a sprite but no art stands in as a flat shape; one without a sprite only
        // when its object is an entity the palette knows.
        const EntityStyle* style = sprite.sprite.empty() ? palette_.Match(id) : &palette_.EntityOf(id);
        if (style) {
            DrawShape(sprite, *style, id, view, filter);
            ++sprites_.shapes;
            if (std::find(sprites_.shapeIds.begin(), sprites_.shapeIds.end(), id) == sprites_.shapeIds.end())
                sprites_.shapeIds.emplace_back(id);
        }
        return;
    }
    ++sprites_.pictures;
    const SpritePtr& asset = sprite.asset;
    // Falls back to 100 pixels per unit. A picture 200 pixels wide at scale 0.5 and 64 screen
    // pixels per unit is then 2 * 0.5 * 64 = 64 pixels wide.
    const float ppu = asset && asset->PixelsPerUnit() > 0.0f ? asset->PixelsPerUnit() : 100.0f;
    // The asset's own size comes before the art's, so art of another resolution still covers the
    // same area of the world.
    const Vector2 pixels = asset && asset->Size().x > 0.0f && asset->Size().y > 0.0f
                               ? asset->Size()
                               : Vector2{float(art->width), float(art->height)};
    const Vector2 pivot = asset ? asset->Pivot() : Vector2{0.5f, 0.5f};
    const float w = pixels.x / ppu * std::fabs(sprite.scale.x) * view.pixelsPerUnit;
    const float h = pixels.y / ppu * std::fabs(sprite.scale.y) * view.pixelsPerUnit;
    const SDL_FPoint at = view.ToScreen(sprite.position.XY());
    // The pivot counts from the bottom left, the rectangle from the top left, hence 1 - pivot.y. A
    // pivot of (0.5, 0) puts the bottom edge on the position.
    const SDL_FRect dst{at.x - pivot.x * w, at.y - (1.0f - pivot.y) * h, w, h};
    const SDL_FPoint centre{pivot.x * w, (1.0f - pivot.y) * h};
    const int flip =
        (sprite.scale.x < 0.0f ? SDL_FLIP_HORIZONTAL : 0) | (sprite.scale.y < 0.0f ? SDL_FLIP_VERTICAL : 0);
    // The longer side on screen tells the cache what size is needed.
    SDL_Texture* texture = art_.Sized(*art, std::max(w, h));
    Modulate(texture, filter.Apply(sprite.color));
    // SDL turns clockwise for positive angles and rotationZ turns counter-clockwise, hence the
    // minus. The centre is relative to dst, so the sprite turns about its pivot.
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, -double(sprite.rotationZ), &centre,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::DrawShape(const SpriteDraw& sprite, const EntityStyle& style, std::string_view id,
                            const WorldView& view, const ColorFilter& filter) {
    const Color color = filter.Apply(Times(Palette::IdColor(id), sprite.color));
    const float w = style.size * std::fabs(sprite.scale.x) * view.pixelsPerUnit;
    const float h = style.size * std::fabs(sprite.scale.y) * view.pixelsPerUnit;
    const SDL_FPoint c = view.ToScreen(sprite.position.XY());
    if (style.shape == Shape::Disc) {
        painter_.FillDisc(c, w * 0.5f, h * 0.5f, color);
    } else if (std::fabs(std::remainder(sprite.rotationZ, 360.0f)) < 0.01f) {
        // The remainder brings the angle to within half a turn of zero, so 359.995 counts as
        // -0.005 and is drawn as an upright rectangle.
        painter_.FillRect({c.x - w * 0.5f, c.y - h * 0.5f, w, h}, color);
    } else {
        const float radians = sprite.rotationZ * float(M_PI) / 180.0f;
        const float cs = std::cos(radians), sn = std::sin(radians);
        auto corner = [&](float x, float y) {
            // Counter-clockwise in the world is clockwise on a screen whose y points down.
            return SDL_FPoint{c.x + x * cs - y * sn, c.y - (x * sn + y * cs)};
        };
        // The corners go round the outline in order; swapping two would make the quad cross
        // itself.
        painter_.FillQuad({corner(-w * 0.5f, -h * 0.5f), corner(-w * 0.5f, h * 0.5f),
                           corner(w * 0.5f, h * 0.5f), corner(w * 0.5f, -h * 0.5f)},
                          color);
    }
    const int labelSize = palette_.LabelMinSize();
    // A cheap test before any text is rendered: with a label size of 10, a shape under 20 wide or
    // 10 high has none. The rendered width is then checked against the shape.
    if (id.empty() || w < float(labelSize * 2) || h < float(labelSize)) return;
    const TextCache::Line* label = text_.Get(id, labelSize);
    if (label == nullptr || float(label->width) > w - 2.0f || float(label->height) > h) return;
    Modulate(label->texture, palette_.LabelColor());
    const SDL_FRect dst{std::round(c.x - label->width * 0.5f), std::round(c.y - label->height * 0.5f),
                        float(label->width), float(label->height)};
    SDL_RenderCopyF(renderer_, label->texture, nullptr, &dst);
}

// Turns the mesh into screen points with colours and, when it has art, texture coordinates. If uv
// or colors is not empty, it needs an entry for each vertex, since both are read by the vertex
// index.
void SdlRenderer::DrawMesh(const MeshDraw& mesh, const WorldView& view, const ColorFilter& filter) {
    const MeshMaterialDraw& material = mesh.material;
    const bool mapped = !mesh.uv.empty();
    TextureCache::Art* art = mapped && material.texture ? art_.Get(material.texture->Name()) : nullptr;
    std::vector<SDL_FPoint> points;
    std::vector<Color> colors;
    std::vector<SDL_FPoint> texCoords;
    points.reserve(mesh.vertices.size());
    float left = 0.0f, right = 0.0f, bottom = 0.0f, top = 0.0f;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vector2 at = mesh.vertices[i];
        if (mapped) {
            // The sway grows from the mesh's foot (v = 0) to its top, out of step along the world's x.
            const Vector2 uv = mesh.uv[i];
            // The sine uses x before the shift is added. With a waveForce of 0.2, a vertex at v =
            // 0.5 moves by at most 0.1 units and one at v = 0 stays put.
            at.x += material.waveForce * uv.y *
                    std::sin(material.waveSpeed * material.time + material.waveFrequency * at.x);
            if (art != nullptr) {
                const Vector4& r = material.uvRect;
                // uvRect holds an offset in x and y and a size in z and w; v is then turned over
                // for SDL. A rectangle (0.5, 0, 0.5, 1) maps uv (1, 0.25) to (1, 0.75).
                texCoords.push_back({r.x + uv.x * r.z, 1.0f - (r.y + uv.y * r.w)});
            }
        }
        const SDL_FPoint p = view.ToScreen(at);
        // The first point starts the bounds; starting from zero would stretch them to the screen's
        // corner and ask for too large a picture.
        if (i == 0) left = right = p.x, bottom = top = p.y;
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
        points.push_back(p);
        // White leaves a picture's own colours as they are, while a mesh without art needs the
        // palette's colour to be seen.
        const Color base = mesh.colors.empty() ? (art != nullptr ? Color::White() : palette_.MeshColor()) : mesh.colors[i];
        colors.push_back(filter.Apply(base));
    }
    if (art != nullptr) {
        ++sprites_.pictures;
        painter_.Triangles(art_.Sized(*art, std::max(right - left, bottom - top)), points, colors, texCoords,
                           mesh.triangles);
        return;
    }
    painter_.Triangles(points, colors, mesh.triangles);
}

void SdlRenderer::DrawLine(const LineDraw& line, const WorldView& view, const ColorFilter& filter) {
    std::vector<SDL_FPoint> points;
    points.reserve(line.points.size());
    for (const Vector3& p : line.points) points.push_back(view.ToScreen(p.XY()));
    // Widths are in world units, so they are scaled to pixels like the points.
    painter_.Strip(points, line.startWidth * view.pixelsPerUnit, line.endWidth * view.pixelsPerUnit,
                   filter.Apply(line.startColor), filter.Apply(line.endColor), line.loop);
}

void SdlRenderer::DrawParticles(const ParticleDraw& particles, const WorldView& view,
                                const ColorFilter& filter) {
    // Runs from 0 up to 1 over each burst and then starts again: a time of 1.5 leaves 0.3 of the
    // 0.6 seconds, so the phase is 0.5. Negative times count as 0.
    const float phase = std::fmod(std::max(particles.time, 0.0f), kParticleCycle) / kParticleCycle;
    // A template's effect with a picture of its own ("<template id>/<effect object>") grows and fades.
    const std::string_view owner = Palette::EntityId(particles.owner);
    if (!owner.empty()) {
        effectName_.assign(owner).append("/").append(particles.object);
        if (TextureCache::Art* art = art_.Get(effectName_)) {
            // Grows from 0.6 to full size, taking the art as 100 pixels per unit. At phase 0,
            // scale 1 and 50 screen pixels per unit, a picture 128 wide is drawn 38.4 wide.
            const float grow = (0.6f + 0.4f * phase) * particles.scale * view.pixelsPerUnit / 100.0f;
            const float w = float(art->width) * grow;
            const float h = float(art->height) * grow;
            const SDL_FPoint at = view.ToScreen(particles.position.XY());
            const SDL_FRect dst{at.x - w * 0.5f, at.y - h * 0.5f, w, h};
            SDL_Texture* texture = art_.Sized(*art, std::max(w, h));
            // The square keeps the picture strong at first and fades it late: alpha is still 0.75
            // at half the cycle.
            Modulate(texture, filter.Apply({1.0f, 1.0f, 1.0f, 1.0f - phase * phase}));
            SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
            ++sprites_.effects;
            return;
        }
    }
    // Without a picture, a ring of dots spreads from 0.15 to 0.65 units, before scaling, while its
    // alpha falls evenly to 0.
    const float radius = (0.15f + 0.5f * phase) * particles.scale * view.pixelsPerUnit;
    // At least 2 pixels, so the dots stay visible when the view is far out.
    const float dot = std::max(2.0f, 0.08f * particles.scale * view.pixelsPerUnit);
    Color color = filter.Apply(palette_.ParticleColor());
    color.a *= 1.0f - phase;
    const SDL_FPoint c = view.ToScreen(particles.position.XY());
    for (int i = 0; i < kParticleDots; ++i) {
        const float angle = float(i) * 2.0f * float(M_PI) / kParticleDots;
        painter_.FillRect({c.x + radius * std::cos(angle) - dot * 0.5f,
                           c.y + radius * std::sin(angle) - dot * 0.5f, dot, dot},
                          color);
    }
}

void SdlRenderer::DrawGraphic(const GraphicDraw& graphic, float height) {
    // A masked graphic draws through its mask's rectangle alone (y turned to the output's downwards).
    mask_ = {};
    if (graphic.masked) {
        const float left = std::floor(graphic.maskRect.XMin());
        const float top = std::floor(height - graphic.maskRect.YMax());
        // Rounds outwards so partly covered pixels are kept: from 10.4 to 20.2 gives a left of 10
        // and a width of 11.
        mask_ = {int(left), int(top), int(std::ceil(graphic.maskRect.XMax()) - left),
                 int(std::ceil(height - graphic.maskRect.YMin()) - top)};
        // An empty mask hides the graphic entirely; returning here also leaves the clip unset.
        if (mask_.w <= 0 || mask_.h <= 0) return;
        SDL_RenderSetClipRect(renderer_, &mask_);
    }
    DrawGraphicUnmasked(graphic, height);
    // Lifted at once, so the mask does not cut the next graphic.
    if (graphic.masked) SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::DrawGraphicUnmasked(const GraphicDraw& graphic, float height) {
    std::array<SDL_FPoint, 4> corners;
    for (size_t i = 0; i < 4; ++i) corners[i] = {graphic.corners[i].x, height - graphic.corners[i].y};
    if (graphic.kind == GraphicDraw::Kind::Text) {
        DrawText(graphic, corners, height);
        return;
    }
    // An image without a picture has nothing to draw; one whose picture has no art stands in as its colour.
    std::string_view picture;
    if (graphic.kind == GraphicDraw::Kind::Image && graphic.sprite) picture = graphic.sprite->Name();
    if (graphic.kind == GraphicDraw::Kind::RawImage && graphic.texture) picture = graphic.texture->Name();
    if (picture.empty()) return;
    TextureCache::Art* art = art_.Get(picture);
    float across = 0.0f;
    // Finds the largest horizontal or vertical distance between opposite corners, which is the
    // size asked of the art cache. An upright quad of 200 by 50 gives 200.
    for (size_t i = 0; i < 4; ++i)
        across = std::max({across, std::fabs(corners[i].x - corners[(i + 2) % 4].x),
                           std::fabs(corners[i].y - corners[(i + 2) % 4].y)});
    // A shaped image brings its own triangles; positions and v are both turned over because SDL
    // counts them from the top. Without art the texture is null.
    if (graphic.shaped) {
        meshPoints_.clear();
        meshUvs_.clear();
        for (const ImageVertex& v : graphic.vertices) {
            meshPoints_.push_back({v.position.x, height - v.position.y});
            meshUvs_.push_back({v.uv.x, 1.0f - v.uv.y});
        }
        SDL_Texture* texture = art ? art_.Sized(*art, across) : nullptr;
        painter_.TexturedTriangles(texture, meshPoints_, meshUvs_, graphic.color, graphic.triangles);
    } else if (art) {
        painter_.Picture(art_.Sized(*art, across), corners, graphic.color, graphic.fill);
    } else {
        // The share is clamped first, so a fill outside 0 to 1 cannot make the quad larger than
        // the graphic or turn it inside out.
        painter_.FillQuad(LeftShare(corners, std::clamp(graphic.fill, 0.0f, 1.0f)), graphic.color);
    }
}

void SdlRenderer::DrawText(const GraphicDraw& graphic, const std::array<SDL_FPoint, 4>& corners, float height) {
    // Rounded to whole pixels and kept at 1 or more, so a tiny font size never asks for size 0.
    const int size = std::max(1, int(std::lround(graphic.fontSize)));
    if (graphic.clip) {
        float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
        for (const SDL_FPoint& p : corners) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        // The clip is the upright box around the four corners, so turned text is cut by that box
        // and not by its slanted edges.
        SDL_Rect clip{int(std::floor(left)), int(std::floor(top)), int(std::ceil(right - left)),
                      int(std::ceil(bottom - top))};
        // Within a mask, the part of the text's rectangle inside it.
        if (mask_.w > 0 && mask_.h > 0) {
            SDL_Rect both;
            // Text wholly outside its mask draws nothing, and the mask's clip stays set for
            // DrawGraphic to lift.
            if (SDL_IntersectRect(&clip, &mask_, &both) == SDL_FALSE) return;
            clip = both;
        }
        if (clip.w <= 0 || clip.h <= 0) return;
        SDL_RenderSetClipRect(renderer_, &clip);
    }
    for (const TextLineDraw& line : graphic.lines) {
        float x = line.topLeft.x + graphic.glyphOffset.x;
        // The offset counts upwards, so a glyphOffset.y of 2 moves the text 2 pixels up the
        // screen.
        const float y = height - line.topLeft.y - graphic.glyphOffset.y;
        for (const TextRun& run : line.runs) {
            const TextCache::Line* rendered = text_.Get(run.text, run.SizeOr(size), graphic.font);
            // A run that renders to nothing is skipped and takes no width, so the next one starts
            // in its place.
            if (rendered == nullptr) continue;
            Modulate(rendered->texture, run.color);
            // Only the drawn position is rounded to whole pixels, which keeps the glyphs sharp; x
            // itself keeps its fraction.
            const SDL_FRect dst{std::round(x), std::round(y), float(rendered->width), float(rendered->height)};
            SDL_RenderCopyF(renderer_, rendered->texture, nullptr, &dst);
            x += float(rendered->width);
        }
    }
    // Puts back the mask's clip, or none, so the text's rectangle does not outlive the text.
    if (graphic.clip) SDL_RenderSetClipRect(renderer_, mask_.w > 0 ? &mask_ : nullptr);
}

}  // namespace platform::sdl
