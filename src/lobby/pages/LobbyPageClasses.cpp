#include "lobby/pages/LobbyPageClasses.h"

#include "lobby/pages/LobbyPage.h"
#include "lobby/pages/StageSelectionPage.h"
#include "lobby/pages/UserInfoPage.h"
#include "lobby/pages/popups/DifficultyPopup.h"
#include "lobby/pages/popups/GameModePopup.h"
#include "lobby/pages/popups/GameReadyPopup.h"
#include "lobby/pages/popups/MenuPopup.h"
#include "lobby/pages/popups/OptionPopup.h"
#include "lobby/pages/StageComponent.h"
#include "lobby/pages/StageSelectButton.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "shell/ui/LayoutRefs.h"
#include "lobby/pages/expedition/ExpeditionClasses.h"
#include "lobby/pages/notices/LobbyNoticePopups.h"
#include "shell/ui/UiLayouts.h"
#include "shell/widgets/DifficultyComponent.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

// One stage button of the stage page's lists: its parts by path, its own button clicking it.
void AddStageComponent(platform::GameObject& object, const platform::ObjectLayout::Json& params) {
    auto* stage = object.AddComponent<StageComponent>();
    if (stage == nullptr) return;
    stage->stageName = LayoutRefList<platform::Text>(*stage, params, "stageName");
    stage->togglePlayable = LayoutRef<ToggleUIComponent>(*stage, params, "togglePlayable");
    stage->toggleSelect = LayoutRef<ToggleUIComponent>(*stage, params, "toggleSelect");
    stage->toggleTutorial = LayoutRef<ToggleUIComponent>(*stage, params, "toggleTutorial");
    stage->toggleTutorialCleared = LayoutRef<ToggleUIComponent>(*stage, params, "toggleTutorialCleared");
    stage->toggleEasyCleared = LayoutRef<ToggleUIComponent>(*stage, params, "toggleEasyCleared");
    stage->toggleNormalCleared = LayoutRef<ToggleUIComponent>(*stage, params, "toggleNormalCleared");
    stage->toggleLandingMission = LayoutRef<ToggleUIComponent>(*stage, params, "toggleLandingMission");
    stage->toggleLandingMissionCleared = LayoutRef<ToggleUIComponent>(*stage, params, "toggleLandingMissionCleared");
    stage->toggleHardMedal = LayoutRef<ToggleUIComponent>(*stage, params, "toggleHardMedal");
    stage->toggleMedal = LayoutRef<ToggleUIComponent>(*stage, params, "toggleMedal");
    stage->medals = LayoutRefList<ToggleUIComponent>(*stage, params, "medals");
    stage->stars = LayoutRefList<ToggleUIComponent>(*stage, params, "stars");
    stage->toggleStarMedal = LayoutRef<ToggleUIComponent>(*stage, params, "toggleStarMedal");
    stage->toggleChallengeMedal = LayoutRef<ToggleUIComponent>(*stage, params, "toggleChallengeMedal");
    stage->difficultyComponents = LayoutRefList<DifficultyComponent>(*stage, params, "difficultyComponents");
    stage->BindButton(object.GetComponent<platform::Button>());
}

} // namespace

void LobbyPageClasses::Register() {
    UiLayouts::RegisterElement<LobbyPage>();
    UiLayouts::RegisterElement<UserInfoPage>();
    UiLayouts::RegisterElement<StageSelectionPage>();
    platform::ObjectLayout::RegisterClassAfterChildren("StageComponent", &AddStageComponent);
    platform::ObjectLayout::RegisterClassAfterChildren(
        "StageSelectButton", [](platform::GameObject& object, const platform::ObjectLayout::Json&) {
            if (auto* select = object.AddComponent<StageSelectButton>())
                select->BindButton(object.GetComponent<platform::Button>());
        });
    UiLayouts::RegisterElement<GameReadyPopup>();
    UiLayouts::RegisterElement<DifficultyPopup>();
    UiLayouts::RegisterElement<GameModePopup>();
    UiLayouts::RegisterElement<MenuPopup>();
    UiLayouts::RegisterElement<OptionPopup>();
    LobbyNoticePopups::Register();
    ExpeditionClasses::Register();
}
