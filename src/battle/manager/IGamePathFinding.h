#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

class GameManager;

// The battle's path finder as the manager sees it.
class IGamePathFinding : public platform::Component {
public:
    // A routine to wait on until the path graphs of the running stage are set up.
    virtual platform::Routine Ready(GameManager& manager) = 0;
    // Queue a rescan of the "Real" grid (blocked by buildings) or the "Ideal" grid (terrain only).
    virtual void UpdateRealGraph() {}
    virtual void UpdateIdealGraph() {}
};
