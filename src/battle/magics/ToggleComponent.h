#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// An on/off display: switching it shows its "on" objects or its "off" objects and raises the change.
class ToggleComponent : public platform::Component {
public:
    std::vector<platform::Ref<platform::GameObject>> onObjects;
    std::vector<platform::Ref<platform::GameObject>> offObjects;

    bool IsOn() const { return isOn; }
    void IsOn(bool value) {
        const bool changed = value != isOn || !isSet;
        isOn = value;
        isSet = true;
        for (const auto& object : onObjects) {
            if (platform::GameObject* o = object.Get()) o->SetActive(value);
        }
        for (const auto& object : offObjects) {
            if (platform::GameObject* o = object.Get()) o->SetActive(!value);
        }
        if (changed) onChanged.Invoke(value);
    }
    platform::Event<bool>& OnChanged() { return onChanged; }

private:
    bool isOn = false;
    bool isSet = false;
    platform::Event<bool> onChanged;
};

// Switches an optional display.
inline void SetToggle(const platform::Ref<ToggleComponent>& toggle, bool on) {
    if (ToggleComponent* t = toggle.Get()) t->IsOn(on);
}
