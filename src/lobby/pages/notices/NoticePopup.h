#pragma once

#include <string>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "shell/pages/OverlayPopup.h"

// A lobby notice: a title and a message over one close button. The button and the back key close it
// once; what the notice is about stays readable on the subclass for whoever opened it.
class NoticePopup : public OverlayPopup {
public:
    platform::Ref<platform::Text> textTitle;
    platform::Ref<platform::Text> textMessage;
    platform::Ref<platform::Button> buttonClose;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    void OnClickClose() { RequestClose(); }

    const std::string& Title() const { return title_; }
    const std::string& Message() const { return message_; }

protected:
    // Both texts already localized.
    void ShowTexts(const std::string& title, const std::string& message);
    bool OnBackKey() override;

private:
    std::string title_;
    std::string message_;
    platform::Subscription clickClose_;
};
