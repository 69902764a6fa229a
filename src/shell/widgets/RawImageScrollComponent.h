#pragma once

#include "foundation/UIComponent.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Rect.h"

// Scrolls the texture rectangle of the raw image on its element, for moving backgrounds.
class RawImageScrollComponent : public OrvAsset::UIComponent {
public:
    // Repeat the texture at one texel per canvas unit.
    bool setUpTiles = false;
    // Change of x, y, width and height of the texture rectangle per second of game time.
    platform::Rect scrollSpeed;
    platform::Ref<platform::RawImage> image;

    platform::Rect ScrollSpeed() const { return scrollSpeed; }
    void SetScrollSpeed(platform::Rect value) { scrollSpeed = value; }
    platform::RawImage* Image() { return OrvAsset::detail::Cached(image, *this); }

    void SetUpTiles();

protected:
    void Awake() override;
    void Update() override;
};
