#include "platform/ui/GraphicRaycast.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasOrder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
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

void GraphicRaycast::RaycastAll(Vector2 screenPoint, std::vector<Graphic*>& hits) {
    struct Hit {
        CanvasOrder::Key key;
        Graphic* graphic;
    };
    std::vector<Hit> found;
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
        if (auto* image = dynamic_cast<Image*>(graphic); image && !image->IsRaycastLocationValid(local))
            continue;
        Hit hit{{}, graphic};
        if (!CanvasOrder::Of(object, hit.key)) continue;
        found.push_back(std::move(hit));
    }
    // Top-most first: the reverse of the drawing order, later-drawn of equal keys first.
    std::stable_sort(found.begin(), found.end(), [](const Hit& a, const Hit& b) { return a.key < b.key; });
    hits.clear();
    for (auto it = found.rbegin(); it != found.rend(); ++it) hits.push_back(it->graphic);
}

}  // namespace platform
