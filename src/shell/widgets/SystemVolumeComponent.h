#pragma once

#include "platform/audio/SystemVolume.h"
#include "platform/scene/Event.h"
#include "shell/widgets/ToggleSlider.h"

// The device volume of one audio stream on a slider, its mute on the toggle (on means muted). Moving
// either writes the device; the device's own notices for the stream move them back.
class SystemVolumeComponent : public ToggleSlider {
public:
    int audioStreamType = platform::SystemVolume::SYSTEM_STREAM;

    // The device's notices; those of other streams are ignored.
    void OnSystemVolumeChanged(float volume, int stream);
    void OnSystemVolumeMuteChanged(bool isMuted, int stream);

protected:
    void Start() override;
    // Released here already, as a destroyed component's memory may outlive it until the frame ends.
    void OnDestroy() override;
    void HandleSliderValueChanged(float value) override;
    void HandleToggleValueChanged(bool isOn) override;

private:
    platform::Subscription volumeNotice_;
    platform::Subscription muteNotice_;
};
