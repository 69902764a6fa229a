/*
 * Shows one skin with its look, prices and bonus, and carries out its purchase. Set must come
 * first, because it stores the id that OnClickBuy later buys. A successful purchase also puts the
 * skin on, refreshes the lab page if it is open and closes the popup; a failure handled here opens
 * a message and leaves the popup as it is.
 */
#include "lobby/pages/lab/PlayerSkinPopup.h"

#include "foundation/ShellServices.h"
#include "lobby/pages/lab/LabPage.h"
#include "lobby/pages/lab/PlayerSkinPanel.h"
#include "lobby/pages/popups/PopupButtons.h"
#include "masterdata/MasterData.h"
#include "platform/records/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "playerdata/UserData.h"
#include "shell/PlayerSkinDataAsset.h"
#include "shell/pages/CommonPopup.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"
#include "shell/ui/GlobalUIManager.h"

void PlayerSkinPopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    imageUI = LayoutRef<platform::Image>(*this, params, "imageUI");
    imageUISliced = LayoutRef<platform::Image>(*this, params, "imageUISliced");
    imageLander = LayoutRef<platform::Image>(*this, params, "imageLander");
    imageDrone = LayoutRef<platform::Image>(*this, params, "imageDrone");
    textName = LayoutRef<LocalizationText>(*this, params, "textName");
    textBonus = LayoutRef<LocalizationText>(*this, params, "textBonus");
    toggleGold = LayoutRef<ToggleUIComponent>(*this, params, "toggleGold");
    textPriceGold = LayoutRef<platform::Text>(*this, params, "textPriceGold");
    toggleParts = LayoutRef<ToggleUIComponent>(*this, params, "toggleParts");
    textPriceParts = LayoutRef<platform::Text>(*this, params, "textPriceParts");
    toggleCore = LayoutRef<ToggleUIComponent>(*this, params, "toggleCore");
    textPriceCore = LayoutRef<platform::Text>(*this, params, "textPriceCore");
    toggleInformationMode = LayoutRef<ToggleUIComponent>(*this, params, "toggleInformationMode");
    clicks_.push_back(BindButton(*this, params, "buttonBuy", &PlayerSkinPopup::OnClickBuy));
    clicks_.push_back(BindButton(*this, params, "buttonClose", &PlayerSkinPopup::OnClickClose));
}

void PlayerSkinPopup::Set(const std::string& skinId) {
    // Stored before the checks below, so the id is set even when Set returns early.
    skinId_ = skinId;
    const MasterPlayerSkin master = MasterData::GetPlayerSkin(skinId);
    // An id without a master row has nothing to show or sell, so the popup asks to be closed.
    if (!master.ByteBuffer()) {
        RequestClose();
        return;
    }
    const std::shared_ptr<const PlayerSkinDataAsset> asset = LoadPlayerSkinLook(skinId);
    if (asset == nullptr) {
        // With no look available only the raw id is shown; prices and bonus are not filled in.
        if (LocalizationText* name = textName.Get()) name->SetText(skinId);
        return;
    }
    ShowPlayerSkinLook(*asset, imageUI, imageUISliced, imageLander, imageDrone);
    if (LocalizationText* name = textName.Get()) name->SetKey(Localization::GetNameKey(skinId));
    const UserData* user = UserData::Data();
    // Prices are written only for a skin the player does not own, or when there is no user data to
    // tell.
    if (user == nullptr || user->GetSkinInfo(skinId).empty()) {
        const auto price = [](const platform::Ref<ToggleUIComponent>& toggle, const platform::Ref<platform::Text>& label, int amount) {
            // A currency with an amount of 0 is switched off, so only the currencies the skin
            // costs remain.
            SetToggle(toggle, amount > 0);
            if (platform::Text* text = label.Get()) text->SetText(platform::Format("{0:N0}", {amount}));
        };
        price(toggleGold, textPriceGold, master.Gold());
        price(toggleParts, textPriceParts, master.Parts());
        price(toggleCore, textPriceCore, master.Core());
    }
    // Copied into locals so the label's function does not depend on the master row, which ends
    // with this call.
    const MasterPlayerUpgradeType type = master.Type();
    const int value = master.Value();
    if (LocalizationText* bonus = textBonus.Get())
        bonus->SetLocalizeFunction([type, value] { return Localization::GetPlayerUpgradeDescription(type, value); });
}

void PlayerSkinPopup::SetInformationMode(bool on) { SetToggle(toggleInformationMode, on); }

void PlayerSkinPopup::OnClickBuy() {
    UserData* user = UserData::Data();
    // Once a purchase has succeeded the popup is closing, and this test keeps a second quick tap
    // from trying to buy again.
    if (user == nullptr || IsCloseRequested()) return;
    const ResultCode result = user->BuySkin(skinId_);
    const std::string title = Localization::Get("notice");
    switch (result) {
    case ResultCode::Success: {
        // The skin is worn and the tech points are recalculated before the lab page redraws, so
        // that redraw already reads the new state.
        user->SetSkin(skinId_);
        user->RefreshTechPoint();
        if (LabPage* lab = GlobalUIManager::Instance()->GetOpenedPage<LabPage>()) {
            // Refresh before the effect: a panel turns its bought effect off whenever it
            // refreshes, so the opposite order could end it at once.
            lab->Refresh();
            lab->OnBroughtSkin(skinId_);
        }
        ShellServices::Play("ui/sfx_reward");
        RequestClose();
        break;
    }
    // A shortage names the currency that is missing and keeps the popup open, so the player can
    // still read the price.
    case ResultCode::NotEnoughGold: CommonPopup::Open("ui/sfx_warning", title, Localization::Get("not_enough_gold")); break;
    case ResultCode::NotEnoughParts: CommonPopup::Open("ui/sfx_warning", title, Localization::Get("not_enough_parts")); break;
    case ResultCode::NotEnoughCore: CommonPopup::Open("ui/sfx_warning", title, Localization::Get("not_enough_core")); break;
    // These results share one message that carries the numeric code, with the error sound in place
    // of the warning.
    case ResultCode::NotFoundPlayerSkin:
    case ResultCode::AlreadyHaveOrSet:
    case ResultCode::InvalidArgument:
    case ResultCode::NeedUnlock:
        CommonPopup::Open("ui/sfx_error", title, Localization::Format("error_alert_p1", {static_cast<int>(result)}));
        break;
    default: break;
    }
}

// The key does the same as the close button, but is left unhandled while the popup cannot be
// interacted with.
bool PlayerSkinPopup::OnBackKey() {
    if (!IsInteractable()) return false;
    OnClickClose();
    return true;
}
