/*
 * Shows one stage's title and reward panels and lets the player step to neighbouring stages or
 * open a ranking. Set stores the stage in master, which the step and ranking handlers read later,
 * and switches each step toggle by whether IsReachable accepts the neighbour. The toggles double
 * as the guard: a step handler acts only while its toggle is present and on.
 */
#include "popups/StageRewardInfoPopup.h"

#include "lobby/widgets/LobbyWidgetServices.h"
#include "lobby/widgets/StageRewardPanel.h"
#include "masterdata/MasterData.h"
#include "playerdata/UserData.h"
#include "shell/text/Localization.h"
#include "shell/ui/LayoutRefs.h"

void StageRewardInfoPopup::ReadLayout(const nlohmann::ordered_json& params) {
    ClosablePopup::ReadLayout(params);
    textStage = LayoutRef<platform::Text>(*this, params, "textStage");
    rewardPanels = LayoutRefList<StageRewardPanel>(*this, params, "rewardPanels");
    togglePrevious = LayoutRef<ToggleUIComponent>(*this, params, "togglePrevious");
    toggleNext = LayoutRef<ToggleUIComponent>(*this, params, "toggleNext");
    const platform::Ref<StageRewardInfoPopup> self = this;
    // Each button is optional: a key that resolves to no button gets no subscription. The handler
    // reaches the popup through a Ref, since clicks come after this call has returned.
    const auto bind = [this, &self, &params](const char* key, void (StageRewardInfoPopup::*handler)()) {
        if (platform::Button* button = LayoutRef<platform::Button>(*this, params, key))
            clicks_.push_back(button->OnClick().Subscribe([self, handler] {
                if (StageRewardInfoPopup* popup = self.Get()) (popup->*handler)();
            }));
    };
    bind("buttonPrevious", &StageRewardInfoPopup::OnClickPrevious);
    bind("buttonNext", &StageRewardInfoPopup::OnClickNext);
    bind("buttonEasyRanking", &StageRewardInfoPopup::OnClickEasyRanking);
    bind("buttonNormalRanking", &StageRewardInfoPopup::OnClickNormalRanking);
    bind("buttonHardRanking", &StageRewardInfoPopup::OnClickHardRanking);
}

void StageRewardInfoPopup::Set(const MasterStage& stage) {
    master = stage;
    if (platform::Text* title = textStage.Get()) {
        // A special stage numbered 3 formats 3 with special_p1, any other stage with main_p1; the
        // planet name and a space go in front.
        const std::string number = Localization::Format(stage.IsSpecial() ? "special_p1" : "main_p1", {stage.StageNumber()});
        title->SetText(Localization::GetPlanetName(stage.PlanetId().value_or("")) + " " + number);
    }
    for (const auto& panel : rewardPanels) {
        if (StageRewardPanel* shown = panel.Get()) shown->Set(stage);
    }
    if (ToggleUIComponent* toggle = togglePrevious.Get()) toggle->SetIsOn(IsReachable(MasterData::PreviousStage(stage)));
    if (ToggleUIComponent* toggle = toggleNext.Get()) toggle->SetIsOn(IsReachable(MasterData::NextStage(stage)));
}

bool StageRewardInfoPopup::IsReachable(const MasterStage& stage) {
    // The buffer test comes first, as a missing neighbour has no row to read the tutorial flag or
    // planet from. Without user data no stage is reachable.
    if (stage.ByteBuffer() == nullptr || stage.IsTutorial()) return false;
    const UserData* user = UserData::Data();
    return user != nullptr && user->GetPlanetInfo(stage.PlanetId().value_or("")).ul;
}

void StageRewardInfoPopup::OnClickPrevious() {
    if (ToggleUIComponent* toggle = togglePrevious.Get(); toggle != nullptr && toggle->IsOn())
        Set(MasterData::PreviousStage(master));
}

void StageRewardInfoPopup::OnClickNext() {
    if (ToggleUIComponent* toggle = toggleNext.Get(); toggle != nullptr && toggle->IsOn())
        Set(MasterData::NextStage(master));
}

void StageRewardInfoPopup::OpenRanking(MasterDifficultyType difficulty) {
    ILobbyWidgetServices& services = LobbyWidgetServices::Get();
    if (!services.CheckLeaderBoardServiceAvailable()) return;
    // The ranking is for the stage last given to Set, so Set must come before it.
    services.OpenStageRanking(difficulty, MasterGameModeType::Standard, master);
}
