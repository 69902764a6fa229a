#pragma once

#include <string>

#include "foundation/UIComponent.h"

// The button that opens a building's fusion recipes; it keeps the building id tag it was set with.
class FusionRecipeButton : public OrvAsset::UIComponent {
public:
    void Set(const std::string& buildingIdTag) { idTag_ = buildingIdTag; }
    const std::string& IdTag() const { return idTag_; }

private:
    std::string idTag_;
};
