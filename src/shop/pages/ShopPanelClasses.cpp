#include "shop/pages/ShopPanelClasses.h"

#include "platform/layout/ObjectLayout.h"
#include "shell/ui/UiLayouts.h"
#include "shop/pages/MembershipPanel.h"
#include "shop/pages/PassPopups.h"
#include "shop/pages/SeasonPassPopup.h"
#include "shop/pages/SeasonPassRows.h"

namespace {

using Json = platform::ObjectLayout::Json;

template <class T> void Add(const char* name) {
    platform::ObjectLayout::RegisterClassAfterChildren(name, [](platform::GameObject& object, const Json& params) {
        if (T* made = object.AddComponent<T>()) made->ReadLayout(params);
    });
}

}  // namespace

void ShopPanelClasses::Register() {
    Add<SeasonPassRewardComponent>("SeasonPassRewardComponent");
    Add<SeasonPassComponent>("SeasonPassComponent");
    Add<SeasonPassEntry>("SeasonPassEntry");
    Add<MembershipPanel>("MembershipPanel");
    UiLayouts::RegisterElement<SeasonPassPopup>();
    UiLayouts::RegisterElement<PremiumPassPopup>();
    UiLayouts::RegisterElement<RewardPassPopup>();
    UiLayouts::RegisterElement<MembershipPopup>();
}
