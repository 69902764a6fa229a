/*
 * Turns float colours and shapes given in screen pixels into SDL render calls. Shapes that prove
 * to be upright rectangles take SDL's rectangle calls, and the rest go out as triangles through
 * SDL_RenderGeometry. The methods that build triangle lists share vertices_ and indices_ as
 * scratch space, so each clears what it uses before filling it and nothing in them outlives a
 * call. drawCalls_ rises once per submission, and input that leaves nothing to draw returns before
 * that.
 */
#include "platform/sdl/Painter.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform::sdl {

namespace {

constexpr int kDiscSegments = 20;

Uint8 Channel(float value) {
    // Written as a negated test so that NaN also gives 0. The limits are handled before the
    // rounding, which keeps the cast within 0 to 255; 0.5 becomes 127.5 and rounds to 128.
    if (!(value > 0.0f)) return 0;
    if (value >= 1.0f) return 255;
    return static_cast<Uint8>(std::lround(value * 255.0f));
}

Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The rectangle a quad (bottom left, top left, top right, bottom right) covers when it is one, upright.
std::optional<SDL_FRect> UprightRect(const std::array<SDL_FPoint, 4>& q) {
    constexpr float kEpsilon = 1e-3f;
    // Screen y grows downwards, so the bottom left corner must have the larger y. The two strict
    // comparisons also turn away mirrored, flipped and zero-sized quads, which a plain rectangle
    // could not represent.
    const bool upright = std::fabs(q[0].x - q[1].x) < kEpsilon && std::fabs(q[1].y - q[2].y) < kEpsilon &&
                         std::fabs(q[2].x - q[3].x) < kEpsilon && std::fabs(q[3].y - q[0].y) < kEpsilon &&
                         q[3].x > q[0].x && q[0].y > q[1].y;
    if (!upright) return std::nullopt;
    return SDL_FRect{q[1].x, q[1].y, q[3].x - q[1].x, q[0].y - q[1].y};
}

}  // namespace

ColorFilter ColorFilter::Of(const std::vector<FilterDraw>& filters) {
    ColorFilter filter;
    for (const FilterDraw& f : filters) {
        if (f.kind == FilterDraw::Kind::Grayscale) {
            // Several grayscale filters do not add up, the strongest wins: 0.3 and 0.6 give 0.6.
            // Colour filters multiply together, and their alpha is ignored. Neither result depends
            // on the order of the list.
            filter.grayscale = std::max(filter.grayscale, std::clamp(f.amount, 0.0f, 1.0f));
        } else if (f.kind == FilterDraw::Kind::Color) {
            filter.multiply = {filter.multiply.r * f.color.r, filter.multiply.g * f.color.g,
                               filter.multiply.b * f.color.b, filter.multiply.a};
        }
    }
    return filter;
}

Color ColorFilter::Apply(Color c) const {
    if (grayscale > 0.0f) {
        // Grayscale comes before the multiply, so a tint survives it. Pure red at grayscale 1
        // becomes 0.299 in each channel, and a multiply of (1, 0.5, 0.5) then gives (0.299,
        // 0.1495, 0.1495). Alpha stays as it was.
        const float luma = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        c = Lerp(c, {luma, luma, luma, c.a}, grayscale);
    }
    return {c.r * multiply.r, c.g * multiply.g, c.b * multiply.b, c.a};
}

SDL_Color ToSdl(Color color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

std::array<SDL_FPoint, 4> LeftShare(const std::array<SDL_FPoint, 4>& q, float share) {
    auto along = [share](SDL_FPoint from, SDL_FPoint to) {
        return SDL_FPoint{from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
    };
    // Only the two right corners move, each along its own edge, so a slanted quad is cut in its
    // own direction. With share 0.25 a 100 pixel wide quad keeps its left 25 pixels.
    return {q[0], q[1], along(q[1], q[2]), along(q[0], q[3])};
}

WorldView WorldView::Of(const CameraDraw& camera, int width, int height) {
    WorldView view;
    view.centre = camera.position.XY();
    view.width = float(width);
    view.height = float(height);
    // The orthographic size is half the visible height: 720 pixels at size 5 give 720 / 10 = 72
    // pixels per unit. A size of zero or less gives 0, which makes ToScreen put every finite point
    // at the middle of the output.
    view.pixelsPerUnit =
        camera.orthographicSize > 0.0f ? float(height) / (2.0f * camera.orthographicSize) : 0.0f;
    return view;
}

void Painter::FillRect(const SDL_FRect& rect, Color color) {
    const SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    // Edges snap to whole pixels the same way on both sides of a shared edge, so neighbouring cells
    // meet without a gap or an overlap.
    const int x0 = int(std::floor(rect.x + 0.5f)), x1 = int(std::floor(rect.x + rect.w + 0.5f));
    const int y0 = int(std::floor(rect.y + 0.5f)), y1 = int(std::floor(rect.y + rect.h + 0.5f));
    // A thin rectangle can round away: edges at 3.1 and 3.4 both snap to 3, and nothing is drawn
    // or counted.
    if (x1 <= x0 || y1 <= y0) return;
    const SDL_Rect snapped{x0, y0, x1 - x0, y1 - y0};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, &snapped);
    ++drawCalls_;
}

void Painter::FillQuad(const std::array<SDL_FPoint, 4>& corners, Color color) {
    // Rectangles fill exactly: two triangles can leave a seam of pixels along their shared edge.
    if (const auto rect = UprightRect(corners)) {
        FillRect(*rect, color);
        return;
    }
    const SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    vertices_.clear();
    for (const SDL_FPoint& p : corners) vertices_.push_back({p, c, {0, 0}});
    // Both triangles share the diagonal from corner 0 to corner 2, which is why the corners must
    // come in order around the quad.
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), 4, kQuad, 6);
    ++drawCalls_;
}

void Painter::FillDisc(SDL_FPoint centre, float radiusX, float radiusY, Color color) {
    const SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    vertices_.clear();
    indices_.clear();
    vertices_.push_back({centre, c, {0, 0}});
    for (int i = 0; i < kDiscSegments; ++i) {
        const float angle = float(i) * 2.0f * float(M_PI) / kDiscSegments;
        vertices_.push_back(
            {{centre.x + radiusX * std::cos(angle), centre.y + radiusY * std::sin(angle)}, c, {0, 0}});
        // Vertex 0 is the centre and the rim starts at 1. The modulo closes the ring: the last
        // step, i = 19, gives {0, 20, 1}.
        indices_.insert(indices_.end(), {0, i + 1, (i + 1) % kDiscSegments + 1});
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), int(vertices_.size()), indices_.data(),
                       int(indices_.size()));
    ++drawCalls_;
}

void Painter::Strip(const std::vector<SDL_FPoint>& points, float startWidth, float endWidth, Color startColor,
                    Color endColor, bool loop) {
    std::vector<SDL_FPoint> path = points;
    // Closing needs at least three points; with two, the way back would only cover the same
    // segment again.
    if (loop && path.size() > 2) path.push_back(path.front());
    if (path.size() < 2) return;
    std::vector<float> along(path.size(), 0.0f);
    for (size_t i = 1; i < path.size(); ++i)
        along[i] = along[i - 1] + std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y);
    // Width and colour follow the distance travelled, not the point number. For points at x = 0,
    // 30 and 40 the middle one lies at 30 / 40 = 0.75, so widths from 2 to 6 give 5 there. The 1
    // avoids a division by zero when all points coincide.
    const float total = along.back() > 0.0f ? along.back() : 1.0f;
    vertices_.clear();
    indices_.clear();
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const SDL_FPoint a = path[i];
        const SDL_FPoint b = path[i + 1];
        const float length = std::hypot(b.x - a.x, b.y - a.y);
        // Repeated points have no direction, and the normal below divides by the length.
        if (length <= 0.0f) continue;
        const float nx = -(b.y - a.y) / length;
        const float ny = (b.x - a.x) / length;
        const float ta = along[i] / total;
        const float tb = along[i + 1] / total;
        // At least a pixel wide, so a thin line still shows.
        const float wa = std::max(1.0f, startWidth + (endWidth - startWidth) * ta) * 0.5f;
        const float wb = std::max(1.0f, startWidth + (endWidth - startWidth) * tb) * 0.5f;
        const SDL_Color ca = ToSdl(Lerp(startColor, endColor, ta));
        const SDL_Color cb = ToSdl(Lerp(startColor, endColor, tb));
        // Each segment brings four vertices of its own, so its indices are offset by those already
        // stored. Skipped segments add none, which is why the offset comes from the vector's size
        // and not from i.
        const int base = int(vertices_.size());
        vertices_.push_back({{a.x + nx * wa, a.y + ny * wa}, ca, {0, 0}});
        vertices_.push_back({{a.x - nx * wa, a.y - ny * wa}, ca, {0, 0}});
        vertices_.push_back({{b.x - nx * wb, b.y - ny * wb}, cb, {0, 0}});
        vertices_.push_back({{b.x + nx * wb, b.y + ny * wb}, cb, {0, 0}});
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    if (indices_.empty()) return;
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), int(vertices_.size()), indices_.data(),
                       int(indices_.size()));
    ++drawCalls_;
}

void Painter::Triangles(const std::vector<SDL_FPoint>& points, const std::vector<Color>& colors,
                        const std::vector<int>& indices) {
    static const std::vector<SDL_FPoint> kNoTexCoords;
    Triangles(nullptr, points, colors, kNoTexCoords, indices);
}

void Painter::Triangles(SDL_Texture* texture, const std::vector<SDL_FPoint>& points,
                        const std::vector<Color>& colors, const std::vector<SDL_FPoint>& texCoords,
                        const std::vector<int>& indices) {
    vertices_.clear();
    indices_.clear();
    // Without a texture, or with a coordinate count that differs from the point count, the mesh is
    // drawn flat in its vertex colours. The colours get no such test: the caller must supply one
    // per point.
    const bool mapped = texture != nullptr && texCoords.size() == points.size();
    for (size_t i = 0; i < points.size(); ++i)
        vertices_.push_back({points[i], ToSdl(colors[i]), mapped ? texCoords[i] : SDL_FPoint{0, 0}});
    const int count = int(points.size());
    // One or two indices left over at the end are ignored: seven indices make two triangles.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // A mesh naming a vertex it does not have loses that triangle, not the program.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        indices_.insert(indices_.end(), {a, b, c});
    }
    if (indices_.empty()) return;
    SDL_RenderGeometry(renderer_, mapped ? texture : nullptr, vertices_.data(), count, indices_.data(),
                       int(indices_.size()));
    ++drawCalls_;
}

void Painter::TexturedTriangles(SDL_Texture* texture, const std::vector<SDL_FPoint>& points,
                                const std::vector<SDL_FPoint>& uvs, Color modulation,
                                const std::vector<int>& indices) {
    const SDL_Color c = ToSdl(modulation);
    // Unlike in Triangles, a wrong number of coordinates drops the whole draw, and the indices are
    // passed to SDL as given.
    if (c.a == 0 || indices.empty() || uvs.size() != points.size()) return;
    vertices_.clear();
    for (size_t i = 0; i < points.size(); ++i) vertices_.push_back({points[i], c, uvs[i]});
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), int(vertices_.size()), indices.data(),
                       int(indices.size()));
    ++drawCalls_;
}

void Painter::Picture(SDL_Texture* texture, const std::array<SDL_FPoint, 4>& corners, Color modulation,
                      float share) {
    const SDL_Color c = ToSdl(modulation);
    if (c.a == 0 || share <= 0.0f) return;
    share = std::min(share, 1.0f);
    const std::array<SDL_FPoint, 4> q = LeftShare(corners, share);
    // The test runs on the quad already cut to its share. A mirrored quad fails it and takes the
    // geometry path below, where the picture comes out mirrored with its corners.
    if (const auto rect = UprightRect(q)) {
        int width = 0, height = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        // The source is cut by the same share as the target, so the picture is cropped and not
        // squeezed: 64 texels at share 0.25 give 16. At least one column stays, even when the
        // share rounds to none.
        const SDL_Rect source{0, 0, std::max(1, int(std::lround(width * share))), height};
        // These settings stay on the texture after the call, so they are set before each copy;
        // otherwise the tint of an earlier draw would carry over.
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_RenderCopyF(renderer_, texture, &source, &*rect);
        ++drawCalls_;
        return;
    }
    // SDL_RenderGeometry takes its tint from the vertices and ignores the texture's own
    // modulation. The right corners stop at u = share, matching the crop of the rectangle path.
    const SDL_Vertex vertices[4] = {
        {q[0], c, {0, 1}}, {q[1], c, {0, 0}}, {q[2], c, {share, 0}}, {q[3], c, {share, 1}}};
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, vertices, 4, kQuad, 6);
    ++drawCalls_;
}

}  // namespace platform::sdl
