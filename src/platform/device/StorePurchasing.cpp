/*
 * Owns the installed store, portal and receipt verifier for the whole process and lends them out
 * as raw pointers, null until one is installed and dangling once it is replaced or reset.
 */
#include "platform/device/StorePurchasing.h"

namespace platform {

namespace {

struct Installed {
    std::unique_ptr<IStorePurchasing> store;
    std::unique_ptr<IPortalPurchasing> portal;
    std::unique_ptr<IReceiptVerifier> verifier;
};

// Built on first use, so an install does not depend on the order in which other statics start.
Installed& State() {
    static Installed installed;
    return installed;
}

}  // namespace

IStorePurchasing* StorePurchasing::Store() { return State().store.get(); }
IPortalPurchasing* StorePurchasing::Portal() { return State().portal.get(); }
const IReceiptVerifier* StorePurchasing::Verifier() { return State().verifier.get(); }

void StorePurchasing::InstallStore(std::unique_ptr<IStorePurchasing> store) { State().store = std::move(store); }
void StorePurchasing::InstallPortal(std::unique_ptr<IPortalPurchasing> portal) { State().portal = std::move(portal); }
void StorePurchasing::InstallVerifier(std::unique_ptr<IReceiptVerifier> verifier) {
    State().verifier = std::move(verifier);
}

bool StorePurchasing::IsVerified(const std::string& productId, const std::string& transactionId,
                                 const std::string& receipt) {
    const IReceiptVerifier* verifier = Verifier();
    // A missing verifier or an empty receipt gives false before Verify is called.
    return verifier != nullptr && !receipt.empty() && verifier->Verify(productId, transactionId, receipt);
}

void StorePurchasing::ResetForTests() { State() = Installed{}; }

}  // namespace platform
