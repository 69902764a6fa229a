#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/events/Button.h"
#include "shell/pages/OverlayPopup.h"

// A popup that only shows something: its close button and the back key close it. While it takes no
// input the back key goes on to the element below.
class ClosablePopup : public OverlayPopup {
public:
    platform::Ref<platform::Button> buttonClose;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    void OnClickClose();

protected:
    bool OnBackKey() override;
    // A row node of the layout under key, checked; null (logged) when it is not one.
    nlohmann::ordered_json ReadRowElement(const nlohmann::ordered_json& params, const char* key) const;
    static void SetRowText(platform::GameObject& row, const char* path, const std::string& text);

private:
    platform::Subscription clickClose_;
};
