/*
 * Finds a graph by name in the active path finder and turns its index into a one-bit mask.
 */
#include "platform/pathfinding/GraphMask.h"

#include "platform/pathfinding/PathFinder.h"

namespace platform {

GraphMask GraphMask::FromGraphName(std::string_view name) {
    const PathFinder* finder = PathFinder::Active();
    const GridGraph* graph = finder ? finder->FindGraph(name) : nullptr;
    return graph ? FromGraphIndex(graph->Index()) : Nothing();
}

}  // namespace platform
