#include "shop/pages/ShopPanelClasses.h"

#include "lobby/panels/PanelClasses.h"
#include "lobby/widgets/LobbyWidgetServices.h"
#include "platform/layout/ObjectLayout.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/UiLayouts.h"
#include "shop/pages/AdLifePanel.h"
#include "shop/pages/MembershipPanel.h"
#include "shop/pages/PassPopups.h"
#include "shop/pages/RewardBoxPanel.h"
#include "shop/pages/SeasonPassPopup.h"
#include "shop/pages/SeasonPassRows.h"
#include "shop/pages/ShopExchangePanel.h"

namespace {

using Json = platform::ObjectLayout::Json;

template <class T> void Add(const char* name) {
    platform::ObjectLayout::RegisterClassAfterChildren(name, [](platform::GameObject& object, const Json& params) {
        if (T* made = object.AddComponent<T>()) made->ReadLayout(params);
    });
}

}  // namespace

void ShopPanelClasses::Register() {
    // The exchange rows.
    PanelClasses::Register();
    // The lobby's membership offers open the shop's popup.
    LobbyWidgetServices::SetMembershipOpener([](const std::string& productId) {
        if (GlobalUIManager* ui = GlobalUIManager::Existing()) {
            ui->OpenPopup<MembershipPopup>([productId](MembershipPopup* popup) {
                if (popup != nullptr) popup->Set(productId);
            });
        }
    });
    Add<SeasonPassRewardComponent>("SeasonPassRewardComponent");
    Add<SeasonPassComponent>("SeasonPassComponent");
    Add<SeasonPassEntry>("SeasonPassEntry");
    Add<MembershipPanel>("MembershipPanel");
    Add<ShopExchangePanel>("ShopExchangePanel");
    Add<LifeExchangePanel>("LifeExchangePanel");
    Add<HyperCellExchangePanel>("HyperCellExchangePanel");
    Add<AdsPanel>("AdsPanel");
    Add<RewardBoxPanel>("RewardBoxPanel");
    UiLayouts::RegisterElement<SeasonPassPopup>();
    UiLayouts::RegisterElement<PremiumPassPopup>();
    UiLayouts::RegisterElement<RewardPassPopup>();
    UiLayouts::RegisterElement<MembershipPopup>();
}
