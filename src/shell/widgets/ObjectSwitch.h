#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// Its targets follow its own object: active while it is (inactive with reverse).
class ObjectSwitch : public platform::Component {
public:
    std::vector<platform::Ref<platform::GameObject>> targets;
    bool reverse = false;

    // Targets active = own object active XOR reverse.
    void Refresh();
    void Set(bool enabled);

protected:
    void Awake() override { Refresh(); }
    void Start() override { Refresh(); }
    void OnEnable() override { Set(!reverse); }
    void OnDisable() override { Set(reverse); }
};
