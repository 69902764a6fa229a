#pragma once

#include <span>
#include <string_view>

#include "playerdata/ResultCode.h"

// The answer of a tab action to one refusal code: the message popup's title and message keys and its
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
    std::span<const HangarResultMessage> rows;
    const HangarResultMessage* otherwise = nullptr;

    // The row answering the code, or none.
    const HangarResultMessage* Find(ResultCode code) const;
    // Opens the row's message popup with its sound; false when the code shows nothing.
    bool Show(ResultCode code, int callerValue = 0) const;
};

// The tables of the skill, item and card tabs.
namespace HangarTabResults {
extern const HangarResultTable kSkillEnhance;
extern const HangarResultTable kItemSale;
extern const HangarResultTable kManufacture;
}  // namespace HangarTabResults
