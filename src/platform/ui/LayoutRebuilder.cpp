#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/LayoutController.h"

namespace platform {

namespace {

struct Entry {
    int depth = 0;
    bool group = false;  // after the controllers that size their own element
    size_t index = 0;    // the order they became enabled in, for a stable pass
    LayoutController* controller = nullptr;
    bool operator<(const Entry& o) const {
        if (depth != o.depth) return depth < o.depth;
        if (group != o.group) return !group;
        return index < o.index;
    }
};

int DepthOf(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.Parent(); p != nullptr; p = p->Parent()) ++depth;
    return depth;
}

}  // namespace

void LayoutRebuilder::Run() {
    static std::vector<Entry> order;
    order.clear();
    const std::vector<LayoutController*>& controllers = LayoutController::EnabledControllers();
    for (size_t i = 0; i < controllers.size(); ++i) {
        LayoutController* c = controllers[i];
        order.push_back({DepthOf(c->GetTransform()), !c->SizesItself(), i, c});
    }
    std::sort(order.begin(), order.end());
    // Sizing and placing only change the elements below a controller or its own size, never the enabled
    // list, so the order stays valid through the pass; what runs after it is reached through references.
    for (int axis = 0; axis < 2; ++axis) {
        for (auto it = order.rbegin(); it != order.rend(); ++it) it->controller->CalculateLayoutInput(axis);
        for (const Entry& e : order) e.controller->SetLayout(axis);
    }
    static std::vector<Ref<LayoutController>> settled;
    settled.clear();
    for (const Entry& e : order) settled.emplace_back(e.controller);
    for (const Ref<LayoutController>& c : settled)
        if (LayoutController* alive = c.Get()) alive->AfterLayout();
}

}  // namespace platform
