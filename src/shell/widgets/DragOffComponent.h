#pragma once

#include <vector>

#include "foundation/UIComponent.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/events/EventHandlers.h"

// Keeps the pointer off its targets (buttons on a swiped or scrolled element) while a drag along its axis
// is under way, so that a drag never ends as a tap on them.
class DragOffComponent : public OrvAsset::UIComponent,
                         public platform::IBeginDragHandler,
                         public platform::IEndDragHandler {
public:
    enum class DirectionType { Horizontal = 0, Vertical = 1 };

    DirectionType direction = DirectionType::Horizontal;
    std::vector<platform::Ref<platform::Graphic>> targets;

    void OnBeginDrag(platform::PointerEventData& data) override;
    void OnEndDrag(platform::PointerEventData& data) override;

private:
    void SetTargetsHit(bool value);
};
