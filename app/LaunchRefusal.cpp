/*
 * Explains a refused launch in one sentence, first from the message key the lobby showed and, when
 * no key matches, by running the player's launch check again and setting the cost against what is
 * held.
 */
#include "LaunchRefusal.h"

#include "playerdata/ResultCode.h"
#include "playerdata/UserData.h"

namespace {

std::string Costs(int cost, int held, const char* what) {
    return "the battle costs " + std::to_string(cost) + " " + what + " and the player has " + std::to_string(held);
}

} // namespace

std::string LaunchRefusalReason(const GameSetting& setting, const UserData& user, const std::string& shown) {
    // The checks that come before the costs, in the lobby check's order, by the message each shows.
    if (shown == "building_deck_empty") return "the building deck in play is empty";
    // Matched by prefix, so a key with something after this text is recognised too.
    if (shown.starts_with("module_inventory_is_full")) return "the player holds 1000 modules or more";
    if (shown.starts_with("item_inventory_is_full")) return "the player holds 1000 items or more";
    if (shown == "need_challenge_mode_set") return "a challenge needs its challenge modes (--challenge LIST)";
    const UserData::PlayGameCost cost = user.GetPlayGameCost(setting);
    switch (user.CheckPlayGame(setting)) {
    case ResultCode::NotEnoughLife: return Costs(cost.life, user.Life(), "lives");
    case ResultCode::NotEnoughHyperCell: return Costs(cost.hyperCell, user.HyperCell(), "hyper cells");
    case ResultCode::NotEnoughGold:
        return Costs(cost.gold, user.Gold(), "gold (boosters without a ticket are paid in gold)");
    // Any other result, including a check that now passes, falls back to the bare key.
    default: return "the lobby shows " + shown;
    }
}
