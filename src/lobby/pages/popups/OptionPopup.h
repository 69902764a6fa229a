#pragma once

#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "shell/pages/OverlayPopup.h"

class ToggleSlider;

// The settings window, for now its sound controls: each change loads the preferences, writes the one
// field, saves the whole record and applies it to the sound manager.
class OptionPopup : public OverlayPopup {
public:
    static constexpr const char* kClassName = "OptionPopup";
    const char* ClassName() const override { return kClassName; }

    platform::Ref<ToggleSlider> masterVolume;
    platform::Ref<ToggleSlider> bgmVolume;
    platform::Ref<ToggleSlider> sfxVolume;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    // Fills every control from the preferences.
    void Refresh();

    void OnMasterVolumeChanged(float volume);
    void OnMasterMuteChanged(bool isOn);
    void OnBGMVolumeChanged(float volume);
    void OnBGMMuteChanged(bool isOn);
    void OnSFXVolumeChanged(float volume);
    void OnSFXMuteChanged(bool isOn);
    // Closes, then (unless a tutorial runs) redraws the open lobby so a change shows there at once.
    void OnClickClose();

    // The in-battle settings: the battle's pause menu forwards each change to the running battle at once.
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
    bool OnBackKey() override;

private:
    std::vector<platform::Subscription> handlers_;
    platform::Event<float> onGameScrollSpeed_;
    platform::Event<bool> onEnhancedWater_, onLowSpecMode_, onDisplayHp_, onDisplayWallHp_, onDisplayDamage_,
        onMonsterPathGuide_, onMissionAlert_;
};
