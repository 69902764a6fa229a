#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/Rect.h"

namespace platform {

// The root of an interface tree drawn over the screen. A root canvas covers the whole screen: its
// rectangle is the screen size divided by the scale factor, and its transform maps interface units
// to screen pixels, so world positions below it are screen pixels. The scale factor comes from a
// CanvasScaler on the same object when there is one.
class Canvas : public Component {
public:
    bool IsRootCanvas() const;
    Rect PixelRect() const;
    float ScaleFactor() const;
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }
    // The closest root canvas at or above the element, or null.
    static Canvas* RootOf(GameObject& object);

    // Brings the root canvas's transform in line with the screen and the scale factor.
    void Refresh();

    // Where the canvas sorts among the other canvases: by sorting layer, then order.
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

protected:
    // A canvas is an element too: its children anchor to its rectangle.
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

private:
    float scaleFactor_ = 1.0f;
    std::string sortingLayerName_;
    int sortingOrder_ = 0;
};

} // namespace platform
