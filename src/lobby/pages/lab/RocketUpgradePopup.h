#pragma once

#include <vector>

#include "masterdata/MasterEnums.h"
#include "masterdata/MasterUpgradeTables.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "shell/pages/OverlayPopup.h"

class LocalizationText;
class ToggleUIComponent;

// The purchase of the next level of one rocket upgrade kind: the levels, the total bonus at both and
// the next level's price; a refusal is told over it and it stays open.
class RocketUpgradePopup : public OverlayPopup {
public:
    static constexpr const char* kClassName = "RocketUpgradePopup";
    const char* ClassName() const override { return kClassName; }

    platform::Ref<LocalizationText> textName;
    platform::Ref<LocalizationText> textCurrentLevel;
    platform::Ref<LocalizationText> textNextLevel;
    platform::Ref<LocalizationText> textCurrentValue;
    platform::Ref<LocalizationText> textNextValue;
    platform::Ref<ToggleUIComponent> toggleGoldPrice;
    platform::Ref<LocalizationText> textGoldPrice;
    platform::Ref<ToggleUIComponent> togglePartsPrice;
    platform::Ref<LocalizationText> textPartsPrice;
    platform::Ref<ToggleUIComponent> toggleCorePrice;
    platform::Ref<LocalizationText> textCorePrice;
    MasterRocketUpgradeType type = MasterRocketUpgradeType::None;
    int unlockLevel = 0;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    void Set(MasterRocketUpgradeType kind);
    void OnClickUpgrade();
    void OnClickClose() { RequestClose(); }

    // The first master row of a kind at a level, empty when there is none.
    static MasterRocket FindRow(MasterRocketUpgradeType kind, int level);

protected:
    void OnOpen() override;
    bool OnBackKey() override;

private:
    std::vector<platform::Subscription> clicks_;
};
