/*
 * Delivers orders the player has paid for but not yet received, and reports each delivery back to
 * the partner. The partner's order list becomes notices in the lobby's queue, and
 * ProcessTransaction handles one order when its notice's turn comes: it grants the product,
 * records the order id, shows a popup and sends the report. The recorded id is what keeps a
 * repeated listing from granting twice. The bridge jo_ is shared by the requests and the reports,
 * and orderReportRounds_ counts the sends per order for the retries. The popup's close moves the
 * queue on, so a path without a popup must call ContinueChain itself.
 */
#include "lobby/pages/LobbyPage.h"

#include <algorithm>

#include "foundation/GlobalLogger.h"
#include "foundation/ShellServices.h"
#include "shop/ProductGrants.h"
#include "lobby/pages/UserInfoPage.h"
#include "masterdata/MasterData.h"
#include "shop/GlobalMonetizationManager.h"
#include "playerdata/UserData.h"
#include "shell/pages/CommonPopup.h"
#include "shell/pages/RewardPopup.h"
#include "shell/text/Localization.h"
#include "shell/ui/GlobalUIManager.h"

namespace {

// The partner's answer to a preload when a video is ready.
constexpr std::int32_t kAdReady = 230001;
// The partner's answer to a give-state report that asks for it again.
constexpr std::int32_t kReportAgain = 4;
constexpr float kFirstReportDelay = 2.0f;

void LogData(const std::string& message) {
    GlobalLogger::LogAlways(LogCategory::Data, message);
}

// Compares order ids and not products, so two separate orders for the same product are both
// delivered.
bool AlreadyDelivered(const UserData& user, const std::string& orderId) {
    const std::vector<std::string>& delivered = user.OrderList();
    return std::find(delivered.begin(), delivered.end(), orderId) != delivered.end();
}

} // namespace

void LobbyPage::checkPayOrder() {
    // The bridge is made on the first call and kept for the later reports. Where Make gives none,
    // the function ends here and no order is requested.
    if (!jo_) jo_ = PartnerLoginBridge::Make();
    if (!jo_) return;
    platform::Ref<LobbyPage> self = this;
    // The answer may arrive after the page has gone, so the callback holds a Ref and tests it
    // before calling in. A bare this would have no such test.
    jo_->GetPaidOrders([self](const std::string& json) {
        if (self) self->DealPayOrderCallback(json);
    });
    jo_->PreLoadRewardVideo([self](const std::string& json) {
        if (self) self->PartnerAdsPreCallBack(json);
    });
}

void LobbyPage::DealPayOrderCallback(const std::string& json) {
    if (json.empty()) return;
    const std::optional<PartnerOrderData> answer = PartnerOrderData::Decode(json);
    if (!answer) {
        LogData("LobbyPage.DealPayOrderCallback : the order answer is no order list, dropped");
        return;
    }
    // An answer with another code queues nothing and leaves the queue unarmed, unlike a good
    // answer with an empty list, which still arms it below.
    if (answer->code != 0) return;
    for (const PartnerOrder& order : answer->list) {
        if (order.give != 1) continue;
        LobbyNotice notice;
        notice.kind = LobbyNotice::Kind::PaidOrder;
        notice.order = order;
        Enqueue(std::move(notice));
    }
    // Set once after the loop, so all the orders of this answer are queued before the queue is
    // marked ready.
    isActionQueueReady_ = true;
}

void LobbyPage::PartnerAdsPreCallBack(const std::string& json) {
    const std::optional<PartnerAdInfo> answer = PartnerAdInfo::Decode(json);
    // The flag is only ever raised here. A later answer with another code doesn't lower it again.
    if (answer && answer->code == kAdReady) UserData::partnerADSuc = true;
}

void LobbyPage::ProcessTransaction(const PartnerOrder& order) {
    UserData* user = UserData::Data();
    if (user == nullptr) {
        // Each early exit has to go on with the chain, because no popup opens on these paths whose
        // close would do it. Without this call the notices behind the order would wait.
        ContinueChain();
        return;
    }
    // A listed order that was delivered before is only reported again: the partner has not heard of it.
    if (AlreadyDelivered(*user, order.order_id)) {
        LogData("LobbyPage.ProcessTransaction : order " + order.order_id + " was delivered before, reported again");
        OrderSucToSDK(order);
        ContinueChain();
        return;
    }
    const std::string& productId = order.attach;
    // A failed grant leaves the order neither recorded nor reported, so if the partner lists it
    // again, the grant is tried again.
    if (!ProductGrants::Current().Grant(productId, false).Delivered()) {
        LogData("LobbyPage.ProcessTransaction : no grant for product " + productId + " of order " + order.order_id);
        ContinueChain();
        return;
    }
    // Recorded before the save, so a restart never delivers the order a second time.
    user->AddSucOrder(order.order_id);
    GlobalMonetizationManager::Instance().OnAfterPurchase();
    if (UserInfoPage* header = GlobalUIManager::Instance()->GetOpenedPage<UserInfoPage>()) header->Refresh();
    // There is no ContinueChain on this path: the call opens a popup in both of its branches, and
    // the popup's close goes on with the chain. Adding one here would start the next notice too
    // early.
    OnPurchaseCompleted(productId);
    OrderSucToSDK(order);
}

void LobbyPage::OnPurchaseCompleted(const std::string& productId) {
    UserData* user = UserData::Data();
    const MasterShop row = MasterData::FindShop([&](const MasterShop& r) { return r.Id() == productId; });
    // A search without a match gives a row with no buffer behind it, so hasRow must be tested
    // before a field of the row is read. The && in the next condition relies on that order.
    const bool hasRow = row.ByteBuffer() != nullptr;
    // A row priced below 1 also counts on the product's ads record and adds amount plus bonus to
    // the balance, so 100 with a bonus of 20 adds 120. Types outside the four cases change no
    // balance here.
    if (hasRow && row.Price() < 1 && user != nullptr) {
        user->GetAdsInfo(productId).Add();
        const int amount = row.Amount() + row.Bonus();
        switch (row.Type()) {
        case MasterElementType::Gold: user->ModifyGold(amount, "purchase"); break;
        case MasterElementType::Parts: user->ModifyParts(amount, "purchase"); break;
        case MasterElementType::Core: user->ModifyCore(amount, "purchase"); break;
        case MasterElementType::Life: user->ModifyLife(amount, "purchase"); break;
        default: break;
        }
    }
    const MasterLevelPackage level =
        MasterData::FindLevelPackage([&](const MasterLevelPackage& r) { return r.ProductId() == productId; });
    // This lookup is separate from the shop row, so a level package is noted even when the product
    // has no row. It is found by product id but stored under its own id.
    if (level.ByteBuffer() != nullptr && user != nullptr) user->AddLevelPackageLevel(level.Id().value_or(""));

    // These two cases get a plain text popup in place of a reward list. The test also protects the
    // code below, which reads the row without checking it again.
    if (!hasRow || productId == "premium") {
        ShellServices::Play(hasRow ? "ui/sfx_reward" : "ui/sfx_notice");
        const std::string title = Localization::Get("notice");
        const std::string message = Localization::Get("item_brought");
        OpenNotice<CommonPopup>([title, message](CommonPopup& popup) { popup.Set(title, message); });
        return;
    }
    std::vector<ElementInfo> elements;
    // The list starts with the row's own element, if it has one, and then takes the product's
    // package lines, leaving out the daily ones. It can end up empty, and the popup still opens
    // because the chain depends on its close.
    if (row.Type() != MasterElementType::None && row.Amount() + row.Bonus() > 0) {
        elements.emplace_back(row.Type(), row.Amount() + row.Bonus());
    }
    if (const auto& packages = MasterData::PackageList()) {
        for (const MasterPackage& package : *packages) {
            if (package.Id() != productId || package.IsDaily()) continue;
            elements.emplace_back(package.Type(), package.ElementId(), package.Amount());
        }
    }
    const std::string message = Localization::Get("purchase_recovered");
    OpenNotice<RewardPopup>([message, elements](RewardPopup& popup) { popup.Set(message, elements); });
}

void LobbyPage::OrderSucToSDK(const PartnerOrder& order) {
    if (!jo_) return;
    jo_->ResumeOrder(order.item_id, order.rmb);
    // The count includes the send that follows, so it starts at 1. An order reported again in a
    // later listing starts afresh with all its rounds.
    orderReportRounds_[order.order_id] = 1;
    SendOrderReport(order.order_id);
}

void LobbyPage::SendOrderReport(const std::string& orderId) {
    if (!jo_) return;
    platform::Ref<LobbyPage> self = this;
    jo_->UpdateOrderGiveState(orderId, [self](const std::string& json) {
        if (self) self->UpdateOrderReturn(json);
    });
}

void LobbyPage::UpdateOrderReturn(const std::string& json) {
    const std::optional<PartnerReturnOrder> answer = PartnerReturnOrder::Decode(json);
    // An unreadable answer names no order, so there is nothing to send again.
    if (!answer) {
        LogData("LobbyPage.UpdateOrderReturn : the report answer is unreadable, dropped");
        return;
    }
    if (answer->code == 0) {
        orderReportRounds_.erase(answer->orderId);
        LogData("修改订单状态(give)成功");
        return;
    }
    if (answer->code != kReportAgain) return;
    int& rounds = orderReportRounds_[answer->orderId];
    // Looking up an order without a count creates one at 0, which would make the shift below
    // negative. Raising it to 1 treats the answer as one to a first send.
    if (rounds < 1) rounds = 1;
    if (rounds >= kOrderReportRounds) {
        LogData("LobbyPage.UpdateOrderReturn : order " + answer->orderId + " still not marked given, left to a later opening");
        orderReportRounds_.erase(answer->orderId);
        return;
    }
    // 2 s before the second send, doubling after each.
    const float delay = kFirstReportDelay * static_cast<float>(1 << (rounds - 1));
    ++rounds;
    StartRoutine(ResendOrderReport(answer->orderId, delay));
}

// The id is taken by value because the routine outlives its caller: the answer that held the
// string is destroyed while the wait is still running.
platform::Routine LobbyPage::ResendOrderReport(std::string orderId, float delay) {
    co_await platform::WaitForSeconds{delay};
    SendOrderReport(orderId);
}
