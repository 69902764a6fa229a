/*
 * Carries a payment from the request to the partner's bookkeeping: Pay opens the loading overlay
 * and asks the partner, OnPayAnswer checks the reply and grants the product, and SendToOrder
 * starts the give-state report that is repeated while the partner is busy. waiting_ holds the
 * newest request for the timeout, while the answer callback shares ownership of its own request,
 * so a late answer can still be settled. Both the timeout and the retry delays advance in Update.
 * The callbacks capture this object, so it has to outlive them.
 */
#include "shop/PartnerPayOrders.h"

#include "foundation/GlobalLogger.h"
#include "playerdata/PlayerDataServices.h"
#include "playerdata/UserData.h"
#include "shop/GlobalMonetizationManager.h"
#include "shop/ProductGrants.h"
#include "shop/ShopUi.h"

namespace {

void LogService(const std::string& message) {
    GlobalLogger::LogAlways(LogCategory::Service, message);
}

// A missing key, a value that is not a string and data that is not an object come back as empty
// text, so callers need to test only for empty.
std::string TextOf(const nlohmann::json& data, const char* key) {
    const auto found = data.find(key);
    return found != data.end() && found->is_string() ? found->get<std::string>() : std::string();
}

void Notice(const std::string& text, bool plain) {
    IShopUi& ui = ShopUi::Get();
    ui.PlaySound("ui/sfx_warning");
    ui.OpenNotice(LocalizedText("notice"), text, plain);
}

} // namespace

bool PartnerPayOrders::Pay(const std::string& channel, int shopId, const std::string& productId,
                           platform::Ref<platform::Component> popup, Completed onCompleted) {
    platform::Partner& partner = platform::Partner::Shared();
    if (!partner.HasTransport()) {
        Notice(LocalizedText("iap_service_unavailable"), false);
        return false;
    }
    if (IsPaying()) {
        Notice(LocalizedText("iap_purchase_processing"), false);
        return false;
    }
    auto request = std::make_shared<PayRequest>();
    request->productId = productId;
    request->popup = popup;
    request->onCompleted = std::move(onCompleted);
    request->loading = ShopUi::Get().OpenLoading();
    // Stored before the partner is asked, so IsPaying and the timeout already cover the request
    // while the call runs.
    waiting_ = request;
    partner.Pay(channel, shopId, productId, [this, request](const platform::PartnerAnswer& answer) {
        OnPayAnswer(request, answer);
    });
    return true;
}

// A timed-out request no longer blocks a new payment, although its answer may still come.
bool PartnerPayOrders::IsPaying() const {
    return waiting_ != nullptr && !waiting_->answered && !waiting_->timedOut;
}

void PartnerPayOrders::Update(float seconds) {
    if (waiting_ && !waiting_->answered && !waiting_->timedOut) {
        waiting_->waited += seconds;
        if (waiting_->waited >= kPayTimeoutSeconds) {
            waiting_->timedOut = true;
            ShopUi::Get().CloseLoading(waiting_->loading);
            if (platform::Component* popup = waiting_->popup.Get()) ShopUi::Get().ClosePopup(*popup);
            LogService("[PartnerPay] no answer to the pay request in time.");
            Notice(LocalizedText("iap_purchase_processing"), false);
        }
    }
    // Due orders are gathered first because Send leads to OnReportAnswer, which can erase from
    // reports_; sending inside the loop could invalidate its iterator.
    std::vector<std::string> due;
    for (auto& [orderId, report] : reports_) {
        if (report.wait < 0.0f) continue;
        report.wait -= seconds;
        if (report.wait <= 0.0f) due.push_back(orderId);
    }
    for (const std::string& orderId : due) Send(orderId);
}

void PartnerPayOrders::OnPayAnswer(const std::shared_ptr<PayRequest>& request, const platform::PartnerAnswer& answer) {
    if (request->answered) return;
    request->answered = true;
    if (!request->timedOut) {
        ShopUi::Get().CloseLoading(request->loading);
        if (platform::Component* popup = request->popup.Get()) ShopUi::Get().ClosePopup(*popup);
    }
    // A late answer may belong to an older request; a newer one in waiting_ must stay.
    if (waiting_ == request) waiting_.reset();

    const bool hasCode = answer.data.is_object() && answer.data.contains("code");
    if (!hasCode) {
        Refuse("[PartnerPay] the pay answer is unreadable or has no code", answer.code);
        return;
    }
    if (answer.code != 0) {
        LogService("[PartnerPay] the partner refused the payment: code " + std::to_string(answer.code) + ".");
        if (answer.message.empty()) Notice(LocalizedFormat("iap_purchase_failed_p1", answer.code), false);
        else Notice(answer.message, true);
        return;
    }
    const std::string orderId = TextOf(answer.data, "orderId");
    if (orderId.empty()) {
        Refuse("[PartnerPay] a paid answer without an order", 0);
        return;
    }
    if (TextOf(answer.data, "extra") != request->productId) {
        Refuse("[PartnerPay] a paid answer for another product than the one asked", 0);
        return;
    }
    // Without a loaded record nothing can be granted or recorded, so that case is refused just
    // like a repeated order.
    UserData* user = UserData::Data();
    if (user == nullptr || user->IsOrderDelivered(orderId)) {
        Refuse("[PartnerPay] a paid answer for an order delivered before", 0);
        return;
    }
    // A pass already owned counts as delivered, so its order is still recorded and reported; only
    // Unknown ends here.
    if (!ProductGrants::Current().Grant(request->productId, true).Delivered()) {
        Refuse("[PartnerPay] a paid answer for a product no rule grants", 0);
        return;
    }
    // Recorded before the save, so a restart never delivers the order a second time.
    user->AddSucOrder(orderId);
    GlobalMonetizationManager::Instance().OnAfterPurchase();
    if (Completed completed = std::move(request->onCompleted)) completed(request->productId);
    SendToOrder(orderId);
}

// The given code goes to the log; the player sees -1 whatever the cause.
void PartnerPayOrders::Refuse(const std::string& why, int code) {
    LogService(why + ": code " + std::to_string(code) + ".");
    Notice(LocalizedFormat("iap_purchase_failed_p1", -1), false);
}

void PartnerPayOrders::SendToOrder(const std::string& orderId) {
    if (orderId.empty()) return;
    // Starting again for an order already listed resets its retries to 0.
    reports_[orderId] = Report{};
    Send(orderId);
}

void PartnerPayOrders::Send(const std::string& orderId) {
    auto report = reports_.find(orderId);
    if (report == reports_.end()) return;
    // Set before the call, so a delay chosen by the answer is not overwritten.
    report->second.wait = -1.0f;
    platform::Partner::Shared().UpdateOrderGiveState(
        orderId, platform::Partner::kPayPopup,
        [this, orderId](const platform::PartnerAnswer& answer) { OnReportAnswer(orderId, answer); });
}

void PartnerPayOrders::OnReportAnswer(const std::string& sentFor, const platform::PartnerAnswer& answer) {
    // Answers come back by receiver name, in any order: the order they name counts.
    const std::string named = TextOf(answer.data, "orderId");
    const std::string& orderId = named.empty() ? sentFor : named;
    auto report = reports_.find(orderId);
    if (report == reports_.end()) return;
    if (answer.code == 0) {
        reports_.erase(report);
        LogService("修改订单状态(give)成功");
        return;
    }
    // Codes other than busy are final: the report is dropped without a retry.
    if (answer.code != platform::Partner::kOrderBusy) {
        reports_.erase(report);
        return;
    }
    if (report->second.retries >= kRetries) {
        LogService("[PartnerPay] an order is still not marked given after the last retry; the lobby sends it again later.");
        reports_.erase(report);
        return;
    }
    // The delay doubles: with retries at 2 the wait is 2 * (1 << 2) = 8 s and retries becomes 3.
    // The sixth busy answer finds retries at 5 and drops the report.
    report->second.wait = kFirstRetrySeconds * static_cast<float>(1 << report->second.retries);
    ++report->second.retries;
}
