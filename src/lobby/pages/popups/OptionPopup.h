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

protected:
    void OnOpen() override;
    bool OnBackKey() override;

private:
    std::vector<platform::Subscription> handlers_;
};
