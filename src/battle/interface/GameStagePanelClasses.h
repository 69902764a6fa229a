#pragma once

// The stage panels' classes in layouts: every stage panel kind, its time gauge, its monster-remain
// panel and the target marker.
class GameStagePanelClasses {
public:
    static void Register();
};
