#pragma once

#include <nlohmann/json.hpp>

#include "foundation/UIComponent.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "shell/pages/OverlayPopup.h"

class ElementPanel;

// A pass offer that only presents itself: its close button and the back key close it.
class PassOfferPopup : public OverlayPopup {
public:
    void ReadLayout(const nlohmann::ordered_json& params) override;
    void OnClickClose() { RequestClose(); }

protected:
    bool OnBackKey() override;

private:
    platform::Subscription clickClose_;
};

// The premium pass offer: battles cost no life and no hyper cells.
class PremiumPassPopup : public PassOfferPopup {
public:
    static constexpr const char* kClassName = "PremiumPassPopup";
    const char* ClassName() const override { return kClassName; }
};

// The reward pass offer: every rewarded ad grants at once; the panel lists what the pass also gives.
class RewardPassPopup : public PassOfferPopup {
public:
    static constexpr const char* kClassName = "RewardPassPopup";
    static constexpr const char* kProductId = "reward_pass";
    const char* ClassName() const override { return kClassName; }

    platform::Ref<ElementPanel> elementPanel;

    void ReadLayout(const nlohmann::ordered_json& params) override;

protected:
    void OnOpen() override;
};

// The shop's entry to the season pass: its button opens the season pass popup.
class SeasonPassEntry : public OrvAsset::UIComponent {
public:
    // The button ("button").
    void ReadLayout(const nlohmann::ordered_json& params);
    void OnClickOpen();

private:
    platform::Subscription click_;
};
