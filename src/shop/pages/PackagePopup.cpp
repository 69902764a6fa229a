/*
 * Presents one package as a popup and follows its time sale. Set stores the product, fills title,
 * purchase row, contents and visual, then calls Refresh, which from then on also runs on the
 * seconds tick while the popup is enabled. Refresh handles just the countdown and the closing at
 * its end, so a change of product has to go through Set. The contents come from the same
 * PackageContents::Fill as the package panel's.
 */
#include "shop/pages/PackagePopup.h"

#include "foundation/TransformExtension.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "playerdata/Common.h"
#include "playerdata/UserData.h"
#include "shell/GlobalResourceManager.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ElementPanel.h"
#include "shop/ShopItemComponent.h"
#include "shop/pages/PackagePanel.h"

void PackagePopup::ReadLayout(const nlohmann::ordered_json& params) {
    ClosablePopup::ReadLayout(params);
    textTitle = LayoutRef<LocalizationText>(*this, params, "textTitle");
    shopItemComponent = LayoutRef<ShopItemComponent>(*this, params, "shopItemComponent");
    elementPanel = LayoutRef<ElementPanel>(*this, params, "elementPanel");
    packageRoot = LayoutObject(*this, params, "packageRoot");
    textLimitTime = LayoutRef<platform::Text>(*this, params, "textLimitTime");
}

void PackagePopup::OnEnable() {
    ClosablePopup::OnEnable();
    platform::Ref<PackagePopup> self = this;
    if (GlobalUIManager* ui = GlobalUIManager::Existing()) {
        // The tick resolves a Ref each time, so one that arrives after the popup is destroyed does
        // nothing.
        tick_ = ui->OnTimeSeconds().Subscribe([self] {
            if (PackagePopup* popup = self.Get()) popup->Refresh();
        });
    }
    Refresh();
}

void PackagePopup::OnDisable() {
    tick_ = {};
    ClosablePopup::OnDisable();
}

void PackagePopup::Set(const std::string& id) {
    productId = id;
    const MasterShop row = MasterData::FindShop([&](const MasterShop& r) { return r.Id() == id; });
    if (LocalizationText* title = textTitle.Get(); title != nullptr && row.ByteBuffer()) {
        title->SetKey(row.NameKey().value_or(""));
    }
    if (ShopItemComponent* item = shopItemComponent.Get()) item->SetProductId(id);
    if (ElementPanel* panel = elementPanel.Get()) {
        PackageContents::Fill(id, contents_);
        panel->Set(contents_);
    }
    if (platform::GameObject* root = packageRoot.Get()) {
        // The old visual is removed first, so a second Set does not stack two products under the
        // same root. This also empties the root when the new product has no visual to load.
        OrvAsset::TransformExtension::DestroyAllChildren(root->GetTransform());
        // The resource manager logs a product without a visual.
        if (GlobalResourceManager::Template visual =
                GlobalResourceManager::Instance()->Load<GlobalResourceManager::Template>("Package/" + id)) {
            visual.Instantiate(&root->GetTransform());
        }
    }
    // Forgets the last product's countdown, so the Refresh that follows writes the label even if
    // both have the same seconds left. That Refresh may also close the popup at once if the new
    // product's sale has already ended.
    shownSeconds_ = -1;
    Refresh();
}

void PackagePopup::Refresh() {
    platform::Text* limit = textLimitTime.Get();
    if (limit == nullptr || !MasterData::IsLoaded()) return;
    // A product counts as a time sale when it has a row in the time-sale table; for others the
    // countdown is blanked and the popup stays open.
    const bool timeSale =
        MasterData::FindTimeSalePackage([&](const MasterTimeSalePackage& r) { return r.Id() == productId; }).ByteBuffer() != nullptr;
    UserData* user = UserData::Data();
    if (!timeSale || user == nullptr) {
        limit->SetText("");
        return;
    }
    const int seconds = user->GetTimeSaleInfo(productId).RemainsTimeSeconds();
    if (seconds != shownSeconds_) {
        shownSeconds_ = seconds;
        limit->SetText(Common::GetHourTimeString(seconds));
    }
    // The sale is over: the offer goes; a pay already asked for stays with its order.
    if (seconds < 1 && !IsHiding()) {
        if (GlobalUIManager* ui = GlobalUIManager::Existing()) ui->ClosePopup(this);
    }
}
