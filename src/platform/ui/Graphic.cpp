/*
 * Keeps the shared list of enabled graphics, which enabling and disabling maintain, and finds each
 * graphic's rectangle once for reuse.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {
std::vector<Graphic*>& DrawnList() {
    static std::vector<Graphic*> drawn;
    return drawn;
}
} // namespace

const std::vector<Graphic*>& Graphic::Drawn() {
    return DrawnList();
}

RectTransform& Graphic::GetRectTransform() {
    // An empty reference leads to a fresh lookup, so this also works before Awake has run.
    if (RectTransform* rect = rect_.Get()) return *rect;
    RectTransform& rect = RectTransform::Of(GetGameObject());
    rect_ = &rect;
    return rect;
}

void Graphic::Awake() {
    GetRectTransform();
}

void Graphic::OnEnable() {
    DrawnList().push_back(this);
}

void Graphic::OnDisable() {
    // Erasing keeps the others in order; the list holds plain pointers, so a graphic must leave it
    // before it is destroyed.
    std::erase(DrawnList(), this);
}

} // namespace platform
