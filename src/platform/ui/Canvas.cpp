/*
 * Keeps a root canvas fitted to the screen, picks the canvas an element belongs to or sorts with,
 * and starts the frame's layout pass. Each LateUpdate refreshes the root's transform first, then
 * one root canvas runs LayoutRebuilder for all of them. Changes to the set of canvases or to the
 * stored scale are reported to RectTransform.
 */
#include "platform/ui/Canvas.h"

#include "platform/render/SortingLayer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SameBits.h"
#include "platform/ui/Screen.h"

namespace platform {

// The elements keep whether they are a root canvas and what their canvas scales by.
Canvas::Canvas() {
    RectTransform::Restructured();
}

Canvas::~Canvas() {
    RectTransform::Restructured();
}

void Canvas::SetScaleFactor(float factor) {
    const bool changed = !SameBits(factor, scaleFactor_);
    scaleFactor_ = factor;
    if (changed) RectTransform::Restructured();
}

void Canvas::Awake() {
    RectTransform::Of(GetGameObject());
}

// Disabled canvases above count too, unlike in SortingCanvasOf.
bool Canvas::IsRootCanvas() const {
    for (const Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        if (t->GetGameObject().GetComponent<Canvas>() != nullptr) return false;
    }
    return true;
}

// Climbs to the top and keeps the last canvas met, so the outermost one wins.
Canvas* Canvas::RootOf(GameObject& object) {
    Canvas* root = nullptr;
    for (Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        if (auto* canvas = t->GetGameObject().GetComponent<Canvas>()) root = canvas;
    }
    return root;
}

// The first enabled canvas that overrides sorting ends the climb; failing that, the outermost
// enabled one is used. For an element in B inside A, that is B if B overrides, otherwise A.
Canvas* Canvas::SortingCanvasOf(GameObject& object) {
    Canvas* outermost = nullptr;
    for (Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        auto* canvas = t->GetGameObject().GetComponent<Canvas>();
        if (canvas == nullptr || !canvas->Enabled()) continue;
        if (canvas->OverrideSorting()) return canvas;
        outermost = canvas;
    }
    return outermost;
}

void Canvas::SetSortingLayerName(std::string name) {
    sortingLayerName_ = name.empty() ? std::string("Default") : std::move(name);
    sortingLayerId_ = SortingLayer::NameToID(sortingLayerName_);
}

void Canvas::SetSortingLayerID(int id) {
    sortingLayerId_ = id;
    sortingLayerName_ = SortingLayer::IDToName(id);
}

Rect Canvas::PixelRect() const {
    return {0, 0, float(Screen::Width()), float(Screen::Height())};
}

// A CanvasScaler takes precedence and is asked afresh on each call, so the stored factor counts
// only without one.
float Canvas::ScaleFactor() const {
    if (const auto* scaler = GetGameObject().GetComponent<CanvasScaler>()) {
        return scaler->ComputeScaleFactor({float(Screen::Width()), float(Screen::Height())});
    }
    return scaleFactor_;
}

void Canvas::LateUpdate() {
    Refresh();
    if (!IsRootCanvas()) return;
    // The frame number alone would skip the first frame after an engine reset.
    static int64_t laidOutFrame = -1;
    static Ref<Canvas> laidOutBy;
    const int64_t frame = Time::FrameCount();
    // Shared by all canvases: if A has laid out frame 7, B returns here. The same canvas coming
    // back with an equal frame number passes, as does any canvas once the remembered one is gone.
    if (frame == laidOutFrame && laidOutBy && laidOutBy.Get() != this) return;
    laidOutFrame = frame;
    laidOutBy = this;
    LayoutRebuilder::Run();
}

void Canvas::Refresh() {
    if (!IsRootCanvas()) return;
    Place(ScaleFactor());
}

void Canvas::Place(float scale) {
    Transform& t = GetTransform();
    const Vector3 localScale{scale, scale, 1.0f};
    if (!SameBits(t.LocalScale(), localScale)) t.SetLocalScale(localScale);
    if (!SameBits(t.LocalRotationZ(), 0.0f)) t.SetLocalRotationZ(0.0f);
    // What SetPosition would store for the screen's centre.
    const Vector3 centre{Screen::Width() * 0.5f, Screen::Height() * 0.5f, 0.0f};
    // A root canvas may still sit under a plain object, so the centre is converted into that
    // parent's space. Without a parent, a 1920 by 1080 screen gives (960, 540, 0).
    const Transform* parent = t.Parent();
    const Vector3 local = parent != nullptr ? parent->InverseTransformPoint(centre) : centre;
    if (!SameBits(t.LocalPosition(), local)) t.SetLocalPosition(local);
}

} // namespace platform
