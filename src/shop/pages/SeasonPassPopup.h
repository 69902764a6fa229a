#pragma once

#include <memory>
#include <string>
#include <utility>

#include "battle/interface/HudTemplate.h"
#include "foundation/FlexibleList.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/events/Button.h"
#include "shell/pages/OverlayPopup.h"
#include "shop/pages/ShopPanelTick.h"

class LocalizationText;
class SeasonPassComponent;
class ToggleUIComponent;

// The current season's board, one row per level, with the level, the points towards the next one and
// the days left; before the first season a countdown instead. Refreshed once a second, after every
// purchase and after every claim.
class SeasonPassPopup : public OverlayPopup {
public:
    static constexpr const char* kClassName = "SeasonPassPopup";
    const char* ClassName() const override { return kClassName; }

    platform::Ref<LocalizationText> textTitle;  // optional
    platform::Ref<ToggleUIComponent> togglePremium;
    platform::Ref<LocalizationText> textSeasonTime;
    platform::Ref<LocalizationText> textLevel;
    platform::Ref<LocalizationText> textPoint;
    platform::Ref<platform::Image> pointGauge;  // optional
    HudTemplate<SeasonPassComponent> rowTemplate;  // "template": one row, copied per level
    platform::Ref<ToggleUIComponent> toggleLocked;
    platform::Ref<LocalizationText> textLocked;
    std::string productId;
    std::unique_ptr<FlexibleList<SeasonPassComponent>> components;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    void Refresh();
    void OnClickClose() { RequestClose(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnOpen() override;
    bool OnBackKey() override;

private:
    platform::Subscription seconds_;
    platform::Subscription purchased_;
    platform::Subscription clickClose_;
    ShownValue<int> shownCountdown_;
    ShownValue<int> shownLevel_;
    ShownValue<std::pair<int, int>> shownPoint_;
    ShownValue<int> shownDays_;
};
