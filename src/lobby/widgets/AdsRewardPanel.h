#pragma once

#include <string>
#include <vector>

#include "foundation/UITransitionComponent.h"
#include "foundation/UIComponent.h"
#include "masterdata/ElementInfo.h"
#include "masterdata/MasterEnums.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "shell/widgets/ElementComponent.h"
#include "shell/widgets/ElementPanel.h"
#include "shell/widgets/ToggleUIComponent.h"

// The offer to receive a reward's doubled part once more by watching a rewarded ad. A reward-pass owner
// receives it when the panel is set, without an ad; anyone else on the ad's first completion. Each Set
// grants at most once.
class AdsRewardPanel : public OrvAsset::UITransitionComponent {
public:
    static constexpr const char* AD_PLACE = "AdsRewardPanel";

    platform::Ref<ToggleUIComponent> toggleRewardPass;
    std::vector<platform::Ref<ElementPanel>> rewardPanels;
    std::vector<ElementInfo> rewards;
    std::string place;
    bool isAdsRewarded = false;

    // Whether the build has the monetization service.
    bool Set(const std::vector<ElementInfo>& rewards, const std::string& place);
    void OnClickGetAdReward();
    platform::Event<>& OnAfterAds() { return onAfterAds; }

private:
    void OnAdCompleted();

    platform::Event<> onAfterAds;
};

// One pre-battle booster: the tickets the player holds and the gold price of one use.
class BoosterComponent : public OrvAsset::UIComponent {
public:
    MasterBoosterType boosterType = MasterBoosterType::None;
    platform::Ref<ToggleUIComponent> toggleActivated;
    platform::Ref<platform::Text> textPrice;
    platform::Ref<ToggleUIComponent> toggleTicket;
    platform::Ref<platform::Text> textTicket;

    MasterBoosterType BoosterType() const { return boosterType; }
    bool IsActivated() const { return toggleActivated && toggleActivated->IsOn(); }
    void SetIsActivated(bool value);
    void Refresh();
    void OnClickButton() { onSelect.Invoke(this); }
    platform::Event<BoosterComponent*>& OnSelect() { return onSelect; }

private:
    platform::Event<BoosterComponent*> onSelect;
};

// One day of the attendance board: its number, reward, frame, today and received marks.
class AttendanceComponent : public OrvAsset::UIComponent {
public:
    enum class PanelType : int { Default = 0, Day5 = 1, DayLast = 2 };

    platform::Ref<platform::Text> textDay;
    platform::Ref<ElementComponent> component;
    platform::Ref<ToggleUIComponent> toggleDefault, toggleDay5, toggleDayLast, toggleToday, toggleReceived;
    platform::Ref<platform::Component> receiveAnimation;
    ElementInfo Element;

    void Set(int day, const ElementInfo& info, PanelType panelType, bool isToday, bool isReceived);
    void PlayReceiveAnimation();
};
