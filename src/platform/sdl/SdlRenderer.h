#pragma once

#include <SDL2/SDL.h>

#include <string>

#include "platform/draw/DrawList.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/Palette.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureCache.h"
#include "platform/sdl/TilemapCache.h"

namespace platform::sdl {

// Draws a frame's draw list on an SDL renderer: the background, the world pass through the camera
// (tilemaps, renderers, particle bursts; the colour filters applied), then the canvases in screen
// space. A record without a sprite of its own draws the picture named by its entity's id; a particle
// system of a template draws "<template id>/<its object>" where that picture exists, a burst of dots
// otherwise; sprites without art are flat shapes in their id's colour with the id written small when it
// fits; tiles without art take their kind's colour from the palette. Its font measures the interface's
// text layouts while it lives, and its pictures' alpha the pointer hits that ask for it.
class SdlRenderer {
public:
    // What the last frame's world pass drew for its sprite records.
    struct SpriteCounts {
        int pictures = 0;
        int shapes = 0;
        int effects = 0;  // particle effects drawn from a picture of their own
        std::vector<std::string> shapeIds;  // the ids drawn as flat shapes, each once, in drawing order
    };

    // Art is read from the folders in order (the first with a picture of a name wins), fonts from the
    // configured paths.
    SdlRenderer(SDL_Renderer* renderer, Palette palette, std::vector<std::string> artFolders,
                std::vector<std::string> fontPaths);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Draw(const DrawList& list);

    const Palette& GetPalette() const { return palette_; }
    TextCache& Text() { return text_; }
    TilemapCache& Tilemaps() { return tilemaps_; }
    const FontSet& Fonts() const { return fonts_; }
    Painter& GetPainter() { return painter_; }
    TextureCache& Art() { return art_; }
    const SpriteCounts& LastSprites() const { return sprites_; }

private:
    void DrawWorld(const DrawList& list, const WorldView& view);
    void DrawSprite(const SpriteDraw& sprite, const WorldView& view, const ColorFilter& filter);
    void DrawShape(const SpriteDraw& sprite, const EntityStyle& style, std::string_view id,
                   const WorldView& view, const ColorFilter& filter);
    void DrawMesh(const MeshDraw& mesh, const WorldView& view, const ColorFilter& filter);
    void DrawLine(const LineDraw& line, const WorldView& view, const ColorFilter& filter);
    void DrawParticles(const ParticleDraw& particles, const WorldView& view, const ColorFilter& filter);
    void DrawGraphic(const GraphicDraw& graphic, float height);
    void DrawGraphicUnmasked(const GraphicDraw& graphic, float height);
    void DrawText(const GraphicDraw& graphic, const std::array<SDL_FPoint, 4>& corners, float height);

    SDL_Renderer* renderer_;
    Palette palette_;
    Painter painter_;
    TextureCache art_;
    FontSet fonts_;
    TextCache text_;
    TextCacheMeasure measure_;
    ArtAlpha alpha_;
    TilemapCache tilemaps_;
    SpriteCounts sprites_;
    std::string effectName_;  // the picture name of the effect being drawn, its storage kept between frames
    // A shaped image's points and uvs, their storage kept between frames.
    std::vector<SDL_FPoint> meshPoints_;
    std::vector<SDL_FPoint> meshUvs_;
    // The clip of the graphic being drawn under a mask, in output pixels; empty when unmasked.
    SDL_Rect mask_{};
};

}  // namespace platform::sdl
