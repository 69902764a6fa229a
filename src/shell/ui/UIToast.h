#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

// The interface's toast: a label shown over everything that hides itself after its duration of real
// time; a new text replaces the shown one and starts the duration again.
class UIToast : public platform::Component {
public:
    platform::Ref<platform::Text> label;
    float duration = 2.0f;

    void Show(const std::string& text);
    bool IsShown() const;

protected:
    void Update() override;

private:
    float remaining_ = 0.0f;
};
