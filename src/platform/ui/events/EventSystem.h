#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/CanvasOrder.h"
#include "platform/ui/events/EventHandlers.h"

namespace platform {

class Graphic;

// Sends the frame's pointer and key input (platform::Input) to the interface: each frame it raycasts
// the pointer (GraphicRaycast: top-most target in canvas order; a canvas group that does not block
// raycasts lets it pass), sends exit and enter as the object under it changes, down to the first
// handler above the hit, drag (begin, drag, end) once the press moves past the input's drag threshold,
// up to the pressed object and click when the press is released on the object it went down on without
// a drag, the wheel to the first scroll handler above the hit (else to the top-most scroll view whose
// viewport holds the pointer and that draws above the hit, so the empty parts of a list's rows scroll
// it too), and the submit key to the selected object. A press
// selects the selectable under it (none on empty space). The last enabled event system is current.
class EventSystem : public Component {
public:
    static EventSystem* Current();

    GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* object) { selected_ = object; }
    // The pointer is over an interface raycast target.
    bool IsPointerOverGameObject() const { return data_.pointerEnter != nullptr; }
    const PointerEventData& Pointer() const { return data_; }
    // How far (pixels) a press moves before it drags: the input's threshold, which decides drags.
    int PixelDragThreshold() const;
    void SetPixelDragThreshold(int pixels);

    // One frame's input; Update runs it.
    void Process();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { Process(); }

private:
    void UpdateHover(GameObject* over);
    void Press(GameObject* over);
    void Drag();
    void Release(GameObject* over);
    // The right button only clicks: released on the click handler it was pressed on, without a drag.
    void RightClick(GameObject* over);
    void Select(GameObject* over);
    void Wheel(GameObject* over);
    // The top-most scroll view under the pointer drawn above the hit (anywhere when nothing was hit).
    GameObject* ScrollViewUnderPointer(GameObject* over);

    PointerEventData data_;
    std::vector<Ref<GameObject>> hovered_;
    std::vector<Ref<GameObject>> chain_;
    std::vector<Graphic*> hits_;
    // Kept with their room, so the wheel allocates nothing once warm.
    CanvasOrder::Key hitKey_;
    CanvasOrder::Key viewKey_;
    CanvasOrder::Key bestKey_;
    Ref<GameObject> clickTarget_;
    Ref<GameObject> rightClickTarget_;
    Ref<GameObject> selected_;
};

}  // namespace platform
