#pragma once

#include "platform/ui/Image.h"
#include "popups/ClosablePopup.h"

// One picture over the backdrop (the library's story art), closed by its button or the back key.
class ImagePopup : public ClosablePopup {
public:
    static constexpr const char* kClassName = "ImagePopup";
    const char* ClassName() const override { return kClassName; }

    platform::Ref<platform::Image> image;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    // Shows the sprite; a layout without its image shows nothing and keeps working.
    void Set(platform::SpritePtr sprite);
};
