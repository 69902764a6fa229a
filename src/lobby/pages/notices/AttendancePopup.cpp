/*
 * Shows the attendance board. Set claims the reward on a manual open, picks the texts and fills
 * one cell per day; OnEndShow then plays the newly received day and opens the reward popup. The
 * two are linked by isAttendanceReceived, so Set has to run before the popup has finished showing.
 * While the received day plays, the popup is not interactable and OnBackKey refuses to close it.
 */
#include "lobby/pages/notices/AttendancePopup.h"

#include <algorithm>

#include "lobby/pages/popups/PopupButtons.h"
#include "lobby/widgets/AdsRewardPanel.h"
#include "masterdata/MasterData.h"
#include "platform/device/Clock.h"
#include "platform/scene/GameObject.h"
#include "playerdata/Common.h"
#include "playerdata/PartnerTime.h"
#include "playerdata/UserData.h"
#include "foundation/ShellServices.h"
#include "shell/pages/RewardPopup.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"

namespace {

// Every fifth day has a frame of its own.
constexpr int kAttendanceDay5 = 5;
// From this claimed day on, the board's closing texts show.
constexpr int kAttendanceLateDay = 15;

void ShowKey(const platform::Ref<LocalizationText>& label, const char* key) {
    if (LocalizationText* l = label.Get()) l->SetKey(key);
}

std::string DayText(std::int64_t localMs) { return Common::GetMonthDayString(platform::Clock::FromEpochMs(localMs)); }

} // namespace

void AttendancePopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    // The position in this list is the day: Set gives entry i day i + 1, so the layout must list
    // the cells in day order.
    components = LayoutRefList<AttendanceComponent>(*this, params, "components");
    textTop = LayoutRef<LocalizationText>(*this, params, "textTop");
    textBottom = LayoutRef<LocalizationText>(*this, params, "textBottom");
    textPeriod = LayoutRef<LocalizationText>(*this, params, "textPeriod");
    toggleComingSoon = LayoutRef<ToggleUIComponent>(*this, params, "toggleComingSoon");
    animationTime = params.value("animationTime", animationTime);
    clicks_.push_back(BindButton(*this, params, "buttonClose", &AttendancePopup::OnClickClose));
}

void AttendancePopup::Set(bool isAutoShow) {
    UserData* user = UserData::Data();
    const bool started = UserData::IsAttendanceStarted();
    isAttendanceReceived = false;
    if (!started) {
        ShowKey(textTop, "attendance_coming_soon");
        ShowKey(textBottom, "attendance_message5");
    } else if (isAutoShow) {
        // The automatic show makes no claim here; it takes the reward as already granted and
        // leaves OnEndShow to play it.
        isAttendanceReceived = true;
        ShowKey(textTop, "attendance_message");
        ShowKey(textBottom, "attendance_message2");
    } else {
        // The claim must come before the index is read, because the code below treats a received
        // day as already behind NextAttendanceIndex.
        isAttendanceReceived = user != nullptr && user->GetAttendanceReward() == ResultCode::Success;
        const std::int32_t next = user != nullptr ? user->NextAttendanceIndex() : 0;
        if (next < kAttendanceLateDay) {
            const std::int64_t last = user != nullptr ? user->LastAttendanceTimestamp() : 0;
            ShowKey(textTop, last < PartnerTime::DayStartMs() ? "attendance_message" : "attendance_message3");
            ShowKey(textBottom, "attendance_message2");
        } else {
            ShowKey(textTop, "attendance_message4");
            ShowKey(textBottom, "attendance_message5");
        }
    }
    SetToggle(toggleComingSoon, !started);

    const std::int32_t number = UserData::GetAttendanceNumber();
    const std::int32_t board = UserData::GetAttendanceBoardId();
    const std::vector<MasterAttendance> rows =
        MasterData::FindAllAttendance([board](const MasterAttendance& row) { return row.Id() == board; })
            .value_or(std::vector<MasterAttendance>{});
    int lastDay = 0;
    for (const MasterAttendance& row : rows) lastDay = std::max(lastDay, row.Day());
    std::int64_t start = 0;
    std::int64_t end = 0;
    UserData::GetAttendanceBoardPeriod(start, end);

    const std::int32_t nextIndex = user != nullptr ? user->NextAttendanceIndex() : 0;
    // After a claim with nextIndex at 5, received is 4: days 1 to 4 are drawn as received and day
    // 5 is left for OnEndShow to animate. Without a claim, an index of 5 draws days 1 to 5 as
    // received.
    const std::int32_t received = isAttendanceReceived ? nextIndex - 1 : nextIndex;
    for (std::size_t i = 0; i < components.size(); ++i) {
        AttendanceComponent* cell = components[i].Get();
        if (cell == nullptr) continue;
        const int day = static_cast<int>(i) + 1;
        const auto row = std::find_if(rows.begin(), rows.end(), [day](const MasterAttendance& r) { return r.Day() == day; });
        // A board shorter than the template leaves its extra cells out.
        cell->GetGameObject().SetActive(row != rows.end());
        if (row == rows.end()) continue;
        // The last day wins over the fifth-day frame: on a 20-day board, days 5, 10 and 15 get
        // Day5 and day 20 gets DayLast.
        const AttendanceComponent::PanelType style = day == lastDay ? AttendanceComponent::PanelType::DayLast
                                                     : day % kAttendanceDay5 == 0 ? AttendanceComponent::PanelType::Day5
                                                                                  : AttendanceComponent::PanelType::Default;
        cell->Set(day, ElementInfo(row->Type(), row->Amount()), style, started && nextIndex == day,
                  started && static_cast<std::int32_t>(i) < received);
    }

    const std::string period = Localization::Format("attendance_number_p1", {number}) + " " +
                               Localization::Get("attendance_period") + " " + DayText(start) + " ~ " + DayText(end);
    if (LocalizationText* label = textPeriod.Get()) label->SetText(period);
}

void AttendancePopup::OnEndShow() {
    OverlayPopup::OnEndShow();
    if (!isAttendanceReceived) return;
    SetInteractable(false);
    const UserData* user = UserData::Data();
    // The index has already moved past the received day, so 5 gives component 4, which is day 5.
    // With no user it is -1 and no cell is picked.
    const int index = (user != nullptr ? user->NextAttendanceIndex() : 0) - 1;
    platform::Ref<AttendanceComponent> cell;
    if (index >= 0 && index < static_cast<int>(components.size())) cell = components[static_cast<std::size_t>(index)];
    platform::Ref<AttendancePopup> self = this;
    // What the coroutine needs comes in as parameters, which are copied into its frame; captures
    // would be lost with the temporary lambda while the routine still waits.
    ShellServices::Main(
        [](platform::Ref<AttendancePopup> popup, platform::Ref<AttendanceComponent> day, float wait) -> platform::Routine {
            ElementInfo element;
            if (AttendanceComponent* shown = day.Get()) {
                shown->PlayReceiveAnimation();
                // Copied before the wait, since the cell may be gone by the time the reward popup
                // opens.
                element = shown->Element;
            }
            co_await platform::WaitForSecondsRealtime{wait};
            RewardPopup::Open(Localization::Get("ads_reward_received"), {element});
            if (AttendancePopup* open = popup.Get()) open->SetInteractable(true);
        }(self, cell, animationTime));
}

bool AttendancePopup::OnBackKey() {
    // OnEndShow holds the popup locked during the animation, so the back key cannot close it
    // before the reward popup has been opened.
    if (!IsInteractable()) return false;
    OnClickClose();
    return true;
}
