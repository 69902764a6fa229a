#pragma once

#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "shell/pages/OverlayPopup.h"

class AttendanceComponent;
class LocalizationText;
class ToggleUIComponent;

// The board of daily attendance rewards. Opened by hand it claims today's reward when still due; a
// claim plays that day's receive animation and then shows the reward.
class AttendancePopup : public OverlayPopup {
public:
    static constexpr const char* kClassName = "AttendancePopup";
    const char* ClassName() const override { return kClassName; }

    // One cell per day, in day order; cells past the board's rows are hidden.
    std::vector<platform::Ref<AttendanceComponent>> components;
    platform::Ref<LocalizationText> textTop;
    platform::Ref<LocalizationText> textBottom;
    platform::Ref<LocalizationText> textPeriod;
    platform::Ref<ToggleUIComponent> toggleComingSoon;
    // Real-time seconds between the receive animation and the reward popup.
    float animationTime = 1.0f;
    bool isAttendanceReceived = false;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    // From the lobby queue today's reward is already credited; by hand it is claimed here.
    void Set(bool isAutoShow);
    void OnClickClose() { RequestClose(); }

protected:
    void OnEndShow() override;
    bool OnBackKey() override;

private:
    std::vector<platform::Subscription> clicks_;
};
