/*
 * Shows the player's result on a stage and passes it down to one reward row per star level. The
 * star count from the player's record drives both the star marks and the checks on the rows. Set
 * must run before the ranking is opened, since the click uses the stage stored there.
 */
#include "lobby/widgets/StageRewardPanel.h"

#include "lobby/widgets/LobbyWidgetServices.h"
#include "masterdata/MasterData.h"
#include "platform/records/TextFormat.h"
#include "playerdata/UserData.h"
#include "shell/widgets/ElementComponent.h"

void StageRewardComponent::Set(MasterDifficultyType difficulty, int starLevel, const MasterStage& master,
                               bool isRewarded) {
    if (ElementPanel* panel = rewardPanel.Get()) {
        panel->Set(MasterData::GetStarRewards(master, difficulty, starLevel));
        // The checks come after Set, which gives the panel the rewards they belong to.
        panel->ForEach([isRewarded](ElementComponent& element) { element.SetCheck(isRewarded); });
    }
    if (ToggleUIComponent* toggle = toggleRewarded.Get()) toggle->SetIsOn(isRewarded);
    for (const auto& badge : difficultyComponents) {
        if (DifficultyComponent* shown = badge.Get()) shown->Set(difficulty);
    }
}

void StageRewardPanel::Set(const MasterStage& stage) {
    master = stage;
    const UserData* player = UserData::Data();
    const std::string planetId = stage.PlanetId().value_or("");
    // Without player data an empty record stands in.
    const UserData::StageRewardInfo record =
        player != nullptr ? player->GetStageRewardInfo(planetId, stage.IsSpecial(), stage.StageNumber(), difficulty)
                          : UserData::StageRewardInfo{};
    const int starCount = record.GetStarCount(stage);
    if (platform::Text* text = textScore.Get()) text->SetText(record.sc == 0 ? "-" : platform::Format("{0}", record.sc));
    for (size_t i = 0; i < stars.size(); ++i) {
        if (ToggleUIComponent* star = stars[i].Get()) star->SetIsOn(static_cast<int>(i) < starCount);
    }
    for (size_t i = 0; i < rewardComponents.size(); ++i) {
        // Rows count from 0 and star levels from 1: with two stars, rows 0 and 1 are checked and
        // row 2, level 3, is not.
        if (StageRewardComponent* row = rewardComponents[i].Get())
            row->Set(difficulty, static_cast<int>(i) + 1, stage, static_cast<int>(i) < starCount);
    }
}

void StageRewardPanel::OnClickRanking() {
    ILobbyWidgetServices& services = LobbyWidgetServices::Get();
    if (!services.CheckLeaderBoardServiceAvailable()) return;
    services.OpenStageRanking(difficulty, MasterGameModeType::Standard, master);
}
