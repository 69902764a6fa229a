/*
 * Sells one level of a rocket upgrade. Set fills the popup from the user's level and the master
 * row of the level after it, and stores the kind that OnClickUpgrade later buys, so Set has to
 * come before a purchase. The user record decides whether the purchase goes through; the popup
 * only turns the result code into a message, or on success refreshes the pages beneath and closes.
 */
#include "lobby/pages/lab/RocketUpgradePopup.h"

#include "foundation/ShellServices.h"
#include "lobby/pages/UserInfoPage.h"
#include "lobby/pages/lab/LabPage.h"
#include "lobby/pages/popups/PopupButtons.h"
#include "masterdata/MasterData.h"
#include "masterdata/MasterEconomyRules.h"
#include "platform/records/TextFormat.h"
#include "playerdata/UserData.h"
#include "shell/pages/CommonPopup.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"
#include "shell/ui/GlobalUIManager.h"

namespace {

void Write(const platform::Ref<LocalizationText>& label, const std::string& text) {
    if (LocalizationText* l = label.Get()) l->SetText(text);
}

// Resource is the one kind shown as a percentage, with at most one decimal; the others are shown
// as whole numbers.
std::string Bonus(MasterRocketUpgradeType type, int value) {
    return platform::Format(type == MasterRocketUpgradeType::Resource ? "+{0:0.#}%" : "+{0:N0}", {value});
}

} // namespace

MasterRocket RocketUpgradePopup::FindRow(MasterRocketUpgradeType kind, int level) {
    // Callers test ByteBuffer() on the result to learn whether such a row exists, before reading
    // its fields.
    return MasterData::FindRocket([kind, level](const MasterRocket& row) { return row.Type() == kind && row.Level() == level; });
}

void RocketUpgradePopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    textName = LayoutRef<LocalizationText>(*this, params, "textName");
    textCurrentLevel = LayoutRef<LocalizationText>(*this, params, "textCurrentLevel");
    textNextLevel = LayoutRef<LocalizationText>(*this, params, "textNextLevel");
    textCurrentValue = LayoutRef<LocalizationText>(*this, params, "textCurrentValue");
    textNextValue = LayoutRef<LocalizationText>(*this, params, "textNextValue");
    toggleGoldPrice = LayoutRef<ToggleUIComponent>(*this, params, "toggleGoldPrice");
    textGoldPrice = LayoutRef<LocalizationText>(*this, params, "textGoldPrice");
    togglePartsPrice = LayoutRef<ToggleUIComponent>(*this, params, "togglePartsPrice");
    textPartsPrice = LayoutRef<LocalizationText>(*this, params, "textPartsPrice");
    toggleCorePrice = LayoutRef<ToggleUIComponent>(*this, params, "toggleCorePrice");
    textCorePrice = LayoutRef<LocalizationText>(*this, params, "textCorePrice");
    // The subscriptions are kept in the popup, so the buttons stay bound as long as it lives.
    clicks_.push_back(BindButton(*this, params, "buttonUpgrade", &RocketUpgradePopup::OnClickUpgrade));
    clicks_.push_back(BindButton(*this, params, "buttonClose", &RocketUpgradePopup::OnClickClose));
}

// Only a header that is already open is moved; none is opened for the popup's sake.
void RocketUpgradePopup::OnOpen() {
    OverlayPopup::OnOpen();
    // The player's currencies show above the popup.
    if (UserInfoPage* header = GlobalUIManager::Instance()->GetOpenedPage<UserInfoPage>()) header->MoveFront();
}

void RocketUpgradePopup::Set(MasterRocketUpgradeType kind) {
    type = kind;
    const UserData* user = UserData::Data();
    // Without a user the popup is filled as for level 0 and offers level 1.
    const int level = user != nullptr ? user->GetRocketUpgradeInfo(kind).lv : 0;
    const MasterRocket next = FindRow(kind, level + 1);
    if (LocalizationText* name = textName.Get()) name->SetKey(Localization::GetRocketUpgradeNameKey(kind));
    Write(textCurrentLevel, platform::Format("Lv.{0}", {level}));
    Write(textNextLevel, platform::Format("Lv.{0}", {level + 1}));
    Write(textCurrentValue, Bonus(kind, MasterData::GetTotalRocketUpgradeValue(kind, level)));
    Write(textNextValue, Bonus(kind, MasterData::GetTotalRocketUpgradeValue(kind, level + 1)));
    // Separates no row from no cost. Without a next row the label is emptied and the mark is off;
    // with a row that costs 500 gold and 0 parts, gold shows 500 with its mark on, while parts
    // gets the text 0 with its mark off.
    const auto price = [&next](const platform::Ref<ToggleUIComponent>& mark, const platform::Ref<LocalizationText>& label,
                               int amount) {
        Write(label, next.ByteBuffer() ? platform::Format("{0:N0}", {amount}) : std::string());
        SetToggle(mark, next.ByteBuffer() && amount > 0);
    };
    // The fields are read only when the row exists, so an empty row is never asked for its price.
    price(toggleGoldPrice, textGoldPrice, next.ByteBuffer() ? next.Gold() : 0);
    price(togglePartsPrice, textPartsPrice, next.ByteBuffer() ? next.Parts() : 0);
    price(toggleCorePrice, textCorePrice, next.ByteBuffer() ? next.Core() : 0);
    // Kept for the level message in OnClickUpgrade. When there is no next row the former value
    // stays.
    if (next.ByteBuffer()) unlockLevel = next.UnlockLevel();
}

void RocketUpgradePopup::OnClickUpgrade() {
    UserData* user = UserData::Data();
    // The test for a requested close stops a second tap, made while the popup is still closing,
    // from buying a further level.
    if (user == nullptr || IsCloseRequested()) return;
    const ResultCode result = user->AddRocketUpgrade(type);
    const std::string title = Localization::GetRocketUpgradeName(type);
    // Holds the title by reference, which is fine only because it is called within this function
    // and never stored.
    const auto tell = [&title](const char* sound, const std::string& message) { CommonPopup::Open(sound, title, message); };
    switch (result) {
    case ResultCode::Success: {
        GlobalUIManager* ui = GlobalUIManager::Instance();
        if (LabPage* lab = ui->GetOpenedPage<LabPage>()) {
            // The lab is redrawn with the new level before its animation starts.
            lab->Refresh();
            lab->RocketUpgradeAnimation();
        }
        // The purchase has spent currencies, so an open header has to read them again.
        if (UserInfoPage* header = ui->GetOpenedPage<UserInfoPage>()) header->Refresh();
        ShellServices::Play("ui/sfx_upgrade");
        RequestClose();
        break;
    }
    // Names the level that Set read from the next row, not one looked up now.
    case ResultCode::NotEnoughLevel: tell("ui/sfx_warning", Localization::Format("available_on_level_p1", {unlockLevel})); break;
    case ResultCode::NotEnoughGold: tell("ui/sfx_warning", Localization::Get("not_enough_gold")); break;
    case ResultCode::NotEnoughParts: tell("ui/sfx_warning", Localization::Get("not_enough_parts")); break;
    case ResultCode::NotEnoughCore: tell("ui/sfx_warning", Localization::Get("not_enough_core")); break;
    case ResultCode::ReachTheLimitation: tell("ui/sfx_warning", Localization::Get("already_max_enhance")); break;
    case ResultCode::InvalidArgument:
    case ResultCode::DataError:
        // These two codes point to bad data and not to something the player lacks, so the message
        // carries the numeric code.
        tell("ui/sfx_error", Localization::Format("error_alert_p1", {static_cast<int>(result)}));
        break;
    // Any other code passes without a message and leaves the popup open.
    default: break;
    }
}

bool RocketUpgradePopup::OnBackKey() {
    // While the popup does not take input the key is reported as not handled, and nothing closes.
    if (!IsInteractable()) return false;
    OnClickClose();
    return true;
}
