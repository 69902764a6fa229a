#pragma once

class UserData;

// The store purchasing and rewarded ads, as far as the start of play needs them until the shop
// stands: the desktop build has no store, so the manager is ready at once and owns no products.
class GlobalMonetizationManager {
public:
    static GlobalMonetizationManager& Instance();

    bool IsInitialized() const { return initialized; }
    // Marks the store's owned products in the loaded record; without a store there are none.
    void OnAfterUserDataLoad(UserData* record) { (void)record; }
    // A purchase was applied to the current record: it is saved at once.
    void OnAfterPurchase();

    static void ResetForTests();

    bool initialized = true;
};
