/*
 * Reads the layer list into a local record and touches the platform's layer names and sorting
 * order only after the read has succeeded.
 */
#include "shell/ProjectLayers.h"

#include "foundation/GlobalLogger.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/SortingLayer.h"
#include "shell/ContentAsset.h"

bool ProjectLayers::Apply() {
    ProjectLayers list;
    std::string error;
    if (!ReadContentRecord(RESOURCE, list, error)) {
        GlobalLogger::LogError(LogCategory::Resource, "Failed to load resource(" + error + ").");
        return false;
    }
    for (const Layer& layer : list.layers) platform::LayerMask::SetLayerName(layer.id, layer.name);
    // An empty list leaves the current sorting layers in place.
    if (!list.sortingLayers.empty()) platform::SortingLayer::SetLayers(list.sortingLayers);
    return true;
}
