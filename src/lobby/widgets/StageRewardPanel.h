#pragma once

#include <vector>

#include "foundation/UIComponent.h"
#include "masterdata/Master.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "shell/widgets/DifficultyComponent.h"
#include "shell/widgets/ElementPanel.h"
#include "shell/widgets/ToggleUIComponent.h"

// The star rewards of one star level of a stage on a difficulty, checked once earned.
class StageRewardComponent : public OrvAsset::UIComponent {
public:
    platform::Ref<ElementPanel> rewardPanel;
    platform::Ref<ToggleUIComponent> toggleRewarded;
    std::vector<platform::Ref<DifficultyComponent>> difficultyComponents;

    void Set(MasterDifficultyType difficulty, int starLevel, const MasterStage& master, bool isRewarded);
};

// A stage's best score, stars and star rewards on the panel's difficulty, with its leaderboard.
class StageRewardPanel : public OrvAsset::UIComponent {
public:
    MasterDifficultyType difficulty = MasterDifficultyType::Normal;
    platform::Ref<platform::Text> textScore;
    std::vector<platform::Ref<ToggleUIComponent>> stars;
    std::vector<platform::Ref<StageRewardComponent>> rewardComponents;

    void Set(const MasterStage& master);
    void OnClickRanking();
    const MasterStage& Master() const { return master; }

private:
    MasterStage master;
};
