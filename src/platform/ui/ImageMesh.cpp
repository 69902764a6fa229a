/*
 * Turns an image's type, fill and sprite border into triangles, and maps points of its rectangle
 * back to sprite uv. Build tries slicing first, then a partial fill, and otherwise emits one full
 * quad. SlicesOf is the shared test for whether an image is really drawn sliced, so Build, UvAt
 * and DrawnBorder agree on the same edges. Radial fills go through SweepOf for the pivot and
 * angles and Exit for the points on the outline, and AddRadial joins them into a fan. Nothing is
 * kept between calls.
 */
#include "platform/ui/ImageMesh.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/ui/Image.h"

namespace platform {

namespace {

constexpr double kPi = 3.14159265358979323846;

void AddQuad(ImageGeometry& out, Vector2 p0, Vector2 p1, Vector2 uv0, Vector2 uv1) {
    // Empty or inverted quads, and ones with a coordinate that is not a number, are dropped;
    // slices with a zero border end here.
    if (!(p1.x > p0.x) || !(p1.y > p0.y)) return;
    // Indices count from the vertices already present, so several quads can share one geometry.
    const int base = int(out.vertices.size());
    out.vertices.push_back({{p0.x, p0.y}, {uv0.x, uv0.y}});
    out.vertices.push_back({{p0.x, p1.y}, {uv0.x, uv1.y}});
    out.vertices.push_back({{p1.x, p1.y}, {uv1.x, uv1.y}});
    out.vertices.push_back({{p1.x, p0.y}, {uv1.x, uv0.y}});
    out.triangles.insert(out.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// The fan's pivot (0..1 of the rectangle), the scale from the angle's square space to it, and the
// range of angles (counter-clockwise degrees, from the x axis) the method sweeps.
struct Sweep {
    double pu, pv, su, sv, start, range;
};

Sweep SweepOf(Image::FillMethod method, int origin) {
    // The second modulo brings negative origins into range: -1 becomes 3.
    const int o = ((origin % 4) + 4) % 4;
    switch (method) {
    case Image::FillMethod::Radial90: {
        static constexpr std::array<Sweep, 4> sweeps{
            {{0, 0, 1, 1, 0, 90}, {0, 1, 1, 1, 270, 90}, {1, 1, 1, 1, 180, 90}, {1, 0, 1, 1, 90, 90}}};
        return sweeps[size_t(o)];
    }
    case Image::FillMethod::Radial180: {
        static constexpr std::array<Sweep, 4> sweeps{{{0.5, 0, 0.5, 1, 0, 180},
                                                      {0, 0.5, 1, 0.5, 270, 180},
                                                      {0.5, 1, 0.5, 1, 180, 180},
                                                      {1, 0.5, 1, 0.5, 90, 180}}};
        return sweeps[size_t(o)];
    }
    // Build sends the straight methods elsewhere, so this serves the full turn about the centre.
    default: {
        static constexpr std::array<double, 4> starts{270, 0, 90, 180};
        return {0.5, 0.5, 0.5, 0.5, starts[size_t(o)], 360};
    }
    }
}

// Where a ray from the pivot at this angle leaves the rectangle, as 0..1 of it.
Vector2 Exit(const Sweep& s, double degrees) {
    double dx = std::cos(degrees * kPi / 180.0);
    double dy = std::sin(degrees * kPi / 180.0);
    // Rounding leaves cos(270°) slightly negative instead of 0. With the pivot on the left edge
    // that would make t 0 and collapse the ray onto the pivot.
    if (std::fabs(dx) < 1e-9) dx = 0.0;
    if (std::fabs(dy) < 1e-9) dy = 0.0;
    double t = 1e30;
    // Each test gives the distance to the side the ray is heading for, and the nearest one wins.
    // From the centre at 45°, both are 0.5 / 0.5 / 0.707 = 1.414, which lands on the corner (1,
    // 1).
    if (dx > 0.0) t = std::min(t, (1.0 - s.pu) / s.su / dx);
    if (dx < 0.0) t = std::min(t, -s.pu / s.su / dx);
    if (dy > 0.0) t = std::min(t, (1.0 - s.pv) / s.sv / dy);
    if (dy < 0.0) t = std::min(t, -s.pv / s.sv / dy);
    const double u = std::clamp(s.pu + t * dx * s.su, 0.0, 1.0);
    const double v = std::clamp(s.pv + t * dy * s.sv, 0.0, 1.0);
    return {float(u), float(v)};
}

void AddRadial(const Image& image, Rect rect, ImageGeometry& out) {
    const Sweep s = SweepOf(image.GetFillMethod(), image.FillOrigin());
    const double swept = s.range * double(image.FillAmount());
    // A clockwise fill is anchored at the far end of the range, yet the points are still produced
    // counter-clockwise. A 90° method starting at 0 with fill 0.25 covers 67.5 to 90 clockwise,
    // and 0 to 22.5 otherwise.
    const double from = image.FillClockwise() ? s.start + s.range - swept : s.start;
    // The corners the sweep passes, in the order it passes them.
    std::array<std::pair<double, Vector2>, 4> corners;
    size_t passed = 0;
    for (const Vector2 c : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
        const double x = (c.x - s.pu) / s.su;
        const double y = (c.y - s.pv) / s.sv;
        // The pivot's own corner has no direction and is already the fan's centre.
        if (x == 0.0 && y == 0.0) continue;
        const double along = std::fmod(std::atan2(y, x) * 180.0 / kPi - from + 720.0, 360.0);
        // Corners at either end of the sweep are left out, because Exit adds those points itself.
        // In a 90° sweep from 0, the corner at 45° joins once the fill passes one half.
        if (!(along > 1e-9 && along < swept - 1e-9)) continue;
        // In sweep order, by insertion: four at most.
        size_t at = passed++;
        for (; at > 0 && corners[at - 1].first > along; --at) corners[at] = corners[at - 1];
        corners[at] = {along, c};
    }
    auto add = [&](Vector2 uv) {
        out.vertices.push_back({rect.Min() + Vector2{uv.x * rect.width, uv.y * rect.height}, uv});
    };
    const int base = int(out.vertices.size());
    add({float(s.pu), float(s.pv)});
    add(Exit(s, from));
    for (size_t i = 0; i < passed; ++i) add(corners[i].second);
    add(Exit(s, from + swept));
    const int last = int(out.vertices.size()) - 1;
    // The fan needs its outline points in angular order, hence the sorted corners between the two
    // exits.
    for (int i = base + 1; i < last; ++i) out.triangles.insert(out.triangles.end(), {base, i, i + 1});
}

void AddStraightFill(const Image& image, Rect rect, ImageGeometry& out) {
    const float f = image.FillAmount();
    // Odd origins mean the far edge (right or top), negative ones included: -1 gives 1.
    const bool fromFar = (image.FillOrigin() % 2 + 2) % 2 == 1;
    Vector2 uv0{0, 0}, uv1{1, 1};
    if (image.GetFillMethod() == Image::FillMethod::Horizontal) {
        (fromFar ? uv0.x : uv1.x) = fromFar ? 1.0f - f : f;
    } else {
        (fromFar ? uv0.y : uv1.y) = fromFar ? 1.0f - f : f;
    }
    // Position and uv are cut by the same share, so the sprite is cropped, not squeezed: fill 0.25
    // from the right shows u 0.75 to 1 in the last quarter of the width.
    AddQuad(out, rect.Min() + Vector2{uv0.x * rect.width, uv0.y * rect.height},
            rect.Min() + Vector2{uv1.x * rect.width, uv1.y * rect.height}, uv0, uv1);
}

// Per axis: the four edges of the slices in the rectangle and in the sprite.
struct Slices {
    std::array<float, 4> x, y, u, v;
};

// On false the slices are left unset and must not be read; callers then treat the image as
// unsliced.
bool SlicesOf(const Image& image, Rect rect, Slices& out) {
    const SpritePtr& sprite = image.GetSprite();
    if (image.GetType() != Image::Type::Sliced || !sprite) return false;
    const Vector4 b = sprite->Border();
    const Vector2 size = sprite->Size();
    if (b == Vector4{} || !(size.x > 0.0f) || !(size.y > 0.0f) || !(sprite->PixelsPerUnit() > 0.0f))
        return false;
    const float unit = 100.0f / sprite->PixelsPerUnit();
    float left = b.x * unit, bottom = b.y * unit, right = b.z * unit, top = b.w * unit;
    // Borders of 30 and 10 in a width of 20 shrink by 20 / 40 to 15 and 5, so the slices meet
    // without overlapping and the middle column vanishes.
    if (const float across = left + right; across > rect.width && across > 0.0f) {
        left *= rect.width / across;
        right *= rect.width / across;
    }
    if (const float across = bottom + top; across > rect.height && across > 0.0f) {
        bottom *= rect.height / across;
        top *= rect.height / across;
    }
    out.x = {rect.XMin(), rect.XMin() + left, rect.XMax() - right, rect.XMax()};
    out.y = {rect.YMin(), rect.YMin() + bottom, rect.YMax() - top, rect.YMax()};
    // The uv edges use the unshrunk border in sprite pixels, so a shrunken corner still shows its
    // whole artwork.
    out.u = {0.0f, b.x / size.x, 1.0f - b.z / size.x, 1.0f};
    out.v = {0.0f, b.y / size.y, 1.0f - b.w / size.y, 1.0f};
    return true;
}

float MapAxis(float p, const std::array<float, 4>& edges, const std::array<float, 4>& uvs) {
    for (size_t i = 0; i < 3; ++i) {
        // The last slice also takes points beyond the far edge, and the clamp holds them at its
        // end.
        if (p <= edges[i + 1] || i == 2) {
            const float span = edges[i + 1] - edges[i];
            // A slice without width would divide by zero, so it yields its starting uv.
            const float t = span > 0.0f ? std::clamp((p - edges[i]) / span, 0.0f, 1.0f) : 0.0f;
            return uvs[i] + (uvs[i + 1] - uvs[i]) * t;
        }
    }
    return 0.0f;
}

}  // namespace

void ImageMesh::Build(const Image& image, Rect rect, ImageGeometry& out) {
    out.Clear();
    Slices slices;
    if (SlicesOf(image, rect, slices)) {
        for (size_t j = 0; j < 3; ++j)
            for (size_t i = 0; i < 3; ++i)
                AddQuad(out, {slices.x[i], slices.y[j]}, {slices.x[i + 1], slices.y[j + 1]},
                        {slices.u[i], slices.v[j]}, {slices.u[i + 1], slices.v[j + 1]});
        return;
    }
    // A full fill falls through to the plain quad, as does a sliced image that SlicesOf turned
    // down.
    if (image.GetType() == Image::Type::Filled && image.FillAmount() < 1.0f) {
        if (!(image.FillAmount() > 0.0f)) return;
        const Image::FillMethod method = image.GetFillMethod();
        if (method == Image::FillMethod::Horizontal || method == Image::FillMethod::Vertical) {
            AddStraightFill(image, rect, out);
        } else {
            AddRadial(image, rect, out);
        }
        return;
    }
    AddQuad(out, rect.Min(), rect.Max(), {0, 0}, {1, 1});
}

Vector2 ImageMesh::UvAt(const Image& image, Rect rect, Vector2 local) {
    Slices slices;
    if (SlicesOf(image, rect, slices))
        return {MapAxis(local.x, slices.x, slices.u), MapAxis(local.y, slices.y, slices.v)};
    // Filled images map like simple ones, since filling crops the sprite without moving what
    // remains.
    const float u = rect.width > 0.0f ? (local.x - rect.x) / rect.width : 0.0f;
    const float v = rect.height > 0.0f ? (local.y - rect.y) / rect.height : 0.0f;
    return {std::clamp(u, 0.0f, 1.0f), std::clamp(v, 0.0f, 1.0f)};
}

Vector4 ImageMesh::DrawnBorder(const Image& image, Rect rect) {
    Slices s;
    if (!SlicesOf(image, rect, s)) return {};
    // Taken from the fitted edges, so any shrinking is included: the 30 and 10 above read as 15
    // and 5.
    return {s.x[1] - s.x[0], s.y[1] - s.y[0], s.x[3] - s.x[2], s.y[3] - s.y[2]};
}

}  // namespace platform
