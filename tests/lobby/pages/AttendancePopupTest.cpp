/*
 * Checks the attendance board popup: which cells it marks, which texts it shows, when it credits a
 * day and when the reward popup follows. Each test sets a date on a fake clock and an attendance
 * record, opens the popup through the UI manager and reads its cells and the player's record. The
 * date selects the period and with it the board, while the record's index and timestamp tell
 * whether today's day is still due. An opening from the queue expects the day to be credited
 * already; an opening by hand claims a due day itself.
 */
#include "LobbyPagesFixture.h"

#include <string>
#include <vector>

#include "lobby/pages/notices/AttendancePopup.h"
#include "lobby/widgets/AdsRewardPanel.h"
#include "masterdata/GlobalPlatformManager.h"
#include "platform/device/Clock.h"
#include "playerdata/PlayerDataServices.h"
#include "shell/pages/RewardPopup.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationServices.h"
#include "shell/text/LocalizationText.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using lobbytest::LobbyPagesTest;
using Panel = AttendanceComponent::PanelType;

// Board 1 has 21 days (day d pays d x 100 gold), board 2 has 20 (d parts). With two boards the
// first period (number 1) plays board 2 and the second (number 2) board 1.
std::string Boards() {
    // The amounts encode the day, so a wrong cell shows up in the sum: day 3 of board 1 pays 300
    // gold, day 3 of board 2 pays 3 parts. The different lengths, 21 and 20, let the tests see the
    // one cell left over.
    std::string rows;
    for (int day = 1; day <= 21; ++day)
        rows += "{ Id: 1, Day: " + std::to_string(day) + ", Type: Gold, Amount: " + std::to_string(day * 100) + " },";
    for (int day = 1; day <= 20; ++day)
        rows += "{ Id: 2, Day: " + std::to_string(day) + ", Type: Parts, Amount: " + std::to_string(day) + " },";
    // Each row ends in a comma, so the last one is removed before the closing bracket.
    rows.pop_back();
    return "Attendance: [" + rows + R"(],
        Text: [{ Id: "attendance_number_p1", En: "Board {0}" }, { Id: "attendance_period", En: "Period" },
               { Id: "month_6", En: "June" }, { Id: "month_7", En: "July" }, { Id: "month_day_p2", En: "{0} {1}" },
               { Id: "ads_reward_received", En: "Received" }])";
}

// A partner clock fixed on one day. The server time lies one hour after the day's stamp, so the
// two values differ but belong to the same day.
class PartnerDay final : public IPartnerClock {
public:
    explicit PartnerDay(std::int64_t day) : day_(day) {}
    std::int64_t GetServerTime() override { return day_ + 3600; }
    std::int64_t DayTask() override { return day_; }

private:
    std::int64_t day_;
};

// Fixture that replaces both sources of time: the device clock, which SetToday moves, and the
// partner clock, which stays on kDayTask. Tests choose the period with the first and the claimed
// state with timestamps relative to the second.
class AttendancePopupTest : public LobbyPagesTest {
protected:
    void SetUp() override {
        LobbyPagesTest::SetUp();
        UseMaster(Boards());
        Localization::SetLanguage(LanguageType::English);
        GlobalPlatformManager::Instance().store = StoreType::GooglePlayStore;
        clock = std::make_shared<platform::FakeClock>(0, 0);
        platform::Clock::SetSource(clock);
        PlayerDataServices::SetPartnerClock(std::make_unique<PartnerDay>(kDayTask));
        LocalizationServices::Install();
    }
    // The services, clock source, platform manager and language are process-wide, so each is put
    // back before the base fixture tears down.
    void TearDown() override {
        PlayerDataServices::Reset();
        platform::Clock::ResetSource();
        GlobalPlatformManager::ResetForTests();
        Localization::ResetForTests();
        LobbyPagesTest::TearDown();
    }
    // Twelve is the hour. Midday keeps the date well away from both midnights, where a period
    // could change.
    void SetToday(int year, int month, int day) {
        clock->SetUtcMs(platform::Clock::ToEpochMs(platform::CivilTime{year, month, day, 12}));
    }
    // Opens the popup as the queue (auto) or the command page does, and steps to the end of its show.
    AttendancePopup* OpenBoard(bool isAutoShow) {
        AttendancePopup* opened = nullptr;
        GlobalUIManager::Instance()->OpenPopup<AttendancePopup>([&opened, isAutoShow](AttendancePopup* popup) {
            opened = popup;
            if (popup != nullptr) popup->Set(isAutoShow);
        });
        // The popup arrives through a callback, so the loop first waits for it and then for the
        // end of its show. The limit of 120 steps keeps a popup that never opens from hanging the
        // suite; the result is then nullptr, which the callers assert on.
        for (int i = 0; i < 120 && (opened == nullptr || opened->IsTransitioning()); ++i) Step();
        return opened;
    }
    static RewardPopup* Reward() { return GlobalUIManager::Instance()->GetOpenedPopup<RewardPopup>(); }
    static bool On(const platform::Ref<ToggleUIComponent>& toggle) { return toggle && toggle->IsOn(); }
    static std::string Key(const platform::Ref<LocalizationText>& label) { return label ? label->Key() : "none"; }
    // Per cell: "T" today, "R" received, "-" neither, "x" hidden.
    static std::string Marks(const AttendancePopup& popup) {
        // Received is tested before today, so a day that is both reads 'R'. A test that needs to
        // know whether such a cell is also today has to look at toggleToday itself.
        std::string marks;
        for (const auto& cell : popup.components) {
            if (!cell->GetGameObject().ActiveSelf()) marks += 'x';
            else if (On(cell->toggleReceived)) marks += 'R';
            else if (On(cell->toggleToday)) marks += 'T';
            else marks += '-';
        }
        return marks;
    }
    // The last day is tested first because it can also be a fifth day, as day 20 of board 2 is.
    static Panel Style(const AttendanceComponent& cell) {
        if (On(cell.toggleDayLast)) return Panel::DayLast;
        if (On(cell.toggleDay5)) return Panel::Day5;
        return Panel::Default;
    }

    // The stamp of the current partner day. A record whose last attendance equals it has claimed
    // today; one that is 86,400 seconds lower claimed the day before.
    static constexpr std::int64_t kDayTask = 1'658'000'000;
    std::shared_ptr<platform::FakeClock> clock;
};

// The date falls in the period of board 1, whose 21 days match the template's 21 cells. The
// animation time of one second is fixed here because the reward test below counts its steps around
// it.
TEST_F(AttendancePopupTest, TheTemplateHasOneCellPerDayOfTheLongestBoard) {
    SetToday(2022, 7, 20);
    UseRecord("{}");
    AttendancePopup* popup = OpenBoard(true);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->components.size(), 21u);
    EXPECT_FLOAT_EQ(popup->animationTime, 1.0f);
}

// Index 3 with today's stamp means that days 1 to 3 are received and nothing is due. Day 3 is cell
// 2, which is today and received at once: Marks gives 'R' and toggleToday is checked on its own.
TEST_F(AttendancePopupTest, ByHandOnAClaimedDayMarksTheClaimedDaysAndPlaysNothing) {
    SetToday(2022, 7, 20);  // number 2, board 1
    UserData& user = UseRecord(R"({"attendanceNumber": 2, "nextAttendanceIndex": 3, "lastAttendanceTimestamp": )" +
                               std::to_string(kDayTask) + "}");
    const int gold = user.Gold();
    AttendancePopup* popup = OpenBoard(false);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isAttendanceReceived);
    EXPECT_EQ(user.Gold(), gold) << "nothing claimed twice";
    EXPECT_EQ(Marks(*popup), "RRR------------------");
    EXPECT_TRUE(On(popup->components[2]->toggleToday));
    EXPECT_EQ(Key(popup->textTop), "attendance_message");
    EXPECT_EQ(Key(popup->textBottom), "attendance_message2");
    EXPECT_FALSE(On(popup->toggleComingSoon));
    // Long enough for a reward to have appeared if the opening had started one, so the null check
    // below is not merely early.
    Step(90);
    EXPECT_TRUE(popup->IsInteractable());
    EXPECT_EQ(Reward(), nullptr);
}

TEST_F(AttendancePopupTest, TheTextsFollowTheStartTheOpenerAndTheClaimedDay) {
    struct Case {
        const char* name;
        int year, month, day;
        bool isAutoShow;
        int nextIndex;
        const char* top;
        const char* bottom;
        bool comingSoon;
    };
    // The by-hand row starts from index 15 and the queue row from 16 because an opening by hand
    // claims the due day and raises the index, while the queue has done so beforehand.
    for (const Case& c : {Case{"before the start", 2022, 6, 26, false, 0, "attendance_coming_soon", "attendance_message5", true},
                          Case{"from the queue", 2022, 7, 20, true, 16, "attendance_message", "attendance_message2", false},
                          Case{"by hand late in the board", 2022, 7, 20, false, 15, "attendance_message4", "attendance_message5", false}}) {
        SetToday(c.year, c.month, c.day);
        UseRecord(R"({"attendanceNumber": 2, "nextAttendanceIndex": )" + std::to_string(c.nextIndex) + "}");
        AttendancePopup* popup = OpenBoard(c.isAutoShow);
        ASSERT_NE(popup, nullptr) << c.name;
        EXPECT_EQ(Key(popup->textTop), c.top) << c.name;
        EXPECT_EQ(Key(popup->textBottom), c.bottom) << c.name;
        EXPECT_EQ(On(popup->toggleComingSoon), c.comingSoon) << c.name;
        // The popup is closed and given time to leave, so that the next case opens it anew and
        // sets its texts again.
        GlobalUIManager::Instance()->ClosePopup(popup);
        Step(60);
    }
}

// The date is one day before the first period. Index 3 in the record would otherwise mark three
// cells, but nothing is marked and neither the index nor the parts move. Period number 1 plays the
// 20-day board, so the 21st cell is hidden and reads 'x'.
TEST_F(AttendancePopupTest, BeforeTheStartNoDayIsTodayOrReceivedAndNothingIsClaimed) {
    SetToday(2022, 6, 26);
    UserData& user = UseRecord(R"({"attendanceNumber": 1, "nextAttendanceIndex": 3})");
    const int parts = user.Parts();
    AttendancePopup* popup = OpenBoard(false);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Marks(*popup), "--------------------x");
    EXPECT_EQ(user.NextAttendanceIndex(), 3);
    EXPECT_EQ(user.Parts(), parts);
    EXPECT_FALSE(popup->isAttendanceReceived);
}

TEST_F(AttendancePopupTest, FromTheQueueOnDayFiveTheCellPlaysAndTheRewardFollowsAfterTheAnimationTime) {
    SetToday(2022, 7, 22);
    // The queue has just credited day 5.
    UseRecord(R"({"attendanceNumber": 2, "nextAttendanceIndex": 5, "lastAttendanceTimestamp": )" + std::to_string(kDayTask) + "}");
    AttendancePopup* opened = nullptr;
    // Opened by hand and not through OpenBoard, which would step past the show and miss the moment
    // when day 5 is still marked as today.
    GlobalUIManager::Instance()->OpenPopup<AttendancePopup>([&opened](AttendancePopup* popup) {
        opened = popup;
        popup->Set(true);
    });
    for (int i = 0; i < 10 && opened == nullptr; ++i) Step();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(Marks(*opened), "RRRRT----------------") << "day 5 waits for its animation";
    EXPECT_EQ(Style(*opened->components[4]), Panel::Day5);
    for (int i = 0; i < 120 && opened->IsTransitioning(); ++i) Step();
    EXPECT_EQ(Marks(*opened), "RRRRR----------------");
    EXPECT_TRUE(opened->components[4]->receiveAnimation->Enabled());
    EXPECT_FALSE(opened->IsInteractable()) << "no closing while it plays";
    // These 45 steps must end short of the one-second animation time and the 30 after them must
    // pass it. A change to animationTime or to the length of a step has to keep both true.
    Step(45);
    EXPECT_EQ(Reward(), nullptr) << "not before the animation time";
    Step(30);
    RewardPopup* reward = Reward();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->Message(), "Received");
    ASSERT_EQ(reward->Elements().size(), 1u);
    EXPECT_EQ(reward->Elements()[0].type, MasterElementType::Gold);
    // Day 5 of board 1 pays 5 x 100 gold. The popup can be closed again once the reward is up.
    EXPECT_EQ(reward->Elements()[0].amount, 500);
    EXPECT_TRUE(opened->IsInteractable());
}

// The last stamp is one day old and the index is 2, so day 3 is due. Opening by hand credits 3 x
// 100 = 300 gold and moves the index to 3 before the reward popup is asked for; that popup then
// reports the same 300.
TEST_F(AttendancePopupTest, ByHandADueDayIsClaimedAndPlayed) {
    SetToday(2022, 7, 20);
    UserData& user = UseRecord(R"({"attendanceNumber": 2, "nextAttendanceIndex": 2, "lastAttendanceTimestamp": )" +
                               std::to_string(kDayTask - 86'400) + "}");
    const int gold = user.Gold();
    AttendancePopup* popup = OpenBoard(false);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isAttendanceReceived);
    EXPECT_EQ(user.Gold(), gold + 300);
    EXPECT_EQ(user.NextAttendanceIndex(), 3);
    Step(90);
    ASSERT_NE(Reward(), nullptr);
    EXPECT_EQ(Reward()->Elements()[0].amount, 300);
}

TEST_F(AttendancePopupTest, ATwentyDayBoardFramesEveryFifthDayEndsOnItsLastAndHidesTheExtraCell) {
    SetToday(2022, 8, 10);  // number 3, board 2
    UseRecord(R"({"attendanceNumber": 3, "nextAttendanceIndex": 1, "lastAttendanceTimestamp": )" + std::to_string(kDayTask) + "}");
    AttendancePopup* popup = OpenBoard(false);
    ASSERT_NE(popup, nullptr);
    for (int day = 1; day <= 20; ++day) {
        // Day 20 is divisible by five, so the last-day test must come first: days 5, 10 and 15
        // expect Day5 and day 20 expects DayLast.
        const Panel expected = day == 20 ? Panel::DayLast : day % 5 == 0 ? Panel::Day5 : Panel::Default;
        EXPECT_EQ(Style(*popup->components[day - 1]), expected) << day;
        EXPECT_EQ(popup->components[day - 1]->Element.amount, day) << day;
    }
    EXPECT_FALSE(popup->components[20]->GetGameObject().ActiveSelf());
}

// The number in the text is the period's, not the master board's: period 1 plays board 2 and still
// reads "Board 1". June 27 to July 17 is 4 + 17 = 21 days, counting both ends, so the period lasts
// as long as the longer board.
TEST_F(AttendancePopupTest, TheFirstPeriodReadsBoardOneFromJune27ToJuly17) {
    SetToday(2022, 7, 1);
    UseRecord("{}");
    AttendancePopup* popup = OpenBoard(true);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->textPeriod->Text()->GetText(), "Board 1 Period June 27 ~ July 17");
}

} // namespace
