#pragma once

#include <string>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "shell/pages/OverlayPopup.h"

namespace platform {
class ScrollRect;
}

// A window that only closes: its close button and the back key (while it takes input).
class ClosingSystemPopup : public OverlayPopup {
public:
    void ReadLayout(const nlohmann::ordered_json& params) override;
    void OnClickClose() { RequestClose(); }

protected:
    bool OnBackKey() override;

private:
    platform::Subscription closeClicked_;
};

// The open-source licences; the list always opens at its beginning.
class OpenSourcePopup : public ClosingSystemPopup {
public:
    static constexpr const char* kClassName = "OpenSourcePopup";
    const char* ClassName() const override { return kClassName; }

    platform::Ref<platform::ScrollRect> scroll;

    void ReadLayout(const nlohmann::ordered_json& params) override;

protected:
    // Each frame of the show: held at the top with its movement stopped until the show is done.
    void OnShow(float ratio) override;
};

// The notice page's window: pages are not shown inside the game, so it keeps no address and shows its
// template only.
class WebViewPopup : public ClosingSystemPopup {
public:
    static constexpr const char* kClassName = "WebViewPopup";
    const char* ClassName() const override { return kClassName; }

    void Set(const std::string& url) { (void)url; }
    void Refresh() {}
};

// The TV window: its template and a close button.
class ChannelTvPopup : public ClosingSystemPopup {
public:
    static constexpr const char* kClassName = "ChannelTvPopup";
    const char* ClassName() const override { return kClassName; }
};
