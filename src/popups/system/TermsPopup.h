#pragma once

#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "shell/pages/OverlayPopup.h"

class ToggleUIComponent;
namespace platform {
class Toggle;
}

// The terms agreement: the confirm button closes it only once the box is ticked; the back key asks
// whether to quit the game. It stores nothing and raises no event.
class TermsPopup : public OverlayPopup {
public:
    static constexpr const char* kClassName = "TermsPopup";
    const char* ClassName() const override { return kClassName; }

    platform::Ref<platform::Toggle> toggle;
    platform::Ref<ToggleUIComponent> button;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    void OnClickToggle();
    void OnClickURL();
    void OnClickConfirm();

protected:
    void OnOpen() override;
    bool OnBackKey() override;

private:
    std::vector<platform::Subscription> clicks_;
};
