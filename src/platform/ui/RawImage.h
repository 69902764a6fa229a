#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Graphic.h"

namespace platform {

// Draws a whole texture over its element's rectangle.
class RawImage : public Graphic {
public:
    const TexturePtr& GetTexture() const { return texture_; }
    void SetTexture(TexturePtr texture) { texture_ = std::move(texture); }
    // Sizes the element to the texture's pixels; nothing without a texture.
    void SetNativeSize();
    // The part of the texture shown, in texture widths and heights; beyond 1 the texture repeats.
    Rect UvRect() const { return uvRect_; }
    void SetUvRect(Rect rect) { uvRect_ = rect; }

private:
    TexturePtr texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace platform
