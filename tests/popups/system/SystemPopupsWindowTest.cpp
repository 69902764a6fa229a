/*
 * Walks through the settings in a real window and takes a screenshot at the main stops, which
 * covers the path from the popups through the desktop back end that a fake display cannot. It is
 * built only with SYSTEM_POPUPS_WINDOW_TESTS defined, and SYSTEM_POPUP_SCREENSHOTS must then name
 * the folder for the pictures. The steps build on one another: each popup is opened from the state
 * the last one left.
 */
#ifdef SYSTEM_POPUPS_WINDOW_TESTS

#include <memory>
#include <string>

#include "SystemPopupFixture.h"
#include "lobby/pages/popups/LanguagePopup.h"
#include "lobby/pages/popups/MenuPopup.h"
#include "lobby/pages/popups/OptionPopup.h"
#include "platform/draw/DrawCollector.h"
#include "platform/sdl/Desktop.h"
#include "platform/ui/events/InputField.h"
#include "shell/Main.h"
#include "shell/pages/Common2Popup.h"
#include "shell/text/LocalizationText.h"
#include "shell/widgets/DropdownList.h"
#include "support/TestWindow.h"
#include "support/VirtualDisplay.h"

namespace {

// The settings road in a real window: the menu opens the options, the window changes size and mode
// through the desktop back end and back, a language choice rewrites every text, and the menu quits
// through its question.
class SystemPopupsWindowTest : public systempopuptest::SystemPopupTest {
protected:
    void SetUp() override {
        SystemPopupTest::SetUp();
        // The window needs a display to open on, so the display is checked first. If either fails,
        // the assertion ends the setup with the reason and desktop stays null, which TearDown
        // copes with.
        auto& display = testsupport::VirtualDisplay::Shared();
        ASSERT_TRUE(display.Ready()) << display.Error();
        std::string reason;
        desktop = testsupport::OpenTestWindow(reason);
        ASSERT_TRUE(desktop) << reason;
        // A fixed language at the start makes the later switch to Spanish a visible change.
        Localization::SetLanguage(LanguageType::English);
    }
    void TearDown() override {
        // The window is closed before the fixture under it is taken down. Main is reset because
        // the test ends with the game quitting, which would otherwise reach the next test.
        desktop.reset();
        Main::ResetForTests();
        SystemPopupTest::TearDown();
    }
    void Shoot(const std::string& name) {
        // Two frames let the latest change settle into the layout before it is drawn.
        Step(2);
        desktop->Draw(platform::DrawCollector::Collect());
        std::string error;
        // Saved between drawing and presenting, since the contents of the back buffer are not
        // dependable after a present.
        EXPECT_TRUE(desktop->SaveScreenshot(std::string(SYSTEM_POPUP_SCREENSHOTS) + "/" + name + ".png", &error)) << error;
        desktop->Present();
    }
    void SetCustomSize(OptionPopup& options, const char* width, const char* height) {
        options.inputCustomResolutionWidth->SetText(width);
        options.inputCustomResolutionHeight->SetText(height);
        options.OnClickCustomResolutionSet();
        // A window's new size is reported through events, so polling and stepping alternate for
        // ten rounds before the caller reads the size.
        for (int i = 0; i < 10; ++i) {
            desktop->PollEvents();
            Step();
        }
    }

    std::unique_ptr<platform::sdl::Desktop> desktop;
};

TEST_F(SystemPopupsWindowTest, OptionsFromTheMenuWindowSizeLanguageAndQuit) {
    MenuPopup* menu = Open<MenuPopup>();
    ASSERT_NE(menu, nullptr);
    Shoot("system_menu");
    menu->OnClickOption();
    Step(30);
    OptionPopup* options = ui->GetOpenedPopup<OptionPopup>();
    ASSERT_NE(options, nullptr);
    ASSERT_FALSE(options->dropdownResolution->Options().empty()) << "the window's screen lists its modes";
    Shoot("system_options");

    options->dropdownScreenMode->SetValue(2);
    // Going by way of 1024 x 576 makes the second size a real change even if the window opened at
    // 1280 x 720.
    SetCustomSize(*options, "1024", "576");
    EXPECT_EQ(desktop->Width(), 1024);
    EXPECT_EQ(desktop->Height(), 576);
    Shoot("system_options_1024");
    SetCustomSize(*options, "1280", "720");
    EXPECT_EQ(desktop->Width(), 1280);
    EXPECT_EQ(desktop->Height(), 720);
    // The refresh rate is taken from the stored value itself, so the comparison checks width and
    // height only.
    EXPECT_EQ(Stored().resolution, (UserConfig::Resolution{1280, 720, Stored().resolution.m_RefreshRate}));
    EXPECT_TRUE(Stored().isWindowed);

    const std::string englishTitle = options->textLanguage->Text()->GetText();
    options->OnClickLanguage();
    Step(30);
    LanguagePopup* language = ui->GetOpenedPopup<LanguagePopup>();
    ASSERT_NE(language, nullptr);
    Shoot("system_language");
    language->OnClickSpanish();
    Step(30);
    // The options popup stayed open beneath the language list, so this shows that its text is
    // rewritten in place, without opening it again.
    EXPECT_EQ(options->textLanguage->Text()->GetText(), "Espa\u00f1ol");
    EXPECT_NE(options->textLanguage->Text()->GetText(), englishTitle);
    Shoot("system_options_spanish");

    options->OnClickClose();
    Step(30);
    menu = Open<MenuPopup>();
    ASSERT_NE(menu, nullptr);
    menu->OnClickExit();
    Step(30);
    Common2Popup* question = ui->GetOpenedPopup<Common2Popup>();
    ASSERT_NE(question, nullptr);
    Shoot("system_quit_question");
    // Confirming sets the quitting state, which is as far as the test goes.
    question->OnClickConfirm();
    Step(5);
    EXPECT_TRUE(Main::IsQuitting());
}

}  // namespace

#endif
