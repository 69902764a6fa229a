#pragma once

#include "foundation/FromToCurve.h"
#include "foundation/UIComponent.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Event.h"
#include "platform/ui/events/EventHandlers.h"

// A panel that follows the finger with growing resistance: a pull past the threshold asks for the
// previous (positive pull) or next entry and snaps back at once; a shorter one springs back along the curve.
class PullTouchPanel : public OrvAsset::UIComponent,
                       public platform::IBeginDragHandler,
                       public platform::IDragHandler,
                       public platform::IEndDragHandler {
public:
    enum class DirectionType { Horizontal = 0, Vertical = 1 };

    DirectionType direction = DirectionType::Horizontal;
    float threshold = 0.0f;
    float restrictFactor = 0.0f;
    // The spring-back, in game time.
    OrvAsset::FromToCurve curve = OrvAsset::FromToCurve::Default();
    float deltaScale = 1.0f;
    // The anchored position when the drag began.
    platform::Vector2 dragPosition;
    float dragAmount = 0.0f;

    platform::Event<PullTouchPanel&>& OnPullPrevious() { return onPullPrevious_; }
    platform::Event<PullTouchPanel&>& OnPullNext() { return onPullNext_; }

    void OnBeginDrag(platform::PointerEventData& data) override;
    void OnDrag(platform::PointerEventData& data) override;
    void OnEndDrag(platform::PointerEventData& data) override;

protected:
    void Awake() override;

private:
    float& Along(platform::Vector2& v) const { return direction == DirectionType::Vertical ? v.y : v.x; }
    void SetCoordinate(float value);

    platform::Event<PullTouchPanel&> onPullPrevious_;
    platform::Event<PullTouchPanel&> onPullNext_;
};
