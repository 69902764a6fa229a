#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/scene/EnabledList.h"

namespace platform {

// Draws a sprite at its object's world pose, tinted by a colour.
class SpriteRenderer : public Renderer, public EnabledListSlot {
public:
    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    // The renderers that are enabled on active objects, in the order they became so.
    static const std::vector<SpriteRenderer*>& Drawn();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SpritePtr sprite_;
    Color color_ = Color::White();
};

} // namespace platform
