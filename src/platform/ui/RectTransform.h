#pragma once

#include <array>
#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Rect.h"

namespace platform {

class Canvas;
class CanvasScaler;

// The layout of an interface element inside its parent element: anchors (fractions of the parent's
// rectangle), pivot (fraction of its own), anchored position (pivot relative to the anchor point)
// and size delta (size beyond the anchors' span). These values are the layout's truth; the object's
// transform is brought in line with them whenever one changes and before every world query.
//
// The rectangle and the local position it gives are kept between queries: each element checks, on
// every query, its own values, its parent (the same object, the parent's rectangle unchanged), the
// screen and the scale factor for a root canvas, so a query over a still interface reads what it kept
// and writes nothing.
class RectTransform : public Component {
public:
    RectTransform();
    ~RectTransform() override;

    // What the kept rectangles cannot see for themselves: a rectangle, canvas or scaler made or
    // removed, or a canvas's scale settings changed. Every element looks its parts up again.
    static void Restructured();

    // The element's rectangle: gets or adds one.
    static RectTransform& Of(GameObject& object);

    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    // The lower-left and upper-right corners relative to their anchors; setting one keeps the other.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Makes the rectangle this long along an axis (0 x, 1 y), keeping its anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // Rotation about x and y is kept for the look only (the 2D transform turns about z).
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);
    // Moves the element so that its transform's local position is this, keeping its anchors.
    void SetLocalPosition(Vector3 position);
    Vector3 LocalScale() const;
    void SetLocalScale(Vector3 scale);

    // The rectangle in the element's own space, its pivot at the origin.
    Rect GetRect() const;
    // Bottom-left, top-left, top-right, bottom-right, in world space.
    std::array<Vector3, 4> GetWorldCorners();
    // Brings this element's transform, and those of the elements above it, in line with the layout.
    void SyncTransforms();

protected:
    void Awake() override { ApplyToTransform(); }

private:
    Rect ParentRect() const;
    void ApplyToTransform();
    // Brings the kept rectangle and position up to date, this element's parents first.
    void Validate() const;
    void Changed() { fieldsChanged_ = true; }
    // Whether a canvas is on this element or above it, from the kept parents where there are some.
    bool CanvasAtOrAbove() const;
    // The transforms of the parents, then this one (Validate first).
    void WriteTransforms();
    // Only when it differs: a write marks the subtree's world matrices stale.
    void WriteLocalPosition();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    float rotationX_ = 0.0f;
    float rotationY_ = 0.0f;

    mutable std::uint64_t epoch_ = 0;
    mutable const Transform* parentTransform_ = nullptr;
    mutable Ref<RectTransform> parentRect_;
    mutable bool hadParentRect_ = false;
    mutable Ref<Canvas> canvas_;
    mutable bool hadCanvas_ = false;
    mutable Ref<CanvasScaler> scaler_;
    mutable bool hadScaler_ = false;
    mutable bool fieldsChanged_ = true;
    mutable bool rootCanvas_ = false;
    mutable int screenWidth_ = 0;
    mutable int screenHeight_ = 0;
    mutable float scaleFactor_ = 1.0f;
    mutable std::uint64_t parentVersion_ = 0;
    // Renewed from one counter whenever the rectangle changes, so children see any change.
    mutable std::uint64_t version_ = 0;
    mutable Rect rect_;
    mutable Vector2 localPosition_;
};

} // namespace platform
