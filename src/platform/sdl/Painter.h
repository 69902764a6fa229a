#pragma once

#include <SDL2/SDL.h>

#include <array>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/draw/DrawList.h"

namespace platform::sdl {

// The colour filters of the world pass, as colour changes: grayscale blends a colour towards its
// luminance, the colour filter multiplies it.
struct ColorFilter {
    float grayscale = 0.0f;
    Color multiply = Color::White();

    static ColorFilter Of(const std::vector<FilterDraw>& filters);
    Color Apply(Color color) const;
    bool operator==(const ColorFilter&) const = default;
};

SDL_Color ToSdl(Color color);

// The left `share` (0..1) of a quad given as bottom left, top left, top right, bottom right.
std::array<SDL_FPoint, 4> LeftShare(const std::array<SDL_FPoint, 4>& quad, float share);

// Where the world lies on the screen: the camera's centre at the middle of the output, its
// orthographic size the half height.
struct WorldView {
    Vector2 centre;
    float pixelsPerUnit = 1.0f;
    float width = 0.0f;
    float height = 0.0f;

    static WorldView Of(const CameraDraw& camera, int width, int height);
    SDL_FPoint ToScreen(Vector2 world) const {
        return {(world.x - centre.x) * pixelsPerUnit + width * 0.5f,
                height * 0.5f - (world.y - centre.y) * pixelsPerUnit};
    }
};

// Flat shapes and pictures on an SDL renderer, in screen pixels (origin at the top left).
class Painter {
public:
    explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}
    SDL_Renderer* Renderer() const { return renderer_; }

    void FillRect(const SDL_FRect& rect, Color color);
    // Corners in order around the quad.
    void FillQuad(const std::array<SDL_FPoint, 4>& corners, Color color);
    void FillDisc(SDL_FPoint centre, float radiusX, float radiusY, Color color);
    // A strip through the points, its width (pixels) and colour running from the first to the last.
    void Strip(const std::vector<SDL_FPoint>& points, float startWidth, float endWidth, Color startColor,
               Color endColor, bool loop);
    void Triangles(const std::vector<SDL_FPoint>& points, const std::vector<Color>& colors,
                   const std::vector<int>& indices);
    // The same with a picture over them, a texture coordinate (0..1, y down) per point.
    void Triangles(SDL_Texture* texture, const std::vector<SDL_FPoint>& points, const std::vector<Color>& colors,
                   const std::vector<SDL_FPoint>& texCoords, const std::vector<int>& indices);
    // A picture over a quad (bottom left, top left, top right, bottom right), its left `share` of the
    // width only.
    void Picture(SDL_Texture* texture, const std::array<SDL_FPoint, 4>& corners, Color modulation,
                 float share = 1.0f);

    // Triangles of a picture (null: flat in the colour) with a uv per point (0..1 from the picture's top
    // left), modulated by one colour.
    void TexturedTriangles(SDL_Texture* texture, const std::vector<SDL_FPoint>& points,
                           const std::vector<SDL_FPoint>& uvs, Color modulation,
                           const std::vector<int>& indices);

    // Rough counts of what was drawn since the last reset, for the benchmarks.
    int DrawCalls() const { return drawCalls_; }
    void ResetCounts() { drawCalls_ = 0; }

private:
    SDL_Renderer* renderer_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
};

}  // namespace platform::sdl
