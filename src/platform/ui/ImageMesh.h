#pragma once

#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"
#include "platform/ui/Rect.h"

namespace platform {

class Image;

// A corner of the drawn geometry: where it lies in the element's own space and which point of the
// sprite it shows (uv 0..1 from the sprite's bottom-left corner).
struct ImageVertex {
    Vector2 position;
    Vector2 uv;
    bool operator==(const ImageVertex&) const = default;
};

// The triangles an image draws in its element's rectangle, the one account of its types that the
// back ends draw and the pointer tests read:
// - simple: one quad over the rectangle;
// - sliced: nine quads, the sprite's border (pixels at 100 per unit, shrunk in proportion where the
//   rectangle is smaller than the two borders of an axis) at its own size, the middle stretched; a
//   sprite without a border or a size of its own is drawn simple;
// - filled: nothing at fill 0, the whole quad at 1, else the fill's share cut straight from the origin
//   edge, or swept about the origin (a corner for 90, an edge's middle for 180, the centre for 360)
//   through that share of the method's angle, clockwise or not. The angle is measured in the
//   rectangle's proportions, so each quarter of a radial fill reaches its corner at the same amount on
//   any rectangle.
struct ImageGeometry {
    std::vector<ImageVertex> vertices;
    std::vector<int> triangles;  // three vertex indices each
    void Clear() {
        vertices.clear();
        triangles.clear();
    }
};

class ImageMesh {
public:
    static void Build(const Image& image, Rect rect, ImageGeometry& out);
    // The sprite's uv under a point of the rectangle, following the slicing.
    static Vector2 UvAt(const Image& image, Rect rect, Vector2 local);
    // The border (left, bottom, right, top) in the element's units as drawn in this rectangle; zero
    // when the image is not drawn sliced.
    static Vector4 DrawnBorder(const Image& image, Rect rect);
};

}  // namespace platform
