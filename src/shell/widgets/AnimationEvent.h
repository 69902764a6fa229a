#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

// What authored clips call to reach beyond their own object: messages by name to the target's object,
// sounds and music.
class AnimationEvent : public platform::Component {
public:
    platform::Ref<platform::Component> target;

    AnimationEvent();

    // The method of that name on the components of the target's object; none there is an error of
    // the content, logged.
    void OnEvent(const std::string& name);
    // The same, handing over the animated object.
    void OnEventWithObject(const std::string& name);
    void OnSound(const std::string& key);
    // An empty key stops the music.
    void OnBGM(const std::string& key);

private:
    void Relay(const std::string& name, platform::GameObject* sender);
};
