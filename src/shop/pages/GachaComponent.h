#pragma once

#include <string>

#include "foundation/UIComponent.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "playerdata/UserDataRecords.h"
#include "shell/widgets/ToggleUIComponent.h"

// A gacha button bound to one gacha set: its price, a lock until its contents are unlocked, and the
// draw on click. It redraws whenever it becomes active; a set master data lacks hides the button.
class GachaComponent : public OrvAsset::UIComponent {
public:
    UserDataRecords::ContentsType contentsType = UserDataRecords::ContentsType::None;
    platform::Ref<ToggleUIComponent> toggleLock;  // optional
    std::string gachaId;
    platform::Ref<platform::Text> priceText;

    void Set();
    void OnClickBuy();

protected:
    void OnEnable() override { Set(); }
};
