#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"

namespace platform {

// Anything drawn in the world: its material and its place in the draw order (sorting layer, then
// order within the layer). The enabled flag decides whether it is drawn. A renderer may draw with
// several materials in turn (the first is its shared material) and carries one property block.
class Renderer : public Component {
public:
    const MaterialPtr& SharedMaterial() const { return material_; }
    void SetSharedMaterial(MaterialPtr material) {
        material_ = std::move(material);
        materials_.assign(1, material_);
    }
    const std::vector<MaterialPtr>& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<MaterialPtr> materials) {
        materials_ = std::move(materials);
        material_ = materials_.empty() ? nullptr : materials_.front();
    }
    const MaterialPropertyBlock& GetPropertyBlock() const { return propertyBlock_; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
    // The sorting layer by number (0 the default layer), kept beside its name.
    int SortingLayerID() const { return sortingLayerId_; }
    void SetSortingLayerID(int id) { sortingLayerId_ = id; }

    const std::string& SortingLayerName() const { return sortingLayer_; }
    void SetSortingLayerName(std::string layer) { sortingLayer_ = std::move(layer); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

private:
    MaterialPtr material_;
    std::vector<MaterialPtr> materials_{nullptr};
    MaterialPropertyBlock propertyBlock_;
    int sortingLayerId_ = 0;
    std::string sortingLayer_ = "Default";
    int sortingOrder_ = 0;
};

} // namespace platform
