#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Sprite.h"

namespace platform {

class GameObject;

// One sprite as a back end would draw it this frame.
struct SpriteDraw {
    std::string object;
    std::string sprite; // empty: nothing to draw
    Vector3 position;   // world
    float rotationZ = 0.0f;
    Vector3 scale;
    Color color;
    std::string sortingLayer;
    int sortingOrder = 0;
    SpritePtr asset;    // size, pivot and texture of the sprite; null without one
    // The nearest instantiated template at or above the object ("mo_crawler(Clone)" for the sprite of
    // its "Display/Move" child), whose name says what the sprite stands for; empty outside one.
    std::string owner;
};

// The null render back end: lists what would be drawn instead of drawing it. The desktop back end
// draws the same list. Sorting layers are drawn in the order of the layer list (SortingLayer, which
// SetSortingLayers replaces; "Default" alone until then); unknown layers after the known ones.
class RenderRecorder {
public:
    static std::vector<SpriteDraw> Collect();
    static void SetSortingLayers(std::vector<std::string> layers);
    static int SortingLayerIndex(const std::string& layer);
    // The name of the nearest object at or above this one that a template instantiation made.
    static std::string OwnerOf(const GameObject& object);
};

} // namespace platform
