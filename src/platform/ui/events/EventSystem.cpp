/*
 * Turns one frame of mouse, wheel and Return input into handler calls on interface objects.
 * Process raycasts once, then runs hover, press, drag, release, right click, wheel and submit in
 * that order, with data_ as the event record that the pointer steps share. Press stores the
 * objects that Drag and Release work on, and Release clears them. Objects kept between steps are
 * held as Refs, so one that a handler destroys reads as null and is passed over.
 */
#include "platform/ui/events/EventSystem.h"

#include <algorithm>
#include <utility>

#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycast.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

namespace platform {

namespace {

// Kept in the order of enabling: OnEnable appends, Current takes the back, and OnDisable removes,
// which makes the system enabled before it current again.
std::vector<Ref<EventSystem>>& EnabledSystems() {
    static std::vector<Ref<EventSystem>> systems;
    return systems;
}

bool Contains(const std::vector<Ref<GameObject>>& list, const GameObject* object) {
    return std::any_of(list.begin(), list.end(), [object](const Ref<GameObject>& r) { return r.Get() == object; });
}

}  // namespace

EventSystem* EventSystem::Current() {
    auto& systems = EnabledSystems();
    // Destroyed systems must go first, or back() could yield null while a live system stands
    // before it.
    std::erase_if(systems, [](const Ref<EventSystem>& s) { return !s; });
    return systems.empty() ? nullptr : systems.back().Get();
}

void EventSystem::OnEnable() {
    EnabledSystems().push_back(this);
}

void EventSystem::OnDisable() {
    std::erase_if(EnabledSystems(), [this](const Ref<EventSystem>& s) { return !s || s.Get() == this; });
}

int EventSystem::PixelDragThreshold() const {
    // The fraction is dropped: a threshold of 7.5 reads back as 7.
    return static_cast<int>(Input::DragThreshold());
}

void EventSystem::SetPixelDragThreshold(int pixels) {
    Input::SetDragThreshold(static_cast<float>(pixels));
}

void EventSystem::Process() {
    data_.position = Input::MousePosition();
    data_.delta = Input::MouseDelta();
    GraphicRaycast::RaycastAll(data_.position, hits_);
    GameObject* over = hits_.empty() ? nullptr : &hits_.front()->GetGameObject();
    UpdateHover(over);
    if (Input::GetMouseButtonDown(0)) Press(over);
    // Runs between Press and Release, so pointerDrag is already set in the frame of the press and
    // still set in the frame of the release; a drag that begins in that last frame gets its begin
    // before its end.
    Drag();
    if (Input::GetMouseButtonUp(0)) Release(over);
    if (Input::GetMouseButtonDown(1)) rightClickTarget_ = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    if (Input::GetMouseButtonUp(1)) RightClick(over);
    Wheel(over);
    // Comes last, so a press in the same frame has already moved the selection that Return is sent
    // to.
    if (Input::GetKeyDown(KeyCode::Return) && selected_) {
        ExecuteEvents::Execute<ISubmitHandler>(selected_.Get(), [](ISubmitHandler& h) { h.OnSubmit(); });
    }
}

void EventSystem::UpdateHover(GameObject* over) {
    // A null hit is not enough to return early: when the hovered object was destroyed,
    // pointerEnter also reads null, yet its ancestors may still stand in hovered_ and need their
    // exit.
    if (data_.pointerEnter.Get() == over && (over != nullptr || hovered_.empty())) return;
    chain_.clear();
    for (Transform* t = over != nullptr ? &over->GetTransform() : nullptr; t != nullptr; t = t->Parent()) {
        chain_.emplace_back(&t->GetGameObject());
    }
    // Exit the objects no longer under the pointer, deepest first, then enter the new ones.
    for (const Ref<GameObject>& left : hovered_) {
        // Ancestors common to both chains hear nothing. Moving from C to D, both children of B,
        // exits C and enters D while B stays hovered.
        if (!left || Contains(chain_, left.Get())) continue;
        ExecuteEvents::Execute<IPointerExitHandler>(left.Get(), [this](IPointerExitHandler& h) { h.OnPointerExit(data_); });
    }
    // Set between the two loops, so exit handlers still see the old object in pointerEnter and
    // enter handlers see the new one.
    data_.pointerEnter = over;
    for (const Ref<GameObject>& entered : chain_) {
        if (!entered || Contains(hovered_, entered.Get())) continue;
        ExecuteEvents::Execute<IPointerEnterHandler>(entered.Get(), [this](IPointerEnterHandler& h) { h.OnPointerEnter(data_); });
    }
    // The new chain becomes the hovered one, and the old vector keeps its room for the next
    // change.
    hovered_.swap(chain_);
}

void EventSystem::Press(GameObject* over) {
    data_.button = 0;
    data_.pressPosition = data_.position;
    data_.dragging = false;
    // Selection comes before the handlers, so a handler that selects something else during the
    // press has the last word.
    Select(over);
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [this](IPointerDownHandler& h) { h.OnPointerDown(data_); });
    clickTarget_ = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // A button inside a press handler (a button on a swipe page) is the object pressed, so its click is
    // not lost to the handler above it; the handler still heard the press.
    GameObject* click = clickTarget_.Get();
    if (pressed != nullptr && click != nullptr && click != pressed && click->GetTransform().IsChildOf(pressed->GetTransform())) {
        pressed = click;
    }
    // An object that only handles clicks still becomes pointerPress, which Release compares with
    // the object under the release.
    data_.pointerPress = pressed != nullptr ? pressed : click;
    data_.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
}

void EventSystem::Drag() {
    GameObject* dragged = data_.pointerDrag.Get();
    // The frame of the release is let through as well, when the button no longer needs to be held.
    if (dragged == nullptr || (!Input::GetMouseButton(0) && !Input::GetMouseButtonUp(0))) return;
    if (Input::DragBegan(0) && !data_.dragging) {
        data_.dragging = true;
        ExecuteEvents::Execute<IBeginDragHandler>(dragged, [this](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
    }
    if (data_.dragging && Input::IsDragging(0) && (data_.delta.x != 0.0f || data_.delta.y != 0.0f)) {
        // Reads pointerDrag again instead of using the local pointer, because the begin handler
        // may have destroyed the object; Execute then does nothing.
        ExecuteEvents::Execute<IDragHandler>(data_.pointerDrag.Get(), [this](IDragHandler& h) { h.OnDrag(data_); });
    }
}

void EventSystem::Release(GameObject* over) {
    // The order heard by handlers is up, then click or end of drag. The targets are cleared only
    // afterwards, so these handlers can still read them in the event.
    ExecuteEvents::Execute<IPointerUpHandler>(data_.pointerPress.Get(), [this](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    // A click goes to the object pressed when the release lands on it and the press never dragged.
    GameObject* clicked = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // Both comparisons matter. If a press handler deeper than the click handler took the press,
    // pointerPress is that deeper object and no click is sent, even though clickTarget_ matches.
    if (Input::Clicked(0) && !data_.dragging && clicked != nullptr && clicked == data_.pointerPress.Get() &&
        clicked == clickTarget_.Get()) {
        ExecuteEvents::Execute<IPointerClickHandler>(clicked, [this](IPointerClickHandler& h) { h.OnPointerClick(data_); });
    }
    if (data_.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(data_.pointerDrag.Get(), [this](IEndDragHandler& h) { h.OnEndDrag(data_); });
    }
    data_.pointerPress = nullptr;
    data_.pointerDrag = nullptr;
    data_.dragging = false;
    clickTarget_ = nullptr;
}

void EventSystem::RightClick(GameObject* over) {
    GameObject* clicked = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // The target is emptied whatever follows, so a later release cannot pair with this press.
    GameObject* pressed = std::exchange(rightClickTarget_, nullptr).Get();
    if (!Input::Clicked(1) || clicked == nullptr || clicked != pressed) return;
    data_.button = 1;
    ExecuteEvents::Execute<IPointerClickHandler>(clicked, [this](IPointerClickHandler& h) { h.OnPointerClick(data_); });
    // The record is shared with the left button, and handlers such as Slider's read button while
    // dragging, so it must go back to 0.
    data_.button = 0;
}

void EventSystem::Wheel(GameObject* over) {
    const Vector2 wheel = Input::MouseScrollDelta();
    if (wheel.x == 0.0f && wheel.y == 0.0f) return;
    data_.scrollDelta = wheel;
    const auto send = [this](IScrollHandler& h) { h.OnScroll(data_); };
    if (ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over, send) == nullptr) {
        // Over what takes no pointer (a row's bare background) the hit is whatever lies behind the list.
        ExecuteEvents::Execute<IScrollHandler>(ScrollViewUnderPointer(over), send);
    }
    // Cleared so that events sent later do not carry this frame's wheel movement.
    data_.scrollDelta = {};
}

GameObject* EventSystem::ScrollViewUnderPointer(GameObject* over) {
    // False when nothing was hit or the hit has no canvas order; then no view is ruled out for
    // lying behind it.
    const bool hit = over != nullptr && CanvasOrder::Of(*over, hitKey_);
    GameObject* best = nullptr;
    for (ScrollRect* view : ScrollRect::EnabledViews()) {
        RectTransform* viewport = view->Viewport();
        if (viewport == nullptr) continue;
        Vector2 local;
        if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewport, data_.position, nullptr, local) ||
            !viewport->GetRect().Contains(local)) {
            continue;
        }
        GameObject& object = view->GetGameObject();
        const Canvas* root = Canvas::RootOf(object);
        if (root == nullptr || !root->IsActiveAndEnabled() || !GraphicRaycast::BlocksRaycasts(object)) continue;
        // The masks' clip must hold the pointer too, so a view does not scroll from a part of it
        // that is masked away.
        if (Rect clip; RectMask2D::ClipOf(viewport->GetGameObject(), clip) && !clip.Contains(data_.position)) continue;
        if (!CanvasOrder::Of(object, viewKey_)) continue;
        if (hit && !(hitKey_ < viewKey_)) continue;
        // bestKey_ still holds an earlier call's key until a first view is accepted, hence the
        // test of best before the comparison.
        if (best != nullptr && !(bestKey_ < viewKey_)) continue;
        best = &object;
        // Swapping keeps the winner's key and leaves the other's room to viewKey_ for the next
        // view.
        std::swap(bestKey_, viewKey_);
    }
    return best;
}

void EventSystem::Select(GameObject* over) {
    Selectable* selectable = over != nullptr ? over->GetComponentInParent<Selectable>() : nullptr;
    // Pressing a selectable that is not interactable clears the selection, just as pressing empty
    // space does.
    selected_ = selectable != nullptr && selectable->IsInteractable() ? &selectable->GetGameObject() : nullptr;
}

}  // namespace platform
