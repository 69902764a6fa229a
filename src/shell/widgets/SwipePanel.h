#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/FromToCurve.h"
#include "foundation/MinMaxInt.h"
#include "foundation/UIComponent.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/events/EventHandlers.h"
#include "shell/widgets/ScrollListener.h"
#include "shell/widgets/SwipeComponent.h"
#include "shell/widgets/SwipeListener.h"

// A carousel that snaps to whole indexes: a row (or column) of a few item views that scroll together.
// The index range is usually larger than the number of views; a view that leaves the window on one side
// comes back on the other and is refreshed for the index it now shows. Position p centres index p / Spacing.
class SwipePanel : public OrvAsset::UIComponent,
                   public platform::IPointerDownHandler,
                   public platform::IBeginDragHandler,
                   public platform::IDragHandler,
                   public platform::IEndDragHandler {
public:
    enum class DirectionType { Horizontal = 0, Vertical = 1 };

    bool isInteractable = true;
    std::vector<platform::Ref<SwipeComponent>> components;
    std::vector<platform::Ref<SwipeListener>> listeners;
    // Elements whose wheel steps move the panel one index each (the screen wires its wheel here).
    std::vector<platform::Ref<ScrollListener>> wheelListeners;
    // Switched off while a swipe along the panel's axis is under way.
    std::vector<platform::Ref<platform::ScrollRect>> scrollRects;
    bool refreshOnEnable = true;
    DirectionType direction = DirectionType::Horizontal;
    bool doNotWorkOtherDirection = false;
    float spacing = 0.0f;
    platform::Ref<platform::RectTransform> spacingSizeTarget;
    bool isLoop = false;
    int startIndex = 0;
    OrvAsset::MinMaxInt indexRange;
    // Exponent of the resistance beyond the ends; 0 or less: none.
    float restrictFactor = 0.0f;
    OrvAsset::FromToCurve curve = OrvAsset::FromToCurve::Default();
    std::string sfxSlide;
    platform::Vector2 pointDownPosition;
    float deltaScale = 1.0f;
    float dragPosition = 0.0f;
    float position = 0.0f;
    bool isValid = false;
    int64_t onBeginDragFrame = -1;
    int64_t onDragFrame = -1;
    int64_t onEndDragFrame = -1;
    platform::RoutineHandle routine;

    static constexpr const char* kDefaultSlideSound = "ui/sfx_small_slide";

    bool IsInteractable() const { return isInteractable; }
    void SetIsInteractable(bool value) { isInteractable = value; }
    int StartIndex() const { return startIndex; }
    void SetStartIndex(int value) { startIndex = value; }
    OrvAsset::MinMaxInt IndexRange() const { return indexRange; }
    void SetIndexRange(OrvAsset::MinMaxInt value) { indexRange = value; }
    int Count() const { return static_cast<int>(components.size()); }
    int Index() const { return GetIndex(position); }
    int IndexUnclamped() const { return GetIndexUnclamped(position); }
    // The spacing in effect: at least the target's size along the axis when there is one.
    float Spacing() const;

    void MoveTo(int index, bool isImmediately);
    void MoveToNext(bool isImmediately) { MoveTo(IndexUnclamped() + 1, isImmediately); }
    void MoveToPrevious(bool isImmediately) { MoveTo(IndexUnclamped() - 1, isImmediately); }
    // Lays the views out for the current position and raises OnRefresh.
    void Refresh();

    int GetIndex(float p) const { return isLoop ? GetIndexClamped(p) : GetIndexUnclamped(p); }
    int GetIndexUnclamped(float p) const;
    // Wrapped into 0 .. indexRange.max.
    int GetIndexClamped(float p) const;

    // One wheel step: forward when the wheel turns down.
    void OnScroll(const platform::PointerEventData& data);
    void OnPointerDown(platform::PointerEventData& data) override;
    void OnBeginDrag(platform::PointerEventData& data) override;
    void OnDrag(platform::PointerEventData& data) override;
    void OnEndDrag(platform::PointerEventData& data) override;

    platform::Event<SwipePanel&>& OnRefresh() { return onRefresh_; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool TakesGestures() const { return Enabled() && IsInteractable(); }
    float Along(platform::Vector2 v) const { return direction == DirectionType::Vertical ? v.y : v.x; }
    void SetScrollRectsEnabled(bool enabled);
    void PlaySlideSound() const;

    platform::Event<SwipePanel&> onRefresh_;
    std::vector<platform::Subscription> listenerSubscriptions_;
};
