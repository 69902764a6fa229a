#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "foundation/UIComponent.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "shell/pages/OverlayPopup.h"
#include "shop/pages/ShopPanelTick.h"

class ElementPanel;
class LocalizationText;
class ShopItemComponent;
class ToggleUIComponent;

// The membership state of one product: whether it runs and the days it has left.
class MembershipState {
public:
    // A membership never bought reads as not running with 0 days.
    void Show(const std::string& productId, ToggleUIComponent* toggleHave, LocalizationText* textLimitTime);

private:
    ShownValue<int> shownDays_;
};

// Whether a membership product runs and how many days it has left; its button opens the offer.
class MembershipPanel : public OrvAsset::UIComponent {
public:
    std::string productId;
    platform::Ref<ToggleUIComponent> toggleHave;
    platform::Ref<LocalizationText> textLimitTime;

    // "productId", "toggleHave", "textLimitTime" and the button ("button").
    void ReadLayout(const nlohmann::ordered_json& params);
    void Refresh();
    void OnClickButton();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    MembershipState state_;
    platform::Subscription seconds_;
    platform::Subscription click_;
};

// The membership offer: its name, purchase row, the contents paid now and those paid daily, the
// duration and the same running state as the panel.
class MembershipPopup : public OverlayPopup {
public:
    static constexpr const char* kClassName = "MembershipPopup";
    const char* ClassName() const override { return kClassName; }

    platform::Ref<LocalizationText> textTitle;
    platform::Ref<ShopItemComponent> shopItemComponent;  // optional
    platform::Ref<ToggleUIComponent> toggleHave;
    platform::Ref<LocalizationText> textMessage;
    platform::Ref<LocalizationText> textLimitTime;
    platform::Ref<ElementPanel> elementPanel_Now;
    platform::Ref<ElementPanel> elementPanel_Daily;
    std::string productId;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    void Set(const std::string& id);
    void Refresh();
    void OnClickClose() { RequestClose(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool OnBackKey() override;

private:
    MembershipState state_;
    platform::Subscription seconds_;
    platform::Subscription clickClose_;
};
