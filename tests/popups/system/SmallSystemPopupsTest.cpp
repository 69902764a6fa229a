/*
 * Opens the small system popups one by one (terms, credits, menu, licences, web view and TV) and
 * drives them through their click handlers, the back key and a held key. A test opens a popup,
 * acts on it, runs frames with Step so that opening and closing can finish, and then asks the UI
 * manager which popups remain. The input mapping is loaded for each test on top of the base
 * fixture and cleared again, because it is static. Frames matter to the checks: a close request
 * can be seen at once, the disappearance of a popup only after some steps.
 */
#include <string>

#include "SystemPopupFixture.h"
#include "lobby/pages/LobbyPage.h"
#include "lobby/pages/popups/MenuPopup.h"
#include "lobby/pages/popups/OptionPopup.h"
#include "platform/input/InputMapping.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/events/Toggle.h"
#include "playerdata/AchievementType.h"
#include "popups/system/CreditPopup.h"
#include "popups/system/SmallSystemPopups.h"
#include "popups/system/TermsPopup.h"
#include "shell/Main.h"
#include "shell/pages/Common2Popup.h"
#include "shell/pages/CommonPopup.h"
#include "shell/sound/GlobalSoundManager.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

class SmallSystemPopupsTest : public systempopuptest::SystemPopupTest {
public:
    void SetUp() override {
        SystemPopupTest::SetUp();
        ASSERT_TRUE(platform::InputMapping::Load("desktop/input_mapping"));
    }
    void TearDown() override {
        platform::InputMapping::Clear();
        SystemPopupTest::TearDown();
    }
    Common2Popup* Question() { return ui->GetOpenedPopup<Common2Popup>(); }
    // Asks the platform manager rather than the popup, so it can still be used after the credits
    // have closed.
    static bool CreditReported() {
        return GlobalPlatformManager::Instance().IsAchievementUnlocked(static_cast<std::int32_t>(AchievementType::ac_credit));
    }
};

TEST_F(SmallSystemPopupsTest, TheTermsCloseOnlyOnceTheBoxIsTicked) {
    TermsPopup* terms = Open<TermsPopup>();
    ASSERT_NE(terms, nullptr);
    ASSERT_NE(terms->toggle.Get(), nullptr);
    EXPECT_FALSE(terms->toggle->IsOn());
    EXPECT_FALSE(terms->button->IsOn());
    // The handler is called directly although the button shows as off, so this tests the handler's
    // own check of the box and not the look of the button.
    terms->OnClickConfirm();
    Step(20);
    CommonPopup* message = ui->GetOpenedPopup<CommonPopup>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->textMessage->GetText(), Localization::Get("agree_terms_to_play_game"));
    EXPECT_FALSE(terms->IsCloseRequested());
    // The message is dismissed first, so the second confirm starts with the terms in front again.
    message->OnClickConfirm();
    Step(20);

    terms->toggle->SetIsOn(true);
    EXPECT_TRUE(terms->button->IsOn());
    terms->OnClickConfirm();
    // Read without a step in between, while the popup is certain to exist still: the request is
    // made within the click itself.
    EXPECT_TRUE(terms->IsCloseRequested());
}

// The back key must not act as a way past the terms. It raises the quit question, and cancelling
// leaves the very same popup open with no close requested.
TEST_F(SmallSystemPopupsTest, TheBackKeyOnTheTermsAsksToQuitAndACancelKeepsThem) {
    TermsPopup* terms = Open<TermsPopup>();
    ASSERT_NE(terms, nullptr);
    PressBack();
    Step(20);
    Common2Popup* question = Question();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->textMessage->GetText(), Localization::Get("quit_question"));
    question->Cancel();
    Step(30);
    EXPECT_FALSE(Main::IsQuitting());
    EXPECT_EQ(ui->GetOpenedPopup<TermsPopup>(), terms);
    EXPECT_FALSE(terms->IsCloseRequested());
}

TEST_F(SmallSystemPopupsTest, CreditsClosedEarlyReportNothingAndTheLobbyMusicComesBack) {
    // Logged in just as in the test that runs to the end, so a missing achievement here comes from
    // closing early and not from the login.
    GlobalPlatformManager::Instance().logined = true;
    GlobalSoundManager* sound = GlobalSoundManager::Instance();
    CreditPopup* credits = Open<CreditPopup>();
    ASSERT_NE(credits, nullptr);
    EXPECT_EQ(sound->BGMKey(), "bgm/bgm_title");
    // The position starts above zero and falls as the credits run, which the held key test relies
    // on when it subtracts the later value from the earlier.
    EXPECT_GT(credits->Position(), 0.0f);
    credits->OnClickClose();
    Step(30);
    EXPECT_FALSE(CreditReported());
    EXPECT_EQ(sound->BGMKey(), LobbyPage::BGM);
}

TEST_F(SmallSystemPopupsTest, CreditsRunToTheEndCloseThemselvesAndReportTheAchievement) {
    GlobalPlatformManager::Instance().logined = true;
    GlobalSoundManager* sound = GlobalSoundManager::Instance();
    // The fast speed lets the credits finish within the 90 frames below, and a touch speed of zero
    // keeps input out of the result.
    CreditPopup* credits = Open<CreditPopup>([](CreditPopup* popup) {
        popup->speed = 1.0f;
        popup->touchSpeed = 0.0f;
    });
    ASSERT_NE(credits, nullptr);
    Step(90);
    EXPECT_TRUE(CreditReported());
    // The popup has closed itself by now, so it is looked up through the manager and the old
    // pointer is not touched.
    EXPECT_EQ(ui->GetOpenedPopup<CreditPopup>(), nullptr);
    EXPECT_EQ(sound->BGMKey(), LobbyPage::BGM);
}

// Six steps of 0.1 make 0.6 of scrolling time. At speed 0.1 that moves 0.06. With the key held the
// speeds add up to 0.3, which moves 0.18, three times as far.
TEST_F(SmallSystemPopupsTest, AHeldKeyAddsTheTouchSpeed) {
    float moved[2] = {0.0f, 0.0f};
    for (const bool held : {false, true}) {
        CreditPopup* credits = Open<CreditPopup>([](CreditPopup* popup) {
            popup->speed = 0.1f;
            popup->touchSpeed = 0.2f;
        });
        ASSERT_NE(credits, nullptr);
        const float before = credits->Position();
        platform::Input::BeginFrame();
        platform::Input::SetKey(platform::KeyCode::Space, held);
        Step(6, 0.1f);
        moved[held ? 1 : 0] = before - credits->Position();
        // The key is released in both rounds, so that no held key carries over into the closing
        // frames or a later test.
        platform::Input::BeginFrame();
        platform::Input::SetKey(platform::KeyCode::Space, false);
        credits->OnClickClose();
        Step(30);
    }
    EXPECT_NEAR(moved[0], 0.06f, 1e-3f);
    EXPECT_NEAR(moved[1], 3.0f * moved[0], 1e-3f);
}

TEST_F(SmallSystemPopupsTest, CancelClosesTheMenuAndItsOptionsOpenTheSettings) {
    MenuPopup* menu = Open<MenuPopup>();
    ASSERT_NE(menu, nullptr);
    menu->OnClickOption();
    Step(30);
    EXPECT_NE(ui->GetOpenedPopup<OptionPopup>(), nullptr);
    EXPECT_EQ(ui->GetOpenedPopup<MenuPopup>(), nullptr);
    ui->CloseAllPopups(true);
    Step(5);

    // Opening the options has closed the first menu, so the pointer is replaced by a newly opened
    // one before the back key is tried.
    menu = Open<MenuPopup>();
    ASSERT_NE(menu, nullptr);
    PressBack();
    Step(30);
    EXPECT_EQ(ui->GetOpenedPopup<MenuPopup>(), nullptr);
}

TEST_F(SmallSystemPopupsTest, CancelDoesNotCloseTheMenuWhileItsQuestionIsOpen) {
    MenuPopup* menu = Open<MenuPopup>();
    ASSERT_NE(menu, nullptr);
    menu->OnClickExit();
    Step(20);
    ASSERT_NE(Question(), nullptr);
    PressBack();  // the question takes it
    Step(30);
    // The same menu object must still be there and take input again. One press of back closes one
    // popup, the topmost, and does not fall through to the menu.
    EXPECT_EQ(ui->GetOpenedPopup<MenuPopup>(), menu);
    EXPECT_TRUE(menu->IsInteractable());
    EXPECT_FALSE(Main::IsQuitting());
}

TEST_F(SmallSystemPopupsTest, TheLicencesWebViewAndTvOnlyClose) {
    OpenSourcePopup* licences = Open<OpenSourcePopup>();
    ASSERT_NE(licences, nullptr);
    ASSERT_NE(licences->scroll.Get(), nullptr);
    EXPECT_FLOAT_EQ(licences->scroll->VerticalNormalizedPosition(), 1.0f);
    PressBack();
    Step(30);
    EXPECT_EQ(ui->GetOpenedPopup<OpenSourcePopup>(), nullptr);

    // The address is handed over in the setup callback of Open. It uses the reserved .invalid
    // domain, which never resolves, so the test does not depend on a real page.
    WebViewPopup* web = Open<WebViewPopup>([](WebViewPopup* popup) { popup->Set("https://example.invalid/notice"); });
    ASSERT_NE(web, nullptr);
    web->OnClickClose();
    Step(30);
    EXPECT_EQ(ui->GetOpenedPopup<WebViewPopup>(), nullptr);

    ChannelTvPopup* tv = Open<ChannelTvPopup>();
    ASSERT_NE(tv, nullptr);
    PressBack();
    Step(30);
    EXPECT_EQ(ui->GetOpenedPopup<ChannelTvPopup>(), nullptr);
}

}  // namespace
