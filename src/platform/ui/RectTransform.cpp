/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle around the pivot and a
 * position for the Transform. Validate does this on demand: it refreshes cached links, brings the
 * parent rectangles up to date first, and recomputes when something it depends on has changed. A
 * shared epoch tells of rectangles created or destroyed, and version numbers tell children that a
 * parent's rectangle changed. SyncTransforms also writes the positions of the rectangles above,
 * which world corners need.
 */
#include "platform/ui/RectTransform.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/SameBits.h"
#include "platform/ui/Screen.h"

namespace platform {

namespace {

std::uint64_t& Epoch() {
    static std::uint64_t epoch = 1;
    return epoch;
}

// One counter serves all rectangles, so a child given another parent can't mistake its version for
// the old one's; 0 is left to mean not yet computed.
std::uint64_t NextVersion() {
    static std::uint64_t version = 0;
    return ++version;
}

bool CanvasAtOrAboveTransform(const Transform* t) {
    for (; t != nullptr; t = t->Parent()) {
        if (t->GetGameObject().GetComponent<Canvas>() != nullptr) return true;
    }
    return false;
}

}  // namespace

RectTransform::RectTransform() {
    // A new rectangle may sit above ones that cached having no parent rectangle, so all must look
    // again.
    Restructured();
}

RectTransform::~RectTransform() {
    Restructured();
}

void RectTransform::Restructured() {
    ++Epoch();
}

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
    return *object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    anchorMin_ = v;
    Changed();
    ApplyToTransform();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    anchorMax_ = v;
    Changed();
    ApplyToTransform();
}
void RectTransform::SetPivot(Vector2 v) {
    pivot_ = v;
    Changed();
    ApplyToTransform();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    anchoredPosition_ = v;
    Changed();
    ApplyToTransform();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    sizeDelta_ = v;
    Changed();
    ApplyToTransform();
}

// Gives the lower left corner measured from the min anchor: position 10, size delta 100 and pivot
// 0.5 give -40, and OffsetMax gives 60.
Vector2 RectTransform::OffsetMin() const {
    return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::OffsetMax() const {
    return {anchoredPosition_.x + sizeDelta_.x * (1.0f - pivot_.x),
            anchoredPosition_.y + sizeDelta_.y * (1.0f - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // The opposite corner is read before the fields change, so it stays put: with max 60, a new
    // min of -20 gives size delta 80 and position 20.
    const Vector2 max = OffsetMax();
    sizeDelta_ = max - v;
    anchoredPosition_ = {v.x + sizeDelta_.x * pivot_.x, v.y + sizeDelta_.y * pivot_.y};
    Changed();
    ApplyToTransform();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 min = OffsetMin();
    sizeDelta_ = v - min;
    anchoredPosition_ = {min.x + sizeDelta_.x * pivot_.x, min.y + sizeDelta_.y * pivot_.y};
    Changed();
    ApplyToTransform();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Vector2 parent = ParentRect().Size();
    Vector2 delta = sizeDelta_;
    if (axis == 0) {
        // Anchors 0.25 and 0.75 in a parent 400 wide already span 200, so a size of 150 needs a
        // delta of -50.
        delta.x = size - parent.x * (anchorMax_.x - anchorMin_.x);
    } else {
        delta.y = size - parent.y * (anchorMax_.y - anchorMin_.y);
    }
    if (delta != sizeDelta_) SetSizeDelta(delta);
}

Vector3 RectTransform::LocalEulerAngles() const {
    return {rotationX_, rotationY_, GetTransform().LocalRotationZ()};
}

void RectTransform::SetLocalEulerAngles(Vector3 degrees) {
    rotationX_ = degrees.x;
    rotationY_ = degrees.y;
    GetTransform().SetLocalRotationZ(degrees.z);
}

void RectTransform::SetLocalPosition(Vector3 position) {
    // Brings the Transform in line first, so that its position less the anchored one is the anchor
    // point: 130 - 30 = 100, and moving to 150 makes the anchored position 50.
    ApplyToTransform();
    const Vector2 reference = GetTransform().LocalPosition().XY() - anchoredPosition_;
    anchoredPosition_ = position.XY() - reference;
    Changed();
    GetTransform().SetLocalPosition(position);
}

Vector3 RectTransform::LocalScale() const {
    return GetTransform().LocalScale();
}
void RectTransform::SetLocalScale(Vector3 scale) {
    GetTransform().SetLocalScale(scale);
}

Rect RectTransform::ParentRect() const {
    Validate();
    const RectTransform* parent = parentRect_.Get();
    return parent != nullptr ? parent->rect_ : Rect{};
}

Rect RectTransform::GetRect() const {
    Validate();
    return rect_;
}

bool RectTransform::CanvasAtOrAbove() const {
    for (const RectTransform* r = this;;) {
        if (r->canvas_) return true;
        const RectTransform* parent = r->parentRect_.Get();
        // A canvas may sit on an object without a rectangle, so the walk goes on over plain
        // transforms.
        if (parent == nullptr) return CanvasAtOrAboveTransform(r->parentTransform_);
        r = parent;
    }
}

void RectTransform::Validate() const {
    const Transform* parent = GetTransform().Parent();
    // A link that is empty although its flag says it was found has lost its target, so the lookups
    // are redone.
    if (epoch_ != Epoch() || parent != parentTransform_ || (hadParentRect_ && !parentRect_) ||
        (hadCanvas_ && !canvas_) || (hadScaler_ && !scaler_)) {
        epoch_ = Epoch();
        parentTransform_ = parent;
        parentRect_ = parent != nullptr ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
        hadParentRect_ = static_cast<bool>(parentRect_);
        canvas_ = GetGameObject().GetComponent<Canvas>();
        hadCanvas_ = static_cast<bool>(canvas_);
        scaler_ = hadCanvas_ ? GetGameObject().GetComponent<CanvasScaler>() : nullptr;
        hadScaler_ = static_cast<bool>(scaler_);
        screenWidth_ = -1;
        fieldsChanged_ = true;
    }
    const RectTransform* parentRect = parentRect_.Get();
    if (parentRect != nullptr) {
        parentRect->Validate();
        if (parentRect->version_ != parentVersion_) {
            parentVersion_ = parentRect->version_;
            fieldsChanged_ = true;
        }
    }
    // A canvas is a root when no canvas is above it; anything above may have moved, so ask each time.
    const bool root = hadCanvas_ && !(parentRect != nullptr ? parentRect->CanvasAtOrAbove()
                                                            : CanvasAtOrAboveTransform(parent));
    if (root != rootCanvas_) {
        rootCanvas_ = root;
        screenWidth_ = -1;
        fieldsChanged_ = true;
    }
    if (rootCanvas_ && (Screen::Width() != screenWidth_ || Screen::Height() != screenHeight_)) {
        screenWidth_ = Screen::Width();
        screenHeight_ = Screen::Height();
        scaleFactor_ = canvas_->ScaleFactor();
        fieldsChanged_ = true;
    }
    if (!fieldsChanged_) return;
    fieldsChanged_ = false;
    Rect rect;
    if (rootCanvas_) {
        // A root canvas takes its size from its pixel rectangle and not its anchors: 1920 pixels
        // at scale 2 make 960 units.
        const Vector2 size = canvas_->PixelRect().Size() / scaleFactor_;
        rect = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    } else {
        const Rect parentArea = parentRect != nullptr ? parentRect->rect_ : Rect{};
        // Anchors 0 and 1 in a parent 400 wide with delta -20 give width 380, and pivot 0.5 puts
        // the left edge at -190.
        const Vector2 size{parentArea.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                           parentArea.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
        rect = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
        const Vector2 anchor{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                             anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
        // The parent's rectangle is measured from its own pivot, as is a child's local position,
        // so no further shift is needed.
        localPosition_ = {parentArea.x + parentArea.width * anchor.x + anchoredPosition_.x,
                          parentArea.y + parentArea.height * anchor.y + anchoredPosition_.y};
    }
    // A move alone keeps the version, since children depend on the parent's rectangle and not on
    // where it stands.
    if (version_ == 0 || !SameBits(rect, rect_)) {
        rect_ = rect;
        version_ = NextVersion();
    }
}

void RectTransform::WriteLocalPosition() {
    Transform& t = GetTransform();
    const Vector3 now = t.LocalPosition();
    if (!SameBits(now.XY(), localPosition_))
        t.SetLocalPosition({localPosition_.x, localPosition_.y, now.z});
}

void RectTransform::ApplyToTransform() {
    Validate();
    // A root canvas is placed by Canvas::Place in WriteTransforms instead.
    if (!rootCanvas_) WriteLocalPosition();
}

void RectTransform::WriteTransforms() {
    // Follows links that Validate cached, so Validate has to run first, as in SyncTransforms.
    if (RectTransform* parent = parentRect_.Get()) parent->WriteTransforms();
    if (rootCanvas_) {
        canvas_->Place(scaleFactor_);
    } else {
        WriteLocalPosition();
    }
}

void RectTransform::SyncTransforms() {
    Validate();
    WriteTransforms();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
    // TransformPoint must see current positions all the way up. The corners then go bottom left,
    // top left, top right, bottom right.
    SyncTransforms();
    const Rect& r = rect_;
    const Transform& t = GetTransform();
    return {t.TransformPoint({r.XMin(), r.YMin()}), t.TransformPoint({r.XMin(), r.YMax()}),
            t.TransformPoint({r.XMax(), r.YMax()}), t.TransformPoint({r.XMax(), r.YMin()})};
}

} // namespace platform
