/*
 * Registers the battle interface's layout classes in one call: the page, its panels and buttons,
 * the stage panels, the help bubble and the wall bonuses. Simple classes are read by small lambdas
 * here, while larger ones supply their own static reader or a Register function of their own.
 * Entries made through GameScene replace classes of the battle scene, so the scene's classes have
 * to be registered before this runs.
 */
#include "battle/interface/GameInterfaceClasses.h"

#include "battle/interface/GameHudButtonClasses.h"
#include "battle/interface/GameHudPanelClasses.h"
#include "battle/interface/GameBuildComponent.h"
#include "battle/interface/GameCardPanel.h"
#include "battle/interface/GameBuildPanel.h"
#include "battle/interface/GameCommandComponent.h"
#include "battle/interface/GameControlPanel.h"
#include "battle/interface/GameHudPanels.h"
#include "battle/interface/GameManagementPanel.h"
#include "battle/interface/GameInterfaceHelpBubble.h"
#include "battle/interface/GameWallExtraObject.h"
#include "battle/interface/GameLandmarkStagePanel.h"
#include "battle/interface/GamePage.h"
#include "battle/interface/GamePhaseStagePanels.h"
#include "battle/interface/GameScreenAnimator.h"
#include "battle/interface/GameSpaceBossStagePanel.h"
#include "battle/interface/GameSpaceshipStagePanel.h"
#include "battle/interface/GameStagePanelClasses.h"
#include "battle/interface/GameTouchPanel.h"
#include "battle/manager/GameScene.h"
#include "foundation/UITransitionComponent.h"
#include "lobby/icons/IconClasses.h"
#include "platform/layout/ObjectLayout.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/ui/UiLayouts.h"

namespace {

using Json = platform::ObjectLayout::Json;

template <class T> void AddPanel(const char* name) { GameInterfaceClasses::RegisterPanel<T>(name); }

// Instantiates the shared stage-panel reader for T, so that a new stage panel needs no reader of
// its own, only a line in Register.
template <class T> void AddStagePanel(const char* name) {
    platform::ObjectLayout::RegisterClassAfterChildren(name, &GameStagePanel::Read<T>);
}

} // namespace

void GameInterfaceClasses::Register() {
    // The card slot shows the lobby's card icon.
    IconClasses::Register();
    UiLayouts::RegisterElement<GamePage>();
    // These panels are read after their children because they refer to components on the objects
    // below them.
    platform::ObjectLayout::RegisterClassAfterChildren("GameResourcePanel", &GameResourcePanel::Read);
    platform::ObjectLayout::RegisterClassAfterChildren("GameCardPanel", &GameCardPanel::Read);
    platform::ObjectLayout::RegisterClassAfterChildren("GameItemPanel", &GameItemPanel::Read);
    platform::ObjectLayout::RegisterClassAfterChildren("GameLandingMissionPanel", &GameLandingMissionPanel::Read);
    platform::ObjectLayout::RegisterClassAfterChildren("GameMissionPanel", &GameMissionPanel::Read);
    GameStagePanelClasses::Register();
    // Plain RegisterClass is enough here and for the animator: they read values from their own
    // parameters and refer to no child.
    platform::ObjectLayout::RegisterClass("GameTouchPanel", [](platform::GameObject& object, const Json& params) {
        if (GameTouchPanel* panel = object.AddComponent<GameTouchPanel>()) {
            // The component's current value is the default, so a layout without the key keeps what
            // the class sets. A key that is present with an unconvertible type makes the JSON
            // library throw.
            panel->zoomUnitTouch = params.value("zoomUnitTouch", panel->zoomUnitTouch);
        }
    });
    platform::ObjectLayout::RegisterClass("GameScreenAnimator", [](platform::GameObject& object, const Json& params) {
        if (GameScreenAnimator* animator = object.AddComponent<GameScreenAnimator>()) {
            // The two times fall back separately: with {"coverTime": 0.5} coverTime becomes 0.5
            // and endTime keeps the class's value.
            animator->coverTime = params.value("coverTime", animator->coverTime);
            animator->endTime = params.value("endTime", animator->endTime);
        }
    });
    // The build and management panels live in the battle scene rather than in the page's layout,
    // hence the scene's registry. Registered before the scene's classes, they could not take the
    // place of the empty ones.
    GameScene::RegisterComponentAfterChildren("GameBuildPanel", &GameBuildPanel::ReadLayout);
    GameScene::RegisterComponentAfterChildren("GameManagementPanel", &GameManagementPanel::ReadLayout);
    // Covers the skill, item and special-product buttons and the drone and skill panels, so those
    // names must not be added again here.
    GameHudButtonClasses::Register();
    platform::ObjectLayout::RegisterClassAfterChildren("GameBuildComponent", &GameBuildComponent::ReadLayout);
    platform::ObjectLayout::RegisterClassAfterChildren("GameControlPanel", &GameControlPanel::ReadLayout);
    platform::ObjectLayout::RegisterClassAfterChildren("GameCommandComponent", &GameCommandComponent::ReadLayout);
    // Also goes to the scene's registry, under the battle's name "GameHelpBubble" rather than the
    // name of the C++ class.
    GameInterfaceHelpBubble::RegisterComponent();
    // The layout name repeats the type by hand; the compiler does not check that the two agree.
    AddStagePanel<GameEndlessStagePanel>("GameEndlessStagePanel");
    AddStagePanel<GameStrongholdDefenseStagePanel>("GameStrongholdDefenseStagePanel");
    AddStagePanel<GameLandmarkStagePanel>("GameLandmarkStagePanel");
    AddStagePanel<GameLandmarkBossStagePanel>("GameLandmarkBossStagePanel");
    AddStagePanel<GameSpaceBossStagePanel>("GameSpaceBossStagePanel");
    AddStagePanel<GameSpaceshipStagePanel>("GameSpaceshipStagePanel");
    // Adds the information panels and, through the scene's registry, the sketch panel, the third
    // of the scene panels replaced by this interface.
    GameHudPanelClasses::Register();
    // The walls' bonuses: the battle manager pools them from these templates.
    GameWallExtraObject::RegisterBundled();
}
