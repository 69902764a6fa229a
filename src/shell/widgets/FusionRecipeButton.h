#pragma once

#include <string>

#include "foundation/UIComponent.h"
#include "platform/scene/Ref.h"

namespace platform {
class Text;
}
class ToggleUIComponent;

// The button that opens a building's fusion recipes: on with the number of fusion buildings that use the
// building as a source, off when none does. It keeps the id it was set with.
class FusionRecipeButton : public OrvAsset::UIComponent {
public:
    platform::Ref<ToggleUIComponent> toggle;
    platform::Ref<platform::Text> textCount;

    void Set(const std::string& id);
    const std::string& IdTag() const { return idTag_; }
    int Count() const { return count_; }

    // The fusion buildings (not deleted) whose Fusion1 or Fusion2 is id.
    static int CountRecipes(const std::string& id);

private:
    std::string idTag_;
    int count_ = 0;
};
