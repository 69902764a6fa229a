#include "platform/ui/RectTransform.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace platform {

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
    return *object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    anchorMin_ = v;
    ApplyToTransform();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    anchorMax_ = v;
    ApplyToTransform();
}
void RectTransform::SetPivot(Vector2 v) {
    pivot_ = v;
    ApplyToTransform();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    anchoredPosition_ = v;
    ApplyToTransform();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    sizeDelta_ = v;
    ApplyToTransform();
}

Vector2 RectTransform::OffsetMin() const {
    return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::OffsetMax() const {
    return {anchoredPosition_.x + sizeDelta_.x * (1.0f - pivot_.x),
            anchoredPosition_.y + sizeDelta_.y * (1.0f - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 max = OffsetMax();
    sizeDelta_ = max - v;
    anchoredPosition_ = {v.x + sizeDelta_.x * pivot_.x, v.y + sizeDelta_.y * pivot_.y};
    ApplyToTransform();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 min = OffsetMin();
    sizeDelta_ = v - min;
    anchoredPosition_ = {min.x + sizeDelta_.x * pivot_.x, min.y + sizeDelta_.y * pivot_.y};
    ApplyToTransform();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Vector2 parent = ParentRect().Size();
    Vector2 delta = sizeDelta_;
    if (axis == 0) {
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
    ApplyToTransform();
    const Vector2 reference = GetTransform().LocalPosition().XY() - anchoredPosition_;
    anchoredPosition_ = position.XY() - reference;
    GetTransform().SetLocalPosition(position);
}

Vector3 RectTransform::LocalScale() const {
    return GetTransform().LocalScale();
}
void RectTransform::SetLocalScale(Vector3 scale) {
    GetTransform().SetLocalScale(scale);
}

Rect RectTransform::ParentRect() const {
    const Transform* parent = GetTransform().Parent();
    if (parent != nullptr) {
        if (const auto* rect = parent->GetGameObject().GetComponent<RectTransform>()) return rect->GetRect();
    }
    return {};
}

Rect RectTransform::GetRect() const {
    if (const Canvas* canvas = GetGameObject().GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) {
        const Vector2 size = canvas->PixelRect().Size() / canvas->ScaleFactor();
        return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    }
    const Vector2 parent = ParentRect().Size();
    const Vector2 size{parent.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                       parent.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::ApplyToTransform() {
    if (const Canvas* canvas = GetGameObject().GetComponent<Canvas>(); canvas && canvas->IsRootCanvas())
        return;
    const Rect parent = ParentRect();
    const Vector2 anchor{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                         anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    Transform& t = GetTransform();
    const float z = t.LocalPosition().z;
    t.SetLocalPosition({parent.x + parent.width * anchor.x + anchoredPosition_.x,
                        parent.y + parent.height * anchor.y + anchoredPosition_.y, z});
}

void RectTransform::SyncTransforms() {
    if (Transform* parent = GetTransform().Parent()) {
        if (auto* rect = parent->GetGameObject().GetComponent<RectTransform>()) rect->SyncTransforms();
    }
    if (Canvas* canvas = GetGameObject().GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) {
        canvas->Refresh();
        return;
    }
    ApplyToTransform();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
    SyncTransforms();
    const Rect r = GetRect();
    const Transform& t = GetTransform();
    return {t.TransformPoint({r.XMin(), r.YMin()}), t.TransformPoint({r.XMin(), r.YMax()}),
            t.TransformPoint({r.XMax(), r.YMax()}), t.TransformPoint({r.XMax(), r.YMin()})};
}

} // namespace platform
