/*
 * Connects the options screen's controls to UserConfig, the stored settings. Refresh copies the
 * config into the controls, and a control's change event runs the other way, through a handler
 * that saves first and then, where needed, applies the value to the sound, the display or the
 * engine, or raises an event. OnOpen fills the controls before Subscribe attaches these handlers.
 * Account actions and popups answer through callbacks that can arrive after this popup has gone,
 * so they hold a Ref and test it. Popups opened from here pass through SetSubPopup, which keeps
 * them in front in overlay mode.
 */
#include "lobby/pages/popups/OptionPopup.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "foundation/ShellServices.h"
#include "lobby/pages/CommandPage.h"
#include "lobby/pages/LobbyPage.h"
#include "lobby/pages/popups/LanguagePopup.h"
#include "lobby/pages/popups/PopupButtons.h"
#include "masterdata/GlobalPlatformManager.h"
#include "masterdata/ServiceTypeCheck.h"
#include "platform/render/SortingLayer.h"
#include "platform/scene/Application.h"
#include "platform/ui/events/InputField.h"
#include "playerdata/PartnerSDKCallJS.h"
#include "playerdata/UserConfig.h"
#include "shell/GlobalConfig.h"
#include "shell/Main.h"
#include "shell/pages/Common2Popup.h"
#include "shell/pages/CommonPopup.h"
#include "shell/pages/TitlePage.h"
#include "shell/sound/GlobalSoundManager.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/widgets/DropdownList.h"
#include "shell/widgets/TextSlider.h"
#include "shell/widgets/ToggleSlider.h"
#include "shell/widgets/ToggleUIComponent.h"
#include "shell/widgets/ToggleUISet.h"

namespace {

constexpr int kOverlayOrder = 10000;
// Has to stay above kOverlayOrder: both orders are used in the same "Overlay" layer, and the
// higher one puts a sub-popup in front of the options.
constexpr int kSubPopupOrder = 10100;
constexpr int kSmallestCustomSize = 100;

// Loads the whole record, changes part of it and writes it back, so fields that the caller does
// not touch keep their stored values. The change runs before this returns, so a lambda may capture
// the caller's locals by reference.
template <class Change> void SaveConfig(Change change) {
    UserConfig::Data data = UserConfig::Load();
    change(data);
    UserConfig::Save(data);
}

// Without an existing sound manager nothing is applied, and the saved value is the only effect.
template <class Apply> void ApplySound(Apply apply) {
    if (GlobalSoundManager* sound = GlobalSoundManager::Existing()) apply(*sound);
}

// An unparsable text counts as 0.
int ParseSize(const platform::Ref<platform::InputField>& field) {
    const platform::InputField* input = field.Get();
    if (input == nullptr) return 0;
    const std::string& text = input->GetText();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be one number: "1280" gives 1280, while "1280px" stops early and "
    // 1280" fails at the space, so both give 0. A number too large for an int is an error and
    // gives 0 as well. A minus sign is accepted, so "-5" returns -5 and the caller has to turn it
    // away.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

void SetText(const platform::Ref<platform::InputField>& field, const std::string& text) {
    if (platform::InputField* input = field.Get()) input->SetText(text);
}

// Both services are needed. Refresh, login and logout share this test, so the account rows are
// filled under the same condition that lets a login start.
bool HasAccountService() {
    return ServiceTypeCheck::Check(ServiceType::Account) && ServiceTypeCheck::Check(ServiceType::Mobile);
}

} // namespace

// Resolves the controls and attaches the press handlers, which live in clicks_. The change
// handlers are attached apart from these, in Subscribe, and live in handlers_, so that they can be
// renewed on each open without touching the buttons.
void OptionPopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    tabGeneral = LayoutRef<ToggleUIComponent>(*this, params, "tabGeneral");
    tabAccount = LayoutRef<ToggleUIComponent>(*this, params, "tabAccount");
    tabGraphics = LayoutRef<ToggleUIComponent>(*this, params, "tabGraphics");
    tabGame = LayoutRef<ToggleUIComponent>(*this, params, "tabGame");
    textLanguage = LayoutRef<LocalizationText>(*this, params, "textLanguage");
    masterVolume = LayoutRef<ToggleSlider>(*this, params, "masterVolume");
    bgmVolume = LayoutRef<ToggleSlider>(*this, params, "bgmVolume");
    sfxVolume = LayoutRef<ToggleSlider>(*this, params, "sfxVolume");
    toggleShortcutGuide = LayoutRef<ToggleUIComponent>(*this, params, "toggleShortcutGuide");
    textId = LayoutRef<LocalizationText>(*this, params, "textId");
    copyIdButton = LayoutRef<ToggleUIComponent>(*this, params, "copyIdButton");
    loginButtons = LayoutRefList<ToggleUIComponent>(*this, params, "loginButtons");
    logoutButton = LayoutRef<ToggleUIComponent>(*this, params, "logoutButton");
    toggleAutoCloudSave = LayoutRef<ToggleUIComponent>(*this, params, "toggleAutoCloudSave");
    purchaseRestoreButton = LayoutRef<ToggleUIComponent>(*this, params, "purchaseRestoreButton");
    dropdownResolution = LayoutRef<DropdownList>(*this, params, "dropdownResolution");
    inputCustomResolutionWidth = LayoutRef<platform::InputField>(*this, params, "inputCustomResolutionWidth");
    inputCustomResolutionHeight = LayoutRef<platform::InputField>(*this, params, "inputCustomResolutionHeight");
    dropdownScreenMode = LayoutRef<DropdownList>(*this, params, "dropdownScreenMode");
    toggleLowSpecModePC = LayoutRef<ToggleUIComponent>(*this, params, "toggleLowSpecModePC");
    toggleVSync = LayoutRef<ToggleUIComponent>(*this, params, "toggleVSync");
    toggleEnhancedWater = LayoutRef<ToggleUIComponent>(*this, params, "toggleEnhancedWater");
    gameScrollSpeed = LayoutRef<TextSlider>(*this, params, "gameScrollSpeed");
    toggleLowSpecMode = LayoutRef<ToggleUIComponent>(*this, params, "toggleLowSpecMode");
    toggleFrame = LayoutRef<ToggleUISet>(*this, params, "toggleFrame");
    toggleDisplayHpAlways = LayoutRef<ToggleUIComponent>(*this, params, "toggleDisplayHpAlways");
    toggleDisplayWallHpAlways = LayoutRef<ToggleUIComponent>(*this, params, "toggleDisplayWallHpAlways");
    toggleDisplayDamage = LayoutRef<ToggleUIComponent>(*this, params, "toggleDisplayDamage");
    toggleMonsterPathGuide = LayoutRef<ToggleUIComponent>(*this, params, "toggleMonsterPathGuide");
    toggleMissionAlert = LayoutRef<ToggleUIComponent>(*this, params, "toggleMissionAlert");

    // The handlers share one signature, so a single loop can bind them; a new plain button needs
    // just a row here.
    const std::pair<const char*, void (OptionPopup::*)()> buttons[] = {
        {"buttonClose", &OptionPopup::OnClickClose},
        {"buttonTabGeneral", &OptionPopup::OnClickTabGeneral},
        {"buttonTabAccount", &OptionPopup::OnClickTabAccount},
        {"buttonTabGraphics", &OptionPopup::OnClickTabGraphics},
        {"buttonTabGame", &OptionPopup::OnClickTabGame},
        {"buttonLanguage", &OptionPopup::OnClickLanguage},
        {"buttonLicense", &OptionPopup::OnClickLicense},
        {"buttonTerms", &OptionPopup::OnClickTerms},
        {"buttonPrivacyPolicy", &OptionPopup::OnClickPrivacyPolicy},
        {"buttonHomePage", &OptionPopup::OnClickHomePage},
        {"buttonLogin", &OptionPopup::OnClickLogin},
        {"buttonLogout", &OptionPopup::OnClickLogout},
        {"buttonCopyId", &OptionPopup::OnClickCopyId},
        {"buttonCloudSave", &OptionPopup::OnClickCloudSave},
        {"buttonCloudLoad", &OptionPopup::OnClickCloudLoad},
        {"buttonPurchaseRestore", &OptionPopup::OnClickPurchaseRestore},
        {"buttonBugReport", &OptionPopup::OnClickBugReport},
        {"buttonCustomResolution", &OptionPopup::OnClickCustomResolutionSet},
    };
    for (const auto& [key, handler] : buttons) clicks_.push_back(BindButton(*this, params, key, handler));

    // A mark pressed as a button flips itself; the flip is the change.
    std::vector<ToggleUIComponent*> marks = {toggleShortcutGuide.Get(), toggleAutoCloudSave.Get(), toggleLowSpecModePC.Get(),
                                             toggleVSync.Get(), toggleEnhancedWater.Get(), toggleLowSpecMode.Get(),
                                             toggleDisplayHpAlways.Get(), toggleDisplayWallHpAlways.Get(),
                                             toggleDisplayDamage.Get(), toggleMonsterPathGuide.Get(),
                                             toggleMissionAlert.Get()};
    // The mute marks sit inside the sliders, so they are fetched from there and then treated like
    // the other marks.
    for (const auto* control : {&masterVolume, &bgmVolume, &sfxVolume}) {
        if (ToggleSlider* slider = control->Get()) marks.push_back(slider->toggle.Get());
    }
    for (ToggleUIComponent* mark : marks) {
        // The list can hold null for a control that the layout lacks. Such an entry, or a mark
        // without a Button of its own, gets no press handler.
        platform::Button* button = mark != nullptr ? mark->GetGameObject().GetComponent<platform::Button>() : nullptr;
        if (button == nullptr) continue;
        const platform::Ref<ToggleUIComponent> flip = mark;
        clicks_.push_back(button->OnClick().Subscribe([flip] {
            // Nothing is saved here; that is left to the handler which Subscribe attaches to
            // OnValueChanged.
            if (ToggleUIComponent* t = flip.Get()) t->SetIsOn(!t->IsOn());
        }));
    }
    // The frame marks are not flipped one by one. A press hands the mark to the set, which settles
    // the choice, and the resulting key arrives in OnFrameChanged.
    if (ToggleUISet* frame = toggleFrame.Get()) {
        for (const ToggleUISet::ToggleInfo& info : frame->toggleInfos) {
            ToggleUIComponent* mark = info.toggle.Get();
            platform::Button* button = mark != nullptr ? mark->GetGameObject().GetComponent<platform::Button>() : nullptr;
            if (button == nullptr) continue;
            const platform::Ref<ToggleUISet> set = frame;
            const platform::Ref<ToggleUIComponent> choice = mark;
            clicks_.push_back(button->OnClick().Subscribe([set, choice] {
                if (ToggleUISet* s = set.Get()) s->OnSelect(choice.Get());
            }));
        }
    }
}

void OptionPopup::OnOpen() {
    OverlayPopup::OnOpen();
    // Filled before the handlers listen, so opening changes nothing.
    Refresh();
    const platform::Ref<OptionPopup> self = this;
    // The account rows depend on the login state, which can change while the popup is open, so a
    // change fills the controls again.
    loginState_ = GlobalPlatformManager::Instance().OnLoginStateChanged().Subscribe([self](bool) {
        if (OptionPopup* popup = self.Get()) popup->Refresh();
    });
    Subscribe();
    // An open starts on the general tab, whichever tab was showing before.
    OnClickTabGeneral();
}

void OptionPopup::OnClose() {
    OverlayPopup::OnClose();
    // Ends the login listening, so a closed popup is not refreshed by a later login or logout. The
    // control handlers stay in handlers_ until the next Subscribe clears them.
    loginState_ = {};
}

// Runs on each open, so it clears the earlier handlers first; otherwise one change would be saved
// and raised twice after a second open. The three local helpers skip controls that the layout did
// not supply.
void OptionPopup::Subscribe() {
    handlers_.clear();
    const platform::Ref<OptionPopup> self = this;
    // The helpers may capture by reference because they are used only during this call. The inner
    // handlers outlive it, so they copy the Ref and the member function pointer.
    const auto onBool = [&](const platform::Ref<ToggleUIComponent>& control, void (OptionPopup::*handler)(bool)) {
        if (ToggleUIComponent* toggle = control.Get()) {
            handlers_.push_back(toggle->OnValueChanged().Subscribe([self, handler](bool isOn) {
                if (OptionPopup* popup = self.Get()) (popup->*handler)(isOn);
            }));
        }
    };
    // One ToggleSlider feeds two handlers: the slider sends the volume and its toggle sends the
    // mute flag, so a toggle that is on means muted.
    const auto onVolume = [&](const platform::Ref<ToggleSlider>& control, void (OptionPopup::*volume)(float),
                              void (OptionPopup::*mute)(bool)) {
        ToggleSlider* slider = control.Get();
        if (slider == nullptr) return;
        handlers_.push_back(slider->OnSliderValueChanged().Subscribe([self, volume](float value) {
            if (OptionPopup* popup = self.Get()) (popup->*volume)(value);
        }));
        handlers_.push_back(slider->OnToggleValueChanged().Subscribe([self, mute](bool isOn) {
            if (OptionPopup* popup = self.Get()) (popup->*mute)(isOn);
        }));
    };
    const auto onIndex = [&](const platform::Ref<DropdownList>& control, void (OptionPopup::*handler)(int)) {
        if (DropdownList* list = control.Get()) {
            handlers_.push_back(list->OnValueChanged().Subscribe([self, handler](int index) {
                if (OptionPopup* popup = self.Get()) (popup->*handler)(index);
            }));
        }
    };
    onVolume(masterVolume, &OptionPopup::OnMasterVolumeChanged, &OptionPopup::OnMasterMuteChanged);
    onVolume(bgmVolume, &OptionPopup::OnBGMVolumeChanged, &OptionPopup::OnBGMMuteChanged);
    onVolume(sfxVolume, &OptionPopup::OnSFXVolumeChanged, &OptionPopup::OnSFXMuteChanged);
    onBool(toggleShortcutGuide, &OptionPopup::OnShortcutGuideChanged);
    onBool(toggleAutoCloudSave, &OptionPopup::OnAutoCloudSaveChanged);
    onIndex(dropdownResolution, &OptionPopup::OnResolutionChanged);
    onIndex(dropdownScreenMode, &OptionPopup::OnScreenModeChanged);
    onBool(toggleVSync, &OptionPopup::OnVSyncChanged);
    onBool(toggleEnhancedWater, &OptionPopup::OnEnhancedWaterChanged);
    if (TextSlider* speed = gameScrollSpeed.Get()) {
        handlers_.push_back(speed->OnSliderValueChanged().Subscribe([self](float value) {
            if (OptionPopup* popup = self.Get()) popup->OnGameScrollSpeedChanged(value);
        }));
    }
    onBool(toggleLowSpecMode, &OptionPopup::OnLowSpecModeChanged);
    // Both low spec marks report to one handler and one stored flag, and Refresh fills both from
    // it.
    onBool(toggleLowSpecModePC, &OptionPopup::OnLowSpecModeChanged);
    if (ToggleUISet* frame = toggleFrame.Get()) {
        handlers_.push_back(frame->OnValueChanged().Subscribe([self](const std::string& key) {
            if (OptionPopup* popup = self.Get()) popup->OnFrameChanged(key);
        }));
    }
    onBool(toggleDisplayHpAlways, &OptionPopup::OnDisplayHpChanged);
    onBool(toggleDisplayWallHpAlways, &OptionPopup::OnDisplayWallHpChanged);
    onBool(toggleDisplayDamage, &OptionPopup::OnDisplayDamageChanged);
    onBool(toggleMonsterPathGuide, &OptionPopup::OnMonsterPathGuideChanged);
    onBool(toggleMissionAlert, &OptionPopup::OnMissionAlertChanged);
}

// Fills the controls from one loaded copy of the config, so they agree with each other. The
// account and display sections are filled only where their services are present; elsewhere those
// controls are left as they are.
void OptionPopup::Refresh() {
    const UserConfig::Data data = UserConfig::Load();
    if (LocalizationText* language = textLanguage.Get()) language->SetKey("l");
    const auto fill = [](const platform::Ref<ToggleSlider>& control, bool muted, float volume) {
        if (ToggleSlider* slider = control.Get()) {
            slider->SetIsOn(muted);
            slider->SetValue(volume);
        }
    };
    fill(masterVolume, data.isMasterMuted, data.masterVolume);
    fill(bgmVolume, data.isBgmMuted, data.bgmVolume);
    fill(sfxVolume, data.isSfxMuted, data.sfxVolume);
    SetToggle(toggleShortcutGuide, data.isShortcutGuideOn);

    if (HasAccountService()) {
        if (LocalizationText* id = textId.Get()) id->SetText(std::to_string(PartnerSDKCallJS::Instance().uid));
        SetToggle(copyIdButton, true);
        // Login and logout marks are opposites of one flag, so only one side shows at a time.
        // Restoring purchases goes with the logout mark and needs a login too.
        const bool logined = GlobalPlatformManager::Instance().IsLogined();
        for (const auto& button : loginButtons) SetToggle(button, !logined);
        SetToggle(logoutButton, logined);
        SetToggle(purchaseRestoreButton, logined);
        // The config stores the opposite meaning, so the flag is negated here and negated back in
        // OnAutoCloudSaveChanged: a mark that is on is stored as disableAutoCloudSave false.
        SetToggle(toggleAutoCloudSave, !data.disableAutoCloudSave);
    }

    if (ServiceTypeCheck::Check(ServiceType::Standalone)) {
        // The options below are built in the order of this list, and OnResolutionChanged uses the
        // dropdown's index to look a mode up in it. Sorting or filtering one without the other
        // would select the wrong mode.
        resolutions = platform::Display::Modes();
        if (DropdownList* list = dropdownResolution.Get()) {
            std::vector<std::string> options;
            for (const platform::DisplayMode& mode : resolutions) {
                options.push_back(std::to_string(mode.width) + " \u00d7 " + std::to_string(mode.height) + " @ " +
                                  std::to_string(mode.refreshRate) + "Hz");
            }
            list->SetOptions(std::move(options));
            // The last mode is the fallback: with 12 modes and no match, index 11 is chosen, and
            // an empty list gives -1. A match needs the width, height and refresh rate to be
            // equal, so a custom size that is no listed mode falls back as well.
            int chosen = static_cast<int>(resolutions.size()) - 1;
            for (std::size_t i = 0; i < resolutions.size(); ++i) {
                const platform::DisplayMode& mode = resolutions[i];
                if (mode.width == data.resolution.m_Width && mode.height == data.resolution.m_Height &&
                    mode.refreshRate == data.resolution.m_RefreshRate) {
                    chosen = static_cast<int>(i);
                    break;
                }
            }
            list->SetValue(chosen);
        }
        // A stored 0 is shown as "-". ParseSize reads that back as 0, so pressing the custom size
        // button on it changes nothing.
        const auto sizeText = [](int value) { return value == 0 ? std::string("-") : std::to_string(value); };
        SetText(inputCustomResolutionWidth, sizeText(data.resolution.m_Width));
        SetText(inputCustomResolutionHeight, sizeText(data.resolution.m_Height));
        if (DropdownList* mode = dropdownScreenMode.Get()) {
            mode->SetOptions({Localization::Get("graphics_screen_mode_full"),
                              Localization::Get("graphics_screen_mode_b_windowed"),
                              Localization::Get("graphics_screen_mode_windowed")});
            // The indices follow the order of the options above: 0 full screen, 1 borderless, 2
            // windowed. OnScreenModeChanged decodes the same numbers, so the two have to change
            // together. Borderless is tested first and wins if both flags are stored.
            mode->SetValue(data.isBorderlessWindowed ? 1 : data.isWindowed ? 2 : 0);
        }
        SetToggle(toggleVSync, data.isVSyncOn);
        SetToggle(toggleEnhancedWater, data.isEnhancedWaterOn);
    }

    if (TextSlider* speed = gameScrollSpeed.Get()) speed->SetValue(data.gameScrollSpeed);
    SetToggle(toggleLowSpecMode, data.isLowSpecMode);
    SetToggle(toggleLowSpecModePC, data.isLowSpecMode);
    if (ToggleUISet* frame = toggleFrame.Get()) frame->Set(data.frameSetting);
    SetToggle(toggleDisplayHpAlways, data.isDisplayHpAlways);
    SetToggle(toggleDisplayWallHpAlways, data.isDisplayWallHpAlways);
    SetToggle(toggleDisplayDamage, data.isDisplayDamage);
    // This setting and the mission alert are BoolType values, not plain flags, and a value other
    // than On shows as off.
    SetToggle(toggleMonsterPathGuide, data.monsterPathGuide == BoolType::On);
    SetToggle(toggleMissionAlert, data.missionAlert == BoolType::On);
}

void OptionPopup::OnMasterVolumeChanged(float volume) {
    SaveConfig([volume](UserConfig::Data& d) {
        d.masterVolume = volume;
        // Stored along with the level to record that the master volume has been set; the music and
        // effects handlers keep no such flag.
        d.isMasterVolumeSet = true;
    });
    ApplySound([volume](GlobalSoundManager& s) { s.SetMasterVolume(volume); });
}

void OptionPopup::OnMasterMuteChanged(bool isOn) {
    // The mute flag and the volume are separate fields, here and for the other two channels, so
    // muting leaves the stored level alone and it is still there after unmuting.
    SaveConfig([isOn](UserConfig::Data& d) { d.isMasterMuted = isOn; });
    ApplySound([isOn](GlobalSoundManager& s) { s.SetMasterMuted(isOn); });
}

void OptionPopup::OnBGMVolumeChanged(float volume) {
    SaveConfig([volume](UserConfig::Data& d) { d.bgmVolume = volume; });
    ApplySound([volume](GlobalSoundManager& s) { s.SetBGMVolume(volume); });
}

void OptionPopup::OnBGMMuteChanged(bool isOn) {
    SaveConfig([isOn](UserConfig::Data& d) { d.isBgmMuted = isOn; });
    ApplySound([isOn](GlobalSoundManager& s) { s.SetBGMMuted(isOn); });
}

void OptionPopup::OnSFXVolumeChanged(float volume) {
    SaveConfig([volume](UserConfig::Data& d) { d.sfxVolume = volume; });
    ApplySound([volume](GlobalSoundManager& s) { s.SetSFXVolume(volume); });
}

void OptionPopup::OnSFXMuteChanged(bool isOn) {
    SaveConfig([isOn](UserConfig::Data& d) { d.isSfxMuted = isOn; });
    ApplySound([isOn](GlobalSoundManager& s) { s.SetSFXMuted(isOn); });
}

void OptionPopup::OnShortcutGuideChanged(bool isOn) {
    SaveConfig([isOn](UserConfig::Data& d) { d.isShortcutGuideOn = isOn; });
}

void OptionPopup::OnAutoCloudSaveChanged(bool isOn) {
    SaveConfig([isOn](UserConfig::Data& d) { d.disableAutoCloudSave = !isOn; });
}

void OptionPopup::OnResolutionChanged(int index) {
    const bool inRange = index >= 0 && index < static_cast<int>(resolutions.size());
    // An index outside the list, such as the -1 of an empty one, takes a default DisplayMode
    // instead of reading outside the vector.
    const platform::DisplayMode mode = inRange ? resolutions[static_cast<std::size_t>(index)] : platform::DisplayMode{};
    SaveConfig([&mode](UserConfig::Data& d) { d.resolution = {mode.width, mode.height, mode.refreshRate}; });
    ApplyScreenMode();
}

void OptionPopup::OnScreenModeChanged(int index) {
    SaveConfig([index](UserConfig::Data& d) {
        // Writing both flags from one index keeps them from being on together: 2 sets only
        // windowed, 1 only borderless, and another index clears both, which Refresh shows as full
        // screen.
        d.isWindowed = index == 2;
        d.isBorderlessWindowed = index == 1;
    });
    ApplyScreenMode();
}

void OptionPopup::OnClickCustomResolutionSet() {
    int width = ParseSize(inputCustomResolutionWidth);
    int height = ParseSize(inputCustomResolutionHeight);
    // Empty or unreadable text parses to 0 and a negative number is below 1 too, so one bad field
    // is enough to leave without saving or applying anything.
    if (width < 1 || height < 1) return;
    // No window larger than the screen can show.
    const platform::DisplayMode largest = platform::Display::Largest();
    // With a largest mode of 1920 by 1080, a typed 3000 by 50 becomes 1920 by 100. The inner max
    // keeps the upper bound from dropping below 100, because std::clamp has undefined behaviour
    // when its lower bound is above its upper one.
    width = std::clamp(width, kSmallestCustomSize, std::max(kSmallestCustomSize, largest.width));
    height = std::clamp(height, kSmallestCustomSize, std::max(kSmallestCustomSize, largest.height));
    // Only the width and height change; the stored refresh rate stays and is passed on by
    // ApplyScreenMode.
    SaveConfig([width, height](UserConfig::Data& d) {
        d.resolution.m_Width = width;
        d.resolution.m_Height = height;
    });
    ApplyScreenMode();
}

// Reads the stored config instead of taking arguments, so the size, mode and refresh rate reach
// the display together whichever of them changed. Callers have to save before calling it.
void OptionPopup::ApplyScreenMode() const {
    const UserConfig::Data data = UserConfig::Load();
    platform::Display::SetResolution(data.resolution.m_Width, data.resolution.m_Height, data.FullScreenMode(),
                                     data.resolution.m_RefreshRate);
}

void OptionPopup::OnVSyncChanged(bool isOn) {
    SaveConfig([isOn](UserConfig::Data& d) { d.isVSyncOn = isOn; });
    // The call is given no value, so the new flag has to be in the config before it runs.
    // OnFrameChanged keeps the same order.
    Main::ResetEngineSetting();
}

void OptionPopup::OnEnhancedWaterChanged(bool isOn) {
    SaveConfig([isOn](UserConfig::Data& d) { d.isEnhancedWaterOn = isOn; });
    // Applying the value is left to the event's listeners; with none attached, the stored flag is
    // all that changes. The scroll speed, low spec, health, damage, path guide and mission alert
    // handlers work the same way.
    onEnhancedWater_.Invoke(isOn);
}

void OptionPopup::OnGameScrollSpeedChanged(float value) {
    SaveConfig([value](UserConfig::Data& d) { d.gameScrollSpeed = value; });
    onGameScrollSpeed_.Invoke(value);
}

void OptionPopup::OnLowSpecModeChanged(bool isOn) {
    SaveConfig([isOn](UserConfig::Data& d) { d.isLowSpecMode = isOn; });
    onLowSpecMode_.Invoke(isOn);
}

void OptionPopup::OnFrameChanged(const std::string& key) {
    SaveConfig([&key](UserConfig::Data& d) { d.frameSetting = key; });
    Main::ResetEngineSetting();
}

void OptionPopup::OnDisplayHpChanged(bool isOn) {
    SaveConfig([isOn](UserConfig::Data& d) { d.isDisplayHpAlways = isOn; });
    onDisplayHp_.Invoke(isOn);
}

void OptionPopup::OnDisplayWallHpChanged(bool isOn) {
    SaveConfig([isOn](UserConfig::Data& d) { d.isDisplayWallHpAlways = isOn; });
    onDisplayWallHp_.Invoke(isOn);
}

void OptionPopup::OnDisplayDamageChanged(bool isOn) {
    SaveConfig([isOn](UserConfig::Data& d) { d.isDisplayDamage = isOn; });
    onDisplayDamage_.Invoke(isOn);
}

void OptionPopup::OnMonsterPathGuideChanged(bool isOn) {
    // Stored as On or Off, while the listeners get the plain flag.
    SaveConfig([isOn](UserConfig::Data& d) { d.monsterPathGuide = isOn ? BoolType::On : BoolType::Off; });
    onMonsterPathGuide_.Invoke(isOn);
}

void OptionPopup::OnMissionAlertChanged(bool isOn) {
    SaveConfig([isOn](UserConfig::Data& d) { d.missionAlert = isOn ? BoolType::On : BoolType::Off; });
    onMissionAlert_.Invoke(isOn);
}

void OptionPopup::ShowTab(const platform::Ref<ToggleUIComponent>& tab) {
    // Compares addresses, not the controls referred to, so the argument has to be one of this
    // object's own four tab members. A copy of the Ref would match none of them and switch all
    // four off.
    for (const auto* each : {&tabGeneral, &tabAccount, &tabGraphics, &tabGame}) SetToggle(*each, each == &tab);
}

void OptionPopup::OnClickTabGeneral() { ShowTab(tabGeneral); }
void OptionPopup::OnClickTabAccount() { ShowTab(tabAccount); }
void OptionPopup::OnClickTabGraphics() { ShowTab(tabGraphics); }
void OptionPopup::OnClickTabGame() { ShowTab(tabGame); }

void OptionPopup::OnClickLanguage() {
    const platform::Ref<OptionPopup> self = this;
    GlobalUIManager::Instance()->OpenPopup<LanguagePopup>([self](LanguagePopup* language) {
        OptionPopup* popup = self.Get();
        if (language == nullptr || popup == nullptr) return;
        popup->SetSubPopup(language);
        // LanguagePopup applies the language before it raises this event, so Refresh already
        // builds its localized texts, such as the screen mode options, in the new language. The
        // language popup holds the subscription, so it need not be kept here.
        language->SubscribeSelect([self](LanguageType) {
            if (OptionPopup* options = self.Get()) options->Refresh();
        });
    });
}

void OptionPopup::OnClickLicense() {
    const platform::Ref<OptionPopup> self = this;
    // The class is given by name, so the callback receives a plain UIPopup, which is all that
    // SetSubPopup needs.
    GlobalUIManager::Instance()->OpenPopup(UIClass::Named("OpenSourcePopup"), [self](UIPopup* licence) {
        if (OptionPopup* popup = self.Get()) popup->SetSubPopup(licence);
    });
}

void OptionPopup::OnClickTerms() {
    // Without a GlobalConfig the press does nothing; the privacy and home page buttons behave the
    // same.
    if (const GlobalConfig* config = GlobalConfig::Instance()) platform::Application::OpenURL(config->TermsUrl());
}

void OptionPopup::OnClickPrivacyPolicy() {
    if (const GlobalConfig* config = GlobalConfig::Instance())
        platform::Application::OpenURL(config->PrivacyPolicyUrl());
}

void OptionPopup::OnClickHomePage() {
    if (const GlobalConfig* config = GlobalConfig::Instance()) platform::Application::OpenURL(config->HomePageUrl());
}

void OptionPopup::OpenMessage(const std::string& sound, const std::string& messageKey, bool refreshAfter) {
    const platform::Ref<OptionPopup> self = this;
    ShellServices::Play(sound);
    // The key is copied into the callback because the popup may open after this call has returned.
    // The message is filled in even if the options have gone by then; only the layering is
    // skipped.
    GlobalUIManager::Instance()->OpenPopup<CommonPopup>([self, messageKey](CommonPopup* message) {
        if (message == nullptr) return;
        if (OptionPopup* popup = self.Get()) popup->SetSubPopup(message);
        message->Set(Localization::Get("notice"), Localization::Get(messageKey));
    });
    // Refills the controls right away, without waiting for the message to be closed.
    if (refreshAfter) Refresh();
}

void OptionPopup::OnClickLogin() {
    if (!HasAccountService()) return OpenMessage("ui/sfx_warning", "service_not_available", false);
    // This press means that the screen still offered a login, so the controls are refreshed along
    // with the message. OnClickLogout does the same in the opposite case.
    if (GlobalPlatformManager::Instance().IsLogined()) return OpenMessage("ui/sfx_warning", "already_logined", true);
    const platform::Ref<OptionPopup> self = this;
    GlobalPlatformManager::Instance().Login([self](bool logined) {
        OptionPopup* popup = self.Get();
        // The answer can come after the options have closed. A failed login is stored as a guest
        // login even then; just the message and the refresh need the popup.
        if (!logined) {
            SaveConfig([](UserConfig::Data& d) { d.isGuestLogin = true; });
            if (popup != nullptr) popup->OpenMessage("ui/sfx_error", "failed_to_login", false);
        }
        if (popup != nullptr) popup->Refresh();
    });
}

void OptionPopup::OnClickLogout() {
    if (!HasAccountService()) return OpenMessage("ui/sfx_warning", "service_not_available", false);
    if (!GlobalPlatformManager::Instance().IsLogined()) return OpenMessage("ui/sfx_warning", "please_login_first", true);
    const platform::Ref<OptionPopup> self = this;
    // Logging out is a chain in which each step starts from the callback of the one before: the
    // question, the logout, the success message, then the title page. A failed logout stops the
    // chain and only refreshes the controls.
    GlobalUIManager::Instance()->OpenPopup<Common2Popup>([self](Common2Popup* question) {
        if (question == nullptr) return;
        if (OptionPopup* popup = self.Get()) popup->SetSubPopup(question);
        question->Set(Localization::Get("notice"), Localization::Get("logout_question"), [self] {
            GlobalPlatformManager::Instance().Logout([self](bool done) {
                OptionPopup* popup = self.Get();
                if (!done) {
                    if (popup != nullptr) popup->Refresh();
                    return;
                }
                ShellServices::Play("ui/sfx_notice");
                GlobalUIManager::Instance()->OpenPopup<CommonPopup>([self](CommonPopup* message) {
                    if (message == nullptr) return;
                    if (OptionPopup* options = self.Get()) options->SetSubPopup(message);
                    message->Set(Localization::Get("notice"), Localization::Get("logout_succeeded"));
                    // Uses nothing from the options popup, so the return to the title page does
                    // not depend on it still being there. It waits for the message to close, so
                    // the player can read it first.
                    message->SubscribeClosed([] { GlobalUIManager::Instance()->ResetAndReturnToPage<TitlePage>(true); });
                });
            });
        });
    });
}

void OptionPopup::OnClickCopyId() {
    const LocalizationText* id = textId.Get();
    // A missing id text or label gives an empty string instead of a null access.
    platform::Text* label = id != nullptr ? const_cast<LocalizationText*>(id)->Text() : nullptr;
    platform::Display::SetClipboardText(label != nullptr ? label->GetText() : std::string());
    OpenMessage("ui/sfx_notice", "id_copied", false);
}

void OptionPopup::OnClickBugReport() {
    // Goes through OnClickClose, not RequestClose alone, so the pages behind are refreshed on this
    // path too.
    OnClickClose();
    GlobalUIManager::Instance()->ShowDebugPanel();
}

void OptionPopup::OnClickClose() {
    RequestClose();
    // Tested after the close request, so the popup still closes during a tutorial and only the
    // page refresh is skipped.
    if (Tutorial::IsTutorial()) return;
    GlobalUIManager* ui = GlobalUIManager::Instance();
    // The pages behind were drawn with the earlier settings, so whichever of the two is open is
    // refreshed; a null result means that the page is not open.
    if (LobbyPage* lobby = ui->GetOpenedPage<LobbyPage>()) lobby->Refresh();
    if (CommandPage* command = ui->GetOpenedPage<CommandPage>()) command->Refresh();
}

void OptionPopup::SetOverlayMode(bool enable) {
    // Enabling moves this popup at once, while sub-popups are moved one by one as they open.
    // Disabling only clears the flag, so later sub-popups keep their own layer.
    if (enable) OverrideLayer(platform::SortingLayer::NameToID("Overlay"), kOverlayOrder);
    isOverlayMode_ = enable;
}

void OptionPopup::SetSubPopup(UIBase* popup) const {
    // Accepting null lets the open callbacks pass their result straight on without a test of their
    // own.
    if (!isOverlayMode_ || popup == nullptr) return;
    popup->OverrideLayer(platform::SortingLayer::NameToID("Overlay"), kSubPopupOrder);
}

bool OptionPopup::OnBackKey() {
    if (!IsInteractable()) return false;
    // Closing by key takes the same path as the button, so the page refresh happens here as well.
    OnClickClose();
    return true;
}
