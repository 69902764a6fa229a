#pragma once

#include <cstdint>
#include <vector>

#include "masterdata/ElementInfo.h"
#include "masterdata/MasterStageTables.h"
#include "platform/scene/Ref.h"
#include "popups/ClosablePopup.h"
#include "shell/widgets/ToggleUIComponent.h"

class ElementPanel;

// After a won stage: the stars newly earned on each difficulty (rows Easy, Normal, Hard, lit from their
// first slot) and the star rewards they brought, merged into one list.
class StarCollectingPopup : public ClosablePopup {
public:
    static constexpr const char* kClassName = "StarCollectingPopup";
    const char* ClassName() const override { return kClassName; }

    // The rows of Easy, Normal and Hard.
    std::vector<platform::Ref<ToggleUIComponent>> normalStars;
    std::vector<platform::Ref<ToggleUIComponent>> hardStars;
    std::vector<platform::Ref<ToggleUIComponent>> wildStars;
    platform::Ref<ElementPanel> rewardPanel;

    void ReadLayout(const nlohmann::ordered_json& params) override;

    void Set(const MasterStage& stage, std::int32_t easy, std::int32_t prevEasy, std::int32_t normal,
             std::int32_t prevNormal, std::int32_t hard, std::int32_t prevHard);
    const std::vector<ElementInfo>& Rewards() const { return rewards_; }

private:
    std::vector<ElementInfo> rewards_;
};
