/*
 * Keeps the one manager for purchases and reward videos, built and initialised on the first use of
 * Instance. Initialize picks the store service, which later answers the product questions. ShowAds
 * stores a reward under its place and asks the partner platform for a video; the answer comes back
 * to PartnerAdsCallBack, which finds the reward by that place, removes it and runs it only on
 * success. Update drives the play time report and the orders, so it has to be called regularly.
 */
#include "shop/GlobalMonetizationManager.h"

#include "foundation/GlobalLogger.h"
#include "masterdata/GlobalPlatformManager.h"
#include "masterdata/MasterData.h"
#include "playerdata/PlayerDataServices.h"
#include "playerdata/UserData.h"
#include "shop/ShopUi.h"
#include "shop/stores/IAPService.h"
#include "shop/stores/StoreServices.h"

namespace {

constexpr const char* kAdsCallback = "PartnerAdsCallBack";

bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

// Kept apart from the manager, so subscriptions outlast a reset of it.
platform::Event<>& AfterPurchase() {
    static platform::Event<> event;
    return event;
}

} // namespace

struct ManagerHolder {
    std::unique_ptr<GlobalMonetizationManager> manager;
};

namespace {
ManagerHolder& Holder() {
    static ManagerHolder holder;
    return holder;
}
} // namespace

GlobalMonetizationManager& GlobalMonetizationManager::Instance() {
    ManagerHolder& holder = Holder();
    if (!holder.manager) {
        // The holder is filled before Initialize runs, so a call to Instance from within it gets
        // this manager and does not build a second one.
        holder.manager.reset(new GlobalMonetizationManager());
        holder.manager->Initialize();
    }
    return *holder.manager;
}

GlobalMonetizationManager::~GlobalMonetizationManager() {
    // An empty handler replaces the one that calls Instance, which would otherwise build a new
    // manager when a late answer came.
    if (listening_) platform::Partner::Shared().Listen(platform::Partner::kMonetizationManager, kAdsCallback, {});
}

void GlobalMonetizationManager::ResetForTests() {
    Holder().manager.reset();
}

void GlobalMonetizationManager::Initialize() {
    if (isInitialized_) return;
    isInitialized_ = true;
    const StoreType store = GlobalPlatformManager::Instance().Store();
    isAdsSupported_ = store == StoreType::GooglePlayStore || store == StoreType::PortalStore ||
                      store == StoreType::AppleAppStore;
    service_ = StoreServices::Create(store);
    GlobalLogger::LogAlways(LogCategory::Service,
                            std::string("<Environment> Ads service : ") + (isAdsSupported_ ? "True" : "False"));
    GlobalLogger::LogAlways(LogCategory::Service,
                            "<Environment> IAP service : " + (service_ ? service_->Name() : std::string()));
    isAdsInitialized_ = true;
    if (service_) service_->Initialize();
    GlobalLogger::LogAlways(LogCategory::Service, "[GlobalMonetizationManager] initialization finished.");
}

bool GlobalMonetizationManager::IsIAPAvailable() const {
    return service_ != nullptr && service_->IsAvailable();
}

const std::vector<ProductInfo>* GlobalMonetizationManager::ProductInfos() const {
    return service_ ? &service_->ProductInfos() : nullptr;
}

bool GlobalMonetizationManager::ShowAds(const std::string& place, const std::string&, const std::string&, int,
                                        Action onReward, Action) {
    UserData* user = UserData::Data();
    if (user != nullptr && user->IsRewardPass()) {
        if (onReward) onReward();
        return true;
    }
    platform::Partner& partner = platform::Partner::Shared();
    // Without a transport the player gets a notice and the reward is neither run nor stored. The
    // result is true here as well, so it does not tell a caller that a video was asked for.
    if (!partner.HasTransport()) {
        IShopUi& ui = ShopUi::Get();
        ui.PlaySound("ui/sfx_warning");
        ui.OpenNotice(LocalizedText("notice"), LocalizedText("iap_service_unavailable"), false);
        return true;
    }
    if (!listening_) {
        listening_ = true;
        partner.Listen(platform::Partner::kMonetizationManager, kAdsCallback,
                       [](const platform::PartnerAnswer& answer) { Instance().PartnerAdsCallBack(answer); });
    }
    // One video per place: a second call while one is unanswered only takes the newer reward.
    const bool asked = adsAwardList_.count(place) != 0;
    // Stored only after the test above, since writing would itself create the entry and make the
    // place look asked already.
    adsAwardList_[place] = std::move(onReward);
    if (!asked) partner.ShowRewardVideo(place, nullptr);
    return true;
}

void GlobalMonetizationManager::PartnerAdsCallBack(const platform::PartnerAnswer& answer) {
    const auto entry = adsAwardList_.find(answer.param);
    const bool failed = answer.code != platform::Partner::kRewardEarned;
    if (entry == adsAwardList_.end()) {
        // A repeat, or a place never asked; a failure that names no place ends every video asked.
        if (failed && answer.param.empty() && !adsAwardList_.empty()) {
            // These rewards are dropped without running, and one notice covers them all.
            adsAwardList_.clear();
            IShopUi& ui = ShopUi::Get();
            ui.PlaySound("ui/sfx_warning");
            ui.OpenNotice(LocalizedText("notice"), answer.message, true);
        }
        return;
    }
    // Moved out and erased before it runs, so a reward that calls ShowAds for the same place finds
    // the place free and can ask for a new video.
    Action reward = std::move(entry->second);
    adsAwardList_.erase(entry);
    if (!failed) {
        if (reward) reward();
        return;
    }
    GlobalLogger::LogAlways(LogCategory::Service, "[GlobalMonetizationManager] ad failed: code " + std::to_string(answer.code) + ".");
    IShopUi& ui = ShopUi::Get();
    ui.PlaySound("ui/sfx_warning");
    ui.OpenNotice(LocalizedText("notice"), answer.message, true);
}

void GlobalMonetizationManager::OnAfterUserDataLoad(UserData* record) {
    if (record == nullptr || !IsIAPAvailable() || ProductInfos() == nullptr) return;
    for (const ProductInfo& info : *ProductInfos()) {
        if (!info.isOwned) continue;
        // Ownership only switches the passes on; a product that is not owned clears nothing.
        if (info.id == "premium") record->SetPremiumPass(true);
        if (info.id == "reward_pass") record->SetRewardPass(true);
        record->WriteElementCheck(info.id);
    }
}

void GlobalMonetizationManager::OnAfterPurchase() {
    UserData::Save();
    AfterPurchase().Invoke();
}

platform::Subscription GlobalMonetizationManager::SubscribeAfterPurchase(Action refresh) {
    return AfterPurchase().Subscribe(std::move(refresh));
}

void GlobalMonetizationManager::Update(float scaledSeconds, float unscaledSeconds) {
    time_ += scaledSeconds;
    if (time_ >= kPlayTimeReportSeconds) {
        // Restarts whether or not a login lets the report go out, so an interval passed before
        // login is not made up later.
        time_ = 0.0f;
        if (UserData::loginSuc) platform::Partner::Shared().TrackOnlineTime();
    }
    orders_.Update(unscaledSeconds);
}

std::string GlobalMonetizationManager::GetProductCategory(const std::string& productId) {
    if (productId.empty()) return {};
    if (productId == "premium" || productId == "reward_pass") return productId;
    // Master data is asked before the prefixes, so a package whose id begins with gold still
    // counts as a package.
    if (MasterData::FindPackage([&](const MasterPackage& row) { return row.Id() == productId; }).ByteBuffer()) {
        return "package";
    }
    // An id such as gold_100 is cut to gold; one that matches none of the prefixes is its own
    // category.
    for (const char* prefix : {"gold", "parts", "core"}) {
        if (StartsWith(productId, prefix)) return prefix;
    }
    return productId;
}
