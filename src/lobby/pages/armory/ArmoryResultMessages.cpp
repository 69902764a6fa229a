/*
 * Maps a refused weapon operation to the popup the player sees. Find looks up the pair of action
 * and result code in a constant table, and Show turns the row found into localized text and opens
 * the popup. A pair without a row, Success included, opens nothing and makes Show return false.
 */
#include "lobby/pages/armory/ArmoryResultMessages.h"

#include <array>

#include "shell/pages/CommonPopup.h"
#include "shell/text/Localization.h"

namespace ArmoryResultMessages {
namespace {

// One refusal of one action. The same code may stand under several actions with a different
// message: ReachTheLimitation is a plain warning for Enhance but a coded error for Buy and
// Renovate.
struct Row {
    Action action;
    ResultCode code;
    Message message;
};

// Rows with the warning sound have a message of their own and no code. Rows with the error sound
// share error_alert_p1 and set withCode, so that the player sees the number. A new row should keep
// the two together.
constexpr const char* kWarning = "ui/sfx_warning";
constexpr const char* kError = "ui/sfx_error";

using enum ResultCode;
// The purchase's refusals carry the enhancement title, as players have always seen them.
constexpr std::array kRows{
    Row{Action::Buy, NotEnoughGold, {kWarning, "enhance", "not_enough_gold", false}},
    Row{Action::Buy, NotEnoughParts, {kWarning, "enhance", "not_enough_parts", false}},
    Row{Action::Buy, NotFoundWeapon, {kError, "enhance", "error_alert_p1", true}},
    Row{Action::Buy, AlreadyHaveOrSet, {kError, "enhance", "error_alert_p1", true}},
    Row{Action::Buy, ReachTheLimitation, {kError, "enhance", "error_alert_p1", true}},
    Row{Action::Buy, InvalidArgument, {kError, "enhance", "error_alert_p1", true}},

    Row{Action::Enhance, NotEnoughParts, {kWarning, "enhance", "not_enough_parts", false}},
    Row{Action::Enhance, NotEnoughDStone, {kWarning, "enhance", "not_enough_d_stone", false}},
    Row{Action::Enhance, ReachTheLimitation, {kWarning, "enhance", "already_max_enhance", false}},
    Row{Action::Enhance, NotFoundWeapon, {kError, "enhance", "error_alert_p1", true}},
    Row{Action::Enhance, InvalidArgument, {kError, "enhance", "error_alert_p1", true}},

    Row{Action::RenovationSlot, NotEnoughGold, {kWarning, "renovation", "not_enough_gold", false}},
    Row{Action::RenovationSlot, NotFoundWeapon, {kError, "renovation", "error_alert_p1", true}},
    Row{Action::RenovationSlot, AlreadyHaveOrSet, {kError, "renovation", "error_alert_p1", true}},
    Row{Action::RenovationSlot, InvalidArgument, {kError, "renovation", "error_alert_p1", true}},
    Row{Action::RenovationSlot, DataError, {kError, "renovation", "error_alert_p1", true}},

    Row{Action::Renovate, NotEnoughParts, {kWarning, "renovation", "not_enough_parts", false}},
    Row{Action::Renovate, NotEnoughCore, {kWarning, "renovation", "not_enough_core", false}},
    Row{Action::Renovate, NotEnoughDStone, {kWarning, "renovation", "not_enough_d_stone", false}},
    Row{Action::Renovate, NotFoundWeapon, {kError, "renovation", "error_alert_p1", true}},
    Row{Action::Renovate, ReachTheLimitation, {kError, "renovation", "error_alert_p1", true}},
    Row{Action::Renovate, InvalidArgument, {kError, "renovation", "error_alert_p1", true}},
    Row{Action::Renovate, NeedUnlock, {kError, "renovation", "error_alert_p1", true}},
    Row{Action::Renovate, DataError, {kError, "renovation", "error_alert_p1", true}},

    Row{Action::RenovationReset, NotEnoughGold, {kWarning, "renovation", "not_enough_gold", false}},
    Row{Action::RenovationReset, NotFoundWeapon, {kError, "renovation", "error_alert_p1", true}},
    Row{Action::RenovationReset, AlreadyHaveOrSet, {kError, "renovation", "error_alert_p1", true}},
    Row{Action::RenovationReset, InvalidArgument, {kError, "renovation", "error_alert_p1", true}},
    Row{Action::RenovationReset, NeedUnlock, {kError, "renovation", "error_alert_p1", true}},
    Row{Action::RenovationReset, DataError, {kError, "renovation", "error_alert_p1", true}},
};

} // namespace

// A linear search that returns the first match, so a second row for the same pair would never be
// reached. For example, Enhance with NotEnoughParts gives the warning row, while Enhance with
// NotEnoughGold runs through the table and gives nullopt. The returned Message is a copy whose
// pointers refer to string literals, so it stays valid without the table row.
std::optional<Message> Find(Action action, ResultCode code) {
    for (const Row& row : kRows) {
        if (row.action == action && row.code == code) return row.message;
    }
    return std::nullopt;
}

bool Show(Action action, ResultCode code) {
    const std::optional<Message> message = Find(action, code);
    if (!message) return false;
    // The numeric code is the single argument of the format, so the enum's values are visible to
    // players and renumbering ResultCode changes what they read.
    const std::string text = message->withCode ? Localization::Format(message->messageKey, {static_cast<int>(code)})
                                               : Localization::Get(message->messageKey);
    CommonPopup::Open(message->sound, Localization::Get(message->titleKey), text);
    return true;
}

} // namespace ArmoryResultMessages
