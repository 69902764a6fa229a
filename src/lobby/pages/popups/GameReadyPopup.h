#pragma once

#include <string>
#include <vector>

#include "masterdata/MasterEnums.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "playerdata/GameSetting.h"
#include "shell/pages/OverlayPopup.h"

namespace platform {
class Image;
class Text;
}
class BoosterComponent;
class CurrencyPanel;
class LocalizationText;
class ToggleUIComponent;

// The last step before a battle: what one play costs, the pre-battle boosters, and Play, which runs the
// battle's check again and hands the record (with the chosen boosters) on. The opener launches and
// charges; closing is a cancel.
class GameReadyPopup : public OverlayPopup {
public:
    static constexpr const char* kClassName = "GameReadyPopup";
    const char* ClassName() const override { return kClassName; }

    struct IconInfo {
        MasterBoosterType type = MasterBoosterType::None;
        // A master resource id.
        std::string icon;
    };

    platform::Ref<CurrencyPanel> currencyPanel;
    std::vector<platform::Ref<BoosterComponent>> boosterComponents;
    platform::Ref<LocalizationText> textBoosterName;
    platform::Ref<LocalizationText> textBoosterDesc;
    platform::Ref<platform::Image> icon;
    std::vector<platform::Ref<ToggleUIComponent>> togglePlayCost;
    std::vector<platform::Ref<ToggleUIComponent>> togglePlayCostLife;
    std::vector<platform::Ref<ToggleUIComponent>> togglePlayCostHyperCell;
    std::vector<platform::Ref<ToggleUIComponent>> togglePlayCostGold;
    std::vector<platform::Ref<platform::Text>> textPlayCostLife;
    std::vector<platform::Ref<platform::Text>> textPlayCostHyperCell;
    std::vector<platform::Ref<platform::Text>> textPlayCostGold;
    std::vector<IconInfo> iconInfos;

    void ReadLayout(const nlohmann::ordered_json& params) override;

    void Set(const GameSetting& setting);
    const GameSetting& Setting() const { return gameSetting_; }
    platform::Event<GameSetting>& OnPlay() { return onPlay_; }
    void Refresh();

    void OnSelectBooster(BoosterComponent* component);
    // A refused check keeps the popup open (the check has told why); a passed one closes it and raises
    // OnPlay once.
    void OnClickPlay();
    // A cancel: nothing is raised.
    void OnClickClose();

protected:
    void OnOpen() override;
    bool OnBackKey() override;

private:
    GameSetting gameSetting_ = GameSetting::Default();
    platform::Event<GameSetting> onPlay_;
    std::vector<platform::Subscription> clicks_;
    std::vector<platform::Subscription> boosterSelects_;
    bool played_ = false;
};
