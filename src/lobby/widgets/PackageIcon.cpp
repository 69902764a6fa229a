/*
 * Shows or hides offer icons according to what the player owns, and opens the matching popup on a
 * click. An enabled icon refreshes on the UI manager's seconds event and after shop purchases,
 * while the group refreshes its icons after purchases.
 */
#include "lobby/widgets/PackageIcon.h"

#include "lobby/widgets/LobbyWidgetServices.h"
#include "playerdata/Common.h"
#include "playerdata/UserData.h"
#include "shell/ui/GlobalUIManager.h"

void PackageIcon::Refresh() {
    UserData* player = UserData::Data();
    if (player == nullptr) return;
    // An owned product stays visible only for a membership with the reward pass active, or for the
    // one fixed product.
    const bool shown = !player->CheckElement(productId) || (isMembership && player->IsRewardPass()) ||
                       productId == ALWAYS_SHOWN;
    GetGameObject().SetActive(shown);
    if (ToggleUIComponent* on = toggle.Get()) on->SetIsOn(shown);
    ToggleUIComponent* have = toggleMembershipHave.Get();
    // Packages have no membership record to read, so they stop here with the mark off.
    if (!isMembership) {
        if (have != nullptr) have->SetIsOn(false);
        return;
    }
    UserData::MembershipInfo& membership = player->GetMembershipInfo(productId);
    if (have != nullptr) have->SetIsOn(membership.IsActive());
    if (LocalizationText* text = textLimitTime.Get()) text->SetText(Common::GetLeftDayString(membership.RemainsDay()));
}

void PackageIcon::OnClickButton() {
    ILobbyWidgetServices& services = LobbyWidgetServices::Get();
    if (isMembership)
        services.OpenMembershipPopup(productId);
    else
        services.OpenPackagePopup(productId);
}

void PackageIcon::Start() {
    started_ = true;
    Refresh();
}

void PackageIcon::OnEnable() {
    // The first refresh is left to Start; later enables refresh at once, since events were missed
    // while disabled.
    if (started_) Refresh();
    if (GlobalUIManager* manager = GlobalUIManager::Existing())
        timeSeconds_ = manager->OnTimeSeconds().Subscribe([this] { Refresh(); });
    purchased_ = LobbyWidgetServices::OnShopPurchased().Subscribe([this] { Refresh(); });
}

void PackageIcon::OnDisable() {
    // Releasing both here matters because the handlers capture a bare this.
    timeSeconds_.Release();
    purchased_.Release();
}

void PackageIconGroup::Refresh() {
    for (PackageIcon* icon : GetGameObject().GetComponentsInChildren<PackageIcon>(true)) icon->Refresh();
}

void PackageIconGroup::Start() {
    started_ = true;
    Refresh();
}

void PackageIconGroup::OnEnable() {
    if (started_) Refresh();
    purchased_ = LobbyWidgetServices::OnShopPurchased().Subscribe([this] { Refresh(); });
}

void PackageIconGroup::OnDisable() {
    purchased_.Release();
}
