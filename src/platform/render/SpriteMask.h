#pragma once

#include "platform/scene/Component.h"
#include "platform/render/Sprite.h"

namespace platform {

// Hides or reveals sprites outside its own sprite's shape.
class SpriteMask : public Component {
public:
    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }

private:
    SpritePtr sprite_;
};

} // namespace platform
