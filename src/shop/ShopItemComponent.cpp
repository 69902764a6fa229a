/*
 * Draws one shop row and takes its purchase from the click to the reward screen. OnClickPurchase
 * splits by price: below 1 goes to ShowAds, otherwise a confirmation leads to OnShowPartnerPay,
 * and both ways end in OnPurchaseCompleted. They differ in who credits: PartnerPayOrders grants a
 * partner payment before it calls back, while an ad row is credited here. Callbacks hold a Ref to
 * the component and a copy of the id, since the row may be gone or rebound when they run.
 */
#include "shop/ShopItemComponent.h"

#include "foundation/GlobalLogger.h"
#include "masterdata/MasterData.h"
#include "platform/scene/Time.h"
#include "playerdata/Common.h"
#include "playerdata/PlayerDataServices.h"
#include "playerdata/UserData.h"
#include "shop/GlobalMonetizationManager.h"
#include "shop/ShopUi.h"

namespace {

constexpr const char* kPlace = "purchase";

// Without a match the returned row has a null ByteBuffer, so callers test that before reading its
// fields.
MasterShop FindRow(const std::string& productId) {
    return MasterData::FindShop([&](const MasterShop& row) { return row.Id() == productId; });
}

ShopItemComponent::PayOpener& Opener() {
    static ShopItemComponent::PayOpener opener;
    return opener;
}

// A label that is not there is skipped, so a template may leave widgets out.
void SetText(const platform::Ref<platform::Text>& label, std::string text) {
    if (platform::Text* shown = label.Get()) shown->SetText(std::move(text));
}

void SetOn(const platform::Ref<platform::Toggle>& toggle, bool on) {
    if (platform::Toggle* shown = toggle.Get()) shown->SetIsOn(on);
}

void Credit(UserData& user, MasterElementType type, int amount) {
    switch (type) {
    case MasterElementType::Gold: user.ModifyGold(amount, kPlace); break;
    case MasterElementType::Parts: user.ModifyParts(amount, kPlace); break;
    case MasterElementType::Core: user.ModifyCore(amount, kPlace); break;
    case MasterElementType::Life: user.ModifyLife(amount, kPlace); break;
    default: break;
    }
}

} // namespace

platform::Event<>& ShopItemComponent::OnPurchased() {
    static platform::Event<> event;
    return event;
}

void ShopItemComponent::SetPayOpener(PayOpener opener) {
    Opener() = std::move(opener);
}

void ShopItemComponent::OnEnable() {
    secondsSinceRefresh_ = 0.0f;
    Refresh();
}

void ShopItemComponent::Update() {
    // Unscaled time keeps the ad countdown moving while game time is slowed or paused.
    secondsSinceRefresh_ += platform::Time::UnscaledDeltaTime();
    if (secondsSinceRefresh_ < 1.0f) return;
    secondsSinceRefresh_ = 0.0f;
    Refresh();
}

void ShopItemComponent::SetProductId(const std::string& id) {
    productId = id;
    Refresh();
}

void ShopItemComponent::Refresh() {
    // A row made before master data is loaded (a layout check) keeps what its template shows.
    if (!MasterData::IsLoaded()) return;
    const MasterShop row = FindRow(productId);
    if (!row.ByteBuffer()) return;
    SetText(textItemCount, std::to_string(row.Amount() + row.Bonus()));
    UserData* user = UserData::Data();
    // The renew price applies to this one product, and just while its membership is active.
    const bool renewing = productId == "pkg_membership_a" && user != nullptr &&
                          user->GetMembershipInfo(productId).IsActive();
    SetText(textItemPrice, LocalizedFormat(renewing ? "shop_price_renew_p1" : "shop_price_p1", row.Price()));
    SetOn(toggleBonus, row.Bonus() > 0);
    if (row.Bonus() > 0) SetText(textBonus, std::to_string(row.BonusRatio()) + "%");
    SetOn(toggleAvailable, true);
    SetOn(toggleFree, row.Price() < 1);
    if (row.Price() >= 1 || user == nullptr) {
        SetOn(toggleTime, false);
        return;
    }
    // Refreshed first, so the enabled state and the remaining seconds are read from current data.
    user->RefreshAdsInfo(productId);
    const UserData::AdsInfo& ads = user->GetAdsInfo(productId);
    SetOn(toggleTime, !ads.IsEnabled());
    const int seconds = ads.RemainsTimeSeconds();
    // 3599 s still uses the minute format; 3600 s is the first value in the hour format.
    SetText(textTime, seconds < 3600 ? Common::GetMinuteTimeString(seconds) : Common::GetHourTimeString(seconds));
}

void ShopItemComponent::OnClickPurchase() {
    const MasterShop row = FindRow(productId);
    IShopUi& ui = ShopUi::Get();
    if (!row.ByteBuffer()) {
        ui.PlaySound("ui/sfx_error");
        ui.OpenNotice(LocalizedText("notice"), LocalizedFormat("error_alert_p1", 10001), false);
        GlobalLogger::LogError(LogCategory::Service, "Can't found IAP product(" + productId + ") in table.");
        return;
    }
    platform::Ref<ShopItemComponent> self = this;
    // Copied because SetProductId may rebind this row while the ad or the dialog is open.
    const std::string id = productId;
    if (row.Price() < 1) {
        GlobalMonetizationManager::Instance().ShowAds(
            id, LocalizedText("notice"), LocalizedText("reward_double_ads_alert"), 0,
            [self, id] {
                if (self) self->OnPurchaseCompleted(id);
            },
            {});
        return;
    }
    ui.PlaySound("ui/sfx_notice");
    const std::string name = LocalizedFormat(row.NameKey().value_or(""), row.Amount() + row.Bonus());
    ui.OpenConfirm(LocalizedText("notice"), LocalizedFormat("item_buy_question_p1", name), [self, id] {
        // Looked up again by id at confirmation, so no row is held while the dialog is open.
        const MasterShop confirmed = FindRow(id);
        if (self && confirmed.ByteBuffer()) self->OnShowPartnerPay(confirmed);
    });
}

void ShopItemComponent::OnShowPartnerPay(const MasterShop& row) {
    platform::Ref<ShopItemComponent> self = this;
    auto completed = [self](const std::string& id) {
        if (self) self->OnPurchaseCompleted(id);
    };
    if (const PayOpener& open = Opener()) {
        open(row, completed);
        return;
    }
    // The empty Ref means there is no popup to close. The result of Pay is not needed here, since
    // a refusal shows its own notice.
    GlobalMonetizationManager::Instance().Orders().Pay("wechatpay", row.Shopid(), row.Id().value_or(""), {}, completed);
}

void ShopItemComponent::OnPurchaseCompleted(const std::string& id) {
    OnPurchased().Invoke();
    IShopUi& ui = ShopUi::Get();
    const MasterShop row = FindRow(id);
    UserData* user = UserData::Data();
    // Paid rows are left out because their grant came before this callback; crediting them here as
    // well would pay twice.
    if (row.ByteBuffer() && row.Price() < 1 && user != nullptr) {
        user->GetAdsInfo(id).Add();
        Credit(*user, row.Type(), row.Amount() + row.Bonus());
        // An ad-paid row is granted from outside the game's own flow: it is kept at once.
        UserData::Save();
    }
    // Level packages are found by the product sold but recorded under their own id.
    const MasterLevelPackage level =
        MasterData::FindLevelPackage([&](const MasterLevelPackage& r) { return r.ProductId() == id; });
    if (level.ByteBuffer() && user != nullptr) user->AddLevelPackageLevel(level.Id().value_or(""));

    // Premium and ids without a shop row get a plain notice; the rest get a reward list.
    if (!row.ByteBuffer() || id == "premium") {
        ui.PlaySound(row.ByteBuffer() ? "ui/sfx_reward" : "ui/sfx_notice");
        ui.OpenNotice(LocalizedText("notice"), LocalizedText("item_brought"), false);
    } else {
        // For display: nothing is credited from this list. A row of 100 with a bonus of 20 gives
        // one entry of 120, followed by the product's package rows that are not daily.
        std::vector<ElementInfo> rewards;
        if (row.Type() != MasterElementType::None && row.Amount() + row.Bonus() > 0) {
            rewards.emplace_back(row.Type(), row.Amount() + row.Bonus());
        }
        if (const auto& packages = MasterData::PackageList()) {
            for (const MasterPackage& package : *packages) {
                if (package.Id() != id || package.IsDaily()) continue;
                rewards.emplace_back(package.Type(), package.ElementId(), package.Amount());
            }
        }
        ui.OpenReward(LocalizedText("item_brought"), rewards);
    }
    onPurchaseSuccess.Invoke();
}

// A message from the store wins over reason, which picks a text just when message is empty. Codes
// without a case fall to the general failure text, which carries the number.
void ShopItemComponent::OoPurchaseFailed(const std::string& id, int reason, const std::string& message) {
    (void)id;
    IShopUi& ui = ShopUi::Get();
    ui.PlaySound("ui/sfx_error");
    std::string text = message;
    if (text.empty()) {
        switch (reason) {
        case 0: text = LocalizedText("iap_service_unavailable"); break;
        case 1: text = LocalizedText("iap_purchase_processing"); break;
        case 2: text = LocalizedText("iap_invalid_item_id"); break;
        case 3:
        case 5: text = LocalizedFormat("iap_purchase_failed_bill_checking_failed_p1", reason); break;
        case 4: text = LocalizedText("iap_purchase_failed_canceled"); break;
        case 6: text = LocalizedText("iap_purchase_consume_failed_already_consumed"); break;
        default: text = LocalizedFormat("iap_purchase_failed_p1", reason); break;
        }
    }
    ui.OpenNotice(LocalizedText("notice"), text, false);
    onPurchaseFailed.Invoke();
}
