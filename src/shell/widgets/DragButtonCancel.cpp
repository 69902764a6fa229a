/*
 * Switches the button off while a drag lasts and passes the begin, move and end events on to
 * handlers above. OnBeginDrag notes in isDisabled_ whether it did the switching, and OnEndDrag
 * undoes only that.
 */
#include "shell/widgets/DragButtonCancel.h"

#include "platform/scene/GameObject.h"

void DragButtonCancel::Awake() {
    if (!button) button = GetGameObject().GetComponent<platform::Button>();
    if (!commonButton) commonButton = GetGameObject().GetComponent<CommonButton>();
}

// Forwarding starts at the parent, since starting at this object would find this same handler
// again. At the root there is no parent and the result is null.
platform::GameObject* DragButtonCancel::Above() const {
    platform::Transform* parent = GetTransform().Parent();
    return parent != nullptr ? &parent->GetGameObject() : nullptr;
}

void DragButtonCancel::OnBeginDrag(platform::PointerEventData& data) {
    // A button that is already off is left alone, so the end of the drag does not switch it on.
    if (platform::Button* control = button.Get(); control != nullptr && control->Enabled()) {
        control->SetEnabled(false);
        isDisabled_ = true;
    }
    // The release also stops the long-click timer, so a held drag does not raise a long click.
    if (CommonButton* common = commonButton.Get()) common->OnPointerUp(data);
    platform::ExecuteEvents::ExecuteHierarchy<platform::IBeginDragHandler>(
        Above(), [&data](platform::IBeginDragHandler& h) { h.OnBeginDrag(data); });
}

void DragButtonCancel::OnDrag(platform::PointerEventData& data) {
    platform::ExecuteEvents::ExecuteHierarchy<platform::IDragHandler>(
        Above(), [&data](platform::IDragHandler& h) { h.OnDrag(data); });
}

void DragButtonCancel::OnEndDrag(platform::PointerEventData& data) {
    if (isDisabled_) {
        if (platform::Button* control = button.Get()) control->SetEnabled(true);
        isDisabled_ = false;
    }
    platform::ExecuteEvents::ExecuteHierarchy<platform::IEndDragHandler>(
        Above(), [&data](platform::IEndDragHandler& h) { h.OnEndDrag(data); });
}
