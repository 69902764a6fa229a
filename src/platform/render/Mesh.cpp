/*
 * Empties a mesh's geometry lists in place while its name stays.
 */
#include "platform/render/Mesh.h"

namespace platform {

void Mesh::Clear() {
    vertices_.clear();
    triangles_.clear();
    colors_.clear();
    uv_.clear();
}

}  // namespace platform
