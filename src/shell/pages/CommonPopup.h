#pragma once

#include <string>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "shell/pages/OverlayPopup.h"

// The one-button message: a title, a message and a confirm button. The button and the back key both
// raise OnConfirm, once, and close it.
class CommonPopup : public OverlayPopup {
public:
    static constexpr const char* kClassName = "CommonPopup";
    const char* ClassName() const override { return kClassName; }

    platform::Ref<platform::Text> textTitle;
    platform::Ref<platform::Text> textMessage;
    platform::Ref<platform::Text> textConfirm;
    platform::Ref<platform::Button> buttonConfirm;

    // The texts as given (already localized); the button reads the localized "confirm".
    void Set(const std::string& title, const std::string& message);
    void Set(const std::string& title, const std::string& message, const std::string& confirm);
    // The message as it stands, its markup shown as text: for messages from outside the game.
    void SetPlain(const std::string& title, const std::string& message);
    void OnClickConfirm();
    platform::Event<CommonPopup*>& OnConfirm() { return onConfirm_; }
    void ReadLayout(const nlohmann::ordered_json& params) override;

    // Opens one with the sound played as it opens; onClosed (may be empty) runs once it has closed.
    static void Open(const std::string& sound, const std::string& title, const std::string& message,
                     std::function<void()> onClosed = {}, bool plainMessage = false);

protected:
    bool OnBackKey() override;

private:
    platform::Event<CommonPopup*> onConfirm_;
    platform::Subscription confirmClicked_;
    bool answered_ = false;
};
