#pragma once

#include <functional>
#include <string>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "shell/pages/OverlayPopup.h"

// The two-button question: a title, a message, confirm and cancel. Either button, and the back key
// (as cancel), raises its event with the popup and then closes it; one answer per popup.
class Common2Popup : public OverlayPopup {
public:
    static constexpr const char* kClassName = "Common2Popup";
    const char* ClassName() const override { return kClassName; }

    platform::Ref<platform::Text> textTitle;
    platform::Ref<platform::Text> textMessage;
    platform::Ref<platform::Text> textConfirm;
    platform::Ref<platform::Text> textCancel;
    platform::Ref<platform::Button> buttonConfirm;
    platform::Ref<platform::Button> buttonCancel;

    // The texts as given (already localized); the buttons read the localized "confirm" and "cancel".
    void Set(const std::string& title, const std::string& message);
    void Set(const std::string& title, const std::string& message, const std::string& confirm,
             const std::string& cancel);
    // The texts with one handler per answer (either may be empty), run before the popup closes.
    void Set(const std::string& title, const std::string& message, std::function<void()> onConfirm,
             std::function<void()> onCancel = {});
    void OnClickConfirm();
    void OnClickCancel();
    void Confirm() { OnClickConfirm(); }
    void Cancel() { OnClickCancel(); }
    platform::Event<Common2Popup*>& OnConfirm() { return onConfirm_; }
    platform::Event<Common2Popup*>& OnCancel() { return onCancel_; }
    void ReadLayout(const nlohmann::ordered_json& params) override;

    // Opens one with the sound played as it opens.
    static void Open(const std::string& sound, const std::string& title, const std::string& message,
                     std::function<void()> onConfirm, std::function<void()> onCancel = {});

protected:
    bool OnBackKey() override;

private:
    void Answer(platform::Event<Common2Popup*>& event, const std::function<void()>& action);

    platform::Event<Common2Popup*> onConfirm_;
    platform::Event<Common2Popup*> onCancel_;
    std::function<void()> confirmAction_;
    std::function<void()> cancelAction_;
    platform::Subscription confirmClicked_;
    platform::Subscription cancelClicked_;
    bool answered_ = false;
};
