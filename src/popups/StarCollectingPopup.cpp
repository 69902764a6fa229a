/*
 * Lights the stars gained since the previous result and lists their rewards. For each difficulty
 * the current and previous counts feed both LightNew, which sets a row, and AddStarRewards, which
 * merges into the shared rewards_ list handed to the panel at the end.
 */
#include "popups/StarCollectingPopup.h"

#include <algorithm>

#include "masterdata/MasterData.h"
#include "playerdata/Common.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ElementPanel.h"

namespace {

// Slots are lit by the number gained, not by star number: count 3 with prev 1 lights slots 0 and 1
// and switches the rest off.
void LightNew(const std::vector<platform::Ref<ToggleUIComponent>>& row, std::int32_t count, std::int32_t prev) {
    const std::int32_t earned = count - prev;
    for (size_t i = 0; i < row.size(); ++i) {
        if (ToggleUIComponent* star = row[i].Get()) star->SetIsOn(static_cast<std::int32_t>(i) < earned);
    }
}

void AddStarRewards(std::vector<ElementInfo>& rewards, const MasterStage& stage, MasterDifficultyType difficulty,
                    std::int32_t count, std::int32_t prev) {
    // Count 3 with prev 1 collects the rewards of stars 2 and 3; the lower bound keeps a negative
    // prev from asking for star 0 or below.
    for (std::int32_t star = std::max(prev + 1, 1); star <= count; ++star)
        Common::MergeRewards(rewards, MasterData::GetStarRewards(stage, difficulty, star));
}

}  // namespace

void StarCollectingPopup::ReadLayout(const nlohmann::ordered_json& params) {
    ClosablePopup::ReadLayout(params);
    normalStars = LayoutRefList<ToggleUIComponent>(*this, params, "normalStars");
    hardStars = LayoutRefList<ToggleUIComponent>(*this, params, "hardStars");
    wildStars = LayoutRefList<ToggleUIComponent>(*this, params, "wildStars");
    rewardPanel = LayoutRef<ElementPanel>(*this, params, "rewardPanel");
}

void StarCollectingPopup::Set(const MasterStage& stage, std::int32_t easy, std::int32_t prevEasy, std::int32_t normal,
                              std::int32_t prevNormal, std::int32_t hard, std::int32_t prevHard) {
    LightNew(normalStars, easy, prevEasy);
    LightNew(hardStars, normal, prevNormal);
    LightNew(wildStars, hard, prevHard);
    // Rewards are merged into what the list holds, so a repeated Set must start from an empty one.
    rewards_.clear();
    AddStarRewards(rewards_, stage, MasterDifficultyType::Easy, easy, prevEasy);
    AddStarRewards(rewards_, stage, MasterDifficultyType::Normal, normal, prevNormal);
    AddStarRewards(rewards_, stage, MasterDifficultyType::Hard, hard, prevHard);
    if (ElementPanel* panel = rewardPanel.Get()) panel->Set(rewards_);
}
