#pragma once

#include <optional>
#include <string>

#include "playerdata/ResultCode.h"

// What the armory tells the player when a weapon operation is refused: per action, the refusals worth a
// message with its sound, title key and message key. A code without a row shows nothing.
namespace ArmoryResultMessages {

enum class Action { Buy, Enhance, RenovationSlot, Renovate, RenovationReset };

struct Message {
    const char* sound;
    const char* titleKey;
    const char* messageKey;
    // The message is formatted with the numeric code.
    bool withCode;
};

std::optional<Message> Find(Action action, ResultCode code);
// Opens the one-button message of a refusal; false when the code has no row.
bool Show(Action action, ResultCode code);

} // namespace ArmoryResultMessages
