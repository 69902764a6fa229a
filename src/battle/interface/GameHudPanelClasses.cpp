/*
 * Binds the class names used in HUD layouts to the functions that read them; no layout is read and
 * no object is made here. Most classes go straight to the layout registry, some register
 * themselves through their own RegisterClasses, and the sketch panel goes through the battle
 * scene's registry. GameInterfaceClasses::Register calls this as one of its last steps.
 */
#include "battle/interface/GameHudPanelClasses.h"

#include "battle/interface/GameBonusRewardPanel.h"
#include "battle/interface/GameCountdown.h"
#include "battle/interface/GameDamagePanel.h"
#include "battle/interface/GameElementIcon.h"
#include "battle/interface/GameHintPanel.h"
#include "battle/interface/GameSketchPanel.h"
#include "battle/interface/GameSpecialProductPanel.h"
#include "battle/interface/GameStageRewardPanel.h"
#include "battle/interface/GameStageInformationPanel.h"
#include "battle/interface/GameTimeIcon.h"
#include "battle/interface/GameTimelinePanel.h"
#include "lobby/widgets/TimelineBar.h"
#include "battle/manager/GameScene.h"
#include "battle/interface/GameStatisticsPanel.h"
#include "battle/interface/GameStatusPanel.h"
#include "platform/layout/ObjectLayout.h"

void GameHudPanelClasses::Register() {
    using platform::ObjectLayout;
    // Each entry pairs a layout's class name with a static reader that receives the object and its
    // parameters. A new panel needs its own entry here, or layouts naming it have no reader.
    ObjectLayout::RegisterClassAfterChildren("GameSpecialProductPanel", &GameSpecialProductPanel::Read);
    GameStatisticsPanel::RegisterClasses();
    ObjectLayout::RegisterClassAfterChildren("GameBonusRewardPanel", &GameBonusRewardPanel::Read);
    ObjectLayout::RegisterClassAfterChildren("GameDamagePanel", &GameDamagePanel::Read);
    ObjectLayout::RegisterClassAfterChildren("GameCountdown", &GameCountdown::Read);
    ObjectLayout::RegisterClassAfterChildren("GameHintPanel", &GameHintPanel::Read);
    // Registered apart from GameHintPanel because the icon is an element of its own: the panel's
    // template refers to one and copies it for each device.
    ObjectLayout::RegisterClassAfterChildren("GameHintIcon", &GameHintIcon::Read);
    ObjectLayout::RegisterClassAfterChildren("GameStageInformationPanel", &GameStageInformationPanel::Read);
    ObjectLayout::RegisterClassAfterChildren("GameStagePreInformationPanel", &GameStagePreInformationPanel::Read);
    ObjectLayout::RegisterClassAfterChildren("GameTimeIcon", &GameTimeIcon::Read);
    ObjectLayout::RegisterClassAfterChildren("GameStatusPanel", &GameStatusPanel::Read);
    ObjectLayout::RegisterClassAfterChildren("GameTimelinePanel", &GameTimelinePanel::Read);
    ObjectLayout::RegisterClassAfterChildren("GameTimeAlert", &GameTimeAlert::Read);
    ObjectLayout::RegisterClassAfterChildren("TimelineBar", &TimelineBar::Read);
    ObjectLayout::RegisterClassAfterChildren("TimelineDot", &TimelineDot::Read);
    ObjectLayout::RegisterClassAfterChildren("TimelineIcon", &TimelineIcon::Read);
    ObjectLayout::RegisterClassAfterChildren("GameSketchToolPanel", &GameSketchToolPanel::Read);
    // This one is a battle-scene component that replaces the scene's empty class of the same name,
    // so it must be registered after the scene's own classes. The tool panel above belongs to
    // ordinary layouts.
    GameScene::RegisterComponentAfterChildren("GameSketchPanel", &GameSketchPanel::Read);
    GameStageRewardPanel::RegisterClasses();
}
