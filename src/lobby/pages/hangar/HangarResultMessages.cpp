/*
 * Answers a refused hangar action with a message popup. Each action has a table of rows keyed by
 * ResultCode: Find picks the row for a code, and Show turns that row into text through
 * Localization and passes sound, title key and text to an opener. The Show without an opener
 * supplies one that calls HangarPopups and goes through the other overload, so both pick and
 * format alike. The tables are constant and only view the row arrays, so a lookup changes no
 * state.
 */
#include "lobby/pages/hangar/HangarResultMessages.h"

#include <string>

#include "lobby/pages/hangar/HangarPopups.h"
#include "shell/text/Localization.h"

namespace {

using Row = HangarResultMessage;
using Arg = HangarResultMessage::Argument;

constexpr std::string_view kWarning = "ui/sfx_warning";
constexpr std::string_view kError = "ui/sfx_error";

// Rows that stop before the argument field keep Arg::None, so their text is fetched without
// formatting. The error rows share one message and put the numeric code in it. A code missing
// here, such as NotEnoughCore, shows nothing, because kEnhance has no fallback row.
constexpr Row kEnhanceRows[] = {
    {ResultCode::NotEnoughGold, "enhance", "not_enough_gold", kWarning},
    {ResultCode::NotEnoughParts, "enhance", "not_enough_parts", kWarning},
    {ResultCode::ReachTheLimitation, "enhance", "already_max_enhance", kWarning},
    {ResultCode::NotFoundBuilding, "enhance", "error_alert_p1", kError, Arg::Code},
    {ResultCode::InvalidArgument, "enhance", "error_alert_p1", kError, Arg::Code},
};

constexpr Row kRenovationSlotRows[] = {
    {ResultCode::NotEnoughGold, "renovation", "not_enough_gold", kWarning},
    {ResultCode::NotFoundBuilding, "renovation", "error_alert_p1", kError, Arg::Code},
    {ResultCode::AlreadyHaveOrSet, "renovation", "error_alert_p1", kError, Arg::Code},
    {ResultCode::InvalidArgument, "renovation", "error_alert_p1", kError, Arg::Code},
    {ResultCode::DataError, "renovation", "error_alert_p1", kError, Arg::Code},
};

// ReachTheLimitation is an error with its code here, while the enhancement tables give it a
// warning with its own text. Rows belong to one action, so the same code can be answered
// differently elsewhere.
constexpr Row kRenovateRows[] = {
    {ResultCode::NotEnoughParts, "renovation", "not_enough_parts", kWarning},
    {ResultCode::NotEnoughCore, "renovation", "not_enough_core", kWarning},
    {ResultCode::NotEnoughDStone, "renovation", "not_enough_d_stone", kWarning},
    {ResultCode::NotFoundBuilding, "renovation", "error_alert_p1", kError, Arg::Code},
    {ResultCode::ReachTheLimitation, "renovation", "error_alert_p1", kError, Arg::Code},
    {ResultCode::InvalidArgument, "renovation", "error_alert_p1", kError, Arg::Code},
    {ResultCode::NeedUnlock, "renovation", "error_alert_p1", kError, Arg::Code},
    {ResultCode::DataError, "renovation", "error_alert_p1", kError, Arg::Code},
};

constexpr Row kRenovationResetRows[] = {
    {ResultCode::NotEnoughGold, "renovation", "not_enough_gold", kWarning},
    {ResultCode::NotFoundBuilding, "renovation", "error_alert_p1", kError, Arg::Code},
    {ResultCode::AlreadyHaveOrSet, "renovation", "error_alert_p1", kError, Arg::Code},
    {ResultCode::InvalidArgument, "renovation", "error_alert_p1", kError, Arg::Code},
    {ResultCode::NeedUnlock, "renovation", "error_alert_p1", kError, Arg::Code},
    {ResultCode::DataError, "renovation", "error_alert_p1", kError, Arg::Code},
};

// The module and item sales' errors are titled as the enhancement's, as players have always seen them.
constexpr Row kModuleSaleRows[] = {
    {ResultCode::NotFoundModule, "enhance", "error_alert_p1", kError, Arg::Code},
    {ResultCode::InvalidArgument, "enhance", "error_alert_p1", kError, Arg::Code},
};

constexpr Row kSkillEnhanceRows[] = {
    {ResultCode::NotEnoughGold, "enhance", "not_enough_gold", kWarning},
    {ResultCode::NotEnoughCore, "enhance", "not_enough_core", kWarning},
    {ResultCode::ReachTheLimitation, "enhance", "already_max_enhance", kWarning},
    {ResultCode::NotFoundSkill, "enhance", "error_alert_p1", kError, Arg::Code},
    {ResultCode::InvalidArgument, "enhance", "error_alert_p1", kError, Arg::Code},
};

constexpr Row kItemSaleRows[] = {
    {ResultCode::NotFoundItem, "enhance", "error_alert_p1", kError, Arg::Code},
    {ResultCode::InvalidArgument, "enhance", "error_alert_p1", kError, Arg::Code},
};

constexpr Row kManufactureRows[] = {
    {ResultCode::NotEnoughGold, "manufac", "not_enough_gold", kWarning},
    {ResultCode::NotEnoughDStone, "exchange", "not_enough_d_stone", kWarning},
    {ResultCode::NotEnoughManufacturingPoint, "manufac", "not_enough_manufacturing_point", kWarning},
    {ResultCode::ExceedCapacityCard, "alert", "card_inventory_is_full_p1", kWarning, Arg::Value, 1000},
};
// The code field of this row is never compared: Find reaches it only through the otherwise
// pointer, and Arg::Code prints the code that was asked for, not Success.
constexpr Row kManufactureOtherwise = {ResultCode::Success, "manufac", "error_alert_p1", kError, Arg::Code};

}  // namespace

// The first row with the code wins, so a duplicate further down would never be reached. Success
// does not fall back even when otherwise is set: kManufacture gives null for Success but
// kManufactureOtherwise for InvalidArgument.
const HangarResultMessage* HangarResultTable::Find(ResultCode code) const {
    for (const HangarResultMessage& row : rows) {
        if (row.code == code) return &row;
    }
    return code == ResultCode::Success ? nullptr : otherwise;
}

bool HangarResultTable::Show(ResultCode code, int callerValue) const {
    return Show(
        code,
        [](const std::string& sound, const std::string& titleKey, const std::string& message) {
            HangarPopups::Get().OpenMessage(sound, titleKey, message);
        },
        callerValue);
}

bool HangarResultTable::Show(ResultCode code, const Opener& open, int callerValue) const {
    const HangarResultMessage* row = Find(code);
    if (row == nullptr) return false;
    std::string message;
    // The row decides which number goes into the text. ExceedCapacityCard in kManufacture has
    // Arg::Value, so 1000 is used and callerValue is ignored; NotFoundModule in kModuleSale has
    // Arg::Code, so the enum's number is used.
    switch (row->argument) {
    case Arg::None: message = Localization::Get(row->message); break;
    case Arg::Code: message = Localization::Format(row->message, {static_cast<int>(code)}); break;
    case Arg::Value: message = Localization::Format(row->message, {row->value}); break;
    case Arg::Caller: message = Localization::Format(row->message, {callerValue}); break;
    }
    // An empty opener is skipped, yet the result is still true: it tells that the code has a row,
    // not that a popup was opened.
    if (open) open(std::string(row->sound), std::string(row->title), message);
    return true;
}

namespace HangarResults {
// Each table holds a span over its array, not a copy, so the arrays need static storage.
const HangarResultTable kEnhance{kEnhanceRows};
const HangarResultTable kRenovationSlot{kRenovationSlotRows};
const HangarResultTable kRenovate{kRenovateRows};
const HangarResultTable kRenovationReset{kRenovationResetRows};
const HangarResultTable kModuleSale{kModuleSaleRows};
const HangarResultTable kSkillEnhance{kSkillEnhanceRows};
const HangarResultTable kItemSale{kItemSaleRows};
const HangarResultTable kManufacture{kManufactureRows, &kManufactureOtherwise};
}  // namespace HangarResults
