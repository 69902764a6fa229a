/*
 * Turns an element's sorting canvas and two walks up the transforms into a key, and ranks keys by
 * the first field that differs.
 */
#include "platform/ui/CanvasOrder.h"

#include <algorithm>

#include "platform/render/SortingLayer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace platform {

bool CanvasOrder::Key::operator<(const Key& other) const {
    if (layerValue != other.layerValue) return layerValue < other.layerValue;
    if (order != other.order) return order < other.order;
    if (canvasPath != other.canvasPath) return canvasPath < other.canvasPath;
    // Vectors compare lexicographically, so a parent sorts before its children and a sibling's
    // whole subtree before the next sibling: {0, 2} < {0, 2, 1} < {0, 3}.
    return path < other.path;
}

void CanvasOrder::HierarchyPath(const GameObject& object, std::vector<int>& path) {
    path.clear();
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) path.push_back(t->SiblingIndex());
    std::reverse(path.begin(), path.end());
}

bool CanvasOrder::Of(GameObject& object, Key& key) {
    const Canvas* canvas = Canvas::SortingCanvasOf(object);
    // The key is left as it was here, so its contents mean nothing to the caller after false.
    if (canvas == nullptr) return false;
    key.layerValue = SortingLayer::GetLayerValueFromID(canvas->SortingLayerID());
    key.order = canvas->SortingOrder();
    HierarchyPath(canvas->GetGameObject(), key.canvasPath);
    HierarchyPath(object, key.path);
    return true;
}

}  // namespace platform
