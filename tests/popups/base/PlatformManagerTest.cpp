// The platform manager's notifications, login answers, board names and achievements.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PopupFixture.h"
#include "masterdata/GlobalPlatformManager.h"
#include "platform/device/Log.h"
#include "platform/device/Notifications.h"
#include "playerdata/AchievementType.h"
#include "playerdata/PlatformGameService.h"
#include "playerdata/PlatformNotifications.h"
#include "playerdata/PlayerDataServices.h"
#include "playerdata/UserData.h"
#include "shell/pages/CommonPopup.h"
#include "shell/pages/LeaderBoardServiceCheck.h"

namespace popuptest {
namespace {

// The device's tray: statuses the test sets, and what the manager did.
class RecordingNotifications final : public platform::Notifications {
public:
    std::map<int, Status> statuses;
    // One list for all three operations, so that their order can be checked too: a replacement
    // must cancel before it sends.
    std::vector<std::string> done;
    std::vector<platform::LocalNotification> sent;
    // An id without a set status reads as None, and the lookup does not add an entry for it.
    Status GetStatus(int id) override { return statuses.contains(id) ? statuses[id] : Status::None; }
    void Send(const platform::LocalNotification& n) override {
        sent.push_back(n);
        done.push_back("send " + std::to_string(n.id));
    }
    void CancelScheduled(int id) override { done.push_back("cancel " + std::to_string(id)); }
    void RemoveDelivered(int id) override { done.push_back("remove " + std::to_string(id)); }
};

class PlatformManagerTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        GlobalPlatformManager::ResetForTests();
        auto made = std::make_unique<RecordingNotifications>();
        // The pointer is taken before Install receives the ownership; it is for use only until
        // TearDown installs null.
        tray = made.get();
        platform::Notifications::Install(std::move(made));
    }
    void TearDown() override {
        platform::Notifications::Install(nullptr);
        UserData::SetData(nullptr);
        GlobalPlatformManager::ResetForTests();
        PopupTest::TearDown();
    }
    static GlobalPlatformManager& Manager() { return GlobalPlatformManager::Instance(); }
    // Makes the JSON the current player record and returns that record. A further call replaces
    // it, so a reference from an earlier call should not be used afterwards.
    static UserData& Player(const std::string& json) {
        UserData::SetData(UserData::FromJsonText(json));
        return *UserData::Data();
    }
    RecordingNotifications* tray = nullptr;
};

// Lives 3 of 5, next in 600 s, 1,800 s each: full after the next and one more, not two more.
TEST_F(PlatformManagerTest, TheFullNotificationFiresWhenTheLastMissingUnitHasRecovered) {
    // Two lives are missing: 600 s for the first and one full 1,800 s for the second give 3400.
    // Counting a full interval for both on top of the wait would give 5200.
    EXPECT_EQ(PlatformNotifications::FullAt(1000, 600, 1800, 5, 3), 1000 + 2400);
    // With one life missing only the running wait counts, so the result is 1600.
    EXPECT_EQ(PlatformNotifications::FullAt(1000, 600, 1800, 5, 4), 1000 + 600);
}

// The status of the same id decides between sending, replacing and only clearing away, and the
// store decides whether anything happens at all.
TEST_F(PlatformManagerTest, AddingANotificationDependsOnWhatTheTrayHolds) {
    struct Case {
        const char* name;
        StoreType store;
        platform::Notifications::Status status;
        std::vector<std::string> done;
    };
    using S = platform::Notifications::Status;
    const Case cases[] = {
        {"nothing there", StoreType::GooglePlayStore, S::None, {"send 1"}},
        {"scheduled: replaced", StoreType::GooglePlayStore, S::Scheduled, {"cancel 1", "send 1"}},
        {"delivered: removed, none sent", StoreType::AppleAppStore, S::Delivered, {"remove 1"}},
        {"store None: nothing", StoreType::None, S::Scheduled, {}},
        {"desktop portal store: nothing", StoreType::Steam, S::None, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tray is shared by all rows, so both logs are emptied before each one.
        tray->done.clear();
        tray->sent.clear();
        // Notification id 1 is the one NOTI_LIFE_IS_FULL uses, as the expected "send 1" shows.
        tray->statuses[1] = c.status;
        Manager().store = c.store;
        Manager().AddNotification("Lives are full", "Come back", 5000, GlobalPlatformManager::NOTI_LIFE_IS_FULL);
        EXPECT_EQ(tray->done, c.done);
        // Rows that send nothing have no content to check; for the others the channel, the icons
        // and the fire time must arrive unchanged.
        if (!tray->sent.empty()) {
            EXPECT_EQ(tray->sent[0].channel, "default");
            EXPECT_EQ(tray->sent[0].smallIcon, "noti_icon_small");
            EXPECT_EQ(tray->sent[0].largeIcon, "noti_icon_large");
            EXPECT_EQ(tray->sent[0].fireTime, 5000);
        }
    }
}

TEST_F(PlatformManagerTest, FullLivesCancelAndALevelOnePlayerGetsNothing) {
    Manager().store = StoreType::GooglePlayStore;
    // The limit is read from the master data, so the test holds when that setting changes.
    const int maxLife = MasterData::MobileSetting().MaxLife();
    tray->statuses[1] = platform::Notifications::Status::Scheduled;
    // No lives at all would be a reason to notify, but at level 1 the refresh leaves the tray
    // alone and does not even cancel what is scheduled.
    PlatformNotifications::Refresh(Player(R"({"level": 1, "life": 0})"));
    EXPECT_TRUE(tray->done.empty());
    // With full lives there is nothing to wait for, so the scheduled notification is cancelled and
    // no new one is sent.
    PlatformNotifications::Refresh(Player(R"({"level": 2, "life": )" + std::to_string(maxLife) + "}"));
    EXPECT_EQ(tray->done, std::vector<std::string>{"cancel 1"});
}

TEST_F(PlatformManagerTest, WithoutALoginTheLoginFailsOrWaitsAndTheLocalIdIsTaken) {
    std::vector<bool> answers;
    Manager().Login([&answers](bool ok) { answers.push_back(ok); });  // store None: fails at once
    EXPECT_EQ(answers, std::vector<bool>{false});
    Manager().store = StoreType::GooglePlayStore;
    Manager().Login([&answers](bool ok) { answers.push_back(ok); });
    Manager().Login([&answers](bool ok) { answers.push_back(ok); });  // the first hears false
    // The first false came from store None and the second from the login that was displaced. The
    // newest login is still waiting and has not been answered.
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    // The return value says that no service login exists, yet the local id is taken over as the
    // user id.
    EXPECT_FALSE(Manager().CheckUserLogin("local-guid"));
    EXPECT_EQ(Manager().gameServiceUserId, "local-guid");
    Manager().Logout([&answers](bool ok) { answers.push_back(ok); });
    // Only the last answer is checked, so this does not say whether the waiting login was answered
    // as well.
    EXPECT_EQ(answers.back(), false);
}

TEST_F(PlatformManagerTest, BoardNamesFollowTheStore) {
    struct Case {
        StoreType store;
        int mode, difficulty;
        std::string total;
        std::string stage;  // planet n01, main stage 3
    };
    // Steam names are put together from their parts: t_ for a total board, or s_ with the planet
    // and the two-digit stage, then difficulty and mode. Mode 3 at difficulty 2 gives
    // t_normal_endless. Google Play has two fixed total boards and no stage boards. An empty name
    // means there is no board for that combination.
    const Case cases[] = {
        {StoreType::Steam, 1, 3, "t_hard_standard", "s_n01_m_03_hard_standard"},
        {StoreType::Steam, 3, 2, "t_normal_endless", "s_n01_m_03_normal_endless"},
        {StoreType::Steam, 1, 2, "", ""},
        {StoreType::GooglePlayStore, 1, 3, "rank_wild", ""},
        {StoreType::GooglePlayStore, 2, 1, "rank_challenge", ""},
        {StoreType::GooglePlayStore, 1, 2, "", ""},
        {StoreType::None, 1, 3, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.store)) + "/" + std::to_string(c.mode) + "/" +
                     std::to_string(c.difficulty));
        Manager().store = c.store;
        EXPECT_EQ(Manager().GetLeaderBoardName(c.mode, c.difficulty), c.total);
        EXPECT_EQ(Manager().GetLeaderBoardName(c.mode, c.difficulty, "n01", false, 3), c.stage);
    }
}

TEST_F(PlatformManagerTest, TheRankingButtonsTellThePlayerTheServiceIsMissing) {
    // The refusal is returned at once, while the popup is looked for only after some frames.
    EXPECT_FALSE(CheckLeaderBoardServiceAvailable());
    Step(20);
    CommonPopup* popup = ui->GetOpenedPopup<CommonPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->textTitle->GetText(), Localization::Get("alert"));
    EXPECT_EQ(popup->textMessage->GetText(), Localization::Get("service_not_available"));
    EXPECT_EQ(shell->sounds.back(), "ui/sfx_warning");
}

// A grade counts for a planet whose trophy is exactly that grade, never the grades below it.
TEST_F(PlatformManagerTest, AGoldTrophyAloneUnlocksGoldButNoLowerGrade) {
    // Achievements are recorded only while logged in, which the second half of the test checks
    // from the other side.
    Manager().logined = true;
    // Level 25 lies between two level achievements: 20 is reached and 30 is not. The trophy value
    // 3 stands for gold.
    PlatformNotifications::UpdateAchievements(Player(R"({"level": 25, "planetInfos": [{"id": "n01", "nt": 3}]})"));
    const auto unlocked = [](AchievementType type) {
        return Manager().IsAchievementUnlocked(static_cast<std::int32_t>(type));
    };
    EXPECT_TRUE(unlocked(AchievementType::ac_gold));
    EXPECT_FALSE(unlocked(AchievementType::ac_bronze));
    EXPECT_FALSE(unlocked(AchievementType::ac_silver));
    EXPECT_TRUE(unlocked(AchievementType::ac_lv20));
    EXPECT_FALSE(unlocked(AchievementType::ac_lv30));
    Manager().logined = false;
    // Cleared first, so that an empty list afterwards shows that the update without a login added
    // nothing.
    Manager().unlockedAchievements.clear();
    PlatformNotifications::UpdateAchievements(*UserData::Data());
    EXPECT_TRUE(Manager().unlockedAchievements.empty());
}

// Without a game service every submission answers no result and every query its own key with nothing in
// it, also when logged in with a score and a board name; the answers come before the call returns.
TEST_F(PlatformManagerTest, SubmissionsAndQueriesAnswerAtOnceWithNothing) {
    Manager().store = StoreType::Steam;
    Manager().logined = true;
    const StageRankingSearchData stage{MasterGameModeType::Standard, MasterDifficultyType::Hard, "n01", false, 3};
    const TotalRankingSearchData total{MasterGameModeType::Endless, MasterDifficultyType::Normal};
    // Both boards have a name here, so the empty answers below cannot be put down to a missing
    // one.
    ASSERT_FALSE(Manager().GetLeaderBoardName(stage).empty());
    ASSERT_EQ(Manager().GetLeaderBoardName(total), "t_normal_endless");
    StageRankingData stageEntry;
    stageEntry.score = 500;
    TotalRankingData totalEntry;
    totalEntry.score = 500;

    std::vector<std::string> answers;
    const auto submitted = [&answers](std::optional<RankingUpdateData> result) {
        answers.push_back(result ? "result" : "none");
    };
    Manager().SummitLeaderBoardData(stage, stageEntry, submitted);
    Manager().SummitLeaderBoardData(total, totalEntry, submitted);
    const auto stageAnswer = [&answers, &stage](const StageRankingSearchData& key, int count, int rank,
                                                const std::vector<StageRankingData>& entries) {
        // Writes count, rank and number of entries as one text. An answer that carries a different
        // key becomes "other key" and fails the comparison.
        answers.push_back(key.planetId == stage.planetId && key.stageNumber == stage.stageNumber
                              ? std::to_string(count) + "/" + std::to_string(rank) + "/" + std::to_string(entries.size())
                              : "other key");
    };
    const auto totalAnswer = [&answers, &total](const TotalRankingSearchData& key, int count, int rank,
                                                const std::vector<TotalRankingData>& entries) {
        answers.push_back(key.gameMode == total.gameMode && key.difficulty == total.difficulty
                              ? std::to_string(count) + "/" + std::to_string(rank) + "/" + std::to_string(entries.size())
                              : "other key");
    };
    // This query reports no rank, so 0 is filled in to share the helper with the other queries.
    // The range 0 to -5 is answered like any other.
    Manager().GetLeaderBoardEntries(stage, 0, -5, [&stageAnswer](const auto& key, int count, const auto& entries) {
        stageAnswer(key, count, 0, entries);
    });
    Manager().GetLeaderBoardEntries(total, 10, 50, [&totalAnswer](const auto& key, int count, const auto& entries) {
        totalAnswer(key, count, 0, entries);
    });
    Manager().GetLeaderBoardEntriesAroundMe(stage, 5, 5, stageAnswer);
    Manager().GetLeaderBoardEntriesAroundMe(total, 5, 5, totalAnswer);
    Manager().GetLeaderBoardEntriesFriends(stage, stageAnswer);
    Manager().GetLeaderBoardEntriesFriends(total, totalAnswer);
    // Two submissions and six queries, in the order of the calls. No frame runs in between, so an
    // answer that came later would be missing from the list.
    EXPECT_EQ(answers, (std::vector<std::string>{"none", "none", "0/0/0", "0/0/0", "0/0/0", "0/0/0", "0/0/0", "0/0/0"}));

    int avatars = 0;
    // A null picture counts 1 and a real one 100, so a total of 1 means exactly one answer,
    // without a picture.
    Manager().GetAvatar("someone", [&avatars](platform::SpritePtr picture) { avatars += picture == nullptr ? 1 : 100; });
    EXPECT_EQ(avatars, 1);
}

// A cloud save answers once, at once: nothing to save without a record, a login first, and with a login
// a refusal, since this build keeps no cloud copy. The record is left as it was.
TEST_F(PlatformManagerTest, ACloudSaveAnswersWhyNothingWasSaved) {
    PlatformGameService service;
    std::vector<std::optional<std::string>> answers;
    const auto answered = [&answers](const std::optional<std::string>& error) { answers.push_back(error); };
    // No player record is installed yet, so there is nothing to save and the answer carries no
    // error.
    service.SaveToCloud(true, answered);
    UserData& player = Player(R"({"level": 3})");
    const std::int64_t stamp = player.Timestamp();
    // Now a record exists but the manager is not logged in, which is the second answer.
    service.SaveToCloud(true, answered);
    Manager().logined = true;
    service.SaveToCloud(false, answered);
    // The refusal after a login is the general error text with the code -1 filled in.
    const platform::FormatArg code[] = {-1};
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{
                           std::nullopt, LocalizedText("please_login_first"),
                           PlayerDataServices::Text().Format("error_alert_p1", code)}));
    // An unchanged time stamp shows that the refused saves did not mark the record as saved.
    EXPECT_EQ(player.Timestamp(), stamp);
    service.SaveToCloud(false, {});  // no answer wanted: nothing happens
}

// The first access runs the start routine once: the build's environment, then the end line.
TEST_F(PlatformManagerTest, TheStartRoutineLogsTheEnvironmentOnce) {
    platform::LogCapture log;
    // The capture above must already be running when the manager is reset, because the next access
    // logs the start lines.
    GlobalPlatformManager::ResetForTests();
    GlobalPlatformManager& manager = Manager();
    EXPECT_TRUE(manager.IsInitialized());
    // Values that depend on the machine are left out and only their labels compared; the platform
    // and the store are fixed for this build and are checked in full.
    for (const char* line : {"<Environment> Identifier : ", "<Environment> Application Version : ",
                             "<Environment> Application Platform : ", "<Environment> System Language : ",
                             "<Environment> Build Platform : Window", "<Environment> Build Store : None",
                             "[GlobalPlatformManager] initialization finished."}) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
    log.Clear();
    // Neither an explicit Initialize nor another access may run the routine again, so the cleared
    // log has to stay empty.
    manager.Initialize();
    Manager();
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace popuptest
