/*
 * Turns pointer drags, the mouse wheel and the scroll buttons into moves of the GameCamera on the
 * same game object, once per Update. The interface can hold back zooming and scrolling, but not
 * dragging; while there is no interface, both are allowed.
 */
#include "CameraControls.h"

#include "battle/manager/GameManager.h"
#include "battle/manager/GameUIManager.h"
#include "battle/stage/GameCamera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputMapping.h"
#include "platform/ui/Screen.h"

using namespace platform;

GameCamera* CameraControls::View() const { return GetGameObject().GetComponent<GameCamera>(); }

const GameUIManager* CameraControls::Interface() const {
    const GameCamera* view = View();
    const GameManager* manager = view != nullptr ? view->Manager() : nullptr;
    return manager != nullptr ? manager->UIManager() : nullptr;
}

void CameraControls::OnDisable() {
    // No Update follows to notice the drag's end, so the flag is cleared here.
    if (GameCamera* view = View()) view->IsMoving = false;
}

void CameraControls::Update() {
    GameCamera* view = View();
    // The height is a divisor below.
    if (view == nullptr || Screen::Height() <= 0) return;
    const GameUIManager* ui = Interface();
    // One screen height of drag is two camera sizes, so the map stays under the pointer.
    if (Input::IsDragging(0)) {
        if (Input::DragBegan(0)) view->IsMoving = true;
        // The first frame takes the whole way from the press, so movement made before the drag was
        // recognized is not lost.
        const Vector2 delta =
            Input::DragBegan(0) ? Input::MousePosition() - Input::PressPosition(0) : Input::MouseDelta();
        // Negative because the camera goes against the pointer: at size 5 and height 1000, 100
        // pixels give -1.
        view->Move(delta * (-2.0f * view->OrthographicSize() / float(Screen::Height())));
    } else if (view->IsMoving) {
        view->IsMoving = false;
    }
    if (const float wheel = Input::MouseScrollDelta().y; wheel != 0.0f && (ui == nullptr || ui->IsZoomAble())) {
        view->Zoom(wheel);
    }
    Vector2 scroll;
    if (InputMapping::GetButton(kScrollUp))
        scroll.y += 1.0f;
    else if (InputMapping::GetButton(kScrollDown))
        scroll.y -= 1.0f;
    if (InputMapping::GetButton(kScrollLeft))
        scroll.x -= 1.0f;
    else if (InputMapping::GetButton(kScrollRight))
        scroll.x += 1.0f;
    // The zero test leaves no empty vector to normalize.
    if ((scroll.x != 0.0f || scroll.y != 0.0f) && (ui == nullptr || ui->IsScreenScrollable())) {
        // A diagonal scrolls as fast as a straight key.
        view->Scroll(scroll.Normalized() * Time::UnscaledDeltaTime());
    }
}
