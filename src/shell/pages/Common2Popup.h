#pragma once

#include <functional>
#include <string>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "shell/ui/UIPopup.h"

// The two-button question: a title, a message, confirm and cancel. Either button, and the back key
// (as cancel), closes it after its action.
class Common2Popup : public UIPopup {
public:
    static constexpr const char* kClassName = "Common2Popup";
    const char* ClassName() const override { return kClassName; }

    platform::Ref<platform::Text> textTitle;
    platform::Ref<platform::Text> textMessage;
    platform::Ref<platform::Button> buttonConfirm;
    platform::Ref<platform::Button> buttonCancel;

    void Set(const std::string& title, const std::string& message, std::function<void()> onConfirm,
             std::function<void()> onCancel = {});
    void Confirm();
    void Cancel();
    void ReadLayout(const nlohmann::ordered_json& params) override;

    // Opens one with the sound played as it opens.
    static void Open(const std::string& sound, const std::string& title, const std::string& message,
                     std::function<void()> onConfirm, std::function<void()> onCancel = {});

protected:
    bool OnBackKey() override;

private:
    void Finish(const std::function<void()>& action);

    std::function<void()> onConfirm_;
    std::function<void()> onCancel_;
    platform::Subscription confirmClicked_;
    platform::Subscription cancelClicked_;
    bool answered_ = false;
};
