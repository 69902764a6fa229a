#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/render/Material.h"

namespace platform {

// Anything drawn in the world: its material and its place in the draw order (sorting layer, then
// order within the layer). The enabled flag decides whether it is drawn.
class Renderer : public Component {
public:
    const MaterialPtr& SharedMaterial() const { return material_; }
    void SetSharedMaterial(MaterialPtr material) { material_ = std::move(material); }

    const std::string& SortingLayerName() const { return sortingLayer_; }
    void SetSortingLayerName(std::string layer) { sortingLayer_ = std::move(layer); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

private:
    MaterialPtr material_;
    std::string sortingLayer_ = "Default";
    int sortingOrder_ = 0;
};

} // namespace platform
