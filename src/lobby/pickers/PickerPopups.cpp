#include "lobby/pickers/PickerPopups.h"

#include "foundation/GlobalLogger.h"
#include "shell/pages/CommonPopup.h"
#include "shell/pages/LobbyStandInPages.h"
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
        const GlobalUIManager* ui = GlobalUIManager::Existing();
        // The header page is a stand-in without counters of its own yet: its redraw is a log line.
        if (ui != nullptr && ui->GetOpenedPage<UserInfoPage>() != nullptr) {
            GlobalLogger::Log(LogCategory::UI, "The header page refreshes.");
        }
    }
    void MoveUserInfoFront() override {
        const GlobalUIManager* ui = GlobalUIManager::Existing();
        if (ui == nullptr) return;
        if (UserInfoPage* page = ui->GetOpenedPage<UserInfoPage>()) page->MoveFront();
    }
};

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

void PickerPopups::Install(IPickerPopups* popups) { Installed() = popups; }
