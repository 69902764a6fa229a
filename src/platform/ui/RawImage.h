#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace platform {

// Draws a whole texture over its element's rectangle.
class RawImage : public Graphic {
public:
    const TexturePtr& GetTexture() const { return texture_; }
    void SetTexture(TexturePtr texture) { texture_ = std::move(texture); }
    // Sizes the element to the texture's pixels; nothing without a texture.
    void SetNativeSize();

private:
    TexturePtr texture_;
};

} // namespace platform
