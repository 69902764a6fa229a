#pragma once

#include <functional>
#include <vector>

#include "platform/draw/DrawList.h"

namespace platform {

class Tilemap;

// The null render back end for a whole frame: lists what the scene would draw now. A desktop back end
// draws the same list.
class DrawCollector {
public:
    static DrawList Collect();
    // The interface graphics of the enabled root canvases, in canvas order (CanvasOrder: sorting layer,
    // order, canvas, hierarchy), the order the pointer raycast hits them in reverse.
    static std::vector<GraphicDraw> CollectCanvas();

    // Every cell of the tilemap: far layers (high z) first, each from its top row down, each row from
    // the left.
    static std::vector<TileDraw> Tiles(const Tilemap& tilemap);
    static TileDraw Tile(const Tilemap& tilemap, Vector3Int cell);

    // The camera filters: from an installed source, else the enabled filters on the main camera's object.
    using FilterSource = std::function<std::vector<FilterDraw>()>;
    static void SetFilterSource(FilterSource source);
};

}  // namespace platform
