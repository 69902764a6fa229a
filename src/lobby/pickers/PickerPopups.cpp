/*
 * Supplies the popups the pickers talk to: an installed implementation if there is one, otherwise
 * one that forwards to the page stack. The choice is made anew at each Get, so Install takes
 * effect from the next call.
 */
#include "lobby/pickers/PickerPopups.h"

#include "lobby/pages/UserInfoPage.h"
#include "shell/pages/CommonPopup.h"
#include "shell/pages/RewardPopup.h"
#include "shell/ui/GlobalUIManager.h"

namespace {

class StackPickerPopups final : public IPickerPopups {
public:
    void OpenNotice(const std::string& sound, const std::string& title, const std::string& message) override {
        CommonPopup::Open(sound, title, message);
    }
    void OpenReward(const std::string& message, const ElementInfo& element) override {
        RewardPopup::Open(message, {element});
    }
    void RefreshUserInfo() override {
        // With no manager, or with the header page not open, there is nothing to redraw and the
        // call does nothing.
        const GlobalUIManager* ui = GlobalUIManager::Existing();
        if (ui == nullptr) return;
        if (UserInfoPage* page = ui->GetOpenedPage<UserInfoPage>()) page->Refresh();
    }
    void MoveUserInfoFront() override {
        const GlobalUIManager* ui = GlobalUIManager::Existing();
        if (ui == nullptr) return;
        if (UserInfoPage* page = ui->GetOpenedPage<UserInfoPage>()) page->MoveFront();
    }
};

// Returns a reference to the pointer, so Install can write through it and Get can read it. It is
// null until something is installed.
IPickerPopups*& Installed() {
    static IPickerPopups* popups = nullptr;
    return popups;
}

}  // namespace

IPickerPopups& PickerPopups::Get() {
    static StackPickerPopups stack;
    IPickerPopups* installed = Installed();
    return installed != nullptr ? *installed : stack;
}

// Only the pointer is kept, so the caller must keep the object alive until another one or null is
// installed.
void PickerPopups::Install(IPickerPopups* popups) { Installed() = popups; }
