/*
 * Answers the hangar tabs' popup requests with the page stack's dialogs unless another
 * implementation has been installed. Get chooses between the two on each call. The confirm
 * handlers of the sale dialog and the card picker hang on subscriptions that the default object
 * holds, so that object has to stay alive while a dialog is open.
 */
#include "lobby/pages/hangar/HangarTabPopups.h"

#include "foundation/ShellServices.h"
#include "lobby/pages/UserInfoPage.h"
#include "lobby/pickers/BuildingCardSelectPopup.h"
#include "lobby/pickers/PickerOpener.h"
#include "popups/PurchaseQuestionPopups.h"
#include "shell/pages/Common2Popup.h"
#include "shell/pages/CommonPopup.h"
#include "shell/pages/RewardPopup.h"
#include "shell/ui/GlobalUIManager.h"

namespace {

// The card level at which the picker lists every fusion building as a level-1 card.
constexpr int kFusionCatalogueLevel = 9;

class StackHangarTabPopups final : public IHangarTabPopups {
public:
    void OpenMessage(const std::string& sound, const std::string& title, const std::string& message) override {
        CommonPopup::Open(sound, title, message);
    }
    void OpenQuestion(const std::string& sound, const std::string& title, const std::string& message,
                      std::function<void()> onConfirm) override {
        Common2Popup::Open(sound, title, message, std::move(onConfirm));
    }
    void OpenSale(const std::optional<SaleContent>& content, std::function<void()> onConfirm) override {
        GlobalUIManager* ui = GlobalUIManager::Instance();
        if (ui == nullptr) return;
        // The lambda owns a copy of the content and the handler, since OpenSale's arguments end
        // with the call while the popup may be handed over later.
        ui->OpenPopup<SalePopup>([content, onConfirm = std::move(onConfirm), this](SalePopup* popup) {
            // Without content the return comes before the subscription, so the popup stays as it
            // opened and onConfirm is not attached.
            if (popup == nullptr || !content) return;
            popup->Set(content->message, content->price, content->sold);
            sale_ = popup->OnConfirm().Subscribe([onConfirm](SalePopup*) {
                if (onConfirm) onConfirm();
            });
        });
    }
    void OpenReward(const std::string& message, const ElementInfo& element) override {
        RewardPopup::Open(message, {element});
    }
    void OpenFusionCardPicker(std::function<void(const std::string& buildingId)> onConfirm) override {
        PickerOpener<BuildingCardSelectPopup>::Open([onConfirm = std::move(onConfirm), this](BuildingCardSelectPopup& picker) {
            picker.Set(false, false, kFusionCatalogueLevel);
            picker_ = picker.OnConfirm().Subscribe([onConfirm](const std::string& buildingId, const std::string&) {
                if (onConfirm) onConfirm(buildingId);
            });
        });
    }
    void RefreshUserInfo() override {
        const GlobalUIManager* ui = GlobalUIManager::Existing();
        if (ui == nullptr) return;
        if (UserInfoPage* page = ui->GetOpenedPage<UserInfoPage>()) page->Refresh();
    }

private:
    // One dialog of each kind is open at a time; a new one replaces the last subscription.
    platform::Subscription sale_;
    platform::Subscription picker_;
};

// A function-local static is set up on first use, so Install also works from code that runs during
// static initialization. It is returned by reference so that Install can assign through it.
IHangarTabPopups*& Installed() {
    static IHangarTabPopups* popups = nullptr;
    return popups;
}

}  // namespace

// A reference kept from an earlier call does not follow a later Install; fetch it anew for each
// request.
IHangarTabPopups& HangarTabPopups::Get() {
    static StackHangarTabPopups stack;
    IHangarTabPopups* installed = Installed();
    return installed != nullptr ? *installed : stack;
}

// Ownership stays with the caller: the object must outlive its installation.
void HangarTabPopups::Install(IHangarTabPopups* popups) { Installed() = popups; }
