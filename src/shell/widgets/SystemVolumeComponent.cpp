/*
 * Ties the slider and toggle of the base class to one stream of the device in both directions.
 * User changes arrive in the two Handle overrides and go out to the device, while device notices
 * pass the stream test and go to the controls. The stream is read from audioStreamType at each
 * use, so it has to be set before Start.
 */
#include "shell/widgets/SystemVolumeComponent.h"

void SystemVolumeComponent::Start() {
    ToggleSlider::Start();
    SetValue(platform::SystemVolume::GetVolume(audioStreamType));
    SetIsOn(platform::SystemVolume::IsMuted(audioStreamType));
    const platform::Ref<SystemVolumeComponent> self(this);
    volumeNotice_ = platform::SystemVolume::SubscribeVolumeChanged([self](float volume, int stream) {
        if (self) self->OnSystemVolumeChanged(volume, stream);
    });
    muteNotice_ = platform::SystemVolume::SubscribeMuteChanged([self](bool isMuted, int stream) {
        if (self) self->OnSystemVolumeMuteChanged(isMuted, stream);
    });
}

void SystemVolumeComponent::OnDestroy() {
    volumeNotice_.Release();
    muteNotice_.Release();
    ToggleSlider::OnDestroy();
}

void SystemVolumeComponent::HandleSliderValueChanged(float value) {
    // The base raises its event first, so its listeners run before the device has the new volume.
    ToggleSlider::HandleSliderValueChanged(value);
    platform::SystemVolume::SetVolume(audioStreamType, value, false);
}

void SystemVolumeComponent::HandleToggleValueChanged(bool isOn) {
    ToggleSlider::HandleToggleValueChanged(isOn);
    if (isOn) {
        platform::SystemVolume::Mute(audioStreamType, false);
    } else {
        platform::SystemVolume::Unmute(audioStreamType, false);
    }
}

void SystemVolumeComponent::OnSystemVolumeChanged(float volume, int stream) {
    if (stream == audioStreamType) SetValue(volume);
}

void SystemVolumeComponent::OnSystemVolumeMuteChanged(bool isMuted, int stream) {
    if (stream == audioStreamType) SetIsOn(isMuted);
}
