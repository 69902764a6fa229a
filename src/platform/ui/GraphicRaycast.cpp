#include "platform/ui/GraphicRaycast.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasOrder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {

bool GraphicRaycast::BlocksRaycasts(const GameObject& object) {
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        const auto* group = t->GetGameObject().GetComponent<CanvasGroup>();
        if (group != nullptr && group->Enabled() && !group->BlocksRaycasts()) return false;
    }
    return true;
}

namespace {

struct Hit {
    CanvasOrder::Key key;
    Graphic* graphic = nullptr;
};

// Kept between calls with their room (the keys' paths too), so a raycast allocates nothing once warm.
struct Found {
    std::vector<Hit> hits;
    std::vector<size_t> order;
};

Found& Buffers() {
    static Found found;
    return found;
}

}  // namespace

void GraphicRaycast::RaycastAll(Vector2 screenPoint, std::vector<Graphic*>& hits) {
    Found& found = Buffers();
    size_t count = 0;
    for (Graphic* graphic : Graphic::Drawn()) {
        if (!graphic->RaycastTarget()) continue;
        // The rectangle first: most graphics are elsewhere, and the walks up the hierarchy cost more.
        RectTransform& rect = graphic->GetRectTransform();
        Vector2 local;
        if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, nullptr, local) ||
            !rect.GetRect().Contains(local)) {
            continue;
        }
        GameObject& object = graphic->GetGameObject();
        const Canvas* root = Canvas::RootOf(object);
        if (root == nullptr || !root->IsActiveAndEnabled()) continue;
        if (!BlocksRaycasts(object)) continue;
        // A masked graphic takes the pointer only where it shows.
        if (Rect clip; RectMask2D::ClipOf(object, clip) && !clip.Contains(screenPoint)) continue;
        if (auto* image = dynamic_cast<Image*>(graphic); image && !image->IsRaycastLocationValid(local))
            continue;
        if (count == found.hits.size()) found.hits.emplace_back();
        Hit& hit = found.hits[count];
        if (!CanvasOrder::Of(object, hit.key)) continue;
        hit.graphic = graphic;
        ++count;
    }
    // Top-most first: the reverse of the drawing order, later-drawn of equal keys first. Equal keys keep
    // the order they were found in, as a stable sort would (which would allocate).
    found.order.resize(count);
    for (size_t i = 0; i < count; ++i) found.order[i] = i;
    const std::vector<Hit>& list = found.hits;
    std::sort(found.order.begin(), found.order.end(), [&list](size_t a, size_t b) {
        if (list[a].key < list[b].key) return true;
        if (list[b].key < list[a].key) return false;
        return a < b;
    });
    hits.clear();
    for (auto it = found.order.rbegin(); it != found.order.rend(); ++it) hits.push_back(list[*it].graphic);
}

}  // namespace platform
