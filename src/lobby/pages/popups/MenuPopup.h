#pragma once

#include <vector>

#include "platform/scene/Event.h"
#include "shell/pages/OverlayPopup.h"

// The lobby menu: the options, and the quit question.
class MenuPopup : public OverlayPopup {
public:
    static constexpr const char* kClassName = "MenuPopup";
    const char* ClassName() const override { return kClassName; }

    void ReadLayout(const nlohmann::ordered_json& params) override;

    void OnClickClose();
    void OnClickOption();
    // The menu takes no input while the question is open, and takes it again once that has closed.
    void OnClickExit();

protected:
    bool OnBackKey() override;

private:
    std::vector<platform::Subscription> clicks_;
};
