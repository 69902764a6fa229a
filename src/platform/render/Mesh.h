#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

// Triangles over vertices in the mesh's own space, with an optional colour and texture coordinate per
// vertex (white when the colours do not match the vertices one for one).
class Mesh {
public:
    explicit Mesh(std::string name = {}) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

    const std::vector<Vector3>& Vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> vertices) { vertices_ = std::move(vertices); }
    // Three vertex indices per triangle.
    const std::vector<int>& Triangles() const { return triangles_; }
    void SetTriangles(std::vector<int> triangles) { triangles_ = std::move(triangles); }
    const std::vector<Color>& Colors() const { return colors_; }
    void SetColors(std::vector<Color> colors) { colors_ = std::move(colors); }
    const std::vector<Vector2>& UV() const { return uv_; }
    void SetUV(std::vector<Vector2> uv) { uv_ = std::move(uv); }
    void Clear();

private:
    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    std::vector<Color> colors_;
    std::vector<Vector2> uv_;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace platform
