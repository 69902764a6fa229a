/*
 * Binds the image that the layout names and gives it the sprite an opener passes to Set.
 */
#include "popups/ImagePopup.h"

#include <utility>

#include "shell/ui/LayoutRefs.h"

void ImagePopup::ReadLayout(const nlohmann::ordered_json& params) {
    ClosablePopup::ReadLayout(params);
    image = LayoutRef<platform::Image>(*this, params, "image");
}

void ImagePopup::Set(platform::SpritePtr sprite) {
    if (platform::Image* shown = image.Get()) shown->SetSprite(std::move(sprite));
}
