#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Toggle.h"
#include "popups/ClosablePopup.h"

// The partner's payment for one paid shop row: its price, the two payment channels and the pay
// button. The request itself belongs to the monetization manager's order owner, which closes this
// popup at the partner's answer and tells the row once the product is granted.
class PartnerPayPopup : public ClosablePopup {
public:
    static constexpr const char* kClassName = "PartnerPayPopup";
    const char* ClassName() const override { return kClassName; }

    static constexpr const char* kWeChatPay = "wechatpay";
    static constexpr const char* kAliPay = "alipay";

    using Completed = std::function<void(const std::string& productId)>;

    std::string select = kWeChatPay;
    platform::Ref<platform::Text> priceText;
    platform::Ref<platform::Toggle> toggleWeChat;
    platform::Ref<platform::Toggle> toggleAli;
    platform::Ref<platform::Button> buttonPay;
    std::string id;
    int shopid = 0;
    Completed onPurchaseCompleted;

    // "priceText", "toggleWeChat", "toggleAli" (made one group, WeChat Pay on), "buttonPay".
    void ReadLayout(const nlohmann::ordered_json& params) override;
    void Set(float price, const std::string& productId, int productNumber, Completed onCompleted);
    // The channel is the one switched on last.
    void OnWeChatToggleChanged(bool on);
    void OnAliToggleChanged(bool on);
    void OnClickPay();

    // The shop rows open this popup for a confirmed paid row.
    static void InstallAsPayOpener();

private:
    platform::Subscription weChat_;
    platform::Subscription ali_;
    platform::Subscription pay_;
};
