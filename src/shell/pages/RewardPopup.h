#pragma once

#include <string>
#include <vector>

#include "masterdata/ElementInfo.h"
#include "platform/scene/Event.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "shell/pages/OverlayPopup.h"

class ElementPanel;

// What the player has just received: a message over the reward elements. The caller credits them
// first; closing redraws an open header page.
class RewardPopup : public OverlayPopup {
public:
    static constexpr const char* kClassName = "RewardPopup";
    const char* ClassName() const override { return kClassName; }

    platform::Ref<platform::Text> messageText;
    platform::Ref<ElementPanel> elementPanel;
    platform::Ref<platform::Button> buttonClose;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    void Set(const std::string& message);
    void Set(const std::string& message, const ElementInfo& info);
    void Set(const std::string& message, const std::vector<ElementInfo>& infos);
    void OnClickClose() { RequestClose(); }

    const std::string& Message() const { return message_; }
    const std::vector<ElementInfo>& Elements() const { return elements_; }

    // Opens one set with the message and the elements.
    static void Open(const std::string& message, const std::vector<ElementInfo>& infos);

protected:
    void OnClose() override;
    bool OnBackKey() override;

private:
    std::string message_;
    std::vector<ElementInfo> elements_;
    platform::Subscription clickClose_;
};
