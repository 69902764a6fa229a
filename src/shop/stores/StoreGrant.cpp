/*
 * Turns a delivered purchase into goods on the player's record, at most once per transaction id.
 * The result starts as Pending and becomes Complete only when the order was delivered before or
 * the grant succeeds now, so the early exits for a missing player or an undelivered product leave
 * it pending.
 */
#include "shop/stores/StoreGrant.h"

#include "foundation/GlobalLogger.h"
#include "masterdata/MasterData.h"
#include "playerdata/UserData.h"
#include "shop/GlobalMonetizationManager.h"
#include "shop/ProductGrants.h"

StoreGrantResult GrantStorePurchase(const std::string& transactionId, const std::string& productId,
                                    std::vector<ElementInfo>* elements, const ProductInfo& info,
                                    const char* transactionLog) {
    StoreGrantResult result;
    UserData* user = UserData::Data();
    if (user == nullptr) return result;
    GlobalLogger::Log(LogCategory::Service, "Process transaction. transactionId:" + transactionId + ", productId:" + productId);
    if (user->IsOrderDelivered(transactionId)) {
        // Delivered before: the store is told it is done, nothing is granted again.
        result.end = StoreGrantEnd::Complete;
        return result;
    }
    const ProductGrant grant = ProductGrants::Current().Grant(productId, false);
    if (!grant.Delivered()) {
        const MasterShop row = MasterData::FindShop([&](const MasterShop& r) { return r.Id() == productId; });
        GlobalLogger::LogError(LogCategory::Service,
                               "IAP Error! productId:" + productId + ", element:" +
                                   std::to_string(row.ByteBuffer() ? static_cast<int>(row.Type()) : 0));
        return result;
    }
    if (elements != nullptr) elements->insert(elements->end(), grant.elements.begin(), grant.elements.end());
    // Recorded only after the grant delivered, so an order that failed can be tried again under
    // the same id, and before the listeners are told, so they see it as done.
    user->AddSucOrder(transactionId);
    GlobalMonetizationManager::Instance().OnAfterPurchase();
    GlobalLogger::Log(LogCategory::Service, std::string(transactionLog) + transactionId + ", productId:" + productId);
    // Only a package that was not already owned is reported as a transaction, with the price and
    // currency from the caller's product record.
    if (grant.packageRowGranted && !info.isOwned) {
        GlobalLogger::Instance().IAPTransaction(transactionId, productId, info.price, info.currency);
    }
    result.end = StoreGrantEnd::Complete;
    result.grantedNow = true;
    return result;
}
