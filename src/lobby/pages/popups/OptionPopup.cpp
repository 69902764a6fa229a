#include "lobby/pages/popups/OptionPopup.h"

#include "lobby/pages/LobbyPage.h"
#include "lobby/pages/popups/PopupButtons.h"
#include "playerdata/UserConfig.h"
#include "shell/sound/GlobalSoundManager.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/widgets/ToggleSlider.h"

namespace {

template <class Change> void SaveConfig(Change change) {
    UserConfig::Data data = UserConfig::Load();
    change(data);
    UserConfig::Save(data);
}

template <class Apply> void ApplySound(Apply apply) {
    if (GlobalSoundManager* sound = GlobalSoundManager::Existing()) apply(*sound);
}

} // namespace

void OptionPopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    masterVolume = LayoutRef<ToggleSlider>(*this, params, "masterVolume");
    bgmVolume = LayoutRef<ToggleSlider>(*this, params, "bgmVolume");
    sfxVolume = LayoutRef<ToggleSlider>(*this, params, "sfxVolume");
    handlers_.push_back(BindButton(*this, params, "buttonClose", &OptionPopup::OnClickClose));
    // A mute mark is pressed as a button: the press flips it, and the flip is the change.
    for (const auto* control : {&masterVolume, &bgmVolume, &sfxVolume}) {
        ToggleSlider* slider = control->Get();
        ToggleUIComponent* mute = slider != nullptr ? slider->toggle.Get() : nullptr;
        platform::Button* button = mute != nullptr ? mute->GetGameObject().GetComponent<platform::Button>() : nullptr;
        if (button == nullptr) continue;
        const platform::Ref<ToggleUIComponent> flip = mute;
        handlers_.push_back(button->OnClick().Subscribe([flip] {
            if (ToggleUIComponent* t = flip.Get()) t->SetIsOn(!t->IsOn());
        }));
    }
}

void OptionPopup::OnOpen() {
    OverlayPopup::OnOpen();
    // Filled before the handlers listen, so opening changes nothing.
    Refresh();
    const platform::Ref<OptionPopup> self = this;
    const auto bind = [&](const platform::Ref<ToggleSlider>& control, void (OptionPopup::*onVolume)(float),
                          void (OptionPopup::*onMute)(bool)) {
        ToggleSlider* slider = control.Get();
        if (slider == nullptr) return;
        handlers_.push_back(slider->OnSliderValueChanged().Subscribe([self, onVolume](float value) {
            if (OptionPopup* popup = self.Get()) (popup->*onVolume)(value);
        }));
        handlers_.push_back(slider->OnToggleValueChanged().Subscribe([self, onMute](bool isOn) {
            if (OptionPopup* popup = self.Get()) (popup->*onMute)(isOn);
        }));
    };
    bind(masterVolume, &OptionPopup::OnMasterVolumeChanged, &OptionPopup::OnMasterMuteChanged);
    bind(bgmVolume, &OptionPopup::OnBGMVolumeChanged, &OptionPopup::OnBGMMuteChanged);
    bind(sfxVolume, &OptionPopup::OnSFXVolumeChanged, &OptionPopup::OnSFXMuteChanged);
}

void OptionPopup::Refresh() {
    const UserConfig::Data data = UserConfig::Load();
    const auto fill = [](const platform::Ref<ToggleSlider>& control, bool muted, float volume) {
        if (ToggleSlider* slider = control.Get()) {
            slider->SetIsOn(muted);
            slider->SetValue(volume);
        }
    };
    fill(masterVolume, data.isMasterMuted, data.masterVolume);
    fill(bgmVolume, data.isBgmMuted, data.bgmVolume);
    fill(sfxVolume, data.isSfxMuted, data.sfxVolume);
}

void OptionPopup::OnMasterVolumeChanged(float volume) {
    SaveConfig([volume](UserConfig::Data& d) {
        d.masterVolume = volume;
        d.isMasterVolumeSet = true;
    });
    ApplySound([volume](GlobalSoundManager& s) { s.SetMasterVolume(volume); });
}

void OptionPopup::OnMasterMuteChanged(bool isOn) {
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

void OptionPopup::OnClickClose() {
    RequestClose();
    if (Tutorial::IsTutorial()) return;
    if (LobbyPage* lobby = GlobalUIManager::Instance()->GetOpenedPage<LobbyPage>()) lobby->Refresh();
}

bool OptionPopup::OnBackKey() {
    if (!IsInteractable()) return false;
    OnClickClose();
    return true;
}
