#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/UIComponent.h"
#include "masterdata/ElementInfo.h"
#include "masterdata/MasterShopTables.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

class ElementComponent;
class LocalizationText;
class ToggleUIComponent;

// One reward cell of a season-pass level: what it gives and why it cannot be claimed yet.
class SeasonPassRewardComponent : public OrvAsset::UIComponent {
public:
    platform::Ref<ElementComponent> element;
    platform::Ref<ToggleUIComponent> toggleAds;
    platform::Ref<ToggleUIComponent> toggleLocked;
    platform::Ref<ToggleUIComponent> toggleRewarded;
    bool needAds = false;
    bool needLevel = false;
    bool needPremium = false;
    bool isRewarded = false;

    // "element", "toggleAds", "toggleLocked", "toggleRewarded" and the claim button ("button").
    void ReadLayout(const nlohmann::ordered_json& params);
    void Set(const ElementInfo& info, bool needsAds, bool needsLevel, bool needsPremium, bool received);
    // The claim: refusals first, then an ad when the cell needs one, then OnGet.
    void OnClickGet();
    platform::Event<>& OnGet() { return onGet_; }

private:
    platform::Event<> onGet_;
    platform::Subscription click_;
};

// One level of the season pass: its number, its free and premium cells and whether it is reached.
class SeasonPassComponent : public OrvAsset::UIComponent {
public:
    std::vector<platform::Ref<LocalizationText>> textLevel;
    platform::Ref<SeasonPassRewardComponent> freeReward;
    platform::Ref<SeasonPassRewardComponent> premiumReward;
    platform::Ref<ToggleUIComponent> toggleActivated;
    int level = 0;

    void ReadLayout(const nlohmann::ordered_json& params);
    void Set(const MasterSeasonPass& row);
    void OnGetFree() { OnGetReward(true); }
    void OnGetPremium() { OnGetReward(false); }
    void OnGetReward(bool isFree);

private:
    // One binding each, however often the row is set.
    platform::Subscription freeGet_;
    platform::Subscription premiumGet_;
    int shownLevel_ = -1;
};
