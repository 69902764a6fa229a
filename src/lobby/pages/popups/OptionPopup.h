#pragma once

#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Display.h"
#include "shell/pages/OverlayPopup.h"

class DropdownList;
class LocalizationText;
class TextSlider;
class ToggleSlider;
class ToggleUIComponent;
class ToggleUISet;
class UIBase;
namespace platform {
class InputField;
}

// The settings window. Each change loads the preferences, writes the one field, saves the whole record,
// applies it where it takes effect at once and raises the setting's event, so an open battle (through
// its pause menu) can apply it too. Controls a template leaves out are skipped.
class OptionPopup : public OverlayPopup {
public:
    static constexpr const char* kClassName = "OptionPopup";
    const char* ClassName() const override { return kClassName; }

    platform::Ref<ToggleUIComponent> tabGeneral, tabAccount, tabGraphics, tabGame;
    platform::Ref<LocalizationText> textLanguage;
    platform::Ref<ToggleSlider> masterVolume;
    platform::Ref<ToggleSlider> bgmVolume;
    platform::Ref<ToggleSlider> sfxVolume;
    platform::Ref<ToggleUIComponent> toggleShortcutGuide;
    platform::Ref<LocalizationText> textId;
    platform::Ref<ToggleUIComponent> copyIdButton;
    std::vector<platform::Ref<ToggleUIComponent>> loginButtons;
    platform::Ref<ToggleUIComponent> logoutButton;
    platform::Ref<ToggleUIComponent> toggleAutoCloudSave;
    platform::Ref<ToggleUIComponent> purchaseRestoreButton;
    platform::Ref<DropdownList> dropdownResolution;
    platform::Ref<platform::InputField> inputCustomResolutionWidth, inputCustomResolutionHeight;
    platform::Ref<DropdownList> dropdownScreenMode;
    platform::Ref<ToggleUIComponent> toggleLowSpecModePC;
    platform::Ref<ToggleUIComponent> toggleVSync, toggleEnhancedWater;
    platform::Ref<TextSlider> gameScrollSpeed;
    platform::Ref<ToggleUIComponent> toggleLowSpecMode;
    platform::Ref<ToggleUISet> toggleFrame;
    platform::Ref<ToggleUIComponent> toggleDisplayHpAlways, toggleDisplayWallHpAlways, toggleDisplayDamage,
        toggleMonsterPathGuide, toggleMissionAlert;

    // The screen's modes, filled on the desktop.
    std::vector<platform::DisplayMode> resolutions;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    // Fills every control from the preferences; while subscribed, changed controls re-raise their
    // handlers, which store the same values.
    void Refresh();

    void OnMasterVolumeChanged(float volume);
    void OnMasterMuteChanged(bool isOn);
    void OnBGMVolumeChanged(float volume);
    void OnBGMMuteChanged(bool isOn);
    void OnSFXVolumeChanged(float volume);
    void OnSFXMuteChanged(bool isOn);
    void OnShortcutGuideChanged(bool isOn);
    void OnAutoCloudSaveChanged(bool isOn);
    void OnResolutionChanged(int index);
    void OnScreenModeChanged(int index);
    // Both sizes must parse to at least 1; each is raised to 100 and lowered to the largest mode.
    void OnClickCustomResolutionSet();
    void OnVSyncChanged(bool isOn);
    void OnEnhancedWaterChanged(bool isOn);
    void OnGameScrollSpeedChanged(float value);
    void OnLowSpecModeChanged(bool isOn);
    void OnFrameChanged(const std::string& key);
    void OnDisplayHpChanged(bool isOn);
    void OnDisplayWallHpChanged(bool isOn);
    void OnDisplayDamageChanged(bool isOn);
    void OnMonsterPathGuideChanged(bool isOn);
    void OnMissionAlertChanged(bool isOn);

    void OnClickTabGeneral();
    void OnClickTabAccount();
    void OnClickTabGraphics();
    void OnClickTabGame();
    void OnClickLanguage();
    void OnClickLicense();
    void OnClickTerms();
    void OnClickPrivacyPolicy();
    void OnClickHomePage();
    void OnClickLogin();
    void OnClickLogout();
    void OnClickCopyId();
    // The cloud and restore buttons do nothing on this build.
    void OnClickCloudSave() {}
    void OnClickCloudLoad() {}
    void OnClickPurchaseRestore() {}
    void OnClickBugReport();
    // Closes, then (unless a tutorial runs) redraws the open lobby and command pages.
    void OnClickClose();

    // Over the cutscene player: this popup on the "Overlay" layer at 10000, and what it opens at 10100.
    void SetOverlayMode(bool enable);
    void SetSubPopup(UIBase* popup) const;
    bool IsOverlayMode() const { return isOverlayMode_; }

    platform::Event<float>& OnGameScrollSpeedSettingChanged() { return onGameScrollSpeed_; }
    platform::Event<bool>& OnEnhancedWaterSettingChanged() { return onEnhancedWater_; }
    platform::Event<bool>& OnLowSpecModeSettingChanged() { return onLowSpecMode_; }
    platform::Event<bool>& OnDisplayHpSettingChanged() { return onDisplayHp_; }
    platform::Event<bool>& OnDisplayWallHpSettingChanged() { return onDisplayWallHp_; }
    platform::Event<bool>& OnDisplayDamageSettingChanged() { return onDisplayDamage_; }
    platform::Event<bool>& OnMonsterPathGuideSettingChanged() { return onMonsterPathGuide_; }
    platform::Event<bool>& OnMissionAlertSettingChanged() { return onMissionAlert_; }

protected:
    void OnOpen() override;
    void OnClose() override;
    bool OnBackKey() override;

private:
    void Subscribe();
    void ShowTab(const platform::Ref<ToggleUIComponent>& tab);
    void ApplyScreenMode() const;
    void OpenMessage(const std::string& sound, const std::string& messageKey, bool refreshAfter);

    std::vector<platform::Subscription> clicks_;
    std::vector<platform::Subscription> handlers_;
    platform::Subscription loginState_;
    bool isOverlayMode_ = false;
    platform::Event<float> onGameScrollSpeed_;
    platform::Event<bool> onEnhancedWater_, onLowSpecMode_, onDisplayHp_, onDisplayWallHp_, onDisplayDamage_,
        onMonsterPathGuide_, onMissionAlert_;
};
