#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "shell/pages/OverlayPopup.h"

namespace platform {
class Button;
class GameObject;
class InputField;
}  // namespace platform

// The developer tool over the current player record (development builds only): each command button
// runs the command its label names (or, with an empty label, the one typed into its input field), asks
// for a save and redraws the open lobby, header, command and shop pages. It also deletes the save, and
// holds two day offsets nothing else reads yet.
class DevPopup : public OverlayPopup {
public:
    static constexpr const char* kClassName = "DevPopup";
    const char* ClassName() const override { return kClassName; }

    static inline std::int32_t OPERATION_DAY_OFFSET = 0;
    static inline std::int32_t ATTENDANCE_DAY_OFFSET = 0;

    platform::Ref<platform::InputField> inputFieldOperation, inputFieldAttendance;
    platform::Ref<platform::InputField> inputFieldTutorial;
    platform::Ref<platform::Button> buttonDeletePlatformData;
    // Every command button of the template, in template order.
    std::vector<platform::Ref<platform::Button>> commandButtons;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    // The command under the button; an empty one does nothing.
    void OnClickDev(platform::Button* button);
    // Deletes both save files after a question, then starts a new record.
    void OnClickReset();
    void OnClickResetPlatformData();
    void OnClickClose() { RequestClose(); }
    // An offset is its text as a whole number, 0 when it is not one.
    void OnOperationDayChange(const std::string& text);
    void OnAttendanceDayChange(const std::string& text);

    // The command a button stands for: its label, or with an empty label its input field's text.
    static std::string CommandOf(const platform::Button& button);

protected:
    void OnOpen() override;
    bool OnBackKey() override;

private:
    std::vector<platform::Subscription> clicks_;
    platform::Subscription operationChanged_, attendanceChanged_;
};
