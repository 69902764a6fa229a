/*
 * Drives the difficulty chooser, the game mode chooser and the menu through the popup manager and
 * checks what they show, lock and save. A test first writes a user record, then opens a popup with
 * OpenPopup, whose callback hands a chooser its planet data, and then calls the click handlers
 * directly. Results are read from the popup's toggles and texts and from the record, which the
 * choosers update as soon as a pick is made. The popup manager and the localization debug mode
 * outlive a single case, so loops close their popups between cases and the fixture switches the
 * mode back.
 */
#include "LobbyPagesFixture.h"

#include "lobby/pages/popups/DifficultyPopup.h"
#include "lobby/pages/popups/GameModePopup.h"
#include "lobby/pages/popups/MenuPopup.h"
#include "platform/ui/Text.h"
#include "shell/pages/Common2Popup.h"
#include "shell/pages/CommonPopup.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using lobbytest::LobbyPagesTest;

// Both planets have a single stage, so a record with one Normal clear and one landing mission (nc
// 1, lm 1) already covers the whole planet.
constexpr const char* kPlanets = R"(
    Planet: [{ Id: "n01", IsOpen: true, ContentsType: Main, Number: 1, TotalStageCount: 1, MainStageCount: 1,
               SilverTrophy: 10, GoldTrophy: 20, PlatinumTrophy: 30, DiamondTrophy: 40 },
             { Id: "s01", IsOpen: true, ContentsType: Sub, Number: 1, TotalStageCount: 1, MainStageCount: 1,
               SilverTrophy: 10, GoldTrophy: 20, PlatinumTrophy: 30, DiamondTrophy: 40 }],
    Stage: [{ PlanetId: "n01", ContentsType: Main, StageNumber: 1, StageType: Protection },
            { PlanetId: "s01", ContentsType: Sub, StageNumber: 1, StageType: Protection }])";

class StageRoadPopupsTest : public LobbyPagesTest {
protected:
    void SetUp() override {
        LobbyPagesTest::SetUp();
        UseMaster(kPlanets);
        // The tests compare texts with localization keys such as locked_content_desc, which is
        // what debug mode makes the texts show.
        Localization::SetDebugMode(true);
    }
    void TearDown() override {
        // The mode is static, so it would otherwise stay on for later tests in the same process.
        Localization::SetDebugMode(false);
        LobbyPagesTest::TearDown();
    }
    // Polls for the popup by type and returns it once it exists and its transition is over, so
    // that clicks do not land in the middle of the opening. After 120 steps it records a failure
    // that does not stop the test and returns null, so callers assert on the result before using
    // it.
    template <class T> T* OpenPopup(std::function<void(T*)> set) {
        GlobalUIManager::Instance()->OpenPopup<T>(std::move(set));
        for (int i = 0; i < 120; ++i) {
            T* popup = GlobalUIManager::Instance()->GetOpenedPopup<T>();
            if (popup != nullptr && !popup->IsTransitioning()) return popup;
            Step();
        }
        ADD_FAILURE() << "the popup did not open";
        return nullptr;
    }
    // An unset reference counts as off.
    static bool On(const platform::Ref<ToggleUIComponent>& toggle) { return toggle && toggle->IsOn(); }
    // Gives the message five steps to appear, then looks the common popup up by type and compares
    // its text with the key.
    bool LockedMessageShown() {
        Step(5);
        CommonPopup* popup = GlobalUIManager::Instance()->GetOpenedPopup<CommonPopup>();
        return popup != nullptr && popup->textMessage && popup->textMessage->GetText() == "locked_content_desc";
    }
};

TEST_F(StageRoadPopupsTest, TheDifficultyPopupStartsOnTheSavedPickAndLocksHardWithoutATrophy) {
    struct Case {
        int saved;
        const char* planetInfo;
        MasterDifficultyType shown;
        bool hardLocked;
    };
    // Saved 0 falls back to Easy. Saved 3 still opens on Hard while the lock is shown: the lock
    // bars a new pick, not the stored one.
    const Case cases[] = {
        {0, R"({"id": "n01"})", MasterDifficultyType::Easy, true},
        {3, R"({"id": "n01"})", MasterDifficultyType::Hard, true},
        // Bronze: every stage cleared on Normal with every landing mission.
        {2, R"({"id": "n01", "nc": 1, "lm": 1})", MasterDifficultyType::Normal, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        UseRecord(R"({"difficulty": )" + std::to_string(c.saved) + R"(, "planetInfos": [)" + c.planetInfo + "]}");
        const UserData::PlanetInfo info = Record().GetPlanetInfo("n01");
        DifficultyPopup* popup = OpenPopup<DifficultyPopup>([info](DifficultyPopup* p) { p->Set(info); });
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->Difficulty(), c.shown);
        EXPECT_EQ(Record().Difficulty(), c.shown) << "the pick is written at once";
        EXPECT_EQ(On(popup->toggleHardLock), c.hardLocked);
        EXPECT_EQ(On(popup->selectHard), c.shown == MasterDifficultyType::Hard);

        // Easy goes first so that the Hard click starts from a known pick. With the lock on, the
        // popup must still be on Easy afterwards, even in the case that opened on Hard.
        popup->OnClickEasy();
        popup->OnClickHard();
        EXPECT_EQ(popup->Difficulty(), c.hardLocked ? MasterDifficultyType::Easy : MasterDifficultyType::Hard);
        EXPECT_EQ(LockedMessageShown(), c.hardLocked);
        // OpenPopup finds popups by type, so one left over from this case could be taken for the
        // next one's.
        GlobalUIManager::Instance()->CloseAllPopups(true);
        Step(2);
    }
}

TEST_F(StageRoadPopupsTest, EveryCloseOfAChooserConfirmsOnce) {
    UseRecord(R"({"gameMode": 0})");
    int confirmed = 0;
    GameModePopup* popup = OpenPopup<GameModePopup>([](GameModePopup* p) {
        p->Set(MasterData::GetPlanet("n01"), UserData::Data()->GetPlanetInfo("n01"));
    });
    ASSERT_NE(popup, nullptr);
    const platform::Subscription held = popup->OnConfirm().Subscribe([&](GameModePopup*) { ++confirmed; });
    EXPECT_EQ(popup->GameMode(), MasterGameModeType::Standard);
    // The back key and the close button are used on the same popup; the second must not confirm
    // again.
    ASSERT_TRUE(popup->BackKey());
    popup->OnClickClose();
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(Record().GameMode(), MasterGameModeType::Standard);
}

TEST_F(StageRoadPopupsTest, EndlessIsDisabledOnASubPlanetAndLockedOnAMainOneUntilItsContentsOpen) {
    struct Case {
        const char* planet;
        int unlocked;
        bool disabled;
        bool locked;
    };
    // The Sub planet disables Endless outright and shows no lock. On the Main planet Endless is
    // locked with 0 and open with 512. The record holds no clears, so Challenge stays locked in
    // all three cases.
    for (const Case c : {Case{"s01", 0, true, false}, Case{"n01", 0, false, true}, Case{"n01", 512, false, false}}) {
        SCOPED_TRACE(std::string(c.planet) + " unlocked " + std::to_string(c.unlocked));
        UseRecord(R"({"gameMode": 1, "unlockedContents": )" + std::to_string(c.unlocked) + "}");
        const std::string planet = c.planet;
        GameModePopup* popup = OpenPopup<GameModePopup>([planet](GameModePopup* p) {
            p->Set(MasterData::GetPlanet(planet), UserData::Data()->GetPlanetInfo(planet));
        });
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(On(popup->toggleEndlessDisabled), c.disabled);
        EXPECT_EQ(On(popup->toggleEndlessLock), c.locked);
        EXPECT_TRUE(On(popup->toggleChallengeLock));
        // The refused click leaves the pick on Standard and brings up the locked message.
        popup->OnClickChallenge();
        EXPECT_EQ(popup->GameMode(), MasterGameModeType::Standard);
        EXPECT_TRUE(LockedMessageShown());
        GlobalUIManager::Instance()->CloseAllPopups(true);
        Step(2);
    }
}

TEST_F(StageRoadPopupsTest, ABronzeTrophyUnlocksChallengeAndAStoredEndlessStaysMarked) {
    // Bronze: every stage cleared on Normal with every landing mission; EndlessMode open.
    UseRecord(R"({"gameMode": 3, "unlockedContents": 512, "planetInfos": [{"id": "n01", "nc": 1, "lm": 1}]})");
    GameModePopup* popup = OpenPopup<GameModePopup>([](GameModePopup* p) {
        p->Set(MasterData::GetPlanet("n01"), UserData::Data()->GetPlanetInfo("n01"));
    });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GameMode(), MasterGameModeType::Endless);
    EXPECT_TRUE(On(popup->selectEndless));
    EXPECT_EQ(popup->textGameMode->GetComponent<platform::Text>()->GetText(), "endless_mode");
    EXPECT_FALSE(On(popup->toggleChallengeLock));
    popup->OnClickChallenge();
    EXPECT_EQ(popup->GameMode(), MasterGameModeType::Challenge);
    EXPECT_EQ(Record().GameMode(), MasterGameModeType::Challenge) << "written at once";
    EXPECT_EQ(popup->textDescription->GetComponent<platform::Text>()->GetText(), "challenge_mode_desc");
    // The Endless button changes nothing.
    popup->OnClickEndless();
    EXPECT_EQ(popup->GameMode(), MasterGameModeType::Challenge);
    popup->OnClickStandard();
    EXPECT_TRUE(On(popup->selectStandard));
    EXPECT_FALSE(On(popup->selectChallenge));
    EXPECT_EQ(Record().GameMode(), MasterGameModeType::Standard);
}

TEST_F(StageRoadPopupsTest, TheDifficultyDetailFlipsAndTheBackKeyConfirmsTheLastPick) {
    UseRecord(R"({"difficulty": 1})");
    int confirmed = 0;
    MasterDifficultyType seen = MasterDifficultyType::None;
    DifficultyPopup* popup = OpenPopup<DifficultyPopup>([](DifficultyPopup* p) {
        p->Set(UserData::Data()->GetPlanetInfo("n01"));
    });
    ASSERT_NE(popup, nullptr);
    // The pick is read inside the callback, which shows that it is already in place when the
    // confirmation goes out.
    const platform::Subscription held = popup->OnConfirm().Subscribe([&](DifficultyPopup* p) {
        ++confirmed;
        seen = p->Difficulty();
    });
    EXPECT_FALSE(On(popup->toggleDetail));
    popup->OnClickInfo();
    EXPECT_TRUE(On(popup->toggleDetail));
    popup->OnClickNormal();
    EXPECT_EQ(popup->textDetail->GetComponent<platform::Text>()->GetText(), "normal_mode_detail");
    ASSERT_TRUE(popup->BackKey());
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(seen, MasterDifficultyType::Normal);
    EXPECT_EQ(Record().Difficulty(), MasterDifficultyType::Normal);
}

TEST_F(StageRoadPopupsTest, TheMenuTakesInputAgainOnceTheQuitQuestionIsCancelled) {
    UseRecord("{}");
    // The menu is given no data, so the callback is an empty function.
    MenuPopup* menu = OpenPopup<MenuPopup>({});
    ASSERT_NE(menu, nullptr);
    menu->OnClickExit();
    EXPECT_FALSE(menu->IsInteractable());
    Step(5);
    Common2Popup* question = GlobalUIManager::Instance()->GetOpenedPopup<Common2Popup>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->textMessage->GetText(), "quit_question");
    question->Cancel();
    // Input is not required to return in the same step as Cancel; the check allows 60 steps for
    // it.
    Step(60);
    EXPECT_TRUE(menu->IsInteractable());
}

} // namespace
