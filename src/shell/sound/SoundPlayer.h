#pragma once

#include <string>

#include "platform/scene/Component.h"

// Plays a sound when its object is shown and another when it is hidden; a looping show sound stops
// when the object is hidden or destroyed. Empty keys play nothing.
class SoundPlayer : public platform::Component {
public:
    std::string onEnableSound;
    std::string onDisableSound;
    bool isLoop = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};
