#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Rect.h"

namespace platform {

// The root of an interface tree drawn over the screen. A root canvas covers the whole screen: its
// rectangle is the screen size divided by the scale factor, and its transform maps interface units
// to screen pixels, so world positions below it are screen pixels. The scale factor comes from a
// CanvasScaler on the same object when there is one.
//
// Canvases draw, and take pointer hits, by sorting layer (its position value), then sorting order. A
// canvas inside another one draws with the canvas above it unless it overrides sorting; then it sorts
// on its own layer and order.
class Canvas : public Component {
public:
    Canvas();
    ~Canvas() override;

    bool IsRootCanvas() const;
    Rect PixelRect() const;
    float ScaleFactor() const;
    void SetScaleFactor(float factor);
    // The closest root canvas at or above the element, or null.
    static Canvas* RootOf(GameObject& object);
    // The canvas whose layer and order the element draws with: the nearest enabled canvas at or above
    // it that is a root or overrides sorting; null outside every canvas.
    static Canvas* SortingCanvasOf(GameObject& object);

    // Brings the root canvas's transform in line with the screen and the scale factor.
    void Refresh();

    // The sorting layer by name or by id (SortingLayer); setting one sets the other.
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name);
    int SortingLayerID() const { return sortingLayerId_; }
    void SetSortingLayerID(int id);
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    // A root or overriding canvas sorts by its own layer and order.
    bool IsSortingCanvas() const { return overrideSorting_ || IsRootCanvas(); }

    // The camera a canvas renders with and its distance in front of it; kept for the canvases that
    // follow the interface camera (the drawing itself is in screen pixels).
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }
    Camera* WorldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }

protected:
    // A canvas is an element too: its children anchor to its rectangle.
    void Awake() override;
    void OnEnable() override { Refresh(); }
    // After the frame's updates: the screen, then the frame's layout pass (LayoutRebuilder), once a
    // frame, run by the first root canvas to get here.
    void LateUpdate() override;

private:
    friend class RectTransform;
    // Scale, rotation and position of a root canvas, each written only when it differs.
    void Place(float scale);

    float scaleFactor_ = 1.0f;
    std::string sortingLayerName_ = "Default";
    int sortingLayerId_ = 0;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float planeDistance_ = 100.0f;
    Ref<Camera> worldCamera_;
};

} // namespace platform
