#pragma once

#include <vector>

#include "foundation/ShellServices.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// An on/off state shown by two sets of objects: the "on" objects are active while it is on, the "off"
// objects while it is off. Only a change refreshes them and raises OnValueChanged; at start the
// authored state is shown once, without an event. Base is the component kind it is (a scene or an
// interface component).
template <class Base> class OnOffToggle : public Base, public IToggle {
public:
    std::vector<platform::Ref<platform::GameObject>> objectsOn;
    std::vector<platform::Ref<platform::GameObject>> objectsOff;
    // The authored state; SetIsOn is the way to change it once started.
    bool isOn = false;

    bool IsOn() const override { return isOn; }
    void SetIsOn(bool value) override {
        if (value == isOn) return;
        isOn = value;
        Refresh();
        onValueChanged_.Invoke(value);
    }
    void Toggle() { SetIsOn(!isOn); }
    platform::Event<bool>& OnValueChanged() { return onValueChanged_; }

    virtual void Refresh() {
        for (const auto& object : objectsOn) {
            if (platform::GameObject* o = object.Get()) o->SetActive(isOn);
        }
        for (const auto& object : objectsOff) {
            if (platform::GameObject* o = object.Get()) o->SetActive(!isOn);
        }
    }

protected:
    void Start() override { Refresh(); }

private:
    platform::Event<bool> onValueChanged_;
};

// The on/off display of scene objects outside the interface (the battle's magics).
class ToggleComponent : public OnOffToggle<platform::Component> {};
