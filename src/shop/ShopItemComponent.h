#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Toggle.h"

class MasterShop;

// One purchasable row of the shop, bound to a shop product id. A row priced below 1 is paid by a
// rewarded ad (its place is the product id); any other is confirmed and paid through the partner.
// It redraws when it becomes active, when its product changes and once a second while active.
class ShopItemComponent : public platform::Component {
public:
    // Raised whenever any row's purchase completes.
    static platform::Event<>& OnPurchased();

    std::string productId;
    platform::Ref<platform::Toggle> toggleAvailable;
    platform::Ref<platform::Text> textItemCount;
    platform::Ref<platform::Text> textItemPrice;
    platform::Ref<platform::Toggle> toggleFree;
    platform::Ref<platform::Toggle> toggleTime;
    platform::Ref<platform::Text> textTime;
    platform::Ref<platform::Toggle> toggleBonus;  // optional
    platform::Ref<platform::Text> textBonus;
    platform::Event<> onPurchaseSuccess;
    platform::Event<> onPurchaseFailed;

    // What opens the pay popup for a confirmed paid row and calls back with the product once it is
    // granted; the stand-in asks the partner at once, in the default channel, without a popup.
    using PayOpener = std::function<void(const MasterShop& row, std::function<void(const std::string&)> onCompleted)>;
    static void SetPayOpener(PayOpener opener);

    void SetProductId(const std::string& id);
    void Refresh();
    void OnClickPurchase();
    void OnShowPartnerPay(const MasterShop& row);
    void OnPurchaseCompleted(const std::string& id);
    // A store purchase failure: the store's reason, or its own message when it gives one.
    void OoPurchaseFailed(const std::string& id, int reason, const std::string& message);

protected:
    void OnEnable() override;
    void Update() override;

private:
    float secondsSinceRefresh_ = 0.0f;
};
