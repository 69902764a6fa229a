#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/Partner.h"
#include "platform/scene/Event.h"
#include "shop/PartnerPayOrders.h"

class UserData;
class IAPService;
struct ProductInfo;

// The process's manager of paid and ad-funded content: the store service of the build's store type,
// rewarded ads through the partner, the play-time report, the partner's pay orders and the aftermath
// of every paid grant. Ticked once a frame by the application.
class GlobalMonetizationManager {
public:
    using Action = std::function<void()>;

    static constexpr float kPlayTimeReportSeconds = 30.0f;

    static GlobalMonetizationManager& Instance();
    ~GlobalMonetizationManager();

    // Chooses and starts the store service; runs once.
    void Initialize();
    bool IsInitialized() const { return isInitialized_ && isAdsInitialized_; }
    bool IsAdsSupported() const { return isAdsSupported_; }
    bool IsIAPAvailable() const;
    // The store service's products; none without a service.
    const std::vector<ProductInfo>* ProductInfos() const;
    IAPService* Service() const { return service_.get(); }

    // A rewarded video for a place; onReward runs once when the partner says it was watched. An owner
    // of the reward pass is rewarded at once, without a video. title, message, checkCount and onFailed
    // are kept for the callers and not used. Always true.
    bool ShowAds(const std::string& place, const std::string& title, const std::string& message, int checkCount,
                 Action onReward, Action onFailed);
    // The partner's answer to a video, by place.
    void PartnerAdsCallBack(const platform::PartnerAnswer& answer);
    // Places whose video is still unanswered.
    int PendingAds() const { return static_cast<int>(adsAwardList_.size()); }

    // Marks the store's owned products in the loaded record (nothing without a store).
    void OnAfterUserDataLoad(UserData* record);
    // A purchase was applied to the current record: it is saved at once and the open views refresh.
    void OnAfterPurchase();
    // What refreshes after every paid grant (the header page, the shop page and popup).
    // Kept across the manager's life, so a view may follow purchases before the manager starts.
    [[nodiscard]] static platform::Subscription SubscribeAfterPurchase(Action refresh);

    // The partner's pay requests and their order reports.
    PartnerPayOrders& Orders() { return orders_; }

    // scaledSeconds feed the play-time report, unscaledSeconds the pay timeout and report retries.
    void Update(float scaledSeconds, float unscaledSeconds);

    // A product's category name (empty, a pass, "package", "gold", "parts", "core", or the id).
    static std::string GetProductCategory(const std::string& productId);

    static void ResetForTests();

private:
    GlobalMonetizationManager() = default;
    friend struct ManagerHolder;

    bool isInitialized_ = false;
    bool isAdsInitialized_ = false;
    bool isAdsSupported_ = false;
    std::unique_ptr<IAPService> service_;
    float time_ = 0.0f;
    std::map<std::string, Action> adsAwardList_;
    bool listening_ = false;
    PartnerPayOrders orders_;
};
