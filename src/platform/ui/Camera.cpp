/*
 * Converts between world points and screen pixels for an orthographic view, and finds the main
 * camera. Both conversions derive the half width from the half height and the current screen
 * aspect, so they follow a resize at once. Only the object's position is used, not its rotation.
 */
#include "platform/ui/Camera.h"

#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Screen.h"

namespace platform {

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 eye = GetTransform().Position();
    const float w = float(Screen::Width());
    const float h = float(Screen::Height());
    const float halfHeight = orthographicSize_;
    const float halfWidth = h > 0.0f ? halfHeight * w / h : 0.0f;
    if (halfHeight <= 0.0f || halfWidth <= 0.0f) return {0.0f, 0.0f, world.z - eye.z};
    // On a 1000 by 500 screen with size 5 the half width is 10, so a point 5 units right of the
    // eye lands at x = 750.
    return {(world.x - eye.x) / halfWidth * w * 0.5f + w * 0.5f,
            (world.y - eye.y) / halfHeight * h * 0.5f + h * 0.5f, world.z - eye.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 eye = GetTransform().Position();
    const float w = float(Screen::Width());
    const float h = float(Screen::Height());
    const float halfHeight = orthographicSize_;
    const float halfWidth = h > 0.0f ? halfHeight * w / h : 0.0f;
    // Width and height are the divisors here, so an empty screen gives the eye's own x and y.
    if (w <= 0.0f || h <= 0.0f) return {eye.x, eye.y, eye.z + screen.z};
    return {eye.x + (screen.x - w * 0.5f) / (w * 0.5f) * halfWidth,
            eye.y + (screen.y - h * 0.5f) / (h * 0.5f) * halfHeight, eye.z + screen.z};
}

Camera* Camera::Main() {
    Camera* found = nullptr;
    // Returns false to stop the walk once a camera is found. The break leaves only the inner loop;
    // the outer one stops on `found`.
    auto visit = [&found](GameObject& root) {
        for (Camera* c : root.GetComponentsInChildren<Camera>()) {
            if (c->Enabled() && c->GetGameObject().CompareTag("MainCamera")) {
                found = c;
                return false;
            }
        }
        return true;
    };
    for (int i = 0; i < SceneManager::SceneCount() && found == nullptr; ++i) {
        for (GameObject* root : SceneManager::GetSceneAt(i)->GetRootGameObjects()) {
            if (!visit(*root)) break;
        }
    }
    // Persistent objects are searched last, so a main camera in a loaded scene wins over theirs.
    if (found == nullptr) {
        for (GameObject* root : SceneManager::PersistentScene().GetRootGameObjects()) {
            if (!visit(*root)) break;
        }
    }
    return found;
}

} // namespace platform
