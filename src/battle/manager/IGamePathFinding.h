#pragma once

#include "foundation/SafeCoroutine.h"
#include "platform/Component.h"
#include "platform/Routine.h"

#include <functional>

class GameManager;

// The battle's path finder as the manager sees it.
class IGamePathFinding : public platform::Component {
public:
    // A routine to wait on until the path graphs of the running stage are set up.
    virtual platform::Routine Ready(GameManager& manager) = 0;
    // Queue a rescan of the "Real" grid (blocked by buildings) or the "Ideal" grid (terrain only).
    virtual void UpdateRealGraph() {}
    virtual void UpdateIdealGraph() {}
    // The landing's full scan of the path graphs: the wait object ends with it, onEnd (may be empty) after
    // it. Without graphs to scan it is over at once.
    virtual OrvAsset::SafeCoroutine Scan(std::function<void()> onEnd) {
        if (onEnd) onEnd();
        return {};
    }
};
