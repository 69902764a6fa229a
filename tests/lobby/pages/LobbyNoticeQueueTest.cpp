/*
 * Feeds the lobby page small JSON player records and checks which notices it opens, in what order,
 * and when the tutorial starts behind them. A test loads a record, opens the lobby, then
 * repeatedly steps frames, notes the open popup as a short string and closes it so that the chain
 * can move on. The tutorial starter writes into the same list as the popups, so one comparison
 * proves the order of both. The record has to be in place before the lobby opens, because the
 * opening itself puts the due notices in the queue.
 */
#include "LobbyPagesFixture.h"

#include "shop/pages/PackagePopup.h"
#include "shop/pages/ShopPageClasses.h"
#include "foundation/FileUtility.h"

#include <array>

#include "lobby/pages/notices/LobbyNoticePopups.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "platform/device/Storage.h"
#include "platform/input/Input.h"
#include "shell/pages/CommonPopup.h"
#include "shell/pages/RewardPopup.h"
#include "shell/text/Localization.h"
#include "support/TempFolder.h"

namespace {

using lobbytest::LobbyPagesTest;
using Contents = UserData::ContentsType;

// n01 opens its first contents after one Easy clear and all of them after two; its trophies come at
// 2, 3 and 4 medals. n02 is the last planet.
constexpr const char* kPlanets = R"(
    Planet: [{ Id: "n01", Next: "n02", MainStageCount: 1, TotalStageCount: 2, TotalLandingMissionCount: 0,
               SilverTrophy: 2, GoldTrophy: 3, PlatinumTrophy: 4, DiamondTrophy: 100, ContentsType: Main },
             { Id: "n02", MainStageCount: 1, TotalStageCount: 1, SilverTrophy: 1, GoldTrophy: 1, ContentsType: Main }],
    Stage: [{ PlanetId: "n01", StageNumber: 1, StarScore: 90, StarGold: 10 }, { PlanetId: "n01", StageNumber: 2 },
            { PlanetId: "n02", StageNumber: 1 }],
    Level: [{ Level: 1, NextExp: 1000 }, { Level: 2, NextExp: 1000 }, { Level: 3, NextExp: 1000 }])";

class NoticeQueueTest : public LobbyPagesTest {
protected:
    void SetUp() override {
        // The base set-up resets the master data and installs the layouts, so it has to run before
        // UseMaster; the other way round it would throw the planets away again.
        LobbyPagesTest::SetUp();
        ShopPageClasses::Register();  // the first-contents offer is the shop's package popup
        UseMaster(kPlanets);
        // The lambda captures the fixture, while the starter is static. The base TearDown puts an
        // empty one back, so the capture does not outlive the test.
        LobbyPage::SetTutorialStarter([this] {
            ++tutorialStarts;
            shown.push_back("tutorial");
        });
        LobbyPage::SetTutorialQuery({});
        LobbyPage::ShowFirstContents = false;
    }
    // The tutorial query and ShowFirstContents are static too and would carry over into the next
    // test's opening, where they decide whether an offer is queued or the chain stops.
    void TearDown() override {
        LobbyPage::SetTutorialQuery({});
        LobbyPage::ShowFirstContents = false;
        LobbyPagesTest::TearDown();
    }

    // Asks the manager for each notice class by name and keeps those that are open. CommonPopup is
    // in the list although no test here expects one, so that a stray one shows up in the
    // comparison instead of going unseen.
    static std::vector<UIPopup*> OpenNotices() {
        GlobalUIManager* ui = GlobalUIManager::Instance();
        std::vector<UIPopup*> open;
        for (const char* name : {"RewardPopup", "LevelUpPopup", "UnlockPopup", "TrophyPopup", "PlanetContentsPopup",
                                 "AttendancePopup", "PackagePopup", "CommonPopup"}) {
            if (UIPopup* popup = ui->GetOpenedPopup(UIClass::Named(name))) open.push_back(popup);
        }
        return open;
    }
    // Turns a popup into the text the expectations use: "trophy n01 2 3" is the planet, the
    // numeric trophy and the medal count. A class without a case of its own falls through to its
    // class name.
    static std::string Describe(UIPopup* popup) {
        if (auto* p = dynamic_cast<TrophyPopup*>(popup))
            return "trophy " + p->PlanetId() + " " + std::to_string(static_cast<int>(p->Trophy())) + " " +
                   std::to_string(p->Medals());
        if (auto* p = dynamic_cast<UnlockPopup*>(popup)) return "unlock " + std::to_string(static_cast<int>(p->Contents()));
        if (auto* p = dynamic_cast<LevelUpPopup*>(popup)) return "levelup " + std::to_string(p->LastLevel());
        if (auto* p = dynamic_cast<PlanetContentsPopup*>(popup)) return "contents " + p->PlanetId();
        if (auto* p = dynamic_cast<PackagePopup*>(popup)) return "package " + p->ProductId();
        if (dynamic_cast<AttendancePopup*>(popup) != nullptr) return "attendance";
        // Star rewards share the RewardPopup class with other rewards, so the localized message is
        // what tells them apart.
        if (auto* p = dynamic_cast<RewardPopup*>(popup))
            return p->Message() == Localization::Get("collect_star_auto_reward") ? "star rewards" : "reward";
        return popup->ClassName();
    }
    // Closes the notices one at a time as a player would, noting each; never two open at once.
    void CloseNotices(int most = 20) {
        // The bound ends the test if a notice keeps coming back. Forty frames a round leave time
        // for the last popup to close and the next to open, so an empty result afterwards counts
        // as the end of the chain. A failed ASSERT leaves this helper and not the calling test,
        // which still goes on to compare the list.
        for (int n = 0; n < most; ++n) {
            Step(40);
            const std::vector<UIPopup*> open = OpenNotices();
            ASSERT_LE(open.size(), 1u) << "two notices open at once";
            if (open.empty()) return;
            shown.push_back(Describe(open.front()));
            GlobalUIManager::Instance()->ClosePopup(open.front());
        }
    }
    LobbyPage* OpenLobby() { return Open<LobbyPage>(); }

    int tutorialStarts = 0;
    std::vector<std::string> shown;
};

using Shown = std::vector<std::string>;

// Several notices fall due at once: level 2 is one above lastLevel 1, the stored sc of 90 equals
// stage 1's StarScore, and both of n01's two stages carry ec, which unlocks the second group of
// contents and makes the offer due.
TEST_F(NoticeQueueTest, AFirstOpeningShowsStarsLevelUpUnlocksAndTheOfferInTurnThenTheTutorial) {
    UseRecord(R"({"level": 2, "lastLevel": 1, "playContents": 1,
                  "stageRewardInfos": [{"id": "n01", "no": 1, "sp": false, "df": 2, "sc": 90}],
                  "stageInfos": [{"id": "n01", "sp": false, "no": 1, "ec": true, "nc": true},
                                 {"id": "n01", "sp": false, "no": 2, "ec": true}]})");
    LobbyPage::ShowFirstContents = true;
    LobbyPage* lobby = OpenLobby();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(tutorialStarts, 0);  // waits for the last notice
    CloseNotices();
    EXPECT_EQ(shown, (Shown{"star rewards", "levelup 1", "unlock 2", "unlock 1", "unlock 4096",
                            "unlock 4", "package pkg_first", "tutorial"}));
    // Showing an unlock notice must also write the unlock to the record. Module was not announced,
    // so it has to stay locked.
    for (Contents c : {Contents::Skill, Contents::Enhance, Contents::FusionTower, Contents::Lab})
        EXPECT_TRUE(Record().IsUnlockedContents(c)) << static_cast<int>(c);
    EXPECT_FALSE(Record().IsUnlockedContents(Contents::Module));
    // The opening uses the flag up; left true, it would ask for the offer again at the next
    // opening.
    EXPECT_FALSE(LobbyPage::ShowFirstContents);
}

// In the first case stage 1 gives 1 + 1 medals and stage 2 gives 1, so 3 medals reach silver (2)
// and gold (3) but not platinum (4), and the Normal clears of both stages add bronze. The last
// case has 2 medals with silver already noted in nt, so nothing is left; n02's 4 medals pass its
// gold mark of 1 and still give no trophy. An unlockedContents of -1 has all bits set, which keeps
// unlock notices out.
TEST_F(NoticeQueueTest, TrophiesComeInRisingOrderFromTheLastNotifiedOneAndNeverForTheLastPlanet) {
    struct Case {
        const char* name;
        const char* record;
        Shown expected;
    };
    // Medals: a Hard clear counts one beside its challenge medals.
    const std::array<Case, 3> cases{{
        {"bronze, silver and gold at once",
         R"({"unlockedContents": -1, "stageInfos": [
               {"id": "n01", "sp": false, "no": 1, "nc": true, "hc": true, "cm": 1},
               {"id": "n01", "sp": false, "no": 2, "nc": true, "cm": 1}]})",
         {"trophy n01 1 3", "trophy n01 2 3", "trophy n01 3 3", "contents n01", "tutorial"}},
        {"silver before the Normal clears",
         R"({"unlockedContents": -1, "stageInfos": [{"id": "n01", "sp": false, "no": 1, "hc": true, "cm": 1}]})",
         {"trophy n01 2 2", "tutorial"}},
        {"silver already notified: no bronze afterwards",
         R"({"unlockedContents": -1, "planetInfos": [{"id": "n01", "nt": 2, "nw": true}], "stageInfos": [
               {"id": "n01", "sp": false, "no": 1, "nc": true, "cm": 1},
               {"id": "n01", "sp": false, "no": 2, "nc": true},
               {"id": "n02", "sp": false, "no": 1, "nc": true, "hc": true, "cm": 3}]})",
         {"tutorial"}},
    }};
    for (const Case& c : cases) {
        shown.clear();
        UseRecord(c.record);
        LobbyPage* lobby = OpenLobby();
        ASSERT_NE(lobby, nullptr) << c.name;
        CloseNotices();
        EXPECT_EQ(shown, c.expected) << c.name;
        // The page has to be gone before the next case, so that OpenLobby runs a full opening
        // against the new record.
        GlobalUIManager::Instance()->ClosePageImmediately(lobby);
        Step(5);
    }
}

// One Hard clear and two challenge medals make 3, so silver and gold are both due. Bronze is not,
// as stage 2 has no Normal clear.
TEST_F(NoticeQueueTest, ASecondRefreshWhileANoticeIsOpenQueuesNothingTwiceAndOpensNoSecondPopup) {
    UseRecord(R"({"unlockedContents": -1, "stageInfos": [
        {"id": "n01", "sp": false, "no": 1, "hc": true, "cm": 2}]})");
    LobbyPage* lobby = OpenLobby();
    ASSERT_NE(lobby, nullptr);
    Step(40);
    ASSERT_EQ(OpenNotices().size(), 1u);
    EXPECT_TRUE(lobby->IsChainRunning());
    lobby->Refresh();  // the option popup's close
    EXPECT_EQ(lobby->QueuedNotices().size(), 1u);  // gold still waits once; silver is open
    CloseNotices();
    EXPECT_EQ(shown, (Shown{"trophy n01 2 3", "trophy n01 3 3", "tutorial"}));
    // The highest trophy shown is stored in the record, which is what keeps a later opening from
    // announcing it again.
    EXPECT_EQ(Record().GetPlanetInfo("n01").nt, TrophyType::Gold);
}

TEST_F(NoticeQueueTest, DuringATutorialTheOfferDoesNothingAndTheChainStops) {
    UseRecord(R"({"unlockedContents": -1, "planetInfos": [{"id": "n01", "nt": 5, "nw": true}],
                  "stageInfos": [{"id": "n01", "sp": false, "no": 1, "ec": true},
                                 {"id": "n01", "sp": false, "no": 2, "ec": true}]})");
    // The query stays true for the whole test, yet the second refresh does start the tutorial. It
    // is therefore the offer's own entry that ends the first chain, not the query by itself.
    LobbyPage::SetTutorialQuery([] { return true; });
    LobbyPage::ShowFirstContents = true;
    LobbyPage* lobby = OpenLobby();
    ASSERT_NE(lobby, nullptr);
    CloseNotices();
    EXPECT_TRUE(shown.empty());  // no offer, and no tutorial start behind it
    // A chain that stops early must also give up its running state, or the refresh below could not
    // start a new one.
    EXPECT_FALSE(lobby->IsChainRunning());
    EXPECT_FALSE(LobbyPage::ShowFirstContents);
    lobby->Refresh();
    CloseNotices();
    EXPECT_EQ(shown, Shown{"tutorial"});  // the offer is not queued again
}

TEST_F(NoticeQueueTest, AContentWhosePlanetHasNoMasterRowIsSkippedAndSaid) {
    UseRecord(R"({"unlockedContents": 0, "planetInfos": [{"id": "n04", "ec": 99}]})");
    // The capture has to exist before the lobby opens, since the message is logged while the
    // notices are worked out or shown.
    platform::LogCapture log;
    ASSERT_NE(OpenLobby(), nullptr);
    CloseNotices();
    EXPECT_TRUE(log.Contains("no master planet n04"));
    EXPECT_FALSE(Record().IsUnlockedContents(Contents::Item));
    EXPECT_FALSE(Record().IsUnlockedContents(Contents::Renovation));
}

// The first record has both stages cleared but lists pkg_first in checkList; the second has not
// bought it but has cleared one stage of two. Either reason alone must hold the offer back.
TEST_F(NoticeQueueTest, AnOfferAlreadyBoughtOrAPlanetNotClearedQueuesNoOffer) {
    for (const char* record :
         {R"({"unlockedContents": -1, "checkList": ["pkg_first"], "planetInfos": [{"id": "n01", "nw": true}],
              "stageInfos": [{"id": "n01", "sp": false, "no": 1, "ec": true}, {"id": "n01", "sp": false, "no": 2, "ec": true}]})",
          R"({"unlockedContents": -1, "stageInfos": [{"id": "n01", "sp": false, "no": 1, "ec": true}]})"}) {
        shown.clear();
        UseRecord(record);
        // Set again for each record, because the opening before it has cleared the flag.
        LobbyPage::ShowFirstContents = true;
        LobbyPage* lobby = OpenLobby();
        ASSERT_NE(lobby, nullptr);
        CloseNotices();
        EXPECT_EQ(shown, Shown{"tutorial"}) << record;
        GlobalUIManager::Instance()->ClosePageImmediately(lobby);
        Step(5);
    }
}

// As a player meets them: each notice waits for the one before it and the back key closes it; the
// unlocks they announce reach the save file.
TEST_F(NoticeQueueTest, TheBackKeyClosesTheNoticesOneAtATimeAndTheUnlocksAreSaved) {
    TempFolder folder;
    const std::string dataPath = platform::Storage::PersistentDataPath();
    // The path, the shared preferences and the file utility are switched together, so that nothing
    // held from the former folder is mixed with the new one.
    const auto useFolder = [](const std::string& path) {
        platform::Storage::SetPersistentDataPath(path);
        platform::Preferences::ResetShared();
        FileUtility::ResetForTests();
    };
    useFolder(folder.Path());
    UseRecord(R"({"level": 1, "lastLevel": 1, "playContents": 1,
                  "stageInfos": [{"id": "n01", "sp": false, "no": 1, "ec": true, "nc": true}]})");
    ASSERT_NE(OpenLobby(), nullptr);
    // One frame with the key in the given state. A press needs a second call with false; otherwise
    // the next round would find the key still held instead of newly pressed.
    const auto pressBack = [this](bool down) {
        platform::Input::BeginFrame();
        platform::Input::SetKey(platform::KeyCode::Escape, down);
        Step();
    };
    for (int n = 0; n < 10; ++n) {
        Step(40);
        const std::vector<UIPopup*> open = OpenNotices();
        ASSERT_LE(open.size(), 1u) << "two notices open at once";
        if (open.empty()) break;
        shown.push_back(Describe(open.front()));
        pressBack(true);
        pressBack(false);
    }
    EXPECT_EQ(shown, (Shown{"unlock 2", "unlock 1", "unlock 4096", "tutorial"}));
    UserData::Save();
    // Dropping the record and the shared preferences forces Load to read what Save wrote, not what
    // is still in memory.
    UserData::SetData(nullptr);
    platform::Preferences::ResetShared();
    UserData::Load();
    ASSERT_NE(UserData::Data(), nullptr);
    for (Contents c : {Contents::Skill, Contents::Enhance, Contents::FusionTower})
        EXPECT_TRUE(Record().IsUnlockedContents(c)) << static_cast<int>(c);
    // One Easy clear opens the first group alone; Lab belongs to the group that needs both stages.
    EXPECT_FALSE(Record().IsUnlockedContents(Contents::Lab));
    platform::Input::Reset();
    // Done while the temporary folder still exists, so that later tests do not work on a path that
    // belonged to this one.
    useFolder(dataPath);
}

} // namespace
