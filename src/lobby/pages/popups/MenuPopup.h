#pragma once

#include <vector>

#include "platform/scene/Event.h"
#include "shell/pages/OverlayPopup.h"

// The lobby menu: the options, and the quit question (asked through the system popups' one question).
// Its developer button stays hidden but in development builds.
class MenuPopup : public OverlayPopup {
public:
    static constexpr const char* kClassName = "MenuPopup";
    const char* ClassName() const override { return kClassName; }

    void ReadLayout(const nlohmann::ordered_json& params) override;

    void OnClickClose();
    void OnClickOption();
    // The title button does nothing on this build.
    void OnClickTitle() {}
    // The menu takes no input while the question is open, and takes it again once that has closed.
    void OnClickExit();
#ifdef GAME_DEV_BUILD
    // Development builds show the developer tools' button; it opens them in place of the menu.
    void OnClickDev();
#endif

protected:
    // The input mapping's "Cancel" closes the menu while it can act.
    void Update() override;
    bool OnBackKey() override;

private:
    std::vector<platform::Subscription> clicks_;
};
