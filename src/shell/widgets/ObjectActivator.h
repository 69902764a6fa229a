#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// Shows its targets while its checker objects are active: all of them (And) or any (Or), the other
// way round with reverse. Decided again every frame.
class ObjectActivator : public platform::Component {
public:
    enum class ConditionMode { And = 0, Or = 1 };

    ConditionMode conditionMode = ConditionMode::And;
    std::vector<platform::Ref<platform::GameObject>> checkers;
    std::vector<platform::Ref<platform::GameObject>> targets;
    bool reverse = false;

    // Without checkers the condition holds; a missing checker counts as inactive.
    void Refresh();
    // Sets the targets directly, until the next frame's Refresh.
    void Set(bool enabled);

protected:
    void Update() override { Refresh(); }

private:
    bool Condition() const;
};
