#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "playerdata/ResultCode.h"

// What the hangar tells the player when an operation is refused: per action, the refusals worth a
// message, each with its sound, title key and message key. A code without a row shows nothing.
namespace HangarResultMessages {

enum class Action { Enhance, RenovationSlot, Renovate, RenovationReset, ModuleSale };

struct Message {
    const char* sound;
    const char* titleKey;
    const char* messageKey;
    // The message is formatted with the numeric code.
    bool withCode;
};

std::optional<Message> Find(Action action, ResultCode code);

// Opens the message of a refusal through `open` (sound, title key, formatted message); false when the
// code has no row.
using Opener = std::function<void(const std::string& sound, const std::string& titleKey, const std::string& message)>;
bool Show(Action action, ResultCode code, const Opener& open);

} // namespace HangarResultMessages
