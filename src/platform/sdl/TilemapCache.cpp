/*
 * Keeps one render-target texture per tilemap id, so the still cells of a map reach the screen in
 * a single copy. Draw compares the stored picture with the tilemap it is given, has Redraw repaint
 * it when they differ, lays it down and then draws the animated cells that Redraw listed. DrawTile
 * serves both, with corners in picture pixels or on the screen. Draw also marks the picture as
 * seen; EndFrame destroys the unmarked ones and clears the marks, so it has to run after all the
 * Draw calls of a frame.
 */
#include "platform/sdl/TilemapCache.h"

#include <algorithm>
#include <cmath>

#include "platform/device/Log.h"
#include "platform/draw/DrawCollector.h"
#include "platform/sdl/Palette.h"
#include "platform/sdl/TextureCache.h"

namespace platform::sdl {

namespace {

// The filter as the picture keeps it: grayscale in steps of 1/16, so a fade redraws a few times.
ColorFilter Quantized(ColorFilter filter) {
    // 0.53 * 16 = 8.48 rounds to 8 and gives 0.5. Nothing else is rounded, so any other change in
    // the filter still redraws.
    filter.grayscale = std::round(filter.grayscale * 16.0f) / 16.0f;
    return filter;
}

// Steps along the map's own axes, which may be turned or scaled, so a map can end up as a slanted
// quad.
Vector2 CellPoint(const TilemapDraw& t, float x, float y) {
    return t.origin.XY() + t.axisX * x + t.axisY * y;
}

}  // namespace

TilemapCache::TilemapCache(Painter& painter, TextureCache& art, const Palette& palette)
    : painter_(painter), art_(art), palette_(palette) {}

// SDL_DestroyRenderer frees the renderer's textures too, so the cache has to go before the
// renderer.
TilemapCache::~TilemapCache() {
    for (auto& [id, picture] : pictures_) {
        if (picture.texture) SDL_DestroyTexture(picture.texture);
    }
}

// Corners run lower left, upper left, upper right, lower right as seen on screen. A tile without a
// sprite, or whose art is not found, becomes a plain quad in its palette colour.
void TilemapCache::DrawTile(const TileDraw& tile, const std::array<SDL_FPoint, 4>& corners,
                            const ColorFilter& filter) {
    if (TextureCache::Art* art = tile.sprite.empty() ? nullptr : art_.Get(tile.sprite)) {
        // A cell turned counter-clockwise by quarters hands its picture's corners on by as many.
        const int quarter = int(std::lround(tile.rotationZ / 90.0f)) & 3;
        // At 90 degrees quarter is 1 and turned[0] takes corners[3], so the picture's lower left
        // lands on the cell's lower right. The mask turns -90 into 3 quarters.
        std::array<SDL_FPoint, 4> turned;
        for (int i = 0; i < 4; ++i) turned[size_t(i)] = corners[size_t((i + 4 - quarter) & 3)];
        // Corners 0 and 2 are opposite, so the larger of their two distances is the size the cell
        // covers.
        const float across = std::max(std::fabs(corners[0].x - corners[2].x), std::fabs(corners[0].y - corners[2].y));
        painter_.Picture(art_.Sized(*art, across), turned, filter.Apply(tile.color));
        return;
    }
    const Color kind = palette_.TileColor(palette_.TileKind(tile.sprite, tile.colliderType, tile.tile));
    const Color c = tile.color;
    painter_.FillQuad(corners, filter.Apply({kind.r * c.r, kind.g * c.g, kind.b * c.b, kind.a * c.a}));
}

void TilemapCache::Redraw(const TilemapDraw& tilemap, const ColorFilter& filter, Picture& picture) {
    ++redraws_;
    const BoundsInt& b = tilemap.bounds;
    const int longest = std::max(b.size.x, b.size.y);
    // A map 300 cells long gets 4096 / 300 = 13 pixels per cell; one of 100 would get 40 and is
    // held to 32.
    const int ppc = std::clamp(kMaxPictureSize / std::max(longest, 1), 1, kMaxPixelsPerCell);
    const int width = std::max(b.size.x, 1) * ppc;
    const int height = std::max(b.size.y, 1) * ppc;
    SDL_Renderer* renderer = painter_.Renderer();
    // The texture is kept while its pixel size stays right; a new revision, filter or position
    // just repaints it.
    if (!picture.texture || picture.pixelsPerCell != ppc || picture.bounds.size.x != b.size.x ||
        picture.bounds.size.y != b.size.y) {
        if (picture.texture) SDL_DestroyTexture(picture.texture);
        picture.texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        // The pointer is null after a failure, so Draw skips the map and tries again on its next
        // call.
        if (!picture.texture) {
            Log::Warning("tilemap '" + tilemap.object + "' gets no picture: " + SDL_GetError());
            return;
        }
        SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(picture.texture, SDL_ScaleModeNearest);
    }
    picture.revision = tilemap.revision;
    picture.bounds = b;
    picture.filter = filter;
    picture.pixelsPerCell = ppc;
    picture.animated.clear();

    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, picture.texture);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    // Clearing to transparent removes the old tiles from a reused texture and lets empty cells
    // show what lies behind.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    for (const TileDraw& tile : DrawCollector::Tiles(*tilemap.tilemap)) {
        if (tile.animated) {
            picture.animated.push_back(tile.cell);
            continue;
        }
        const float x = float((tile.cell.x - b.xMin()) * ppc);
        // Cell y grows upwards and picture y downwards: with yMax 4, cell y 3 is drawn at pixel 0
        // and cell y 0 at 3 * ppc.
        const float y = float((b.yMax() - 1 - tile.cell.y) * ppc);
        const float s = float(ppc);
        DrawTile(tile,
                 {SDL_FPoint{x, y + s}, SDL_FPoint{x, y}, SDL_FPoint{x + s, y}, SDL_FPoint{x + s, y + s}},
                 filter);
    }
    SDL_SetRenderTarget(renderer, previous);
}

// A map without tiles returns before it is marked as seen, so EndFrame drops any picture it had.
void TilemapCache::Draw(const TilemapDraw& tilemap, const WorldView& view, const ColorFilter& filter) {
    if (tilemap.tilemap == nullptr || tilemap.bounds.size.x <= 0 || tilemap.bounds.size.y <= 0) return;
    Picture& picture = pictures_[tilemap.id];
    picture.seen = true;
    const ColorFilter key = Quantized(filter);
    if (!picture.texture || picture.revision != tilemap.revision || !(picture.bounds == tilemap.bounds) ||
        !(picture.filter == key))
        Redraw(tilemap, key, picture);
    if (!picture.texture) return;

    const BoundsInt& b = tilemap.bounds;
    auto corner = [&](int x, int y) { return view.ToScreen(CellPoint(tilemap, float(x), float(y))); };
    const std::array<SDL_FPoint, 4> corners{corner(b.xMin(), b.yMin()), corner(b.xMin(), b.yMax()),
                                            corner(b.xMax(), b.yMax()), corner(b.xMax(), b.yMin())};
    // Upright, unmirrored maps, within a hundredth of a pixel, can use a rectangle copy; others
    // need the four-corner path.
    const bool axisAligned = std::fabs(corners[0].x - corners[1].x) < 0.01f &&
                             std::fabs(corners[0].y - corners[3].y) < 0.01f && corners[3].x > corners[0].x &&
                             corners[0].y > corners[1].y;
    if (axisAligned) {
        const SDL_FRect dst{corners[1].x, corners[1].y, corners[3].x - corners[1].x,
                            corners[0].y - corners[1].y};
        // Modulation stays set on a texture, so it is put back to neutral; tile colours and filter
        // are already painted in.
        SDL_SetTextureColorMod(picture.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(picture.texture, 255);
        SDL_RenderCopyF(painter_.Renderer(), picture.texture, nullptr, &dst);
    } else {
        painter_.Picture(picture.texture, corners, Color::White());
    }
    // These cells are looked up again on each call and take the exact filter, not the rounded one.
    for (const Vector3Int& cell : picture.animated) {
        const TileDraw tile = DrawCollector::Tile(*tilemap.tilemap, cell);
        DrawTile(tile,
                 {corner(cell.x, cell.y), corner(cell.x, cell.y + 1), corner(cell.x + 1, cell.y + 1),
                  corner(cell.x + 1, cell.y)},
                 filter);
    }
}

void TilemapCache::EndFrame() {
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (!it->second.seen) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = pictures_.erase(it);
        } else {
            it->second.seen = false;
            ++it;
        }
    }
}

}  // namespace platform::sdl
