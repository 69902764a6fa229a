#pragma once

#include <vector>

#include "masterdata/MasterStageTables.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "popups/ClosablePopup.h"
#include "shell/widgets/ToggleUIComponent.h"

class StageRewardPanel;

// One main or special stage's best scores, stars and star rewards on every difficulty, with steps to the
// stage before and after it and the stage's leaderboards by difficulty.
class StageRewardInfoPopup : public ClosablePopup {
public:
    static constexpr const char* kClassName = "StageRewardInfoPopup";
    const char* ClassName() const override { return kClassName; }

    platform::Ref<platform::Text> textStage;
    // One per difficulty; each panel's difficulty is authored.
    std::vector<platform::Ref<StageRewardPanel>> rewardPanels;
    platform::Ref<ToggleUIComponent> togglePrevious;
    platform::Ref<ToggleUIComponent> toggleNext;

    void ReadLayout(const nlohmann::ordered_json& params) override;

    void Set(const MasterStage& stage);
    const MasterStage& Master() const { return master; }

    void OnClickPrevious();
    void OnClickNext();
    void OnClickEasyRanking() { OpenRanking(MasterDifficultyType::Easy); }
    void OnClickNormalRanking() { OpenRanking(MasterDifficultyType::Normal); }
    void OnClickHardRanking() { OpenRanking(MasterDifficultyType::Hard); }

private:
    // A neighbouring stage is a step only when it is no tutorial and its planet is unlocked.
    static bool IsReachable(const MasterStage& stage);
    void OpenRanking(MasterDifficultyType difficulty);

    MasterStage master;
    std::vector<platform::Subscription> clicks_;
};
