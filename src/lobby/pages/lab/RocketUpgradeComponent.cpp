/*
 * Shows the player's level in one kind of rocket upgrade and answers a touch on it. Refresh looks
 * up the master rows of the present level and the next, and sets the toggles by whether those rows
 * exist. OnClickUpgrade does not look at the record again but reads the same toggles, so Refresh
 * has to run first and after each change of level.
 */
#include "lobby/pages/lab/RocketUpgradeComponent.h"

#include "lobby/pages/lab/RocketUpgradePopup.h"
#include "masterdata/MasterData.h"
#include "platform/records/TextFormat.h"
#include "playerdata/UserData.h"
#include "shell/pages/CommonPopup.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

void Switch(const platform::Ref<ToggleUIComponent>& toggle, bool on) {
    if (ToggleUIComponent* t = toggle.Get()) t->SetIsOn(on);
}

bool IsOn(const platform::Ref<ToggleUIComponent>& toggle) {
    const ToggleUIComponent* t = toggle.Get();
    return t != nullptr && t->IsOn();
}

void Write(const platform::Ref<LocalizationText>& label, const std::string& text) {
    if (LocalizationText* l = label.Get()) l->SetText(text);
}

} // namespace

void RocketUpgradeComponent::Refresh() {
    const UserData* user = UserData::Data();
    const int level = user != nullptr ? user->GetRocketUpgradeInfo(type).lv : 0;
    // At level 3 this reads rows 3 and 4. No row for the present level turns on the level 0 mark;
    // no row for the next one means the last level is reached.
    const MasterRocket current = RocketUpgradePopup::FindRow(type, level);
    const MasterRocket next = RocketUpgradePopup::FindRow(type, level + 1);
    if (LocalizationText* name = textName.Get()) name->SetKey(Localization::GetRocketUpgradeNameKey(type));
    Write(textLevel, platform::Format("Lv.{0}", {level}));
    if (current.ByteBuffer()) {
        Switch(toggleLevel0, false);
    } else {
        Write(textNeedLevel, std::string());
        Switch(toggleNeedLevel, false);
        Switch(toggleLevel0, true);
    }
    // The last-level mark is read again on every refresh: a cached lab may show another record next.
    if (next.ByteBuffer()) {
        unlockLevel = next.UnlockLevel();
        // The bound is inclusive: an unlock level of 10 locks at player level 9 and opens at 10.
        // Without a user nothing is locked.
        const bool locked = user != nullptr && user->Level() < unlockLevel;
        Write(textNeedLevel, locked ? Localization::Format("level_en_p1", {unlockLevel}) : std::string());
        Switch(toggleNeedLevel, locked);
        Switch(toggleMax, false);
    } else {
        unlockLevel = 0;
        Write(textNeedLevel, std::string());
        Switch(toggleNeedLevel, false);
        Switch(toggleMax, true);
    }
}

void RocketUpgradeComponent::OnClickUpgrade() {
    const std::string title = Localization::GetRocketUpgradeName(type);
    // Refresh never turns on this mark and the last-level mark together, so the order of the two
    // tests does not change the answer.
    if (IsOn(toggleNeedLevel)) {
        CommonPopup::Open("ui/sfx_warning", title, Localization::Format("available_on_level_p1", {unlockLevel}));
        return;
    }
    if (IsOn(toggleMax)) {
        CommonPopup::Open("ui/sfx_warning", title, Localization::Get("already_max_upgrade"));
        return;
    }
    // The callback gets a copy of the kind, so it does not need this component to exist when it
    // runs.
    const MasterRocketUpgradeType kind = type;
    GlobalUIManager::Instance()->OpenPopup<RocketUpgradePopup>([kind](RocketUpgradePopup* popup) {
        if (popup != nullptr) popup->Set(kind);
    });
}
