/*
 * Runs the lobby page that leads to expeditions, daily operations and dimension travel. ReadLayout
 * resolves references and binds the buttons, OnOpen sets up the operation carousel and the locks,
 * and between OnEnable and OnDisable a once-a-second tick redraws the operations. Button presses
 * check that the content is unlocked before acting. Stage popups go through the static
 * OpenStagePopup, which other code can call without a page, and which hands over to an installed
 * opener if there is one.
 */
#include "lobby/pages/expedition/ExpeditionPage.h"

#include "foundation/GlobalLogger.h"
#include "lobby/pages/LobbyPage.h"
#include "lobby/pages/UserInfoPage.h"
#include "lobby/pages/expedition/ExpeditionStagePopup.h"
#include "lobby/pages/expedition/OperationPanel.h"
#include "lobby/pages/expedition/OperationStagePopup.h"
#include "lobby/widgets/LockedContentsPanel.h"
#include "platform/device/Clock.h"
#include "platform/ui/events/Button.h"
#include "playerdata/PartnerTime.h"
#include "playerdata/UserData.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LayoutRefs.h"

namespace {

using Contents = UserData::ContentsType;

// A function-local static is built on first use, so the opener can be installed at any point of
// startup. It starts empty, which OpenStagePopup takes as no replacement.
ExpeditionPage::StagePopupOpener& Opener() {
    static ExpeditionPage::StagePopupOpener opener;
    return opener;
}

// Expects milliseconds with the local offset already added. Month and day aren't padded, so the
// text suits a log but not sorting.
std::string LocalDate(std::int64_t localMs) {
    const platform::CivilTime t = platform::Clock::FromEpochMs(localMs);
    return std::to_string(t.year) + "-" + std::to_string(t.month) + "-" + std::to_string(t.day);
}

void SetLock(const platform::Ref<LockedContentsPanel>& lock, Contents contents) {
    if (LockedContentsPanel* panel = lock.Get()) panel->Set(contents);
}

} // namespace

void ExpeditionPage::ReadLayout(const nlohmann::ordered_json& params) {
    operationPanel = LayoutRef<OperationPanel>(*this, params, "operationPanel");
    lockExpedition = LayoutRef<LockedContentsPanel>(*this, params, "lockExpedition");
    lockOperation = LayoutRef<LockedContentsPanel>(*this, params, "lockOperation");
    lockDimensionTravel = LayoutRef<LockedContentsPanel>(*this, params, "lockDimensionTravel");
    platform::Ref<ExpeditionPage> self = this;
    // Looks up a button and connects it to a member function; a key without a button is skipped.
    // The lambda captures by reference, which is fine because it is used only inside this method,
    // while the click handler copies what it needs.
    const auto bind = [&](const char* key, void (ExpeditionPage::*handler)()) {
        platform::Button* button = LayoutRef<platform::Button>(*this, params, key);
        if (button == nullptr) return;
        clicks_.push_back(button->OnClick().Subscribe([self, handler] {
            if (ExpeditionPage* page = self.Get()) (page->*handler)();
        }));
    };
    bind("buttonExpedition", &ExpeditionPage::OnClickExpedition);
    bind("buttonDimensionTravel", &ExpeditionPage::OnClickDimensionTravel);
}

void ExpeditionPage::OnOpen() {
    UIPage::OnOpen();
    GlobalUIManager* ui = GlobalUIManager::Instance();
    if (LobbyPage* lobby = ui->GetOpenedPage<LobbyPage>()) lobby->OnChangeMenu(false, true);
    if (UserInfoPage* header = ui->GetOpenedPage<UserInfoPage>()) {
        header->SetSubInformation(UserInfoPage::SubInformationType::HyperCell);
    }
    // Selects today's operation by passing its enum value as the number. This comes before the
    // user check below, so the carousel and locks are set even without user data.
    const MasterOperationContentsType today = UserData::GetTodayOperation();
    if (OperationPanel* panel = operationPanel.Get()) panel->Set(static_cast<int>(today));
    SetLock(lockExpedition, Contents::Expedition);
    // Operations have no content type of their own here: they are locked and unlocked together
    // with expeditions.
    SetLock(lockOperation, Contents::Expedition);
    SetLock(lockDimensionTravel, Contents::DimensionTravel);
    UserData* user = UserData::Data();
    if (user == nullptr) return;
    user->WriteElementCheck("new_contents_expedition");
    GlobalLogger::LogAlways(LogCategory::Data,
                            std::string("Today Operation : ") + MasterSchema::EnumNameMasterOperationContentsType(today));
    // Turns 100-nanosecond ticks counted from 1601 into Unix milliseconds: 10,000 ticks make one
    // millisecond, and the subtracted number is the span from 1601 to 1970. For example,
    // 116,444,736,000,000,000 ticks give 0. A stored 0 means no clear yet and is logged as a dash
    // below, so the negative result it gives here isn't used.
    const std::int64_t clearedUtcMs = user->OperationClearDay() / 10'000 - 11'644'473'600'000;
    GlobalLogger::LogAlways(LogCategory::Data,
                            "Now : " + LocalDate(platform::Clock::LocalNowMs()) + ", Last Cleared : " +
                                (user->OperationClearDay() != 0 ? LocalDate(clearedUtcMs + platform::Clock::LocalOffsetMs()) : "-"));
}

void ExpeditionPage::OnEnable() {
    UIPage::OnEnable();
    // The manager may be absent, in which case the page works without the tick.
    if (GlobalUIManager* ui = GlobalUIManager::Existing()) {
        platform::Ref<ExpeditionPage> self = this;
        seconds_ = ui->OnTimeSeconds().Subscribe([self] {
            if (self) self->Refresh();
        });
    }
}

void ExpeditionPage::OnDisable() {
    // Dropping the subscription ends the tick while the page is disabled; OnEnable makes a new
    // one.
    seconds_ = {};
    UIPage::OnDisable();
}

void ExpeditionPage::Refresh() {
    // Passes the panel its own current index, so the tick redraws the operation in view and
    // doesn't move the carousel.
    if (OperationPanel* panel = operationPanel.Get()) panel->Refresh(panel->Index(), true);
}

void ExpeditionPage::OnClickExpedition() {
    const UserData* user = UserData::Data();
    if (user == nullptr || !user->CheckUnlockContents(Contents::Expedition)) return;
    OpenStagePopup(MasterOperationContentsType::None);
}

// Works as a switch: Sub goes to Main, and any other value goes to Sub. The new value is stored
// before the lobby command runs, so that the lobby finds it already changed.
void ExpeditionPage::OnClickDimensionTravel() {
    UserData* user = UserData::Data();
    if (user == nullptr || !user->CheckUnlockContents(Contents::DimensionTravel)) return;
    user->SetPlayContents(user->PlayContents() == MasterPlayContentsType::Sub ? MasterPlayContentsType::Main
                                                                              : MasterPlayContentsType::Sub);
    if (LobbyPage* lobby = GlobalUIManager::Instance()->GetOpenedPage<LobbyPage>()) lobby->OnClickCommand();
}

// Runs the same lobby command as the dimension-travel button but leaves the play contents alone.
// While the page isn't interactable it returns false and does nothing.
bool ExpeditionPage::OnBackKey() {
    if (!IsInteractable()) return false;
    if (LobbyPage* lobby = GlobalUIManager::Instance()->GetOpenedPage<LobbyPage>()) lobby->OnClickCommand();
    return true;
}

void ExpeditionPage::OpenStagePopup(MasterOperationContentsType type) {
    const UserData* user = UserData::Data();
    // The saved index starts at 0 and area numbers at 1, so a saved 4 opens area 5; without user
    // data area 1 is used.
    const int area = user != nullptr ? user->GetPlayContentsInfo(MasterPlayContentsType::Expedition).planetIndex + 1 : 1;
    OpenStagePopup(type, area);
}

void ExpeditionPage::OpenStagePopup(MasterOperationContentsType type, int areaNumber) {
    // An installed opener replaces the popups completely and gets the area number for operations
    // too, where the popup below would ignore it.
    if (Opener()) {
        Opener()(type, areaNumber);
        return;
    }
    GlobalUIManager* ui = GlobalUIManager::Instance();
    if (type == MasterOperationContentsType::None) {
        ui->OpenPopup<ExpeditionStagePopup>([areaNumber](ExpeditionStagePopup* popup) {
            // The area is captured by value because the callback may run after this function has
            // returned, and the popup is tested because it can be null.
            if (popup != nullptr) popup->Set(areaNumber);
        });
        return;
    }
    ui->OpenPopup<OperationStagePopup>([type](OperationStagePopup* popup) {
        if (popup != nullptr) popup->Set(type);
    });
}

// Passing an empty function removes the replacement and brings the popups back. The opener is
// shared by the whole program, so it stays installed until replaced.
void ExpeditionPage::SetStagePopupOpener(StagePopupOpener opener) {
    Opener() = std::move(opener);
}
