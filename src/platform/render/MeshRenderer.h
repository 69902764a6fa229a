#pragma once

#include <vector>

#include "platform/scene/EnabledList.h"
#include "platform/render/Renderer.h"

namespace platform {

// Draws the mesh of the MeshFilter on its object at the object's world pose.
class MeshRenderer : public Renderer, public EnabledListSlot {
public:
    static const std::vector<MeshRenderer*>& Drawn();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
