#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace platform {

// Geometry built at run time: vertex positions with optional texture coordinates and colours (one per
// vertex when given), and a triangle list of three vertex indices per triangle.
struct Mesh {
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int> triangles;
};

using MeshPtr = std::shared_ptr<Mesh>;

} // namespace platform
