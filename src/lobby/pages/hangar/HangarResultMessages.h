#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "playerdata/ResultCode.h"

// The answer of a hangar action to one refusal code: the message popup's title and message keys and its
// sound. The message is formatted with the code, with a fixed value, or with the caller's value.
struct HangarResultMessage {
    enum class Argument { None, Code, Value, Caller };

    ResultCode code = ResultCode::Success;
    std::string_view title;
    std::string_view message;
    std::string_view sound;
    Argument argument = Argument::None;
    int value = 0;
};

// The refusals one action lists; otherwise answers every other code when set, else they show nothing.
struct HangarResultTable {
    // Opens a message: its sound, title key and formatted message.
    using Opener = std::function<void(const std::string& sound, const std::string& titleKey, const std::string& message)>;

    std::span<const HangarResultMessage> rows;
    const HangarResultMessage* otherwise = nullptr;

    // The row answering the code, or none.
    const HangarResultMessage* Find(ResultCode code) const;
    // Opens the row's message through the hangar's popups; false when the code shows nothing.
    bool Show(ResultCode code, int callerValue = 0) const;
    // The same through another opener.
    bool Show(ResultCode code, const Opener& open, int callerValue = 0) const;
};

// The tables of the building tab's actions and of the skill, item and card tabs.
namespace HangarResults {
extern const HangarResultTable kEnhance;
extern const HangarResultTable kRenovationSlot;
extern const HangarResultTable kRenovate;
extern const HangarResultTable kRenovationReset;
extern const HangarResultTable kModuleSale;
extern const HangarResultTable kSkillEnhance;
extern const HangarResultTable kItemSale;
extern const HangarResultTable kManufacture;
}  // namespace HangarResults
