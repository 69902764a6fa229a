#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/draw/DrawList.h"
#include "platform/sdl/Painter.h"

namespace platform::sdl {

class Palette;
class TextureCache;

// Draws tilemaps. The cells that do not animate are drawn once into a picture of the whole map,
// again only when the tilemap's revision (or the colour filter) changes; the picture is then laid
// on the screen in one copy. Animated cells are drawn on top each frame.
class TilemapCache {
public:
    TilemapCache(Painter& painter, TextureCache& art, const Palette& palette);
    ~TilemapCache();
    TilemapCache(const TilemapCache&) = delete;
    TilemapCache& operator=(const TilemapCache&) = delete;

    void Draw(const TilemapDraw& tilemap, const WorldView& view, const ColorFilter& filter);
    // Drops the pictures of tilemaps not drawn since the last call.
    void EndFrame();

    // How many pictures were drawn since start-up, for tests and benchmarks.
    int Redraws() const { return redraws_; }

    static constexpr int kMaxPixelsPerCell = 32;
    static constexpr int kMaxPictureSize = 4096;

private:
    struct Picture {
        SDL_Texture* texture = nullptr;
        uint64_t revision = 0;
        BoundsInt bounds;
        ColorFilter filter;
        int pixelsPerCell = 0;
        std::vector<Vector3Int> animated;
        bool seen = false;
    };

    void Redraw(const TilemapDraw& tilemap, const ColorFilter& filter, Picture& picture);
    void DrawTile(const TileDraw& tile, const std::array<SDL_FPoint, 4>& corners, const ColorFilter& filter);

    Painter& painter_;
    TextureCache& art_;
    const Palette& palette_;
    std::unordered_map<int64_t, Picture> pictures_;
    int redraws_ = 0;
};

}  // namespace platform::sdl
