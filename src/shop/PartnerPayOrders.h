#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/device/Partner.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

// The owner of the partner's pay requests and of the give-state reports that follow them. It
// outlives the pay popup, which closes at the pay answer: the report and its retries run here.
//
// A pay answer counts only with "code" 0, a non-empty "orderId" not delivered before and "extra"
// equal to the product asked for; then the product is granted once, the order recorded, the record
// saved, the caller told and the order reported. A request unanswered for 120 s closes its overlay
// with "iap_purchase_processing"; a late valid answer is still granted.
class PartnerPayOrders {
public:
    using Completed = std::function<void(const std::string& productId)>;

    static constexpr float kPayTimeoutSeconds = 120.0f;
    static constexpr float kFirstRetrySeconds = 2.0f;
    // Retries after 2, 4, 8, 16 and 32 s; then the lobby re-sends at a later opening.
    static constexpr int kRetries = 5;

    // channel is "wechatpay" or "alipay"; popup closes at the answer when it is still open.
    // False (with a notice) when no partner is there or a request is still waiting.
    bool Pay(const std::string& channel, int shopId, const std::string& productId,
             platform::Ref<platform::Component> popup, Completed onCompleted);
    // Reports a delivered order, retried on code 4.
    void SendToOrder(const std::string& orderId);

    // Unscaled seconds of the frame: the pay timeout and the report retries.
    void Update(float seconds);

    bool IsPaying() const;
    int PendingReports() const { return static_cast<int>(reports_.size()); }

private:
    struct PayRequest {
        std::string productId;
        platform::Ref<platform::Component> popup;
        Completed onCompleted;
        int loading = 0;
        float waited = 0.0f;
        bool timedOut = false;
        bool answered = false;
    };
    struct Report {
        int retries = 0;
        float wait = -1.0f;  // below 0: sent, waiting for the answer
    };

    void OnPayAnswer(const std::shared_ptr<PayRequest>& request, const platform::PartnerAnswer& answer);
    void Refuse(const std::string& why, int code);
    void Send(const std::string& orderId);
    void OnReportAnswer(const std::string& orderId, const platform::PartnerAnswer& answer);

    std::shared_ptr<PayRequest> waiting_;
    std::map<std::string, Report> reports_;
};
