/*
 * Answers the hangar's popup requests with the real dialogs, unless another implementation has
 * been installed. Get chooses between the two on every call, so an Install takes effect from the
 * next Get, while a reference obtained earlier keeps pointing at the previous one. The purchase,
 * sale and picker dialogs are filled in a callback that receives the popup, and their confirm
 * subscriptions are stored in the shared default object.
 */
#include "lobby/pages/hangar/HangarPopups.h"

#include "foundation/ShellServices.h"
#include "lobby/pages/UserInfoPage.h"
#include "lobby/pickers/BuildingCardSelectPopup.h"
#include "lobby/pickers/PickerOpener.h"
#include "popups/PurchaseQuestionPopups.h"
#include "shell/pages/Common2Popup.h"
#include "shell/pages/CommonPopup.h"
#include "shell/pages/RewardPopup.h"
#include "shell/text/Localization.h"
#include "shell/ui/GlobalUIManager.h"

namespace {

// The card level at which the picker lists every fusion building as a level-1 card.
constexpr int kFusionCatalogueLevel = 9;

class StackHangarPopups final : public IHangarPopups {
public:
    void OpenMessage(const std::string& sound, const std::string& titleKey, const std::string& message) override {
        CommonPopup::Open(sound, Localization::Get(titleKey), message);
    }
    void OpenQuestion(const std::string& sound, const std::string& titleKey, const std::string& message,
                      std::function<void()> onConfirm) override {
        Common2Popup::Open(sound, Localization::Get(titleKey), message, std::move(onConfirm));
    }
    void OpenBuyMessage(const std::string& sound, const std::string& message, const ElementInfo& price,
                        std::function<void()> onConfirm) override {
        GlobalUIManager* ui = GlobalUIManager::Instance();
        if (ui == nullptr) return;
        // The callback takes its own copies of the arguments, since the caller's references may be
        // gone by the time it runs. Capturing this is valid because the one instance is the static
        // in Get.
        ui->OpenPopup<BuyMessagePopup>([sound, message, price, onConfirm = std::move(onConfirm), this](BuyMessagePopup* popup) {
            if (popup == nullptr) return;
            if (!sound.empty()) ShellServices::Play(sound);
            popup->Set(message, price);
            buy_ = popup->OnConfirm().Subscribe([onConfirm](BuyMessagePopup*) {
                if (onConfirm) onConfirm();
            });
        });
    }
    void OpenSale(const std::optional<SaleContent>& content, std::function<void()> onConfirm) override {
        GlobalUIManager* ui = GlobalUIManager::Instance();
        if (ui == nullptr) return;
        ui->OpenPopup<SalePopup>([content, onConfirm = std::move(onConfirm), this](SalePopup* popup) {
            // Without content the popup stays as it opened, and onConfirm is not attached to it.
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
            // The event carries two strings; only the first, the building id, is passed on.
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
    void PlaySound(const std::string& sound) override { ShellServices::Play(sound); }

private:
    // One dialog of each kind is open at a time; a new one replaces the last subscription.
    platform::Subscription buy_;
    platform::Subscription sale_;
    platform::Subscription picker_;
};

// Returns a reference to the static pointer, so Install can assign through it and Get can read the
// same slot. Null means nothing is installed.
IHangarPopups*& Installed() {
    static IHangarPopups* popups = nullptr;
    return popups;
}

}  // namespace

IHangarPopups& HangarPopups::Get() {
    static StackHangarPopups stack;
    IHangarPopups* installed = Installed();
    return installed != nullptr ? *installed : stack;
}

// Only the pointer is kept and nothing here deletes it, so the caller has to keep the object alive
// until it installs null or another one.
void HangarPopups::Install(IHangarPopups* popups) { Installed() = popups; }
