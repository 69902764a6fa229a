#pragma once

#include "platform/scene/Component.h"
#include "platform/render/Mesh.h"

namespace platform {

// Holds the mesh that the mesh renderer on the same object draws.
class MeshFilter : public Component {
public:
    const MeshPtr& SharedMesh() const { return mesh_; }
    void SetSharedMesh(MeshPtr mesh) { mesh_ = std::move(mesh); }

private:
    MeshPtr mesh_;
};

}  // namespace platform
