/*
 * Shows a regenerating player resource and keeps it current. OnEnable paints once and subscribes
 * Refresh to the global time event, and OnDisable ends that subscription. Without a premium pass,
 * Refresh first calls the player data's own update, then redraws the pips only when the amount
 * changed, while the countdown is rewritten on every pass.
 */
#include "lobby/widgets/LifeIndicator.h"

#include <algorithm>
#include <cstdint>

#include "lobby/widgets/LobbyWidgetServices.h"
#include "masterdata/MasterData.h"
#include "platform/records/TextFormat.h"
#include "playerdata/PlayerDataServices.h"
#include "playerdata/UserData.h"
#include "shell/ui/GlobalUIManager.h"

namespace {

void SetText(const platform::Ref<platform::Text>& label, std::string text) {
    if (platform::Text* shown = label.Get()) shown->SetText(std::move(text));
}

}  // namespace

void LifeIndicator::Refresh() {
    UserData* player = UserData::Data();
    if (player == nullptr) return;
    const bool premium = player->IsPremiumPass();
    if (ToggleUIComponent* toggle = togglePremium.Get()) toggle->SetIsOn(premium);
    // A premium pass pays every battle: the rest keeps what it showed last.
    if (premium) return;

    bool changed = false;
    std::int64_t secondsToNext = 0;
    int value = 0;
    int max = 0;
    if (elementType == MasterElementType::HyperCell) {
        player->UpdateHyperCell(changed, secondsToNext);
        value = player->HyperCell();
        max = MasterData::MobileSetting().MaxHyperCell();
    } else if (elementType == MasterElementType::Life) {
        player->UpdateLife(changed, secondsToNext);
        value = player->Life();
        max = IPartnerClock::maxLife;
    } else {
        return;
    }

    // lastValue starts at -1, so an amount of 0 is painted on the first pass too.
    if (value != lastValue) {
        lastValue = value;
        if (!toggles.empty()) {
            const int lit = std::min<int>(value, static_cast<int>(toggles.size()));
            for (int i = 0; i < static_cast<int>(toggles.size()); ++i) {
                if (ToggleUIComponent* pip = toggles[static_cast<size_t>(i)].Get()) pip->SetIsOn(i < lit);
            }
            // The full mark means exactly the maximum; above it the surplus text takes over,
            // capped at +999.
            if (ToggleUIComponent* full = toggleFull.Get()) full->SetIsOn(value == max);
            SetText(textOverCount,
                    value > max ? platform::Format("+{0}", std::min<std::int64_t>(std::int64_t{value} - max, 999)) : "");
        }
    }

    if (value < max) {
        const std::int64_t seconds = std::max<std::int64_t>(secondsToNext, 0);
        // 125 seconds read 2:05, with the part from the colon on in its own font size.
        SetText(textRecoverTime, platform::Format("{0}<size={1}>:{2:00}</size>", seconds / 60,
                                                  recoverTimeSecondsFondSize, seconds % 60));
    } else {
        SetText(textRecoverTime, "");
    }
}

void LifeIndicator::OnClickShop() {
    ILobbyWidgetServices& services = LobbyWidgetServices::Get();
    if (services.IsShopPageOpen()) return;
    services.OpenShopPopup(elementType == MasterElementType::HyperCell ? LobbyWidgetServices::ShopType::HyperCell
                                                                        : LobbyWidgetServices::ShopType::Life);
}

void LifeIndicator::OnEnable() {
    // The two texts are switched on once only; later enables leave their active state alone.
    if (!shownOnce_) {
        shownOnce_ = true;
        if (platform::Text* text = textOverCount.Get()) text->GetGameObject().SetActive(true);
        if (platform::Text* text = textRecoverTime.Get()) text->GetGameObject().SetActive(true);
    }
    Refresh();
    // Without an existing manager the widget stays at the single refresh above. The handler holds
    // a bare this, so OnDisable has to release it.
    if (GlobalUIManager* manager = GlobalUIManager::Existing())
        timeSeconds_ = manager->OnTimeSeconds().Subscribe([this] { Refresh(); });
}

void LifeIndicator::OnDisable() {
    timeSeconds_.Release();
}
