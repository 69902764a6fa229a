/*
 * Starts the application on a fresh in-memory engine and drives it frame by frame with synthetic
 * keys, clicks and time steps, then reads the open pages, popups, log lines and stored settings.
 * Starting goes through Main::Instance(), and the following steps let start-up run before anything
 * is looked up. The fixture resets the shared singletons around each test, but the data folder
 * lives for the whole suite, so a saved setting reaches the tests after it. Variations such as
 * another Main template, a saved language or an empty content folder are put in place before
 * Main::Instance() is called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "masterdata/MasterData.h"
#include "masterdata/MasterShopTables.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "platform/device/Storage.h"
#include "platform/input/Input.h"
#include "platform/scene/Templates.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "playerdata/PlayerDataServices.h"
#include "playerdata/UserConfig.h"
#include "playerdata/UserData.h"
#include "shell/GlobalConfig.h"
#include "shell/GlobalResource.h"
#include "shell/Main.h"
#include "shell/ShellClasses.h"
#include "shell/pages/Common2Popup.h"
#include "shell/pages/CommonPopup.h"
#include "shell/pages/RewardPopup.h"
#include "shell/pages/TitlePage.h"
#include "shell/text/Localization.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LoadingScreen.h"
#include "shell/widgets/ToastPanel.h"
#include "shell/ui/UiLayouts.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

// The application from its bundled interface content, driven by synthetic input.
class StartUpTest : public testsupport::EngineTest {
protected:
    // Master data and the data folder are made once, before the first SetUp, which already reads
    // the folder's path.
    static void SetUpTestSuite() {
        MasterData::LoadFile(MASTER_CONTENT_BUFFER);
        data = std::make_unique<TempFolder>();
    }
    static void TearDownTestSuite() { data.reset(); }
    // The storage path is set before the preferences and settings are reset, so whatever they read
    // next comes from the suite's folder. The layouts go in after the templates are cleared; the
    // other way round the clear would remove them.
    void SetUp() override {
        EngineTest::SetUp();
        platform::Storage::SetPersistentDataPath(data->Path());
        // The shared store keeps the file it first read: a repeated suite has a new data folder.
        platform::Preferences::ResetShared();
        UserConfig::ResetForTests();
        Localization::ResetForTests();
        platform::Screen::SetResolution(1280, 720);
        Main::ResetForTests();
        LoadingScreen::ResetForTests();
        GlobalResource::ResetForTests();
        GlobalConfig::ResetForTests();
        platform::Templates::Clear();
        UiLayouts::Install();
        ShellClasses::Register();
    }
    // Input is reset first, so a key or button still down at the end of one test is not held in
    // the next. The storage paths go last, which also undoes the content folder that a test has
    // swapped.
    void TearDown() override {
        platform::Input::Reset();
        platform::Templates::Clear();
        EngineTest::TearDown();
        Main::ResetForTests();
        GlobalResource::ResetForTests();
        GlobalConfig::ResetForTests();
        UserConfig::ResetForTests();
        platform::Preferences::ResetShared();
        platform::Storage::ResetForTests();
    }
    // Plays one frame of input: the input frame is opened first, so that the changes made by the
    // callback belong to the frame that Step then runs. Without a callback the frame passes with
    // no new input.
    void Frame(std::function<void()> input = {}) {
        platform::Input::BeginFrame();
        if (input) input();
        Step();
    }
    // Clicks the middle of the target, taken halfway between two opposite corners: (100, 50) and
    // (300, 110) give (200, 80). Press and release need a frame each for the interface to see
    // both. The release does not set the position again and relies on the pointer staying where it
    // was.
    void Click(platform::RectTransform& target) {
        const auto corners = target.GetWorldCorners();
        const platform::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        Frame([&] {
            platform::Input::SetMousePosition(centre);
            platform::Input::SetMouseButton(0, true);
        });
        Frame([] { platform::Input::SetMouseButton(0, false); });
    }

    static inline std::unique_ptr<TempFolder> data;
};

TEST_F(StartUpTest, StartUpOpensTheTitleWhoseBackKeyAsksToQuitAndConfirmingQuitsWithoutASave) {
    platform::LogCapture log;
    Main* main = Main::Instance();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->launch);
    // Enough frames for start-up to finish and the title page to open; the checks below look at
    // the settled state.
    Step(40);
    ASSERT_FALSE(Main::StartupFailed());
    EXPECT_TRUE(Main::IsInitialized);
    EXPECT_TRUE(log.Contains("[System] System Initialized. " + Main::VersionText()));
    EXPECT_EQ(UserConfig::Load().language, LanguageType::Chinese);  // a fresh install's language is stored
    EXPECT_EQ(Localization::Language(), LanguageType::Chinese);      // and read
    EXPECT_EQ(PlayerDataServices::Text().Get("game_title"), "基地防御");
    GlobalUIManager* ui = GlobalUIManager::Instance();
    TitlePage* title = ui->GetOpenedPage<TitlePage>();
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(title->versionText);
    EXPECT_EQ(title->versionText->GetText(), Main::VersionText());
    EXPECT_EQ(title->textLoading->GetText(), "LOADING 0%");
    EXPECT_EQ(title->titleImage->GetSprite()->Name(), "ui/title");

    // The key goes down in one frame and up in the next, so that a later press counts as a new
    // one. The steps after it give the popup time to open.
    Frame([] { platform::Input::SetKey(platform::KeyCode::Escape, true); });
    Frame([] { platform::Input::SetKey(platform::KeyCode::Escape, false); });
    Step(6);
    Common2Popup* question = ui->GetOpenedPopup<Common2Popup>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->textMessage->GetText(), "要退出游戏吗？");  // a fresh install reads in Chinese
    // in the Chinese font, the buttons too
    EXPECT_NE(question->textMessage->Font().find("NotoSansCJK"), std::string::npos);
    EXPECT_EQ(question->buttonConfirm->GetGameObject().GetComponentInChildren<platform::Text>()->GetText(), "确认");
    EXPECT_FALSE(Main::IsQuitting());

    Click(platform::RectTransform::Of(question->buttonConfirm->GetGameObject()));
    EXPECT_TRUE(Main::IsQuitting());
    EXPECT_TRUE(log.Contains("[System] Quit"));
    EXPECT_EQ(UserData::Data(), nullptr);
    EXPECT_FALSE(UserData::IsHaveLocalSave());  // no record yet: nothing saved
    // The popup leaves over these frames, so the question pointer is not used after them; the
    // manager is asked again instead.
    Step(6);
    EXPECT_EQ(ui->GetOpenedPopup<Common2Popup>(), nullptr);
}

TEST_F(StartUpTest, TheBackKeyCancelsTheQuestionAndASecondPressAsksAgain) {
    Main::Instance();
    Step(40);
    GlobalUIManager* ui = GlobalUIManager::Instance();
    // The second round shows that cancelling gives the back key back to the title. Were the popup
    // still open, the first press of round 1 would go to it instead of asking anew.
    for (int round = 0; round < 2; ++round) {
        Frame([] { platform::Input::SetKey(platform::KeyCode::Escape, true); });
        Frame([] { platform::Input::SetKey(platform::KeyCode::Escape, false); });
        Step(6);
        ASSERT_NE(ui->GetOpenedPopup<Common2Popup>(), nullptr) << round;
        Frame([] { platform::Input::SetKey(platform::KeyCode::Escape, true); });  // the popup takes it: cancel
        Frame([] { platform::Input::SetKey(platform::KeyCode::Escape, false); });
        Step(6);
        EXPECT_EQ(ui->GetOpenedPopup<Common2Popup>(), nullptr) << round;
    }
    EXPECT_FALSE(Main::IsQuitting());
}

TEST_F(StartUpTest, PlayerDataMessagesAndRewardsOpenTheirPopupsThatTellWhenTheyHaveClosed) {
    Main::Instance();
    Step(8);
    // One counter serves both popups, so 1 and then 2 also shows that the first callback did not
    // run a second time. It is captured by reference and must outlive both popups.
    int closed = 0;
    EXPECT_TRUE(PlayerDataServices::Ui().OpenMessagePopup("notice", "error_alert_p1", [&] { ++closed; }));
    Step(6);
    CommonPopup* message = GlobalUIManager::Instance()->GetOpenedPopup<CommonPopup>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->textMessage->GetText(), "error_alert_p1");
    Click(platform::RectTransform::Of(message->buttonConfirm->GetGameObject()));
    Step(6);
    EXPECT_EQ(closed, 1);

    EXPECT_TRUE(PlayerDataServices::Ui().OpenRewardPopup("reward", {}, [&] { ++closed; }));
    Step(6);
    RewardPopup* reward = GlobalUIManager::Instance()->GetOpenedPopup<RewardPopup>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->Message(), "reward");
    // The reward popup is closed through its handler, without a pointer; the callback still has to
    // arrive.
    reward->OnClickClose();
    Step(6);
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(Main::IsQuitting());
}

// Only a language of None becomes Chinese: a chosen one stays.
TEST_F(StartUpTest, ASavedLanguageIsKeptByTheLaunch) {
    // The language is saved before Main::Instance(), since the launch decides from the stored
    // value. The rest of the settings is kept by changing a loaded copy.
    UserConfig::Data config = UserConfig::Load();
    config.language = LanguageType::English;
    UserConfig::Save(config);
    Main::Instance();
    Step(8);
    ASSERT_NE(GlobalUIManager::Instance()->GetOpenedPage<TitlePage>(), nullptr);
    EXPECT_EQ(UserConfig::Load().language, LanguageType::English);
    EXPECT_EQ(Localization::Get("game_title"), "Base Defense");
    config.language = LanguageType::None;  // the suite shares its data folder
    UserConfig::Save(config);
}

// The bundled toast shows the player data's message for its duration, each message its own toast.
TEST_F(StartUpTest, PlayerDataToastsShowTheirLabelUntilTheDurationHasPassed) {
    Main::Instance();
    Step(8);
    // Collects the labels of the toasts now under the interface manager, in hierarchy order, which
    // is why the expected lists are ordered. It searches afresh at each call, as expired toasts
    // are gone.
    const auto shown = [] {
        std::vector<std::string> texts;
        for (const ToastPanel* toast : GlobalUIManager::Instance()->GetGameObject().GetComponentsInChildren<ToastPanel>()) {
            if (toast->text) texts.push_back(toast->text->GetText());
        }
        return texts;
    };
    PlayerDataServices::Ui().ShowToast("first");
    // One long frame ages the first toast by 1.5 s before the second appears. The next two frames
    // bring them to 2.5 s and 1 s, so only the first has run out; four more bring the second to 3
    // s and it goes too.
    Step(1, 1.5f);
    PlayerDataServices::Ui().ShowToast("second");
    EXPECT_EQ(shown(), (std::vector<std::string>{"first", "second"}));
    Step(2, 0.5f);
    EXPECT_EQ(shown(), (std::vector<std::string>{"second"}));
    Step(4, 0.5f);
    EXPECT_TRUE(shown().empty());
}

TEST_F(StartUpTest, WithLaunchClearStartUpCompletesAndOpensNoPage) {
    // Registered before Main::Instance(), so that the application object is built by this
    // function, with launch already false when start-up runs.
    platform::Templates::Register("Main", [](platform::GameObject& root) { root.AddComponent<Main>()->launch = false; });
    platform::LogCapture log;
    Main::Instance();
    Step(8);
    EXPECT_TRUE(Main::IsInitialized);
    EXPECT_TRUE(log.Contains("System Initialized. "));
    EXPECT_TRUE(GlobalUIManager::Instance()->AllElements().empty());
}

TEST_F(StartUpTest, EachWholeSecondCountsOnEveryTimeSaleOfTheLoadedRecord) {
    const auto& packages = MasterData::TimeSalePackageList();
    // An empty package list would let the loop at the end pass without checking anything.
    ASSERT_TRUE(packages && !packages->empty());
    GlobalUIManager* ui = GlobalUIManager::Instance();
    int ticks = 0;
    auto subscription = ui->OnTimeSeconds().Subscribe([&] { ++ticks; });
    // Three frames of 0.3 s stay under a second, so no tick comes. The record is set only then,
    // and the fourth frame reaches 1.2 s: one tick, which raises each sale's time from 0 to 1.
    Step(3, 0.3f);  // 0.9 s: no record is touched, none is there
    UserData::SetData(std::make_unique<UserData>());
    Step(1, 0.3f);  // past 1 s
    EXPECT_EQ(ticks, 1);
    for (const auto& package : *packages) EXPECT_EQ(UserData::Data()->GetTimeSaleInfo(package.Id().value_or("")).time, 1);
    // The record is held statically, so it is dropped here; another test expects to find none.
    UserData::SetData(nullptr);
}

TEST_F(StartUpTest, AMissingGlobalAssetStopsStartUpWithOneError) {
    TempFolder content;
    // Content is read from an empty folder, so the first global asset cannot load.
    platform::Storage::SetApplicationDataPath(content.Path());
    platform::LogCapture log;
    Main::Instance();
    Step(4);
    EXPECT_TRUE(Main::StartupFailed());
    EXPECT_FALSE(Main::IsInitialized);
    std::vector<std::string> errors;
    for (const auto& line : log.Lines()) {
        if (line.level == platform::LogLevel::Error) errors.push_back(line.message);
    }
    // Comparing the whole list, not searching it, also catches a second error that follows from
    // the first.
    EXPECT_EQ(errors, (std::vector<std::string>{"[Resource] Failed to load resource(ui/GlobalResource: cannot be read)."}));
}

}  // namespace
