#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

// Marks an interface object with a key so that tutorial steps can find it, point at it and wait for
// its use.
class TutorialObject : public platform::Component {
public:
    // Authored.
    std::string key;
    platform::Ref<platform::GameObject> otherTarget;

    void Awake() override { Register(key); }
    // An empty key does nothing; otherwise the object is registered under it, replacing another.
    void Register(const std::string& newKey);
    // Sends the key to the running tutorial, if one runs.
    void OnEvent();
    // Shows the other target; false when there is none.
    bool ActivateOtherTarget();
    platform::GameObject* OtherTarget() const { return otherTarget.Get(); }

    // The use of the object's button, when it has one.
    platform::Subscription useHandler;
};
