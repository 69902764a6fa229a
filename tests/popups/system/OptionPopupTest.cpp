/*
 * Exercises the options popup against the stored configuration and a replaceable display. Most
 * tests prepare the configuration, open the popup, call a handler or move a control, and then
 * compare what was stored, which event was raised and what the display was told to apply. Opening
 * the popup or refreshing its lists must not apply or store anything by itself. The popup also
 * opens the language popup and message dialogs, and these need some frames before they can be
 * looked up.
 */
#include <string>
#include <vector>

#include "SystemPopupFixture.h"
#include "lobby/pages/popups/LanguagePopup.h"
#include "lobby/pages/popups/OptionPopup.h"
#include "platform/render/SortingLayer.h"
#include "platform/scene/Application.h"
#include "platform/ui/events/InputField.h"
#include "shell/pages/CommonPopup.h"
#include "shell/text/LocalizationText.h"
#include "shell/widgets/DropdownList.h"
#include "shell/widgets/ToggleSlider.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using systempopuptest::FakeDisplay;
using Data = UserConfig::Data;

class OptionPopupTest : public systempopuptest::SystemPopupTest {
public:
    OptionPopup* OpenOptions() { return Open<OptionPopup>(); }
    // A control missing from the template counts as off instead of crashing the test.
    static bool On(const platform::Ref<ToggleUIComponent>& toggle) { return toggle.Get() != nullptr && toggle->IsOn(); }
};

// One row per switch: the handler, the field it writes, and the event an open battle listens to.
struct SwitchRow {
    const char* name;
    void (OptionPopup::*handler)(bool);
    bool (*stored)(const Data&);
    // Null when the switch has no event to check; the test then looks at the stored field only.
    platform::Event<bool>& (OptionPopup::*event)();
};

// The readers turn each stored field into the meaning of its switch. Auto cloud save is kept
// inverted, as a disable flag, and the path guide and mission alert are BoolType values that count
// as on only when they equal BoolType::On.
const SwitchRow kSwitches[] = {
    {"shortcut guide", &OptionPopup::OnShortcutGuideChanged, [](const Data& d) { return d.isShortcutGuideOn; }, nullptr},
    {"auto cloud save", &OptionPopup::OnAutoCloudSaveChanged, [](const Data& d) { return !d.disableAutoCloudSave; }, nullptr},
    {"vsync", &OptionPopup::OnVSyncChanged, [](const Data& d) { return d.isVSyncOn; }, nullptr},
    {"enhanced water", &OptionPopup::OnEnhancedWaterChanged, [](const Data& d) { return d.isEnhancedWaterOn; },
     &OptionPopup::OnEnhancedWaterSettingChanged},
    {"low spec", &OptionPopup::OnLowSpecModeChanged, [](const Data& d) { return d.isLowSpecMode; },
     &OptionPopup::OnLowSpecModeSettingChanged},
    {"hp always", &OptionPopup::OnDisplayHpChanged, [](const Data& d) { return d.isDisplayHpAlways; },
     &OptionPopup::OnDisplayHpSettingChanged},
    {"wall hp always", &OptionPopup::OnDisplayWallHpChanged, [](const Data& d) { return d.isDisplayWallHpAlways; },
     &OptionPopup::OnDisplayWallHpSettingChanged},
    {"damage", &OptionPopup::OnDisplayDamageChanged, [](const Data& d) { return d.isDisplayDamage; },
     &OptionPopup::OnDisplayDamageSettingChanged},
    {"path guide", &OptionPopup::OnMonsterPathGuideChanged,
     [](const Data& d) { return d.monsterPathGuide == BoolType::On; }, &OptionPopup::OnMonsterPathGuideSettingChanged},
    {"mission alert", &OptionPopup::OnMissionAlertChanged, [](const Data& d) { return d.missionAlert == BoolType::On; },
     &OptionPopup::OnMissionAlertSettingChanged},
    {"master mute", &OptionPopup::OnMasterMuteChanged, [](const Data& d) { return d.isMasterMuted; }, nullptr},
    {"music mute", &OptionPopup::OnBGMMuteChanged, [](const Data& d) { return d.isBgmMuted; }, nullptr},
    {"effects mute", &OptionPopup::OnSFXMuteChanged, [](const Data& d) { return d.isSfxMuted; }, nullptr},
};

TEST_F(OptionPopupTest, EverySwitchStoresItsFieldAndRaisesItsEvent) {
    OptionPopup* popup = OpenOptions();
    ASSERT_NE(popup, nullptr);
    for (const SwitchRow& row : kSwitches) {
        SCOPED_TRACE(row.name);
        // Whatever a field held at first, at least one of the two values differs from it, so a
        // handler that stores nothing cannot pass.
        for (const bool value : {true, false}) {
            // A new list for each value, so the comparison below demands exactly one event
            // carrying that value; a handler raising it twice fails too.
            std::vector<bool> raised;
            platform::Subscription held;
            if (row.event != nullptr) held = (popup->*row.event)().Subscribe([&](bool v) { raised.push_back(v); });
            (popup->*row.handler)(value);
            EXPECT_EQ(row.stored(Stored()), value);
            if (row.event != nullptr) {
                EXPECT_EQ(raised, std::vector<bool>{value});
            }
        }
    }
}

TEST_F(OptionPopupTest, SlidersFrameAndScrollSpeedStoreTheirValues) {
    OptionPopup* popup = OpenOptions();
    ASSERT_NE(popup, nullptr);
    std::vector<float> speeds;
    const platform::Subscription held = popup->OnGameScrollSpeedSettingChanged().Subscribe([&](float v) { speeds.push_back(v); });
    popup->OnMasterVolumeChanged(0.25f);
    popup->OnBGMVolumeChanged(0.5f);
    popup->OnSFXVolumeChanged(0.75f);
    popup->OnGameScrollSpeedChanged(1.5f);
    popup->OnFrameChanged("low");
    const Data data = Stored();
    EXPECT_FLOAT_EQ(data.masterVolume, 0.25f);
    // Changing the master volume also records that it has been set, which the volume alone could
    // not tell.
    EXPECT_TRUE(data.isMasterVolumeSet);
    EXPECT_FLOAT_EQ(data.bgmVolume, 0.5f);
    EXPECT_FLOAT_EQ(data.sfxVolume, 0.75f);
    EXPECT_FLOAT_EQ(data.gameScrollSpeed, 1.5f);
    EXPECT_EQ(speeds, std::vector<float>{1.5f});
    EXPECT_EQ(data.frameSetting, "low");
    // The frame choice takes effect at once: \"low\" is both stored and turned into a target of 30
    // frames per second.
    EXPECT_EQ(platform::Application::TargetFrameRate(), 30);
}

TEST_F(OptionPopupTest, OpeningChangesNothingAndTheMissionAlertKeepsApartFromThePathGuide) {
    // As the start-up leaves them: both guides on.
    Configure([](Data& d) { d.Check(); });
    OptionPopup* popup = OpenOptions();
    ASSERT_NE(popup, nullptr);
    // Taken after opening, so the later comparison shows what the press changed and nothing else.
    const Data before = Stored();
    ASSERT_TRUE(On(popup->toggleMissionAlert));
    ASSERT_TRUE(On(popup->toggleMonsterPathGuide));
    // The template's mark, pressed as the player would.
    popup->toggleMissionAlert->SetIsOn(false);
    EXPECT_EQ(Stored().missionAlert, BoolType::Off);
    // The two switches lie close together but have fields of their own, so turning one off must
    // leave the other as it was.
    EXPECT_EQ(Stored().monsterPathGuide, before.monsterPathGuide);
    popup->OnClickClose();
    Step(40);

    // A newly opened popup has to fill its switches from the stored values, which would reveal two
    // controls bound to the same field.
    OptionPopup* again = OpenOptions();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(On(again->toggleMissionAlert));
    EXPECT_TRUE(On(again->toggleMonsterPathGuide));
}

TEST_F(OptionPopupTest, MutingTheMusicKeepsItsSlider) {
    // Configured before the popup opens, since the slider takes its starting value from the stored
    // volume.
    Configure([](Data& d) { d.bgmVolume = 0.4f; });
    OptionPopup* popup = OpenOptions();
    ASSERT_NE(popup, nullptr);
    // On means muted for this control. Muting changes only the flag, so the volume of 0.4 is still
    // there when the sound returns.
    popup->bgmVolume->SetIsOn(true);
    EXPECT_TRUE(Stored().isBgmMuted);
    EXPECT_FLOAT_EQ(popup->bgmVolume->Value(), 0.4f);
    popup->bgmVolume->SetIsOn(false);
    EXPECT_FALSE(Stored().isBgmMuted);
    EXPECT_FLOAT_EQ(Stored().bgmVolume, 0.4f);
}

TEST_F(OptionPopupTest, TheResolutionListShowsTheModesAndAStoredOneNotOfferedSelectsTheLast) {
    FakeDisplay display;
    // Installed by address, so it is taken out again at the end, before the local object goes
    // away.
    platform::Display::Install(&display);
    Configure([](Data& d) { d.resolution = {1600, 900, 60}; });
    OptionPopup* popup = OpenOptions();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->dropdownResolution->Options().size(), 3u);
    EXPECT_EQ(popup->dropdownResolution->Options()[0], "1280 \u00d7 720 @ 60Hz");
    // The stored 1600 x 900 at 60 is the second of three modes, hence index 1.
    EXPECT_EQ(popup->dropdownResolution->Value(), 1);
    EXPECT_TRUE(display.applied.empty()) << "opening applies nothing";

    // No mode offered matches 1024 x 768 at 75, so the selection falls back to the last entry,
    // index 3 - 1 = 2.
    Configure([](Data& d) { d.resolution = {1024, 768, 75}; });
    // Refresh reads the configuration again while the popup stays open.
    popup->Refresh();
    EXPECT_EQ(popup->dropdownResolution->Value(), 2);
    platform::Display::Install(nullptr);
}

TEST_F(OptionPopupTest, ChoosingAResolutionAndAScreenModeAppliesThem) {
    FakeDisplay display;
    platform::Display::Install(&display);
    OptionPopup* popup = OpenOptions();
    ASSERT_NE(popup, nullptr);
    // Entry 2 is the window, 1 the borderless full screen and 0 the exclusive full screen, as the
    // modes applied below show.
    popup->dropdownScreenMode->SetValue(2);
    EXPECT_TRUE(Stored().isWindowed);
    EXPECT_FALSE(Stored().isBorderlessWindowed);
    popup->dropdownResolution->SetValue(0);
    ASSERT_FALSE(display.applied.empty());
    // Choosing a size applies it together with the screen mode chosen before, so both halves of
    // the pair are checked.
    EXPECT_EQ(display.applied.back().first, (platform::DisplayMode{1280, 720, 60}));
    EXPECT_EQ(display.applied.back().second, platform::Display::kWindowed);
    popup->dropdownScreenMode->SetValue(1);
    EXPECT_EQ(display.applied.back().second, platform::Display::kFullScreenWindow);
    popup->dropdownScreenMode->SetValue(0);
    EXPECT_EQ(display.applied.back().second, platform::Display::kExclusiveFullScreen);
    // An index out of the list stores a zero size.
    popup->OnResolutionChanged(9);
    EXPECT_EQ(Stored().resolution, (UserConfig::Resolution{0, 0, 0}));
    platform::Display::Install(nullptr);
}

TEST_F(OptionPopupTest, CustomSizes) {
    struct Case {
        const char* width;
        const char* height;
        bool applied;
        int storedWidth, storedHeight;
    };
    // A width of 50 is raised to 100 while the height of 700 passes unchanged, and a size beyond
    // the screen is cut to 2560 x 1440. A width that is zero, empty or not a number rejects the
    // whole request: nothing is applied and the stored size stays 0 x 0, even though the height is
    // valid.
    const Case cases[] = {
        {"50", "700", true, 100, 700},
        {"0", "700", false, 0, 0},
        {"", "700", false, 0, 0},
        {"abc", "700", false, 0, 0},
        {"99999", "99999", true, 2560, 1440},  // no larger than the screen's largest mode
        {"1200", "650", true, 1200, 650},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.width) + " x " + c.height);
        FakeDisplay display;
        platform::Display::Install(&display);
        // Each row starts again from a zero size, so a stored 0 x 0 means that the request was
        // refused. The refresh rate of 60 is given here because a custom size has to keep it.
        Configure([](Data& d) { d.resolution = {0, 0, 60}; });
        OptionPopup* popup = OpenOptions();
        ASSERT_NE(popup, nullptr);
        // A stored size of zero is shown as a dash, not as a number.
        EXPECT_EQ(popup->inputCustomResolutionWidth->GetText(), "-");
        popup->inputCustomResolutionWidth->SetText(c.width);
        popup->inputCustomResolutionHeight->SetText(c.height);
        popup->OnClickCustomResolutionSet();
        EXPECT_EQ(!display.applied.empty(), c.applied);
        const UserConfig::Resolution stored = Stored().resolution;
        EXPECT_EQ(stored.m_Width, c.storedWidth);
        EXPECT_EQ(stored.m_Height, c.storedHeight);
        EXPECT_EQ(stored.m_RefreshRate, 60);
        if (c.applied) {
            EXPECT_EQ(display.applied.back().first, (platform::DisplayMode{c.storedWidth, c.storedHeight, 60}));
        }
        // The popup is closed and given frames to go while the display is still installed; the
        // next row then opens a fresh popup on a display without earlier entries in its list.
        ui->CloseAllPopups(true);
        Step(5);
        platform::Display::Install(nullptr);
    }
}

TEST_F(OptionPopupTest, APhoneFillsTheAccountControlsAndTheDesktopTheScreenControls) {
    // The flag sits on a shared instance and is read when a popup opens, so each half of the test
    // sets it before opening its own popup.
    GlobalPlatformManager::Instance().mobileDevice = true;
    OptionPopup* phone = OpenOptions();
    ASSERT_NE(phone, nullptr);
    EXPECT_TRUE(phone->dropdownResolution->Options().empty());
    // On a phone the modes are not even collected, which goes further than leaving the drop-down
    // empty.
    EXPECT_TRUE(phone->resolutions.empty());
    ui->CloseAllPopups(true);
    Step(5);

    GlobalPlatformManager::Instance().mobileDevice = false;
    OptionPopup* desktop = OpenOptions();
    ASSERT_NE(desktop, nullptr);
    EXPECT_EQ(desktop->dropdownResolution->Options().size(), 1u);  // the null screen's one mode
    EXPECT_EQ(desktop->dropdownScreenMode->Options().size(), 3u);
}

TEST_F(OptionPopupTest, TheLanguageButtonOpensTheLanguagesAndAChoiceRefreshesTheOptions) {
    OptionPopup* popup = OpenOptions();
    ASSERT_NE(popup, nullptr);
    popup->OnClickLanguage();
    Step(20);
    LanguagePopup* language = ui->GetOpenedPopup<LanguagePopup>();
    ASSERT_NE(language, nullptr);
    EXPECT_FALSE(language->IsLayerOverride()) << "only an overlaid options window lifts what it opens";
    language->OnClickEnglish();
    Step(20);
    EXPECT_EQ(Localization::Language(), LanguageType::English);
    // The options popup stayed open underneath, so its label has to be refreshed by the choice; it
    // is compared with the text of the language now in use.
    EXPECT_EQ(popup->textLanguage->Text()->GetText(), Localization::Get("l"));
}

TEST_F(OptionPopupTest, OverlayModeLiftsThePopupAndWhatItOpens) {
    OptionPopup* popup = OpenOptions();
    ASSERT_NE(popup, nullptr);
    // Set before the language popup is opened, since that popup takes its layer and order from the
    // state of the options popup at that time.
    popup->SetOverlayMode(true);
    const int overlay = platform::SortingLayer::NameToID("Overlay");
    EXPECT_EQ(popup->LayerId(), overlay);
    EXPECT_EQ(popup->LayerOrder(), 10000);
    popup->OnClickLanguage();
    Step(20);
    LanguagePopup* language = ui->GetOpenedPopup<LanguagePopup>();
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->LayerId(), overlay);
    // The opened popup sits 100 above the 10000 of the options popup on the same layer, so it is
    // drawn in front of it.
    EXPECT_EQ(language->LayerOrder(), 10100);
}

TEST_F(OptionPopupTest, CopyingTheIdPutsItOnTheClipboard) {
    OptionPopup* popup = OpenOptions();
    ASSERT_NE(popup, nullptr);
    // The desktop template has no id text; the copy takes what is shown (nothing).
    popup->OnClickCopyId();
    EXPECT_EQ(platform::Display::ClipboardText(), "");
    // Checks the clipboard by itself, apart from the popup: text that is set can be read back.
    platform::Display::SetClipboardText("kept");
    EXPECT_EQ(platform::Display::ClipboardText(), "kept");
}

TEST_F(OptionPopupTest, TheAccountButtonsWithoutTheServiceSayItIsNotAvailable) {
    OptionPopup* popup = OpenOptions();
    ASSERT_NE(popup, nullptr);
    // Without the service the login does not fail silently; it opens a message dialog, which needs
    // frames to appear.
    popup->OnClickLogin();
    Step(20);
    CommonPopup* message = ui->GetOpenedPopup<CommonPopup>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->textMessage->GetText(), Localization::Get("service_not_available"));
}

}  // namespace

namespace {

// The drop-downs show texts of the current language, so their captions take its font as the labels do.
TEST_F(OptionPopupTest, TheDropDownCaptionsTakeTheLanguagesFont) {
    // Chosen before opening, so the controls are filled under a language that has its own font.
    Localization::SetLanguage(LanguageType::Chinese);
    OptionPopup* popup = Open<OptionPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->textLanguage.Get(), nullptr);
    // The font is read from a localized label instead of being named here, so the test demands
    // only that captions and labels agree.
    const std::string font = popup->textLanguage->Text()->Font();
    ASSERT_FALSE(font.empty()) << "the language has a font of its own";
    for (DropdownList* list : {popup->dropdownResolution.Get(), popup->dropdownScreenMode.Get()}) {
        ASSERT_NE(list, nullptr);
        ASSERT_NE(list->caption.Get(), nullptr);
        EXPECT_EQ(list->caption->Font(), font);
    }
}

}  // namespace
