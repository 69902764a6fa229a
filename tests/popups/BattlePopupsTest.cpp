/*
 * Drives the battle's popups over the bundled layouts and a launched battle: the pause menu, the
 * result with its follow-ups, the star and medal popups, the information popups and the stage
 * selection's read-only ones. The fixtures build on each other: the base launches the battle, the
 * next opens results and counts their answers, and later ones add ads or row helpers. Popups show
 * and close over several frames, so tests step the engine before they look. Calls to the battle's
 * neighbours land in a journal whose entries are counted.
 */
#include "shop/pages/PackagePopup.h"
#include "shop/pages/ShopPageClasses.h"
#include "platform/device/Partner.h"
#include "shop/GlobalMonetizationManager.h"
#include "shop/ScriptedPartner.h"
#include "battle/manager/BattleFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/interface/GameStatisticsPanel.h"
#include "battle/manager/GameResultData.h"
#include "masterdata/MasterData.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Templates.h"
#include "popups/BattlePopups.h"
#include "popups/FusionRecipePopup.h"
#include "popups/GameMonsterCavePopup.h"
#include "popups/InformationPlayerDataUi.h"
#include "popups/InformationPopup.h"
#include "popups/MedalCollectingPopup.h"
#include "popups/StarCollectingPopup.h"
#include "shell/widgets/ElementComponent.h"
#include "shell/widgets/ElementPanel.h"
#include "lobby/pages/LobbyPageClasses.h"
#include "lobby/pages/notices/LobbyNoticePopups.h"
#include "lobby/pages/popups/GameReadyPopup.h"
#include "lobby/pages/popups/OptionPopup.h"
#include "popups/GuidePopup.h"
#include "popups/StageInfoPopup.h"
#include "popups/StageRewardInfoPopup.h"
#include "popups/StageTimelinePopup.h"
#include "battle/stage/GameMonsterSequence.h"
#include "battle/stage/GameStage.h"
#include "lobby/widgets/StageRewardPanel.h"
#include "lobby/widgets/TimelineBar.h"
#include "lobby/widgets/LobbyWidgetServices.h"
#include "masterdata/GlobalPlatformManager.h"
#include "playerdata/UserConfig.h"
#include "shell/pages/RewardPopup.h"
#include "lobby/panels/FusionRecipePanel.h"
#include "lobby/panels/InformationBuildingPanel.h"
#include "playerdata/PlayerDataServices.h"
#include "playerdata/UserData.h"
#include "popups/GameOptionPopup.h"
#include "popups/GameResultPopup.h"
#include "shell/ShellClasses.h"
#include "shell/sound/GlobalSoundManager.h"
#include "shell/pages/Common2Popup.h"
#include "shell/pages/CommonPopup.h"
#include "shell/text/Localization.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/UiLayouts.h"

using ::testing::ElementsAre;

namespace {

// The bundled popup layouts over a battle of n01 stage 2 (the stand-in stage and the recording
// neighbours); texts show their keys.
class BattlePopupsTest : public BattleTest {
protected:
    // The layouts and popup classes are registered before anything opens, because the pause menu
    // is opened by its class name alone. Debug mode makes a text return its key, so the tests
    // compare keys and do not depend on a language.
    void SetUp() override {
        BattleTest::SetUp();
        UiLayouts::Install();
        ShellClasses::Register();
        LobbyPageClasses::Register();
        RegisterPopupClasses();
        Localization::SetDebugMode(true);
        manager = LaunchBattle(StageSetting("n01", 2));
        ASSERT_NE(manager, nullptr);
        ui = GlobalUIManager::Instance();
    }
    // The localization mode and the template source outlive a test, so they are put back here.
    // This matters after the tests that remove the template source.
    void TearDown() override {
        Localization::ResetForTests();
        platform::Templates::Clear();
        BattleTest::TearDown();
    }

    // Opens the option popup as the battle page does, by class name alone, and lets its show end.
    GameOptionPopup* OpenOptionByName() {
        ui->OpenPopup(UIClass::Named(GameOptionPopup::kClassName));
        Step(40);
        return ui->GetOpenedPopup<GameOptionPopup>();
    }
    // Invokes the button's handlers directly, so a click works even on a button that another popup
    // covers. A missing button fails the test, but the ASSERT leaves just this helper and the
    // caller goes on.
    static void Click(const platform::Ref<platform::Button>& button) {
        ASSERT_TRUE(button);
        button->OnClick().Invoke();
    }
    // Counts exact entries over the whole journal. Tests therefore note the count before an action
    // and compare the difference, unless the entry cannot have occurred earlier.
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }
    // InfoPopupsTest declares a template with the same name that hides this one, so its tests call
    // this with the class name in front.
    bool Opened(const UIClass& type) const { return ui->GetOpenedPopup(type) != nullptr; }

    GameManager* manager = nullptr;
    GlobalUIManager* ui = nullptr;
};

TEST_F(BattlePopupsTest, TheOptionPopupPausesTheBattleWhileOpenAndCloseResumesIt) {
    ASSERT_FALSE(manager->IsPaused);
    // Baselines, as launching the battle may already have written such entries.
    const int pauses = Count("ui.OnPause");
    const int resumes = Count("ui.OnResume");
    GameOptionPopup* popup = OpenOptionByName();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Manager(), manager);
    EXPECT_TRUE(manager->IsPaused);
    EXPECT_EQ(Count("ui.OnPause"), pauses + 1);
    EXPECT_FALSE(popup->toggleRegame->IsOn());  // not landed yet

    // The second click arrives while the popup is closing. It must not resume the battle again, so
    // exactly one resume is expected below.
    Click(popup->buttonClose);
    Click(popup->buttonClose);
    Step(40);
    EXPECT_EQ(ui->GetOpenedPopup<GameOptionPopup>(), nullptr);
    EXPECT_FALSE(manager->IsPaused);
    EXPECT_EQ(Count("ui.OnResume"), resumes + 1);
}

// An opener that paused the battle itself keeps it paused, and its resume is not doubled.
TEST_F(BattlePopupsTest, ABattlePausedByTheOpenerIsLeftToTheOpener) {
    // The battle is paused before the popup opens. The popup has to notice that it did not pause
    // it itself, and then neither pauses on opening nor resumes on closing, which would take the
    // decision from the opener.
    manager->Pause();
    const int pauses = Count("ui.OnPause");
    const int resumes = Count("ui.OnResume");
    OpenOptionByName();
    EXPECT_EQ(Count("ui.OnPause"), pauses);
    ui->GetOpenedPopup<GameOptionPopup>()->OnClickClose();
    Step(40);
    EXPECT_TRUE(manager->IsPaused);
    EXPECT_EQ(Count("ui.OnResume"), resumes);
}

TEST_F(BattlePopupsTest, ReplayGoesThroughTheReadyPopupAndRestartsTheBattleOnce) {
    manager->IsLand = true;
    // Gives the last setting a booster, so that the empty lists checked below show the boosters
    // were really dropped and not merely absent.
    GameManager::LastGameSetting.boosters = std::vector<MasterBooster>{MasterData::GetBooster(MasterBoosterType::Resource)};
    GameOptionPopup* popup = OpenOptionByName();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->toggleRegame->IsOn());
    std::vector<bool> boosters;
    const platform::Subscription heard =
        popup->OnRegame().Subscribe([&boosters](GameOptionPopup&, const GameSetting& setting) {
            // Stores for each replay event whether the setting still carried boosters. The list
            // thus tells the number of events and their content: a single false means one replay
            // without boosters.
            boosters.push_back(!setting.boosters.value_or(std::vector<MasterBooster>{}).empty());
        });

    Click(popup->buttonRegame);
    Step(40);
    GameReadyPopup* ready = ui->GetOpenedPopup<GameReadyPopup>();
    ASSERT_NE(ready, nullptr);
    EXPECT_TRUE(ready->Setting().boosters.value_or(std::vector<MasterBooster>{}).empty());
    EXPECT_TRUE(boosters.empty()) << "nothing happens before the ready popup plays";
    // Play is raised twice, as by a quick double tap. The second must be ignored, or the battle
    // would be restarted and the event heard twice.
    ready->OnPlay().Invoke(ready->Setting());
    ready->OnPlay().Invoke(ready->Setting());
    EXPECT_THAT(boosters, ElementsAre(false));
    EXPECT_TRUE(popup->IsRegameOrExit());
    StepUntil([this] { return Count("shell.OpenGamePage") > 0; });
    // Runs on past the first restart, so a second one that comes some frames later would be
    // counted too.
    Step(40);
    EXPECT_EQ(Count("shell.OpenGamePage"), 1);
    EXPECT_EQ(ui->GetOpenedPopup<GameOptionPopup>(), nullptr);
}

TEST_F(BattlePopupsTest, ReplayIsOfferedOnlyAfterLandingOutsideExpeditionsAndTutorials) {
    GameOptionPopup* popup = OpenOptionByName();
    ASSERT_NE(popup, nullptr);
    const struct {
        const char* name;
        MasterPlayContentsType contents;
        bool landed, tutorial, offered;
    } cases[] = {
        {"landed", MasterPlayContentsType::Main, true, false, true},
        {"expedition", MasterPlayContentsType::Expedition, true, false, false},
        {"before landing", MasterPlayContentsType::Main, false, false, false},
        {"tutorial", MasterPlayContentsType::Main, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        manager->PlayContents = c.contents;
        manager->IsLand = c.landed;
        manager->IsTutorialStage = c.tutorial;
        // The popup worked out its offer when it opened, before these fields were changed, so it
        // has to be set again from the manager.
        popup->Set(*manager);
        EXPECT_EQ(popup->toggleRegame->IsOn(), c.offered);
        // The button is pressed in the refused cases as well: hiding the offer is not enough, the
        // handler itself must open nothing.
        Click(popup->buttonRegame);
        Step(30);
        EXPECT_EQ(ui->GetOpenedPopup<GameReadyPopup>() != nullptr, c.offered);
        // Clears the pause menu and any ready popup, then opens a new menu, since the old pointer
        // must not be used after the closing.
        ui->CloseAllPopups(true);
        Step(2);
        popup = OpenOptionByName();
        ASSERT_NE(popup, nullptr);
    }
}

// The settings popup's changes reach the paused battle at once, before it closes.
TEST_F(BattlePopupsTest, SettingsChangedFromThePauseMenuReachThePausedBattle) {
    GameOptionPopup* popup = OpenOptionByName();
    ASSERT_NE(popup, nullptr);
    Click(popup->buttonOption);
    Step(40);
    OptionPopup* settings = ui->GetOpenedPopup<OptionPopup>();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(manager->IsPaused);
    // Raises the settings popup's events directly instead of moving its controls. What is checked
    // is the pause menu's link from those events to the battle.
    settings->OnGameScrollSpeedSettingChanged().Invoke(2.5f);
    settings->OnEnhancedWaterSettingChanged().Invoke(true);
    EXPECT_EQ(Count("camera.ScrollSpeed 2.500000"), 1);
    EXPECT_EQ(Count("camera.EnhancedWater on"), 1);
    // Pairs the accessor of each settings event with the manager field it has to change, both as
    // member pointers, so that one loop covers them all. A new on/off setting needs a row here.
    const struct {
        platform::Event<bool>& (OptionPopup::*event)();
        bool GameManager::*field;
    } flags[] = {
        {&OptionPopup::OnLowSpecModeSettingChanged, &GameManager::IsLowSpecModeOn},
        {&OptionPopup::OnDisplayHpSettingChanged, &GameManager::IsDisplayHpAlways},
        {&OptionPopup::OnDisplayWallHpSettingChanged, &GameManager::IsDisplayWallHpAlways},
        {&OptionPopup::OnDisplayDamageSettingChanged, &GameManager::IsDisplayDamage},
        {&OptionPopup::OnMonsterPathGuideSettingChanged, &GameManager::IsMonsterPathGuideOn},
        {&OptionPopup::OnMissionAlertSettingChanged, &GameManager::IsMissionAlertOn},
    };
    // Both values are sent in turn. With true alone, a field that happened to be on already would
    // pass without any link.
    for (const auto& flag : flags) {
        (settings->*flag.event)().Invoke(true);
        EXPECT_TRUE(manager->*flag.field);
        (settings->*flag.event)().Invoke(false);
        EXPECT_FALSE(manager->*flag.field);
    }
    EXPECT_TRUE(manager->IsPaused);
}

TEST_F(BattlePopupsTest, TheGuideAndStageInformationOpenOverThePauseMenu) {
    GameOptionPopup* popup = OpenOptionByName();
    ASSERT_NE(popup, nullptr);
    Click(popup->buttonGuide);
    Step(40);
    EXPECT_NE(ui->GetOpenedPopup<GuidePopup>(), nullptr);
    // The button belongs to the pause menu, which the guide now covers; the direct click reaches
    // it all the same. The guide and then the stage information open while the menu stays below
    // them.
    Click(popup->buttonStageInfo);
    Step(40);
    EXPECT_NE(ui->GetOpenedPopup<StageInfoPopup>(), nullptr);
    // Without a game-service login the ranking tells the player and opens nothing.
    Click(popup->buttonRanking);
    Step(40);
    EXPECT_NE(ui->GetOpenedPopup<GameOptionPopup>(), nullptr);
    EXPECT_TRUE(manager->IsPaused);
}

TEST_F(BattlePopupsTest, SurrenderAsksFirstThenEndsTheBattleOnceAsSurrendered) {
    GameOptionPopup* popup = OpenOptionByName();
    const int resumes = Count("ui.OnResume");
    ASSERT_NE(popup, nullptr);
    Click(popup->buttonExit);
    // Two clicks must lead to one question. The notice sound, expected once, would show a second
    // question even if it were hidden behind the first.
    Click(popup->buttonExit);
    Step(40);
    Common2Popup* question = ui->GetOpenedPopup<Common2Popup>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->textMessage->GetText(), "want_exit_game");
    EXPECT_EQ(std::count(shell->sounds.begin(), shell->sounds.end(), "ui/sfx_notice"), 1);
    EXPECT_FALSE(manager->IsFinished);

    question->Confirm();
    // Another exit after the confirmation must not finish the battle again, so one entry for the
    // finish is expected. The battle ends on the confirmation itself, before any frame passes.
    popup->OnClickExit();
    EXPECT_TRUE(manager->IsFinished);
    EXPECT_EQ(manager->ResultType(), GameResultType::Surrendered);
    EXPECT_EQ(Count("ui.OnGameFinished 3"), 1);
    Step(60);
    EXPECT_EQ(ui->GetOpenedPopup<GameOptionPopup>(), nullptr);
    EXPECT_EQ(Count("ui.OnResume"), resumes);  // a finished battle is not resumed
}

TEST_F(BattlePopupsTest, ACancelledSurrenderLeavesThePopupOpenAndTheBattlePaused) {
    GameOptionPopup* popup = OpenOptionByName();
    Click(popup->buttonExit);
    Step(40);
    // Cancel closes just the question. The same popup object is expected afterwards, so the menu
    // must not have been closed and opened again.
    ui->GetOpenedPopup<Common2Popup>()->Cancel();
    Step(40);
    EXPECT_EQ(ui->GetOpenedPopup<GameOptionPopup>(), popup);
    EXPECT_TRUE(manager->IsPaused);
    EXPECT_FALSE(manager->IsFinished);
}

TEST_F(BattlePopupsTest, TheBackKeyClosesTheOptionPopupLikeClose) {
    GameOptionPopup* popup = OpenOptionByName();
    ASSERT_NE(popup, nullptr);
    // The true answer says that the popup took the key. The battle resumes, as it does after the
    // close button.
    EXPECT_TRUE(popup->BackKey());
    Step(40);
    EXPECT_EQ(ui->GetOpenedPopup<GameOptionPopup>(), nullptr);
    EXPECT_FALSE(manager->IsPaused);
}

// The pause menu fades the music down while open; only a close or the back key brings it back, as a
// replay or a surrender leave it to the battle that follows.
TEST_F(BattlePopupsTest, TheMusicComesBackOnlyWhenThePauseMenuIsClosed) {
    platform::AudioClips::Register("bgm/pause_test", 600.0f);
    auto* sound = platform::GameObject::Create("GlobalSoundManager")->AddComponent<GlobalSoundManager>();
    ASSERT_EQ(GlobalSoundManager::Instance(), sound);
    sound->SetMasterVolume(1.0f);
    sound->SetBGMVolume(1.0f);
    sound->PlayBGM("bgm/pause_test");
    // Reads the volume of the music now playing. A missing player or source gives -1, which no
    // check expects, so lost music cannot pass for music faded to 0.
    const auto volume = [sound] {
        GlobalSoundManager::Player* player = sound->CurrentBGM();
        return player != nullptr && player->Source() != nullptr ? player->Source()->Volume() : -1.0f;
    };
    Step(90);
    ASSERT_FLOAT_EQ(volume(), 1.0f);
    manager->IsLand = true;
    // Each case is one way to leave the menu and whether it brings the music back. The replay and
    // surrender actions step the engine themselves, as they go through a second popup. An ASSERT
    // inside such an action ends the action, not the test.
    struct Case {
        const char* name;
        std::function<void(GameOptionPopup&)> leave;
        bool musicBack;
    };
    const Case cases[] = {
        {"close", [](GameOptionPopup& popup) { popup.OnClickClose(); }, true},
        {"back key", [](GameOptionPopup& popup) { popup.BackKey(); }, true},
        {"replay",
         [this](GameOptionPopup& popup) {
             popup.OnClickRegame();
             Step(40);
             GameReadyPopup* ready = ui->GetOpenedPopup<GameReadyPopup>();
             ASSERT_NE(ready, nullptr);
             ready->OnPlay().Invoke(ready->Setting());
         },
         false},
        {"surrender",
         [this](GameOptionPopup& popup) {
             popup.OnClickExit();
             Step(40);
             Common2Popup* question = ui->GetOpenedPopup<Common2Popup>();
             ASSERT_NE(question, nullptr);
             question->Confirm();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A replay starts the battle again.
        StepUntil([this] {
            // The manager has to be looked up again, because a replay replaces the battle and the
            // old pointer no longer counts. Waiting for a stage and an unpaused battle makes sure
            // that the next menu opens over a running one.
            manager = platform::FindObjectOfType<GameManager>();
            return manager != nullptr && manager->Stage.Get() != nullptr && !manager->IsPaused;
        });
        ASSERT_NE(manager, nullptr);
        // The new battle has not landed, and without landing the replay case would be refused.
        manager->IsLand = true;
        GameOptionPopup* popup = OpenOptionByName();
        ASSERT_NE(popup, nullptr);
        Step(90);
        EXPECT_FLOAT_EQ(volume(), 0.0f) << "faded down while the menu is open";
        c.leave(*popup);
        Step(90);
        EXPECT_EQ(ui->GetOpenedPopup<GameOptionPopup>(), nullptr);
        EXPECT_FLOAT_EQ(volume(), c.musicBack ? 1.0f : 0.0f);
        if (!c.musicBack) {
            // After a replay or surrender the music is still faded down. It is raised for the next
            // case, since otherwise the check for a fade would find silence that was already
            // there.
            sound->ResumeBGM();
            Step(90);
        }
    }
}

// The result popup through the window's result popups: what it shows of the record, and its answers.
class ResultPopupTest : public BattlePopupsTest {
protected:
    GameResultPopup* OpenResult(GameResultType result, const GameResultData& data) {
        // The opener is a local that is gone when this returns, long before the player answers.
        // The callbacks capture the fixture instead, whose counters live until the end of the
        // test.
        InterfaceResultPopups popups;
        popups.OpenResult(
            result, *manager, data, [this](const GameSetting&) { ++regames; }, [this] { ++exits; });
        Step(40);
        return ui->GetOpenedPopup<GameResultPopup>();
    }
    // A mixed list for the sorting rules: two experience elements, of which the first is the
    // stage's experience, an empty parts element that must not show, and gold and core as plain
    // rows. The previous score of 0 stands for no earlier record.
    static GameResultData Rewards() {
        GameResultData data;
        data.rewards = {ElementInfo(MasterElementType::Gold, 120), ElementInfo(MasterElementType::Exp, 1500),
                        ElementInfo(MasterElementType::Parts, 0), ElementInfo(MasterElementType::Exp, 7),
                        ElementInfo(MasterElementType::Core, 4)};
        data.prevScore.sc = 0;
        data.curScore.sc = 480;
        data.curRewardInfo.sc = 480;
        return data;
    }
    static std::vector<std::string> RowTexts(const GameResultPopup& popup) {
        std::vector<std::string> texts;
        // Reads the text from the component on each row's object, in panel order, so the tests
        // also check the order of the rewards.
        popup.rewardPanel->ForEach([&texts](ElementComponent& element) {
            texts.push_back(element.countText->GetGameObject().GetComponent<platform::Text>()->GetText());
        });
        return texts;
    }
    static int StarsOn(const GameResultPopup& popup) {
        return static_cast<int>(
            std::count_if(popup.stars.begin(), popup.stars.end(), [](const auto& s) { return s->IsOn(); }));
    }
    int regames = 0;
    int exits = 0;
};

// The title, the toggles and the sound follow the result, while the rewards and scores follow the
// data. From the five elements 1500 goes to the experience text, the empty parts are dropped, and
// gold 120, the second experience 7 and core 4 remain as rows.
TEST_F(ResultPopupTest, AClearShowsItsTitleExperienceRewardsHighScoreAndStars) {
    GameResultPopup* popup = OpenResult(GameResultType::Succeeded, Rewards());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->textResult->GetText(), "game_clear");
    EXPECT_EQ(std::count(shell->sounds.begin(), shell->sounds.end(), "ui/sfx_clear"), 1);
    EXPECT_TRUE(popup->toggleClear->IsOn());
    EXPECT_FALSE(popup->toggleFailed->IsOn());
    // The first Exp element is the experience; empty elements never show.
    EXPECT_EQ(popup->textExp->GetText(), "1,500");
    EXPECT_THAT(RowTexts(*popup), ElementsAre("120", "7", "4"));
    EXPECT_EQ(popup->textPrevHighScore->GetText(), "-");
    EXPECT_EQ(popup->textCurHighScore->GetText(), "480");
    EXPECT_TRUE(popup->toggleRecycledResource->IsOn());
    EXPECT_TRUE(popup->toggleStar->IsOn());
    // The expected stars come from the master rule for a score of 480 on this stage, so the check
    // holds when the bundled thresholds change.
    EXPECT_EQ(StarsOn(*popup), MasterData::GetStarCount(manager->MasterStage, 480));
    EXPECT_FALSE(popup->buttonRegame->ActiveSelf());
    EXPECT_FALSE(popup->buttonNextStage->ActiveSelf());
}

TEST_F(ResultPopupTest, AFailureOrSurrenderShowsNoHighScoreNorStars) {
    for (const GameResultType result : {GameResultType::Failed, GameResultType::Surrendered}) {
        SCOPED_TRACE(static_cast<int>(result));
        GameResultData data = Rewards();
        // Without an experience element the experience text has to show 0 and not stay empty. The
        // scores from Rewards are kept, so the hidden high score and the dark stars come from the
        // result and not from missing data.
        data.rewards = {ElementInfo(MasterElementType::Gold, 3)};
        GameResultPopup* popup = OpenResult(result, data);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->textResult->GetText(), "game_failed");
        EXPECT_TRUE(popup->toggleFailed->IsOn());
        EXPECT_FALSE(popup->toggleClear->IsOn());
        EXPECT_EQ(popup->textExp->GetText(), "0");
        EXPECT_THAT(RowTexts(*popup), ElementsAre("3"));
        EXPECT_FALSE(popup->highScorePanel->IsShown());
        EXPECT_FALSE(popup->toggleStar->IsOn());
        EXPECT_EQ(StarsOn(*popup), 0);
        // The popup is closed within the loop, as the next result is opened through the same UI
        // manager.
        popup->OnClickClose();
        Step(40);
    }
    EXPECT_EQ(std::count(shell->sounds.begin(), shell->sounds.end(), "ui/sfx_fail"), 2);
}

// The result ranks the battle's actors by hits whatever the in-battle display preference; a tutorial
// stage shows no statistics.
TEST_F(ResultPopupTest, TheStatisticsRankTheBattlesActorsAndATutorialShowsNone) {
    const auto picture = std::make_shared<platform::Sprite>("actor", nullptr);
    // Replaces the picture loader with one that returns a single sprite, so no actor pictures have
    // to be found. The hook is static and is cleared at the end, because it would otherwise reach
    // the tests that follow.
    GameStatisticsPanel::loadPicture = [picture](GameActorType, const std::string&) { return picture; };
    UserConfig::Data config = UserConfig::Load();
    config.gameStatisticsUI = false;
    UserConfig::Save(config);
    // The hits are entered out of order and include a zero. The rows must come out as 90 and 30:
    // highest first, without the actor that hit nothing.
    manager->GetStatisticData(GameActorType::Building, "bd_basic_cannon").totalHit = 30;
    manager->GetStatisticData(GameActorType::Skill, "sk_meteor").totalHit = 90;
    manager->GetStatisticData(GameActorType::Item, "it_mine").totalHit = 0;
    for (const bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial);
        manager->IsTutorialStage = tutorial;
        GameResultPopup* popup = OpenResult(GameResultType::Succeeded, Rewards());
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->statisticsPanel.Get(), nullptr) << "the layout has the statistics";
        std::vector<int> shown;
        for (GameStatisticsComponent* row : popup->statisticsPanel->ShownRows()) {

            // Rows are counted by whether they can be seen. On the tutorial stage the panel as a
            // whole is inactive, and a row inside it may still be active itself.
            if (row->GetGameObject().ActiveInHierarchy()) shown.push_back(row->Value());
        }
        EXPECT_EQ(popup->statisticsPanel->GetGameObject().ActiveSelf(), !tutorial);
        if (tutorial) {
            EXPECT_TRUE(shown.empty());
        } else {
            EXPECT_THAT(shown, ElementsAre(90, 30));
        }
        popup->OnClickClose();
        Step(40);
    }
    GameStatisticsPanel::loadPicture = nullptr;
}

TEST_F(ResultPopupTest, CloseRaisesExitOnceAndClosesThePopup) {
    GameResultPopup* popup = OpenResult(GameResultType::Succeeded, Rewards());
    ASSERT_NE(popup, nullptr);
    // The first click answers the popup. The second click and the replay that follows arrive
    // before it has closed and must change nothing, so one exit and no replay are counted.
    Click(popup->buttonClose);
    Click(popup->buttonClose);
    popup->OnClickRegame();
    Step(40);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(regames, 0);
    EXPECT_EQ(ui->GetOpenedPopup<GameResultPopup>(), nullptr);
}

// The replay goes through the ready popup with the last setting less its boosters; its play closes the
// result, charges once and raises the replay once.
TEST_F(ResultPopupTest, RegameGoesThroughTheReadyPopupAndRaisesTheReplayOnce) {
    GameManager::LastGameSetting.boosters = std::vector<MasterBooster>{MasterData::GetBooster(MasterBoosterType::Resource)};
    GameResultPopup* popup = OpenResult(GameResultType::Failed, Rewards());
    ASSERT_NE(popup, nullptr);
    popup->OnClickRegame();
    Step(40);
    GameReadyPopup* ready = ui->GetOpenedPopup<GameReadyPopup>();
    ASSERT_NE(ready, nullptr);
    EXPECT_TRUE(ready->Setting().boosters.value_or(std::vector<MasterBooster>{}).empty());
    // Opening the ready popup is not yet an answer: the replay is raised by its play, and until
    // then the player can still go back.
    EXPECT_EQ(regames, 0);
    ready->OnPlay().Invoke(ready->Setting());
    // A second play and a late close follow the first play. Neither may add an answer, so the exit
    // count stays at 0 next to the single replay.
    ready->OnPlay().Invoke(ready->Setting());
    popup->OnClickClose();
    Step(40);
    EXPECT_EQ(regames, 1);
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(ui->GetOpenedPopup<GameResultPopup>(), nullptr);
}

TEST_F(ResultPopupTest, ClicksDuringTheShowAreIgnored) {
    InterfaceResultPopups popups;
    GameResultPopup* opened = nullptr;
    // Does not use OpenResult, which steps past the showing. Here the stepping stops in the first
    // frame that has the popup, and the check for a running transition makes sure that the close
    // really comes too early.
    popups.OpenResult(GameResultType::Succeeded, *manager, Rewards(), {}, [this] { ++exits; });
    StepUntil([&] { return (opened = ui->GetOpenedPopup<GameResultPopup>()) != nullptr; });
    ASSERT_NE(opened, nullptr);
    ASSERT_TRUE(opened->IsTransitioning());
    opened->OnClickClose();
    EXPECT_EQ(exits, 0);
}

// Ads answered by the test: the reward action is kept, and run at once for a reward-pass owner.
class FakeAds final : public ILobbyWidgetServices {
public:
    bool IsShopPageOpen() override { return false; }
    void OpenShopPopup(ShopType) override {}
    void OpenMembershipPopup(const std::string&) override {}
    void OpenPackagePopup(const std::string&) override {}
    void OpenGuidePopup(const std::string&, bool) override {}
    void OpenWebViewPopup(const std::string&) override {}
    void OpenLink(const std::string&) override {}
    bool CheckLeaderBoardServiceAvailable() override { return false; }
    void OpenStageRanking(MasterDifficultyType, MasterGameModeType, const MasterStage&) override {}
    void OpenRenovationInfo(MasterElementType, const std::string&) override {}
    // Notes the place and reports the ad as shown. With a reward pass the reward runs before this
    // returns, so the popup has to cope with an answer inside its own call. Otherwise it waits in
    // pending until the test runs it. The failure callback is not used.
    bool ShowAds(const std::string& place, const std::string&, const std::string&, int,
                 std::function<void()> onReward, std::function<void()>) override {
        places.push_back(place);
        const UserData* user = UserData::Data();
        if (user != nullptr && user->IsRewardPass()) {
            onReward();
        } else {
            pending = std::move(onReward);
        }
        return true;
    }
    std::vector<std::string> places;
    std::function<void()> pending;
};

class ResultFollowUpTest : public ResultPopupTest {
protected:
    void SetUp() override {
        ResultPopupTest::SetUp();
        ShopPageClasses::Register();
        // Hands out a pointer to a member of this fixture. It has to be taken back in TearDown
        // before the fixture is destroyed, or the widgets would keep a dangling service.
        LobbyWidgetServices::Install(&ads);
    }
    void TearDown() override {
        LobbyWidgetServices::Install(nullptr);
        // Some tests set a store to enable monetization. The reset stops that from reaching tests
        // that expect none.
        GlobalPlatformManager::ResetForTests();
        ResultPopupTest::TearDown();
    }
    static int FailCount() { return UserConfig::Load().gameStandardFailCount; }
    static void SetFailCount(int count) {
        // Loads the configuration, changes the count and saves it, so the other settings are kept.
        UserConfig::Data config = UserConfig::Load();
        config.gameStandardFailCount = count;
        UserConfig::Save(config);
    }
    void Close(GameResultPopup* popup) {
        popup->OnClickClose();
        Step(40);
        // A result can bring further popups, such as the package offer or the failure alert. All
        // are closed, or the next case would find one and take it for its own.
        ui->CloseAllPopups(true);
        Step(5);
    }
    FakeAds ads;
};

// One row counts, and each of the others differs from it in a single condition, so a failure names
// the rule concerned.
TEST_F(ResultFollowUpTest, OnlyAFailedStandardNormalRunOfAStageNeverClearedCountsAFailure) {
    const struct {
        const char* name;
        GameResultType result;
        MasterGameModeType mode;
        MasterDifficultyType difficulty;
        bool tutorial, cleared;
        int added;
    } cases[] = {
        {"failed", GameResultType::Failed, MasterGameModeType::Standard, MasterDifficultyType::Normal, false, false, 1},
        {"easy", GameResultType::Failed, MasterGameModeType::Standard, MasterDifficultyType::Easy, false, false, 0},
        {"hard", GameResultType::Failed, MasterGameModeType::Standard, MasterDifficultyType::Hard, false, false, 0},
        {"tutorial", GameResultType::Failed, MasterGameModeType::Standard, MasterDifficultyType::Normal, true, false, 0},
        {"challenge", GameResultType::Failed, MasterGameModeType::Challenge, MasterDifficultyType::Normal, false, false, 0},
        {"surrendered", GameResultType::Surrendered, MasterGameModeType::Standard, MasterDifficultyType::Normal, false,
         false, 0},
        {"cleared once", GameResultType::Failed, MasterGameModeType::Standard, MasterDifficultyType::Normal, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from zero makes the stored count equal to what this case added.
        SetFailCount(0);
        manager->GameMode = c.mode;
        manager->Difficulty = c.difficulty;
        manager->IsTutorialStage = c.tutorial;
        if (c.cleared) {
            // One clear on Easy is enough to stop the counting of Normal failures. The record
            // keeps it for the rest of the test, so this case must stay last.
            ASSERT_EQ(UserData::Data()->SetStageCleared("n01", false, 2, MasterDifficultyType::Easy), ResultCode::Success);
        }
        GameResultPopup* popup = OpenResult(c.result, Rewards());
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(FailCount(), c.added);
        Close(popup);
    }
}

// The alert shows on the failure that reaches the threshold; afterwards the count is -9 and, the flag
// being set, neither counting nor the alert comes again.
TEST_F(ResultFollowUpTest, TheThresholdFailureAlertsOnceAndLeavesTheCountAtMinusNine) {
    const int threshold = MasterData::UserSetting().GameStandardFailAlert();
    // The count is set one below the threshold, and this keeps that start above zero, so the alert
    // cannot come from a first failure.
    ASSERT_GT(threshold, 1);
    SetFailCount(threshold - 1);
    GameResultPopup* popup = OpenResult(GameResultType::Failed, Rewards());
    ASSERT_NE(popup, nullptr);
    Step(40);
    Common2Popup* alert = ui->GetOpenedPopup<Common2Popup>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->textMessage->GetText(), "notice_game_standard_fail");
    // At the threshold the count drops to -9 and the element check is written. A further failure
    // would make it -8 if it were still counted, so the unchanged -9 below shows that the flag
    // stops the counting.
    EXPECT_EQ(FailCount(), -9);
    EXPECT_TRUE(UserData::Data()->CheckElement("game_standard_fail"));
    Close(popup);

    // The same failure again: the written check must hold back both the alert and the count.
    popup = OpenResult(GameResultType::Failed, Rewards());
    Step(40);
    EXPECT_EQ(FailCount(), -9);
    EXPECT_EQ(ui->GetOpenedPopup<Common2Popup>(), nullptr);
    Close(popup);
}

TEST_F(ResultFollowUpTest, EveryFailureOffersTheFirstPackageUntilItIsBoughtAndASurrenderNever) {
    const struct {
        GameResultType result;
        bool bought;
        bool offered;
    } cases[] = {
        {GameResultType::Failed, false, true},
        {GameResultType::Failed, false, true},
        {GameResultType::Surrendered, false, false},
        {GameResultType::Succeeded, false, false},
        {GameResultType::Failed, true, false},
    };
    for (const auto& c : cases) {
        // Joins result and purchase in one number to tell the rows apart: the purchased case reads
        // as its result times ten plus one.
        SCOPED_TRACE(static_cast<int>(c.result) * 10 + c.bought);
        if (c.bought) UserData::Data()->WriteElementCheck("pkg_first");
        GameResultPopup* popup = OpenResult(c.result, Rewards());
        ASSERT_NE(popup, nullptr);
        Step(40);
        PackagePopup* offer = ui->GetOpenedPopup<PackagePopup>();
        EXPECT_EQ(offer != nullptr, c.offered);
        if (offer != nullptr) {
            EXPECT_EQ(offer->ProductId(), "pkg_first");
        }
        Close(popup);
    }
}

TEST_F(ResultFollowUpTest, TheAdBonusOfAPassOwnerIsGrantedAndShownBeforeTheClose) {
    // Without a store there is no ad bonus to click, as the test without monetization shows.
    GlobalPlatformManager::Instance().store = StoreType::GooglePlayStore;
    ASSERT_EQ(UserData::Data()->SetRewardPass(true), ResultCode::Success);
    const int gold = UserData::Data()->Gold();
    GameResultPopup* popup = OpenResult(GameResultType::Succeeded, Rewards());
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->extraRewardPanel->IsShown());
    EXPECT_TRUE(popup->toggleRewardPass->IsOn());
    ASSERT_EQ(popup->AdsBonusRewards().size(), 2u);  // gold 120 and core 4; experience is no ad bonus
    Click(popup->buttonAdsBonus);
    // Checked before any frame is stepped. The pass makes the fake ad answer during the click, so
    // the gold is already granted and the exit raised at this point.
    EXPECT_EQ(UserData::Data()->Gold(), gold + 120);
    EXPECT_EQ(exits, 1);
    EXPECT_THAT(ads.places, ElementsAre("GameResultPopup"));
    Step(40);
    // The reward popup comes after the result popup has gone and tells the player what the ad
    // brought.
    RewardPopup* shown = ui->GetOpenedPopup<RewardPopup>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Message(), "ads_reward_received");
}

// The ad may answer after the battle was left and the popup destroyed: the grant and its reward popup
// come once, and nothing reaches the gone popup.
TEST_F(ResultFollowUpTest, AnAdAnswerAfterThePopupIsGoneGrantsOnceWithoutTouchingIt) {
    GlobalPlatformManager::Instance().store = StoreType::GooglePlayStore;
    const int gold = UserData::Data()->Gold();
    GameResultPopup* popup = OpenResult(GameResultType::Succeeded, Rewards());
    ASSERT_NE(popup, nullptr);
    // No pass is set here, so the fake keeps the reward. The second click must not leave the
    // battle twice.
    Click(popup->buttonAdsBonus);
    Click(popup->buttonAdsBonus);
    EXPECT_EQ(exits, 1);
    ASSERT_TRUE(ads.pending);
    Step(60);
    ASSERT_EQ(ui->GetOpenedPopup<GameResultPopup>(), nullptr);
    // The popup is gone and the ad has not answered yet: leaving alone must not grant the bonus.
    EXPECT_EQ(UserData::Data()->Gold(), gold);

    // A copy that can be run twice, like a partner that reports the same reward again. The second
    // run must add nothing, so the gold rises by 120 and not 240. The action must also keep its
    // own data, as the popup that started it no longer exists.
    std::function<void()> answer = ads.pending;
    answer();
    answer();
    EXPECT_EQ(UserData::Data()->Gold(), gold + 120);
    Step(40);
    EXPECT_NE(ui->GetOpenedPopup<RewardPopup>(), nullptr);
}

// The development build's scripted partner answers each video twice: the bonus comes once.
TEST_F(ResultFollowUpTest, TheScriptedPartnersTwoAnswersGrantTheAdBonusOnce) {
    LobbyWidgetServices::Install(nullptr);  // the monetization manager's own ads
    // The partner and the monetization manager are shared by the whole process. They are reset
    // before the scripted partner is installed, and again at the end, so no answer carries over to
    // another test.
    platform::Partner::Shared().ResetForTests();
    ScriptedPartner::Install();
    GlobalMonetizationManager::ResetForTests();
    const int gold = UserData::Data()->Gold();
    GameResultPopup* popup = OpenResult(GameResultType::Succeeded, Rewards());
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->AdsBonusRewards().size(), 2u);
    Click(popup->buttonAdsBonus);
    // Each round delivers the partner's waiting answers and then gives the popups time to react.
    // The rounds after the first leave room for the second answer to arrive.
    for (int frame = 0; frame < 3; ++frame) {
        platform::Partner::Shared().Pump();
        Step(20);
    }
    EXPECT_EQ(UserData::Data()->Gold(), gold + 120);
    EXPECT_EQ(ui->GetOpenedPopup<GameResultPopup>(), nullptr);
    RewardPopup* shown = ui->GetOpenedPopup<RewardPopup>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Message(), "ads_reward_received");
    // Closes the visible reward popup to uncover another one. Two answers could have queued two
    // popups, which the gold amount alone would not show.
    ui->ClosePopupImmediately(shown);
    Step(5);
    EXPECT_EQ(ui->GetOpenedPopup<RewardPopup>(), nullptr) << "one reward popup";
    GlobalMonetizationManager::ResetForTests();
    platform::Partner::Shared().ResetForTests();
}

TEST_F(ResultFollowUpTest, WithoutMonetizationOrOnATutorialStageThereIsNoAdBonus) {
    GameResultPopup* popup = OpenResult(GameResultType::Succeeded, Rewards());
    ASSERT_NE(popup, nullptr);
    // The panel is hidden, the bonus list is empty, and the button's handler still asks for no ad
    // when it is called directly.
    EXPECT_FALSE(popup->extraRewardPanel->IsShown());
    EXPECT_TRUE(popup->AdsBonusRewards().empty());
    Click(popup->buttonAdsBonus);
    EXPECT_TRUE(ads.places.empty());
    Close(popup);

    // With a store set, the tutorial flag is the one thing left that can prevent the bonus.
    GlobalPlatformManager::Instance().store = StoreType::GooglePlayStore;
    manager->IsTutorialStage = true;
    popup = OpenResult(GameResultType::Succeeded, Rewards());
    EXPECT_TRUE(popup->AdsBonusRewards().empty());
    EXPECT_FALSE(popup->iconDifficulty->GetGameObject().ActiveSelf());
}

TEST_F(ResultFollowUpTest, AnEndlessClearWithoutARecordShowsDashesAndTheModeIcon) {
    manager->GameMode = MasterGameModeType::Endless;
    // The previous score stays 0, which means no record. In endless mode it is shown as a dashed
    // time instead of the single dash of a normal clear. Recycled resources, stars and the
    // difficulty icon are not shown in this mode.
    GameResultData data = Rewards();
    data.curScore.sc = 95000;
    GameResultPopup* popup = OpenResult(GameResultType::Succeeded, data);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->textPrevHighScore->GetText(), "--:--");
    EXPECT_FALSE(popup->toggleRecycledResource->IsOn());
    EXPECT_FALSE(popup->toggleStar->IsOn());
    EXPECT_FALSE(popup->iconDifficulty->GetGameObject().ActiveSelf());
}

// Next stage from n01's stage 3 to stage 4, which bans the Troop and Giant challenge modes: the trophy
// and the bans decide whether the ready popup opens and on what.
TEST_F(ResultFollowUpTest, NextStageFollowsTheTrophyAndTheNextStagesBans) {
    const MasterStage third = MasterData::FindStage(std::string("n01"), 3, false).value_or(MasterStage());
    // An absent stage would have been replaced by a default one without a buffer, so this catches
    // a missing row before the cases run.
    ASSERT_NE(third.ByteBuffer(), nullptr);
    // Picks the master rows whose type is in the list, in the order of the master table. A type
    // without a row adds nothing, which the count check in the loop would reveal.
    const auto modesOf = [](std::vector<MasterChallengeType> types) {
        std::vector<MasterChallengeMode> modes;
        for (const MasterChallengeMode& mode : *MasterData::ChallengeModeList()) {
            if (std::find(types.begin(), types.end(), mode.Type()) != types.end()) modes.push_back(mode);
        }
        return modes;
    };
    // A mode that stage 4 does not ban: the first row, or the second if the first is Troop. The
    // check below makes sure that the choice did not land on the other banned type, Giant.
    const MasterChallengeType other = (*MasterData::ChallengeModeList())[0].Type() == MasterChallengeType::Troop
                                          ? (*MasterData::ChallengeModeList())[1].Type()
                                          : (*MasterData::ChallengeModeList())[0].Type();
    ASSERT_NE(other, MasterChallengeType::Giant);
    // The columns from ready onwards describe the ready popup expected at the end. Without the
    // trophy the player is asked and then falls back to a standard Normal run. With it the mode
    // stays and banned challenge modes are dropped: Troop plus an allowed one leaves 1 and a
    // message, while Troop plus Giant leaves 0 and no ready popup.
    const struct {
        const char* name;
        MasterGameModeType mode;
        MasterDifficultyType difficulty;
        int medals;
        std::vector<MasterChallengeType> challenge;
        const char* question;  // a two-button question confirmed, "" for none
        const char* message;   // a one-button message closed, "" for none
        bool ready;
        MasterGameModeType readyMode;
        MasterDifficultyType readyDifficulty;
        size_t readyModes;
    } cases[] = {
        {"normal", MasterGameModeType::Standard, MasterDifficultyType::Normal, 0, {}, "", "", true,
         MasterGameModeType::Standard, MasterDifficultyType::Normal, 0},
        {"hard without trophy", MasterGameModeType::Standard, MasterDifficultyType::Hard, 0, {},
         "next_stage_not_unlocked_hard_mode", "", true, MasterGameModeType::Standard, MasterDifficultyType::Normal, 0},
        {"hard with trophy", MasterGameModeType::Standard, MasterDifficultyType::Hard, 99, {}, "", "", true,
         MasterGameModeType::Standard, MasterDifficultyType::Hard, 0},
        {"challenge without trophy", MasterGameModeType::Challenge, MasterDifficultyType::Normal, 0, {other},
         "next_stage_not_unlocked_challenge_mode", "", true, MasterGameModeType::Standard, MasterDifficultyType::Normal, 1},
        {"all modes banned", MasterGameModeType::Challenge, MasterDifficultyType::Normal, 99,
         {MasterChallengeType::Troop, MasterChallengeType::Giant}, "", "next_stage_challenge_mode_all_removed", false,
         MasterGameModeType::Challenge, MasterDifficultyType::Normal, 0},
        {"some removed", MasterGameModeType::Challenge, MasterDifficultyType::Normal, 99,
         {MasterChallengeType::Troop, other}, "", "next_stage_challenge_mode_removed", true,
         MasterGameModeType::Challenge, MasterDifficultyType::Normal, 1},
        {"none removed", MasterGameModeType::Challenge, MasterDifficultyType::Normal, 99, {other}, "", "", true,
         MasterGameModeType::Challenge, MasterDifficultyType::Normal, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new record, so the medals are exactly those of its row: 0 gives no
        // trophy and 99 is enough for it.
        UserData::SetData(UserData::FromJsonText(R"({"planetInfos": [{"id": "n01", "ul": true, "mc": )" +
                                                 std::to_string(c.medals) + "}]}"));
        ASSERT_NE(UserData::Data(), nullptr);
        manager->MasterStage = third;
        manager->GameMode = c.mode;
        manager->Difficulty = c.difficulty;
        GameSetting setting = GameSetting::Default();
        setting.masterStage = third;
        setting.difficulty = MasterDifficultyType::Normal;
        setting.gameMode = c.mode;
        setting.challengeModes = modesOf(c.challenge);
        manager->ChallengeData = GameChallengeData(setting);
        // Confirms that each listed type was found once, as the expected numbers below are counted
        // from this start.
        ASSERT_EQ(manager->ChallengeData.Count(), static_cast<int>(c.challenge.size()));
        GameResultPopup* popup = OpenResult(GameResultType::Succeeded, Rewards());
        ASSERT_NE(popup, nullptr);
        popup->OnClickNextStage();
        Step(40);
        if (*c.question) {
            Common2Popup* question = ui->GetOpenedPopup<Common2Popup>();
            ASSERT_NE(question, nullptr);
            EXPECT_EQ(question->textMessage->GetText(), c.question);
            question->Confirm();
            Step(40);
        }
        if (*c.message) {
            CommonPopup* message = ui->GetOpenedPopup<CommonPopup>();
            ASSERT_NE(message, nullptr);
            EXPECT_EQ(message->textMessage->GetText(), c.message);
            message->OnClickConfirm();
            Step(40);
        }
        GameReadyPopup* ready = ui->GetOpenedPopup<GameReadyPopup>();
        ASSERT_EQ(ready != nullptr, c.ready);
        if (ready != nullptr) {
            EXPECT_EQ(ready->Setting().masterStage.StageNumber(), 4);
            EXPECT_EQ(ready->Setting().gameMode, c.readyMode);
            EXPECT_EQ(ready->Setting().difficulty, c.readyDifficulty);
            EXPECT_EQ(ready->Setting().challengeModes.value_or(std::vector<MasterChallengeMode>{}).size(), c.readyModes);
        }
        // The next stage is not a replay of this one and has not been played yet, so the replay
        // callback stays silent.
        EXPECT_EQ(regames, 0);
        Close(popup);
    }
}

// The ready popup's play on the next stage waits for the lobby tutorial due; once it has finished the
// stage is stored as selected and started, once.
TEST_F(ResultFollowUpTest, TheNextStageStartsOnlyAfterTheDueLobbyTutorial) {
    const MasterStage third = MasterData::FindStage(std::string("n01"), 3, false).value_or(MasterStage());
    ASSERT_NE(third.ByteBuffer(), nullptr);
    UserData::SetData(UserData::FromJsonText(R"({"planetInfos": [{"id": "n01", "ul": true}]})"));
    ASSERT_NE(UserData::Data(), nullptr);
    manager->MasterStage = third;
    manager->GameMode = MasterGameModeType::Standard;
    manager->Difficulty = MasterDifficultyType::Normal;
    std::function<void()> pending;
    // Takes the place of the lobby tutorial: it stores what should happen afterwards instead of
    // running it, so the test decides when the tutorial ends.
    GameResultPopup::SetLobbyTutorialGate([&pending](std::function<void()> then) { pending = std::move(then); });
    const int restarts = Count("shell.OpenGamePage");

    GameResultPopup* popup = OpenResult(GameResultType::Succeeded, Rewards());
    ASSERT_NE(popup, nullptr);
    popup->OnClickNextStage();
    Step(40);
    GameReadyPopup* ready = ui->GetOpenedPopup<GameReadyPopup>();
    ASSERT_NE(ready, nullptr);
    ready->OnPlay().Invoke(ready->Setting());
    ready->OnPlay().Invoke(ready->Setting());
    Step(40);
    ASSERT_TRUE(pending) << "the tutorial was asked first";
    EXPECT_EQ(Count("shell.OpenGamePage"), restarts) << "nothing starts while the tutorial runs";
    // The selection is stored together with the start. Saving it earlier would leave stage 4
    // selected although the player had not got past the tutorial.
    EXPECT_NE(UserData::Data()->GetPlanetInfo("n01").ss, 4);

    // The continuation is moved out and the variable emptied before it runs. If the popup asked
    // for the tutorial again, pending would be filled and the last check would see it.
    std::function<void()> finish = std::move(pending);
    pending = nullptr;
    finish();
    StepUntil([this, restarts] { return Count("shell.OpenGamePage") > restarts; });
    EXPECT_EQ(Count("shell.OpenGamePage"), restarts + 1);
    EXPECT_EQ(UserData::Data()->GetPlanetInfo("n01").ss, 4);
    EXPECT_FALSE(pending) << "asked once";
    // The gate is static and its lambda refers to a local of this test, so it has to be removed
    // before the test returns.
    GameResultPopup::SetLobbyTutorialGate({});
}

// The star and medal popups of a won stage, through the window's result popups: what each lights and
// lists, and one close report each.
class CollectingPopupsTest : public ResultPopupTest {
protected:
    // Waits for the popup to appear and then for its showing to end, since a click made earlier
    // would be ignored. Gives null if it does not appear, which callers have to check.
    template <class T> T* Shown() {
        T* popup = nullptr;
        StepUntil([&] { return (popup = ui->GetOpenedPopup<T>()) != nullptr; });
        Step(40);
        return popup;
    }
    // Lists the toggles in order as 1 and 0, so a failure prints the whole row and not just one
    // wrong star.
    static std::vector<int> Lit(const std::vector<platform::Ref<ToggleUIComponent>>& row) {
        std::vector<int> lit;
        for (const auto& toggle : row) lit.push_back(toggle->IsOn() ? 1 : 0);
        return lit;
    }
    static std::vector<std::pair<MasterElementType, int>> Listed(const StarCollectingPopup& popup) {
        std::vector<std::pair<MasterElementType, int>> listed;
        for (const ElementInfo& element : popup.Rewards()) listed.emplace_back(element.type, element.amount);
        return listed;
    }
    int closed = 0;
};

TEST_F(CollectingPopupsTest, TheStarPopupLightsTheNewStarsOfEachRowAndMergesTheirRewards) {
    // n01 stage 2: 10 exp a star, gold 60 times the difficulty halved, no parts nor core for star 3.
    const struct {
        IGameResultPopups::Counts counts, prev;
        std::vector<int> easy, normal, hard;
        std::vector<std::pair<MasterElementType, int>> rewards;
        int panelCount;
    } cases[] = {
        {{2, 0, 0}, {0, 0, 0}, {1, 1, 0}, {0, 0, 0}, {0, 0, 0},
         {{MasterElementType::Exp, 20}, {MasterElementType::Gold, 60}}, 2},
        {{0, 3, 0}, {0, 1, 0}, {0, 0, 0}, {1, 1, 0}, {0, 0, 0},
         {{MasterElementType::Exp, 20}, {MasterElementType::Gold, 120}}, 2},
        {{3, 3, 1}, {3, 3, 1}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {}, 0},
    };
    InterfaceResultPopups popups;
    for (const auto& c : cases) {
        // Writes the three counts as digits, for example 200 or 331, to name the case.
        SCOPED_TRACE(c.counts[0] * 100 + c.counts[1] * 10 + c.counts[2]);
        closed = 0;
        popups.OpenStarCollecting(manager->MasterStage, c.counts, c.prev, [this] { ++closed; });
        StarCollectingPopup* popup = Shown<StarCollectingPopup>();
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->normalStars.size(), 3u);
        // The popup's rows are named one step off from the counts: normalStars shows Easy,
        // hardStars shows Normal and wildStars shows Hard. Keep this pairing in mind when changing
        // either side.
        EXPECT_EQ(Lit(popup->normalStars), c.easy);
        EXPECT_EQ(Lit(popup->hardStars), c.normal);
        EXPECT_EQ(Lit(popup->wildStars), c.hard);
        EXPECT_EQ(Listed(*popup), c.rewards);
        ASSERT_TRUE(popup->rewardPanel);
        EXPECT_EQ(popup->rewardPanel->Count(), c.panelCount);
        EXPECT_EQ(closed, 0);
        Click(popup->buttonClose);
        // The second click comes during the closing and must not report again, as the battle's end
        // waits for one report per popup.
        Click(popup->buttonClose);
        Step(40);
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(Opened(UIClass::Of<StarCollectingPopup>()));
    }
}

TEST_F(CollectingPopupsTest, TheMedalPopupLightsTheWildMedalAndTheNewChallengeMedals) {
    InterfaceResultPopups popups;
    // The flag lights the wild medal, and the number lights that many of the five challenge medals
    // from the left. The two openings cover one kind each and close by different ways, the back
    // key and the close handler.
    popups.OpenMedalCollecting(false, 2, [this] { ++closed; });
    MedalCollectingPopup* popup = Shown<MedalCollectingPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->wildMedal->IsOn());
    EXPECT_EQ(Lit(popup->challengeMedals), (std::vector<int>{1, 1, 0, 0, 0}));
    EXPECT_TRUE(popup->BackKey());
    Step(40);
    EXPECT_EQ(closed, 1);

    popups.OpenMedalCollecting(true, 0, [this] { ++closed; });
    popup = Shown<MedalCollectingPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->wildMedal->IsOn());
    EXPECT_EQ(Lit(popup->challengeMedals), (std::vector<int>{0, 0, 0, 0, 0}));
    popup->OnClickClose();
    Step(40);
    EXPECT_EQ(closed, 2);
}

TEST_F(CollectingPopupsTest, APopupThatCannotOpenCountsAsClosed) {
    // Without a template source no popup can be built. The callback has to run all the same,
    // because a caller that waits for the close would otherwise wait for ever.
    platform::Templates::SetSource(nullptr);
    InterfaceResultPopups popups;
    popups.OpenStarCollecting(manager->MasterStage, {1, 0, 0}, {0, 0, 0}, [this] { ++closed; });
    popups.OpenMedalCollecting(true, 1, [this] { ++closed; });
    // The counter is read after a few frames, so the reports may come at once or shortly after the
    // failed opening.
    Step(5);
    EXPECT_EQ(closed, 2);
}

// Without its layout the result popup cannot open: the battle is left at once instead of waiting on it.
TEST_F(ResultPopupTest, AResultPopupThatCannotOpenLeavesTheBattle) {
    platform::Templates::SetSource(nullptr);
    EXPECT_EQ(OpenResult(GameResultType::Succeeded, Rewards()), nullptr);
    // The failed opening is answered as an exit and not as a replay, and exactly once.
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(regames, 0);
}

// A finished battle with the window's popups installed waits on the result popup; its close leaves the
// battle through the manager's exit, back to the lobby.
TEST_F(ResultPopupTest, AFinishedBattleWaitsOnTheResultAndItsCloseLeavesForTheLobby) {
    InstallBattlePopups();
    // Here the battle itself opens the result through the installed popups, so the real exit path
    // is followed instead of the fixture's counters.
    manager->OnGameFinished(GameResultType::Failed);
    GameResultPopup* popup = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (popup = ui->GetOpenedPopup<GameResultPopup>()) != nullptr; }));
    Step(40);
    EXPECT_EQ(popup->ResultType(), GameResultType::Failed);
    // The lobby must not open behind the result. It is opened after the close, some frames later,
    // which is why the last check waits for it.
    EXPECT_EQ(Count("lobby.OpenLobbyPage"), 0);
    popup->OnClickClose();
    EXPECT_TRUE(StepUntil([&] { return Count("lobby.OpenLobbyPage") == 1; }));
}

// The information popups the HUD opens, through the window's opener: each shows its record and calls
// onClosed once, on its close or at once when it cannot open.
class InfoPopupsTest : public BattlePopupsTest {
protected:
    void TearDown() override {
        // The installed opener is global. It is taken away while the battle still exists, before
        // the base fixture dismantles it.
        GameInfoPopups::Reset();
        BattlePopupsTest::TearDown();
    }
    template <class T> T* Opened() {
        T* popup = nullptr;
        StepUntil([&] { return (popup = ui->GetOpenedPopup<T>()) != nullptr; });
        Step(40);
        return popup;
    }
    // A missing label gives a marker of its own, so it cannot be mistaken for a label whose text
    // is empty.
    static std::string Label(const platform::Ref<platform::Text>& text) { return text ? text->GetText() : "<none>"; }
    // Finds a named part within a row of the panel. The row itself is not checked, so callers
    // first confirm the number of rows.
    static std::string RowText(const platform::Transform& panel, int row, const char* part) {
        const platform::Transform* at = panel.GetChild(row)->Find(part);
        return at != nullptr ? at->GetGameObject().GetComponent<platform::Text>()->GetText() : "<none>";
    }
    int closed = 0;
    std::function<void()> OnClosed() {
        return [this] { ++closed; };
    }
};

TEST_F(InfoPopupsTest, EachInformationPopupShowsItsRecordAndReportsItsCloseOnce) {
    InstallBattlePopups();
    IGameInfoPopups& popups = GameInfoPopups::Get();
    UserDataRecords::BuildingInfo building;
    building.id = "bd_basic_cannon";
    UserDataRecords::ItemInfo item;
    item.id = "it_bomb";
    UserDataRecords::SkillInfo skill;
    skill.id = "sk_meteor";
    const struct {
        // The opening is wrapped in a function because each kind has its own call and record. Just
        // the building takes a level, while an item or skill reports 0, and a level below 1 hides
        // the level text.
        std::function<void()> open;
        InformationPopup::KindType kind;
        const char* id;
        int level;
        const char* name;
        const char* levelText;
    } cases[] = {
        {[&] { popups.OpenBuildingInformation(nullptr, building, 3, OnClosed()); }, InformationPopup::KindType::Building,
         "bd_basic_cannon", 3, "name_bd_basic_cannon", "level_p1"},
        {[&] { popups.OpenItemInformation(nullptr, item, OnClosed()); }, InformationPopup::KindType::Item, "it_bomb", 0,
         "name_it_bomb", ""},
        {[&] { popups.OpenSkillInformation(nullptr, skill, OnClosed()); }, InformationPopup::KindType::Skill,
         "sk_meteor", 0, "name_sk_meteor", ""},
    };
    for (const auto& c : cases) {
        closed = 0;
        c.open();
        InformationPopup* popup = Opened<InformationPopup>();
        ASSERT_NE(popup, nullptr) << c.id;
        EXPECT_EQ(popup->Kind(), c.kind);
        EXPECT_EQ(popup->ElementId(), c.id);
        EXPECT_EQ(popup->Level(), c.level);
        EXPECT_EQ(Label(popup->textName), c.name) << "texts show their keys here";
        EXPECT_EQ(popup->textLevel->GetGameObject().ActiveSelf(), c.level >= 1) << c.id;
        EXPECT_EQ(closed, 0);
        Click(popup->buttonClose);
        Click(popup->buttonClose);
        Step(40);
        // Asks by type through the base class, as the template of the same name would step the
        // engine until its wait runs out.
        EXPECT_FALSE(BattlePopupsTest::Opened(UIClass::Of<InformationPopup>()));
        EXPECT_EQ(closed, 1) << c.id;
    }
}

// Player data's element popups open the information popup on the record's panel, a building at its
// first level whatever the preview, with the player as the status provider; each reports its close once,
// and the building panel's recipe button opens the fusion recipes.
TEST_F(InfoPopupsTest, PlayerDataOpensTheInformationPopupOnTheRecordsPanel) {
    InformationPlayerDataUi::Install();
    IPlayerDataUi& data = PlayerDataServices::Ui();
    UserDataRecords::BuildingInfo building;
    building.id = "bd_laser_tower";
    UserDataRecords::ModuleInfo module;
    module.id = "md_iron_plating";
    UserDataRecords::ItemInfo item;
    item.id = "it_bomb";
    UserDataRecords::BuildingCardInfo card;
    card.id = "bd_basic_cannon";
    card.lv = 2;
    const MasterMonster monster = MasterData::GetMonster(std::string("mo_crawler"));
    const struct {
        std::function<bool()> open;
        InformationPopup::KindType kind;
        const char* id;
        int level;
    } cases[] = {
        {[&] { return data.OpenBuildingInformation(building, true, OnClosed()); },
         InformationPopup::KindType::Building, "bd_laser_tower", 1},
        {[&] { return data.OpenModuleInformation(module, OnClosed()); }, InformationPopup::KindType::Module,
         "md_iron_plating", 0},
        {[&] { return data.OpenItemInformation(item, OnClosed()); }, InformationPopup::KindType::Item, "it_bomb", 0},
        {[&] { return data.OpenBuildingCardInformation(card, OnClosed()); },
         InformationPopup::KindType::BuildingCard, "bd_basic_cannon", 2},
        {[&] { return data.OpenMonsterInformation(monster, MasterDifficultyType::Hard, OnClosed()); },
         InformationPopup::KindType::Monster, "mo_crawler", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        closed = 0;
        EXPECT_TRUE(c.open());
        InformationPopup* popup = Opened<InformationPopup>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->Kind(), c.kind);
        EXPECT_EQ(popup->ElementId(), c.id);
        EXPECT_EQ(popup->Level(), c.level);
        if (c.kind == InformationPopup::KindType::Building) {
            ASSERT_TRUE(popup->buildingPanel);
            // The panel must read the player's record and not a battle, as it is opened outside of
            // one here.
            EXPECT_EQ(popup->buildingPanel->StatusProvider(), UserData::Data());
            popup->buildingPanel->OnClickFusionRecipe();
            FusionRecipePopup* recipes = Opened<FusionRecipePopup>();
            ASSERT_NE(recipes, nullptr);
            // A recipe is the partner to add and the building that results: a laser tower with a
            // basic cannon gives a plasma cannon. The source is the building that was asked about
            // and is not repeated.
            EXPECT_EQ(recipes->Recipes(),
                      (std::vector<FusionRecipePopup::Recipe>{{"bd_basic_cannon", "bd_plasma_cannon"}}));
            recipes->OnClickClose();
            Step(40);
            // The recipes lie over the information popup, and closing them must not report the
            // information popup as closed.
            EXPECT_EQ(closed, 0) << "the recipes close on their own";
        }
        Click(popup->buttonClose);
        Step(40);
        EXPECT_FALSE(BattlePopupsTest::Opened(UIClass::Of<InformationPopup>()));
        EXPECT_EQ(closed, 1);
    }
}

// A recipe panel's all-list button opens the full list: a row per fusion building with both sources,
// in its own template, closed like the others.
TEST_F(InfoPopupsTest, TheAllListButtonOpensEveryFusionRecipe) {
    InformationPlayerDataUi::Install();
    platform::GameObject* holder = platform::GameObject::Create("Recipes");
    auto* panel = holder->AddComponent<FusionRecipePanel>();
    // The panel is made by hand without a layout, so it has to be given the provider that its
    // popups read from.
    panel->statusProvider = UserData::Data();
    panel->OnClickAllList();
    FusionRecipeFullPopup* full = Opened<FusionRecipeFullPopup>();
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->Recipes(), (std::vector<FusionRecipePopup::Recipe>{{"bd_laser_tower", "bd_plasma_cannon"},
                                                                       {"bd_steel_wall", "bd_fortress_wall"}}));
    // The sources run parallel to the recipes: entry 1 is a stone wall with a steel wall giving a
    // fortress wall, which is the second row checked below. The first entry is the plasma cannon
    // recipe, listed here from the basic cannon's side.
    EXPECT_EQ(full->Sources(), (std::vector<std::string>{"bd_basic_cannon", "bd_stone_wall"}));
    ASSERT_TRUE(full->recipePanel);
    ASSERT_EQ(full->recipePanel->ChildCount(), 2);
    EXPECT_EQ(RowText(*full->recipePanel, 1, "Source"), "name_bd_stone_wall");
    EXPECT_EQ(RowText(*full->recipePanel, 1, "Partner"), "name_bd_steel_wall");
    EXPECT_EQ(RowText(*full->recipePanel, 1, "Fusion"), "name_bd_fortress_wall");
    full->OnClickClose();
    Step(40);
    EXPECT_EQ(ui->GetOpenedPopup<FusionRecipeFullPopup>(), nullptr);
}

TEST_F(InfoPopupsTest, TheRecipeAndCavePopupsListTheirRowsAndTheBackKeyCloses) {
    InstallBattlePopups();
    GameInfoPopups::Get().OpenFusionRecipe(nullptr, "bd_laser_tower", OnClosed());
    FusionRecipePopup* recipes = Opened<FusionRecipePopup>();
    ASSERT_NE(recipes, nullptr);
    EXPECT_EQ(recipes->Recipes(), (std::vector<FusionRecipePopup::Recipe>{{"bd_basic_cannon", "bd_plasma_cannon"}}));
    ASSERT_TRUE(recipes->recipePanel);
    // The number of rows is asserted before a row is read, since the row helper would otherwise
    // use a child that does not exist.
    ASSERT_EQ(recipes->recipePanel->ChildCount(), 1);
    EXPECT_EQ(RowText(*recipes->recipePanel, 0, "Partner"), "name_bd_basic_cannon");
    EXPECT_EQ(RowText(*recipes->recipePanel, 0, "Fusion"), "name_bd_plasma_cannon");
    recipes->OnClickClose();
    Step(40);
    EXPECT_EQ(closed, 1);

    GameInfoPopups::Get().OpenMonsterCave("cave_message", {{"mo_crawler", 12, false}, {"mo_brute", 1, true}}, OnClosed());
    GameMonsterCavePopup* cave = Opened<GameMonsterCavePopup>();
    ASSERT_NE(cave, nullptr);
    EXPECT_EQ(Label(cave->textMessage), "cave_message");
    ASSERT_EQ(cave->RowCount(), 2);
    EXPECT_EQ(RowText(*cave->monsterPanel, 0, "Name"), "name_mo_crawler");
    EXPECT_EQ(RowText(*cave->monsterPanel, 0, "Amount"), "x12");
    EXPECT_EQ(RowText(*cave->monsterPanel, 1, "Amount"), "x1");
    // Simulates a real key press instead of calling BackKey. The key goes down in one frame and up
    // in the next, so it counts as a single press and the route from the input to the popup is
    // tested as well.
    platform::Input::BeginFrame();
    platform::Input::SetKey(platform::KeyCode::Escape, true);
    Step();
    platform::Input::BeginFrame();
    platform::Input::SetKey(platform::KeyCode::Escape, false);
    Step(40);
    EXPECT_FALSE(BattlePopupsTest::Opened(UIClass::Of<GameMonsterCavePopup>()));
    // The counter carries on from the recipe popup, so 2 means one report for each of them.
    EXPECT_EQ(closed, 2);
}

TEST_F(InfoPopupsTest, APopupThatCannotOpenReportsItsCloseAtOnce) {
    InstallBattlePopups();
    platform::Templates::SetSource(nullptr);
    GameInfoPopups::Get().OpenFusionRecipe(nullptr, "bd_laser_tower", OnClosed());
    // An empty monster list is passed, as nothing is built from it: the failed opening alone must
    // bring the report.
    GameInfoPopups::Get().OpenMonsterCave("cave_message", {}, OnClosed());
    Step(5);
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(ui->IsPopupOpened());
}

}  // namespace

namespace {

// The stage selection's read-only popups over the bundled layouts.
class StageRewardPopupsTest : public BattlePopupsTest {
protected:
    // The fill function is copied into the callback, because the popup may be made after this
    // call. The callback can receive null when opening fails, and then there is nothing to fill.
    // Waits for the end of the showing, like the other helpers.
    template <class T> T* Shown(std::function<void(T&)> fill) {
        ui->OpenPopup<T>([fill](T* popup) {
            if (popup != nullptr) fill(*popup);
        });
        T* popup = nullptr;
        StepUntil([&] { return (popup = ui->GetOpenedPopup<T>()) != nullptr; });
        Step(40);
        return popup;
    }
    // An unknown number gives a default stage instead of failing, so the tests compare stage
    // numbers or texts afterwards.
    static MasterStage Stage(int number) { return MasterData::FindStage(std::string("n01"), number, false).value_or(MasterStage()); }
};

TEST_F(StageRewardPopupsTest, AStageNeverPlayedShowsDashesAndNoStarsOnEveryDifficulty) {
    StageRewardInfoPopup* popup = Shown<StageRewardInfoPopup>([](StageRewardInfoPopup& p) { p.Set(Stage(3)); });
    ASSERT_NE(popup, nullptr);
    // Both parts are text keys, so the stage number itself does not appear in this text.
    EXPECT_EQ(popup->textStage->GetText(), "name_planet_n01 main_p1");
    ASSERT_EQ(popup->rewardPanels.size(), 3u);
    for (const auto& panel : popup->rewardPanels) {
        SCOPED_TRACE(static_cast<int>(panel->difficulty));
        EXPECT_EQ(panel->textScore->GetText(), "-");
        for (const auto& star : panel->stars) EXPECT_FALSE(star->IsOn());
    }
}

// A step is offered to a stage that is no tutorial on an unlocked planet; n01's stage 1 is the tutorial.
TEST_F(StageRewardPopupsTest, StepsReachOnlyNonTutorialStagesOfUnlockedPlanets) {
    StageRewardInfoPopup* popup = Shown<StageRewardInfoPopup>([](StageRewardInfoPopup& p) { p.Set(Stage(2)); });
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->togglePrevious->IsOn());
    EXPECT_FALSE(popup->toggleNext->IsOn()) << "n01 is still locked";
    // The handler is called although the step is not offered. It must check the rule itself and
    // stay on stage 2.
    popup->OnClickNext();
    EXPECT_EQ(popup->Master().StageNumber(), 2);

    ASSERT_EQ(UserData::Data()->SetPlanetUnlocked("n01"), ResultCode::Success);
    // The popup keeps what it worked out while the planet was locked, so it is set again after the
    // unlock.
    popup->Set(Stage(2));
    EXPECT_FALSE(popup->togglePrevious->IsOn()) << "never the tutorial";
    ASSERT_TRUE(popup->toggleNext->IsOn());
    popup->OnClickNext();
    EXPECT_EQ(popup->Master().StageNumber(), 3);
    // From stage 3 the way back leads to stage 2, which is no tutorial, so this step is now
    // offered.
    EXPECT_TRUE(popup->togglePrevious->IsOn());
    popup->OnClickPrevious();
    EXPECT_EQ(popup->Master().StageNumber(), 2);
    // The leaderboards are not available without a login: the player is told and nothing opens.
    popup->OnClickNormalRanking();
    Step(40);
    EXPECT_EQ(ui->GetOpenedPopup<StageRewardInfoPopup>(), popup);
}

TEST_F(StageRewardPopupsTest, TheTimelineRunsFromTheFirstMonstersToTheTimeLimit) {
    GameStage* stage = platform::GameObject::Create("Stage")->AddComponent<GameStage>();
    // A reference to the stage's own clips, so changing the list here sets what the popup will
    // draw. The bundled clips are replaced by one at 30 and one at 180.
    std::vector<GameMonsterGenerationClip>& clips = stage->GetMonsterSequence(MasterDifficultyType::Normal)->Clips();
    clips.clear();
    for (const int time : {30, 180}) {
        GameMonsterGenerationClip clip;
        clip.time = static_cast<float>(time);
        clip.id = "mo_crawler";
        clip.count = 3;
        clips.push_back(clip);
    }
    // The timeline starts at the first clip and not at zero. With a limit of 330 it spans 330 - 30
    // = 300 seconds over a width of 1800, which is 6 units a second. A limit equal to the first
    // clip leaves no span, and a limit of 12 lies before it, so the width has to stop at 0 instead
    // of turning negative.
    const struct {
        int timeLimit;
        float width;
        size_t icons;
    } cases[] = {{330, 1800.0f, 2}, {30, 0.0f, 0}, {12, 0.0f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timeLimit);
        stage->timeLimit = c.timeLimit;
        StageTimelinePopup* popup = Shown<StageTimelinePopup>(
            [stage](StageTimelinePopup& p) { p.Set(stage, MasterDifficultyType::Normal); });
        ASSERT_NE(popup, nullptr);
        EXPECT_FLOAT_EQ(popup->TimelineWidth(), c.width);
        // The scrolled content is wider than the timeline by both margins, and these remain even
        // when the timeline has no width.
        EXPECT_FLOAT_EQ(popup->contentsPanel->SizeDelta().x, c.width + popup->margin.min + popup->margin.max);
        ASSERT_EQ(popup->timelineBar->Icons().size(), c.icons);
        if (c.icons > 0) {
            // The first clip lies at the left end, and the one at 180 lies at (180 - 30) * 6 =
            // 900. Positions are thus measured from the first clip as well.
            EXPECT_FLOAT_EQ(platform::RectTransform::Of(popup->timelineBar->Icons()[0]->GetGameObject()).AnchoredPosition().x, 0.0f);
            EXPECT_FLOAT_EQ(platform::RectTransform::Of(popup->timelineBar->Icons()[1]->GetGameObject()).AnchoredPosition().x, 900.0f);
        }
        popup->OnClickClose();
        Step(40);
    }
}

}  // namespace
