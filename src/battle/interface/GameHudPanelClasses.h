#pragma once

// The layout classes of the HUD's information panels (special products, statistics, bonus rewards,
// damage, countdown, hints, stage information, status, timeline, sketch tools) and their rows.
class GameHudPanelClasses {
public:
    static void Register();
};
