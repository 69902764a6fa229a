#pragma once

#include <optional>
#include <vector>

#include "foundation/UIComponent.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Ref.h"
#include "platform/ui/events/EventHandlers.h"

// What hears the touch panel: the battle page.
class IGameTouchTarget {
public:
    virtual ~IGameTouchTarget() = default;
    virtual void OnTouchDown(const platform::PointerEventData& data) = 0;
    virtual void OnTouchUp(const platform::PointerEventData& data) = 0;
    virtual void OnTouchCancel() = 0;
    virtual void OnClick(const platform::PointerEventData& data) = 0;
    virtual void OnBeginDrag(const platform::PointerEventData& data) = 0;
    virtual void OnDrag(const platform::PointerEventData& data) = 0;
    virtual void OnEndDrag(const platform::PointerEventData& data) = 0;
    virtual void OnBeginZoom() = 0;
    virtual void OnEndZoom() = 0;
    virtual void OnZoom(float amount) = 0;
};

// The input surface over the battle map: the toolkit's pointer events go to the page as they are while
// at most one finger touches; a second finger cancels the touch, ends any drag and turns the change of
// the finger spread into zoom steps.
class GameTouchPanel : public OrvAsset::UIComponent,
                       public platform::IPointerDownHandler,
                       public platform::IPointerUpHandler,
                       public platform::IPointerClickHandler,
                       public platform::IBeginDragHandler,
                       public platform::IDragHandler,
                       public platform::IEndDragHandler {
public:
    // The page that owns the panel (it lives as long as the panel does).
    IGameTouchTarget* page = nullptr;
    float zoomUnitTouch = 100.0f;

    void OnPointerDown(platform::PointerEventData& data) override;
    void OnPointerUp(platform::PointerEventData& data) override;
    void OnPointerClick(platform::PointerEventData& data) override;
    void OnBeginDrag(platform::PointerEventData& data) override;
    void OnDrag(platform::PointerEventData& data) override;
    void OnEndDrag(platform::PointerEventData& data) override;

    // One frame's fingers (the input state's in Update); tests feed them directly.
    void ProcessFingers(const std::vector<platform::Vector2>& fingers);

    bool IsCanceled() const { return canceled; }
    bool IsZooming() const { return zooming; }

protected:
    void Update() override;

private:
    float Spread() const;

    bool touchDown = false;
    bool dragging = false;
    bool canceled = false;
    std::vector<platform::Vector2> zoomPositions;
    int touchCount = 0;
    float lastMaxTouchDistance = 0.0f;
    bool zooming = false;
    std::optional<platform::PointerEventData> lastDragEventData;
    std::vector<platform::Vector2> fingers_;
};
