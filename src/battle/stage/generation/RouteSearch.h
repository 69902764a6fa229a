#pragma once

#include <utility>

#include "battle/stage/generation/GenerationRun.h"

// The route test of walls and blocking objects. Each search starts on one side cell and must reach
// startChunkCenter; the target is marked visited first, so no search passes through it. The scratch is
// emptied after every search.
template <class Starts, class Walkable, class Blocking>
bool GenerationRun::EveryStartReachesStartChunk(Point target, const Starts& starts, Walkable walkable,
                                                Blocking blocking) {
    const auto startOf = [](const auto& entry) -> Point {
        if constexpr (requires { entry.first; })
            return entry.first;
        else
            return entry;
    };
    PointQueue& queue = scratch.searchPoints;
    PointVisitSet& visited = scratch.searchPointSet;
    visited.Cover(w, h);
    int reached = 0;
    int count = 0;
    for (const auto& entry : starts) {
        ++count;
        const Point start = startOf(entry);
        queue.Push(start);
        visited.Add(target);
        while (!queue.Empty()) {
            const Point p = queue.Pop();
            if (!visited.Add(p)) continue;
            if (p == startChunkCenter) {
                ++reached;
                break;
            }
            if (!landscapeTiles.Contains(p) || !walkable(p)) continue;
            if (p != start && blocking(p)) continue;
            queue.Push(p.Up());
            queue.Push(p.Down());
            queue.Push(p.Left());
            queue.Push(p.Right());
        }
        queue.Clear();
        visited.Clear();
    }
    return reached == count;
}
