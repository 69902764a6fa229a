#pragma once

#include "battle/manager/GridPointOrder.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

#include <map>

class GameManager;

// The map dresser (shoreline, wall outlines, fog of war) as the manager sees it.
class IGameLandscaper : public platform::Component {
public:
    using FogOfWarCounts = std::map<OrvAsset::Point, int, GridPointOrder>;

    // The routine that dresses the map of the running stage.
    virtual platform::Routine Ready(GameManager& manager) = 0;
    // The battle page's scanner cover closed after the landing.
    virtual void OnScreenCovered() {}
    // Redraws the fog of every point whose view count changed.
    virtual void UpdateFogOfWar(const FogOfWarCounts& counts) = 0;
};
