/*
 * Draws a gacha button from its set's master data and hands a click on to ShopPage with the same
 * set id.
 */
#include "shop/pages/GachaComponent.h"

#include "masterdata/MasterData.h"
#include "platform/records/TextFormat.h"
#include "platform/scene/GameObject.h"
#include "playerdata/UserData.h"
#include "shop/pages/ShopPage.h"

void GachaComponent::Set() {
    const MasterGachaSet set = MasterData::GetGachaSet(gachaId);
    if (!set.ByteBuffer()) {
        GetGameObject().SetActive(false);
        return;
    }
    if (platform::Text* price = priceText.Get()) price->SetText(platform::Format("{0:N0}", {set.Price()}));
    GetGameObject().SetActive(true);
    if (ToggleUIComponent* lock = toggleLock.Get()) {
        const UserData* user = UserData::Data();
        // Without user data the lock is shown on, so contents are not presented as open while
        // their state is unknown.
        lock->SetIsOn(user == nullptr || !user->IsUnlockedContents(contentsType));
    }
}

void GachaComponent::OnClickBuy() {
    ShopPage::Gacha(gachaId);
}
