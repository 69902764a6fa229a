/*
 * Draws one package on offer, and picks which fuel package is on offer today. LevelPackagePanel
 * chooses the product from the day's gift count and passes it to its PackagePanel, which looks up
 * the title, contents, purchase row and countdown. Both refresh on the seconds tick and after a
 * purchase while enabled. As this runs so often, PackagePanel remembers what it last drew and
 * redoes the costlier parts only on a change of product.
 */
#include "shop/pages/PackagePanel.h"

#include "masterdata/MasterData.h"
#include "platform/records/TextFormat.h"
#include "platform/scene/GameObject.h"
#include "playerdata/Common.h"
#include "playerdata/UserData.h"
#include "shell/pages/ShopPopupEntry.h"
#include "shell/text/Localization.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/widgets/ElementPanel.h"
#include "shop/ShopItemComponent.h"

namespace {

constexpr const char* kFuelOffer = "pkg_newfuel_a";
constexpr const char* kFuelFallback = "pkg_newfuel_c";

MasterShop FindRow(const std::string& productId) {
    return MasterData::FindShop([&](const MasterShop& row) { return row.Id() == productId; });
}

bool IsTimeSale(const std::string& productId) {
    return MasterData::FindTimeSalePackage([&](const MasterTimeSalePackage& row) { return row.Id() == productId; })
        .ByteBuffer() != nullptr;
}

// Refresh once a second and after every purchase while active.
template <class T>
void Subscribe(T& owner, platform::Subscription& tick, platform::Subscription& purchased) {
    // The callback holds a Ref and resolves it on each call, so a tick or purchase that outlives
    // the owner is ignored. Without a UI manager there is no tick, but purchases still refresh the
    // owner.
    platform::Ref<T> self = &owner;
    const auto refresh = [self] {
        if (T* target = self.Get()) target->Refresh();
    };
    if (GlobalUIManager* ui = GlobalUIManager::Existing()) tick = ui->OnTimeSeconds().Subscribe(refresh);
    purchased = ShopItemComponent::OnPurchased().Subscribe(refresh);
}

} // namespace

// Cleared before the list is checked, so missing master data or an unknown product leaves the
// vector empty instead of holding the previous package's rows.
void PackageContents::Fill(const std::string& productId, std::vector<ElementInfo>& contents) {
    contents.clear();
    const auto& packages = MasterData::PackageList();
    if (!packages) return;
    for (const MasterPackage& package : *packages) {
        if (package.Id() != productId || package.IsDaily()) continue;
        contents.emplace_back(package.Type(), package.ElementId(), package.Amount());
    }
}

void PackagePanel::OnEnable() {
    Refresh();
    Subscribe(*this, tick_, purchased_);
}

void PackagePanel::OnDisable() {
    tick_ = {};
    purchased_ = {};
}

void PackagePanel::Set(const std::string& id) {
    productId = id;
    Refresh();
}

void PackagePanel::Refresh() {
    // Leaving before contentsOf_ is written matters: otherwise the product would count as drawn
    // while its title and contents could not be looked up yet, and later ticks would skip them.
    if (!MasterData::IsLoaded()) return;
    UserData* user = UserData::Data();
    if (user != nullptr) user->CheckGiftBuys();
    const bool productChanged = contentsOf_ != productId;
    if (productChanged) {
        contentsOf_ = productId;
        // Two sales can have the same time left. If the old product showed 60 and the new one also
        // has 60, the label would be skipped without this reset; -1 forces the redraw.
        shownSeconds_ = -1;
        if (LocalizationText* title = textTitle.Get()) {
            if (const MasterShop row = FindRow(productId); row.ByteBuffer()) title->SetKey(row.NameKey().value_or(""));
        }
        if (ElementPanel* panel = elementPanel.Get()) {
            PackageContents::Fill(productId, contents_);
            panel->Set(contents_);
        }
    }
    if (LocalizationText* limit = textLimitTime.Get(); limit != nullptr && user != nullptr && IsTimeSale(productId)) {
        const int seconds = user->GetTimeSaleInfo(productId).RemainsTimeSeconds();
        if (seconds != shownSeconds_) {
            shownSeconds_ = seconds;
            limit->SetText(Common::GetHourTimeString(seconds));
        }
    }
    // The row redraws itself once a second; it needs the product only when it changes.
    if (ShopItemComponent* row = shopItemComponent.Get(); row != nullptr && productChanged) row->SetProductId(productId);
    if (LocalizationText* label = dayLabel.Get()) {
        const int gifts = user != nullptr ? user->GiftCount() : 0;
        // At 0 the label is hidden and shownGifts_ keeps its value. Going from 3 to 0 and back to
        // 3 only shows the label again, as its text still says 3.
        label->GetGameObject().SetActive(gifts >= 1);
        if (gifts >= 1 && gifts != shownGifts_) {
            shownGifts_ = gifts;
            label->SetText(Localization::Format("ads_remain_p1", {platform::Format("{0}", {gifts})}));
        }
    }
}

void PackagePanel::OnClickButton() {
    ShopPopupEntry::OpenPackage(productId);
}

void LevelPackagePanel::OnEnable() {
    Refresh();
    Subscribe(*this, tick_, purchased_);
}

void LevelPackagePanel::OnDisable() {
    tick_ = {};
    purchased_ = {};
}

void LevelPackagePanel::Refresh() {
    UserData* user = UserData::Data();
    if (user == nullptr) return;
    user->CheckLevelPackages();
    // The day's count is reset before it is read, so a new day offers the first fuel package at once.
    user->CheckGiftBuys();
    // With 2 gifts left this gives "pkg_newfuel_a", with 0 "pkg_newfuel_c". It runs on each tick,
    // so the offer switches by itself once the count reaches 0.
    Set(user->GiftCount() > 0 ? kFuelOffer : kFuelFallback);
}

void LevelPackagePanel::Set(const std::string& productId) {
    if (productId.empty()) {
        GetGameObject().SetActive(false);
        return;
    }
    // Repeating the same id each second is cheap: the inner panel compares it with the product it
    // last drew and leaves title, contents and purchase row alone.
    if (PackagePanel* panel = packagePanel.Get()) panel->Set(productId);
    GetGameObject().SetActive(true);
}
