/*
 * Builds sprites, either over a given texture or with a new one of their own.
 */
#include "platform/render/Sprite.h"

namespace platform {

Sprite::Sprite(std::string name, std::shared_ptr<const Texture> texture, Vector2 size, Vector2 pivot,
               float pixelsPerUnit)
    : name_(std::move(name)), texture_(std::move(texture)), size_(size), pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit) {
    // A zero size means the whole texture; without a texture it stays zero.
    if (size_ == Vector2{} && texture_) size_ = {float(texture_->Width()), float(texture_->Height())};
}

SpritePtr MakeSprite(std::string name, int width, int height) {
    // The texture copies the name because the sprite takes it by move next.
    auto texture = std::make_shared<Texture>(name, width, height);
    return std::make_shared<Sprite>(std::move(name), std::move(texture));
}

} // namespace platform
