/*
 * Carries out a gacha draw and shows its outcome. Gacha asks the player data for the draw: a
 * nonzero code goes to ShowRefusal, which finds the matching sound and notice in a table, while 0
 * leads on to the save, the result popup, the header and last the caller's callback. The functions
 * keep no state between draws.
 */
#include "shop/pages/ShopPage.h"

#include "lobby/pages/UserInfoPage.h"
#include "platform/records/TextFormat.h"
#include "playerdata/PlayerDataServices.h"
#include "playerdata/UserData.h"
#include "shell/ui/GlobalUIManager.h"
#include "shop/ShopUi.h"
#include "shop/pages/GachaResultPopup.h"

namespace {

struct Refusal {
    int code;
    const char* sound;
    const char* title;
    const char* text;  // formatted with the argument when it takes one
    int argument;      // -1: the code itself
};

// How the shop answers each refusal of a draw; other codes show nothing.
constexpr Refusal kRefusals[] = {
    {8, "ui/sfx_warning", "exchange", "not_enough_module_card", 0},
    {9, "ui/sfx_warning", "exchange", "not_enough_item_card", 0},
    {82, "ui/sfx_warning", "alert", "module_inventory_is_full_p1", 1000},
    {83, "ui/sfx_warning", "alert", "item_inventory_is_full_p1", 1000},
    {90, "ui/sfx_error", "exchange", "error_alert_p1", -1},
    {92, "ui/sfx_error", "exchange", "error_alert_p1", -1},
    {1000, "ui/sfx_error", "exchange", "error_alert_p1", -1},
};

void ShowRefusal(int code) {
    for (const Refusal& refusal : kRefusals) {
        if (refusal.code != code) continue;
        IShopUi& ui = ShopUi::Get();
        ui.PlaySound(refusal.sound);
        // An argument of 0 means the text takes none, and a negative one puts the code in its
        // place. Code 82 formats its text with 1000, code 90 has -1 and so formats with 90, and
        // code 8 shows its text as it is.
        const std::string text = refusal.argument == 0
                                     ? LocalizedText(refusal.text)
                                     : LocalizedFormat(refusal.text, refusal.argument < 0 ? code : refusal.argument);
        ui.OpenNotice(LocalizedText(refusal.title), text, false);
        return;
    }
}

} // namespace

void ShopPage::Gacha(const std::string& gachaId, std::function<void()> onSuccess) {
    UserData* user = UserData::Data();
    if (user == nullptr) return;
    ElementInfo drawn;
    const int code = static_cast<int>(user->Gacha(gachaId, &drawn));
    if (code != 0) {
        ShowRefusal(code);
        return;
    }
    // The draw reaches the save file at the end of the frame.
    UserData::SaveAsync();
    ShowGachaResult(drawn);
    if (GlobalUIManager* ui = GlobalUIManager::Existing()) {
        if (UserInfoPage* header = ui->GetOpenedPage<UserInfoPage>()) header->Refresh();
    }
    // Reached by a successful draw alone. The default argument is an empty function, and calling
    // that would throw.
    if (onSuccess) onSuccess();
}

void ShopPage::ShowGachaResult(const ElementInfo& element) {
    // The element is captured by value, so the callback does not depend on the caller's local
    // variable.
    GlobalUIManager::Instance()->OpenPopup<GachaResultPopup>([element](GachaResultPopup* popup) {
        if (popup != nullptr) popup->Set(element);
    });
}
