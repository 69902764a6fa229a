#pragma once

#include <vector>

namespace platform {

class GameObject;

// Where an interface element draws among all of them: its sorting canvas's layer (position value) and
// order first, then that canvas's place in the hierarchy (canvases on one layer and order), then the
// element's own place in the hierarchy. The draw list and the pointer raycast both go by it, so what is
// drawn on top is what is hit first.
class CanvasOrder {
public:
    struct Key {
        int layerValue = 0;
        int order = 0;
        std::vector<int> canvasPath;  // sibling indices from the root
        std::vector<int> path;

        bool operator<(const Key& other) const;
    };

    // The key of an element under a canvas; false outside every canvas.
    static bool Of(GameObject& object, Key& key);
    // Sibling indices from the root down to the object.
    static void HierarchyPath(const GameObject& object, std::vector<int>& path);
};

}  // namespace platform
