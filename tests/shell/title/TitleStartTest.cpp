// The start of play: the two kinds of run, the start itself, the preload, the intro and the way back.
#include <gtest/gtest.h>

#include "lobby/pages/LobbyPageClasses.h"
#include "lobby/pages/hangar/HangarClasses.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "TitleFixture.h"
#include "foundation/FileUtility.h"
#include "shell/pages/Common2Popup.h"
#include "shell/pages/VideoPopup.h"

namespace titletest {
namespace {

TEST_F(TitleTest, AFirstRunOffersConsentAndThePartnerLoginALaterRunTheStart) {
    for (const bool later : {false, true}) {
        SCOPED_TRACE(later ? "later run" : "first run");
        TearDown();
        SetUp();
        if (later) MarkLoggedInBefore();
        TitlePage* title = OpenTitle();
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->startButton->ActiveSelf(), later);
        EXPECT_EQ(title->TxtSub->ActiveSelf(), later);
        EXPECT_EQ(title->LorrinBtn->ActiveSelf(), !later);
        EXPECT_EQ(title->TipRoot->ActiveSelf(), !later);
        EXPECT_EQ(title->HasConsent(), later);
        EXPECT_FALSE(title->nuskRoot->ActiveSelf());
        EXPECT_TRUE(title->HasBridge());
        EXPECT_EQ(title->textLoading->GetText(), "LOADING 0%");
    }
}

// Any key or pointer button starts, once; the back key keeps its own meaning.
TEST_F(TitleTest, AKeyOrAPointerButtonStartsOnce) {
    for (const bool pointer : {false, true}) {
        SCOPED_TRACE(pointer ? "pointer" : "key");
        TearDown();
        SetUp();
        platform::LogCapture log;
        TitlePage* title = OpenTitle();
        pointer ? PressButton() : PressKey();
        EXPECT_TRUE(title->IsStarted());
        PressKey(platform::KeyCode::Return);
        PressButton();
        int loads = 0;
        for (const auto& line : log.Lines()) loads += line.message == "[Data] Load.";
        EXPECT_EQ(loads, 1);
        EXPECT_TRUE(RunToLobby());
        // Set by the title's data load, consumed by the lobby's first refresh.
        EXPECT_FALSE(LobbyPage::ShowFirstContents);
        EXPECT_FALSE(UserData::loginSuc);  // no partner login on this road
    }
}

TEST_F(TitleTest, TheBackKeyAsksToQuitOnlyWhileThePageTakesInput) {
    OpenTitle();
    PressKey(platform::KeyCode::Escape);
    EXPECT_FALSE(Title()->IsStarted());  // the back key does not start
    Frames(6);
    Common2Popup* question = Ui()->GetOpenedPopup<Common2Popup>();
    ASSERT_NE(question, nullptr);
    Click(question->buttonCancel->GetGameObject());  // the popup takes the click: it does not start
    Frames(6);
    EXPECT_EQ(Ui()->GetOpenedPopup<Common2Popup>(), nullptr);
    EXPECT_FALSE(Title()->IsStarted());
    PressKey();  // loading: the interface takes no input
    Frames(2);
    ASSERT_FALSE(Ui()->IsInteractable());
    EXPECT_FALSE(Title()->BackKey());
    PressKey(platform::KeyCode::Escape);
    Frames(6);
    EXPECT_EQ(Ui()->GetOpenedPopup<Common2Popup>(), nullptr);
}

// The bar reads 0 on opening and COMPLETE once full; the nine pages are loaded before the lobby opens
// and the title is unloaded after it.
TEST_F(TitleTest, ThePreloadCountsNinePagesAndTheBarEndsComplete) {
    int entered = 0;
    auto subscription = Ui()->OnLobbyEntered().Subscribe([&] { ++entered; });
    TitlePage* title = OpenTitle();
    EXPECT_EQ(title->textLoading->GetText(), "LOADING 0%");
    PressKey();
    std::vector<std::string> texts;
    for (int i = 0; i < 300 && Ui()->GetOpenedPopup<VideoPopup>() == nullptr; ++i) {
        Frame();
        if (texts.empty() || texts.back() != title->textLoading->GetText()) texts.push_back(title->textLoading->GetText());
    }
    ASSERT_NE(Ui()->GetOpenedPopup<VideoPopup>(), nullptr);
    EXPECT_EQ(title->Total(), 9);
    EXPECT_EQ(title->Loaded(), 9);
    EXPECT_EQ(entered, 1);
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts.back(), "COMPLETE");
    EXPECT_EQ(texts[texts.size() - 2].rfind("LOADING ", 0), 0u);
    EXPECT_FALSE(title->contents->ActiveSelf());
    EXPECT_TRUE(RunToLobby());
    EXPECT_EQ(Title(), nullptr);
}

TEST_F(TitleTest, APageThatCannotLoadStillCountsAndTheLobbyOpens) {
    // A template without a page behind the class's path.
    platform::Templates::Register("UI/Page/HangarPage", [](platform::GameObject&) {});
    platform::LogCapture log;
    OpenTitle();
    PressKey();
    EXPECT_TRUE(RunToLobby());
    EXPECT_TRUE(log.Contains("[UI] Failed to load UIPage(HangarPage)."));
}

TEST_F(TitleTest, TheIntroPlaysOncePerSaveEvenWhenTheGameClosedDuringIt) {
    // Runs the start of play until the intro shows (stopping there when asked) or the lobby has opened.
    const auto introShown = [this](bool stopAtIntro) {
        OpenTitle();
        PressKey();
        bool shown = false;
        for (int i = 0; i < 900 && !(Ui()->GetOpenedPage<LobbyPage>() != nullptr && Title() == nullptr); ++i) {
            Frame();
            shown = shown || Ui()->GetOpenedPopup<VideoPopup>() != nullptr;
            if (shown && stopAtIntro) return true;
        }
        EXPECT_NE(Ui()->GetOpenedPage<LobbyPage>(), nullptr);
        return shown;
    };
    // A new engine on the same data folder: the next start of the program.
    const auto restart = [this] {
        platform::Input::Reset();
        platform::Engine::Reset();
        platform::SingletonRegistry::ResetAll();
        UserData::SetData(nullptr);
        Main::ResetForTests();
        LoadingScreen::ResetForTests();
        platform::Preferences::ResetShared();
        platform::Templates::Clear();
        UiLayouts::Install();
        ShellClasses::Register();
        LobbyPageClasses::Register();
        HangarClasses::Register();
    };
    EXPECT_TRUE(introShown(true));
    ASSERT_TRUE(UserData::Data()->CheckElement(TitlePage::kIntroVideo));
    restart();  // closed during the intro: its mark was saved at the end of the frame it was made
    EXPECT_FALSE(introShown(false));
}

TEST_F(TitleTest, ReturningToTheTitleStartsItAnew) {
    OpenTitle();
    PressKey();
    ASSERT_TRUE(RunToLobby());
    Ui()->ResetAndReturnToPage<TitlePage>();
    TitlePage* title = nullptr;
    for (int i = 0; i < 60 && title == nullptr; ++i) {
        Frame();
        title = Title();
    }
    ASSERT_NE(title, nullptr);
    title = OpenTitle();
    EXPECT_FALSE(title->IsStarted());
    EXPECT_EQ(title->textLoading->GetText(), "LOADING 0%");
    EXPECT_TRUE(title->contents->ActiveSelf());
    EXPECT_EQ(Ui()->GetOpenedPage<LobbyPage>(), nullptr);
    PressKey();
    EXPECT_TRUE(title->IsStarted());
    EXPECT_TRUE(RunToLobby());
}

// The partner's copy of the save becomes the local save only when there is no readable one and the
// copy is not empty.
TEST_F(TitleTest, ThePartnersCopyReplacesOnlyAMissingOrUnreadableSave) {
    enum class Local { Readable, None, Unreadable };
    struct Case {
        const char* name;
        Local local;
        bool copy;
        int gold;  // the loaded record's
    };
    const int newGold = UserData().Gold();
    const Case cases[] = {
        {"readable save and a copy", Local::Readable, true, newGold + 100},
        {"none and an empty copy", Local::None, false, newGold},
        {"none and a copy", Local::None, true, newGold + 555},
        {"unreadable save and a copy", Local::Unreadable, true, newGold + 555},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.local == Local::Readable) {
            UserData::SetData(std::make_unique<UserData>());
            UserData::Data()->ModifyGold(100);
            UserData::Save();
            UserData::SetData(nullptr);
        } else if (c.local == Local::Unreadable) {
            platform::Storage::CreateDirectories(FileUtility::DataPath());
            std::ofstream(FileUtility::DataPath() + "/ud") << "not a save";
        }
        UserData copy;
        copy.ModifyGold(555);
        TitlePage* title = OpenTitle();
        title->tog->SetIsOn(true);
        title->LorrinLogin();
        nlohmann::json answer = {{"code", 0}, {"isVerifyRealName", true}, {"isAdult", true},
                                 {"uid", "1"}, {"today", "0"}, {"rtime", "t 0"},
                                 {"userData", c.copy ? copy.ToJsonText() : std::string()}};
        partner->Answer("login", answer.dump());
        ASSERT_NE(UserData::Data(), nullptr);
        EXPECT_EQ(UserData::Data()->Gold(), c.gold);
        EXPECT_TRUE(UserData::IsHaveLocalSave());
    }
}

}  // namespace
}  // namespace titletest
