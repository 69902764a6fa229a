#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace platform {

// What the event system tells a handler about the pointer: positions in screen pixels (origin at the
// bottom left), the objects it is over, pressed and dragging.
struct PointerEventData {
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    int button = 0;
    Ref<GameObject> pointerEnter;  // the top-most graphic's object under the pointer
    Ref<GameObject> pointerPress;  // the object that took the press
    Ref<GameObject> pointerDrag;   // the object being dragged
    bool dragging = false;
};

// The interfaces a component implements to hear the pointer; the event system finds, from the object
// hit upwards, the first object with an enabled component that implements the one it sends.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};
// The submit key (Return) sent to the selected object.
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit() = 0;
};

class ExecuteEvents {
public:
    // The first object at or above this one with an enabled component implementing T; null when none.
    template <class T> static GameObject* GetEventHandler(GameObject* object) {
        for (Transform* t = object != nullptr ? &object->GetTransform() : nullptr; t != nullptr; t = t->Parent()) {
            if (Handles<T>(t->GetGameObject())) return &t->GetGameObject();
        }
        return nullptr;
    }

    // Calls send on every enabled component of the object implementing T; false when there is none.
    template <class T, class Send> static bool Execute(GameObject* object, Send send) {
        if (object == nullptr) return false;
        bool sent = false;
        const Ref<GameObject> alive(object);
        for (Component* component : object->GetComponents<Component>()) {
            if (!alive) break;  // a handler destroyed the object
            auto* handler = dynamic_cast<T*>(component);
            if (handler == nullptr || !component->IsActiveAndEnabled()) continue;
            send(*handler);
            sent = true;
        }
        return sent;
    }

    // Execute on the first handling object at or above this one; that object, or null.
    template <class T, class Send> static GameObject* ExecuteHierarchy(GameObject* object, Send send) {
        GameObject* handler = GetEventHandler<T>(object);
        Execute<T>(handler, send);
        return handler;
    }

private:
    template <class T> static bool Handles(const GameObject& object) {
        // The common case, one handler of a kind per object, without a list.
        auto* first = dynamic_cast<const Component*>(object.GetComponent<T>());
        if (first == nullptr) return false;
        if (first->IsActiveAndEnabled()) return true;
        for (T* handler : object.GetComponents<T>()) {
            if (dynamic_cast<const Component*>(handler)->IsActiveAndEnabled()) return true;
        }
        return false;
    }
};

}  // namespace platform
