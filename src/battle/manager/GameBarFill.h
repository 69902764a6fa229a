#pragma once

#include "platform/scene/Ref.h"

namespace platform {
class SpriteRenderer;
class Transform;
} // namespace platform

// A bar's fill picture in the world, shrinking towards its left end. The fill pictures are one world unit
// wide at scale 1 with their pivot in the middle, so the x scale is the drawn width; the height (the y
// scale) is left as authored.
class GameBarFill {
public:
    // Takes the fill's placement; none for a missing sprite. With keepHeight the fill stays at its local
    // height, else it stands on the bar's line (local y 0).
    void Bind(platform::SpriteRenderer* sprite, float width, bool keepHeight);
    bool IsBound() const { return static_cast<bool>(transform); }
    // Ratio 0..1 of the full width (outside: clamped, NaN as 0); redraws only on a change.
    void Draw(float ratio);
    // The drawn width last set; negative before the first draw.
    float DrawnWidth() const { return drawnWidth; }
    float Width() const { return width; }
    platform::Transform* Placement() const { return transform.Get(); }

private:
    platform::Ref<platform::Transform> transform;
    float width = 0.0f;
    float widthHalf = 0.0f;
    float positionY = 0.0f;
    float positionZ = 0.0f;
    float scaleY = 1.0f;
    float drawnWidth = -1.0f;
};
