/*
 * Ties the class names written in layouts to the functions that build the components, then
 * registers the panel layouts themselves. It has to run before the first stage panel is made,
 * because a layout is checked against the registered classes at that moment.
 */
#include "battle/interface/GameStagePanelClasses.h"

#include "battle/interface/GameMissionStagePanels.h"
#include "battle/interface/GameProtectionStagePanel.h"
#include "battle/interface/GameStageMissionPanel.h"
#include "battle/interface/GameStagePanel.h"
#include "battle/interface/GameStagePanelAssets.h"
#include "battle/interface/GameStageTimeGauge.h"
#include "battle/interface/GameTargetIndicator.h"
#include "platform/layout/ObjectLayout.h"

namespace {

// T must derive from GameStagePanel, as Read hands it to ReadLogged, where the virtual ReadLayout
// picks up the fields of the derived kind. These readers resolve paths to components below the
// panel, hence the registration after children.
template <class T> void Add(const char* name) {
    platform::ObjectLayout::RegisterClassAfterChildren(name, &GameStagePanel::Read<T>);
}

} // namespace

void GameStagePanelClasses::Register() {
    // The strings are what layout files refer to, so renaming a C++ class must leave them
    // unchanged.
    Add<GameStagePanel>("GameStagePanel");
    Add<GameProtectionStagePanel>("GameProtectionStagePanel");
    Add<GameBossStagePanel>("GameBossStagePanel");
    Add<GameTransformStagePanel>("GameTransformStagePanel");
    Add<GameAltarStagePanel>("GameAltarStagePanel");
    Add<GameConstructionStagePanel>("GameConstructionStagePanel");
    Add<GameDestructionStagePanel>("GameDestructionStagePanel");
    Add<GameExterminationStagePanel>("GameExterminationStagePanel");
    Add<GamePurifyStagePanel>("GamePurifyStagePanel");
    Add<GameRepairStagePanel>("GameRepairStagePanel");
    Add<GameRestorationStagePanel>("GameRestorationStagePanel");
    Add<GameSearchStagePanel>("GameSearchStagePanel");
    Add<GameTrojanHorseStagePanel>("GameTrojanHorseStagePanel");
    platform::ObjectLayout::RegisterClassAfterChildren("GameStageTimeGauge", &GameStageTimeGauge::Read);
    platform::ObjectLayout::RegisterClassAfterChildren("GameStageMissionPanel", &GameStageMissionPanel::Read);
    platform::ObjectLayout::RegisterClassAfterChildren("GameTargetIndicator", &GameTargetIndicator::Read);
    GameStagePanelAssets::Register();
}
