/*
 * Turns the refusal codes of skill enhancement, item sale and manufacturing into popups of the
 * hangar tabs. Show asks Find for the row, builds the message from it and opens it through
 * HangarTabPopups. The title is translated here, so the popup receives finished text for both
 * title and message.
 */
#include "lobby/pages/hangar/HangarTabMessages.h"

#include <string>

#include "lobby/pages/hangar/HangarTabPopups.h"
#include "shell/text/Localization.h"

namespace {

using Row = HangarResultMessage;
using Arg = HangarResultMessage::Argument;

constexpr std::string_view kWarning = "ui/sfx_warning";
constexpr std::string_view kError = "ui/sfx_error";

constexpr Row kSkillEnhanceRows[] = {
    {ResultCode::NotEnoughGold, "enhance", "not_enough_gold", kWarning},
    {ResultCode::NotEnoughCore, "enhance", "not_enough_core", kWarning},
    {ResultCode::ReachTheLimitation, "enhance", "already_max_enhance", kWarning},
    {ResultCode::NotFoundSkill, "enhance", "error_alert_p1", kError, Arg::Code},
    {ResultCode::InvalidArgument, "enhance", "error_alert_p1", kError, Arg::Code},
};

// The item sale's errors are titled as the enhancement's, as players have always seen them.
constexpr Row kItemSaleRows[] = {
    {ResultCode::NotFoundItem, "enhance", "error_alert_p1", kError, Arg::Code},
    {ResultCode::InvalidArgument, "enhance", "error_alert_p1", kError, Arg::Code},
};

// The 1000 in the last row is the number put into its text; the other rows take no number.
constexpr Row kManufactureRows[] = {
    {ResultCode::NotEnoughGold, "manufac", "not_enough_gold", kWarning},
    {ResultCode::NotEnoughDStone, "exchange", "not_enough_d_stone", kWarning},
    {ResultCode::NotEnoughManufacturingPoint, "manufac", "not_enough_manufacturing_point", kWarning},
    {ResultCode::ExceedCapacityCard, "alert", "card_inventory_is_full_p1", kWarning, Arg::Value, 1000},
};
// Used for codes without a row above. DataError, for example, gets the error sound and its own
// number in the text, as Arg::Code formats the requested code.
constexpr Row kManufactureOtherwise = {ResultCode::Success, "manufac", "error_alert_p1", kError, Arg::Code};

}  // namespace

const HangarResultMessage* HangarResultTable::Find(ResultCode code) const {
    for (const HangarResultMessage& row : rows) {
        if (row.code == code) return &row;
    }
    // Success is kept apart so that a finished action never opens the fallback error.
    return code == ResultCode::Success ? nullptr : otherwise;
}

bool HangarResultTable::Show(ResultCode code, int callerValue) const {
    const HangarResultMessage* row = Find(code);
    // Returns before anything is translated or opened, so false means that the player saw no
    // message.
    if (row == nullptr) return false;
    std::string message;
    switch (row->argument) {
    case Arg::None: message = Localization::Get(row->message); break;
    case Arg::Code: message = Localization::Format(row->message, {static_cast<int>(code)}); break;
    case Arg::Value: message = Localization::Format(row->message, {row->value}); break;
    case Arg::Caller: message = Localization::Format(row->message, {callerValue}); break;
    }
    HangarTabPopups::Get().OpenMessage(std::string(row->sound), Localization::Get(row->title), message);
    return true;
}

namespace HangarTabResults {
// Only kManufacture has a fallback; with the other two an unlisted code makes Show return false.
const HangarResultTable kSkillEnhance{kSkillEnhanceRows};
const HangarResultTable kItemSale{kItemSaleRows};
const HangarResultTable kManufacture{kManufactureRows, &kManufactureOtherwise};
}  // namespace HangarTabResults
