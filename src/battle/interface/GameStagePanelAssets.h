#pragma once

#include <string>
#include <vector>

#include "masterdata/Master.h"

// The stage panel assets: one per stage type and one for each of the modes whose panel does not follow
// the stage type, authored as interface layouts in <content>/ui/StagePanel/<name>.json and served as
// battle-system templates under their names.
class GameStagePanelAssets {
public:
    // "ingame_stage_panel_" + the lower-case name of the mode (Endless, StrongholdDefense, TrojanHorse),
    // else of the stage type.
    static std::string Name(MasterGameModeType mode, MasterStageType stageType);
    // Every name a battle can ask for, stage types first.
    static std::vector<std::string> Names();
    // Registers the authored ones; a name without a file gets no template, so asking for it answers none.
    // A file that is not a layout is logged when the panel is first made, and makes nothing.
    static void Register();
};
