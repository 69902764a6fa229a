/*
 * Changes the player's exp, wallet balances, regenerating counters and booster tickets, and
 * recounts the star and medal totals. Wallet and fuel changes go through ChangedBalance, which
 * refuses a result outside 0 to the int maximum, then store the new value and hand it to
 * ReportCurrency for the event log. Life and hyper cells also carry a check time: ModifyFuel
 * starts or stops that clock, and UpdateFuel turns the time passed into units by calling back into
 * the matching Modify method. A change refused by ModifyWallet or ModifyFuel leaves the balance
 * and its clock as they were.
 */
#include "playerdata/UserData.h"

#include "foundation/GlobalLogger.h"
#include "masterdata/MasterData.h"
#include "playerdata/PlayerDataServices.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/math/Rounding.h"

namespace {

// Must stay non-empty, since ReportCurrency logs nothing for an empty place.
constexpr const char* kRegenerationPlace = "free_time";

// The balance after a change, or none when it would fall below 0 or leave the int range (a wrapped
// balance would turn a huge reward into a debt).
std::optional<std::int32_t> ChangedBalance(std::int32_t balance, int amount) {
    // With a balance of 50, an amount of -50 gives 0 and passes, while -60 gives -10 and is
    // refused.
    const std::int64_t sum = std::int64_t{balance} + amount;
    if (sum < 0 || sum > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(sum);
}

// A saved clock is outside input and may sit at either end of 64 bits; its distance from now then
// saturates (long past, or far ahead) rather than wrapping around.
std::int64_t SaturatedSub(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    // A subtraction overflows only when a and b differ in sign, so the sign of b alone tells which
    // end was passed.
    if (__builtin_sub_overflow(a, b, &difference))
        return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return difference;
}

std::int64_t SaturatedAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    // An addition overflows only when both operands have the same sign, so looking at b is enough
    // here too.
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return sum;
}

// Takes the balance after the change, so callers store it first. Spending is logged with its
// negative amount.
void ReportCurrency(MasterElementType type, int amount, std::int32_t balance, const std::string& place) {
    if (amount == 0 || place.empty()) return;
    const char* name = MasterSchema::EnumNameMasterElementType(type);
    GlobalLogger& logger = GlobalLogger::Instance();
    if (amount < 1)
        logger.EventUseCurrency(name, amount, balance, place);
    else
        logger.EventGetCurrency(name, amount, balance, place);
}

} // namespace

// Puts the old exp and the reward into one pool and pays for levels out of it until the pool no
// longer covers the next one. With exp 80, amount 150 and costs of 100 and then 200, the pool of
// 230 buys one level and leaves exp 130. A level already beyond the length of the level list is
// refused.
ResultCode UserData::AddExp(int amount) {
    if (amount < 0) return ResultCode::InvalidArgument;
    const auto& levels = MasterData::LevelList();
    const std::size_t levelCount = levels ? levels->size() : 0;
    if (std::int64_t{level} > static_cast<std::int64_t>(levelCount)) return ResultCode::ReachTheLimitation;

    // 64 bits, so that a large reward cannot wrap before the levels take it.
    std::int64_t pool = std::int64_t{exp} + amount;
    bool rose = false;
    for (;;) {
        const MasterLevel current = MasterData::GetLevel(level);
        // A level can be left only if a row for the next one exists; at the last level the surplus
        // is dropped and exp ends at 0.
        if (!current.ByteBuffer() || !MasterData::GetLevel(level + 1).ByteBuffer()) {
            pool = 0;
            break;
        }
        if (pool < current.NextExp()) break;
        ++level;
        pool -= current.NextExp();
        rose = true;
    }
    // A negative exp in the record can leave the pool below 0, which is raised to 0 here.
    exp = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(pool, 0, std::numeric_limits<std::int32_t>::max()));

    // Level and exp are final by now, so the follow-up work sees the new level. It runs once,
    // however many levels were gained.
    if (rose) {
        RefreshTechPoint();
        PlayerDataServices::GameService().UpdateAchievements();
        GlobalLogger::Instance().EventLevelUp();
    }
    return ResultCode::Success;
}

// Hands out the level and exp noted at the previous call, then notes the present ones. A rise is
// therefore reported once: a second call without a new level returns false.
bool UserData::CheckLevelUp(std::int32_t& outLastLevel, std::int32_t& outLastExp) {
    outLastLevel = lastLevel;
    outLastExp = lastExp;
    lastLevel = level;
    lastExp = exp;
    return outLastLevel < level;
}

// The balance is a reference to the member itself, written only after the new value has passed.
// Too little to spend and too much to hold both come back as ReachTheLimitation.
ResultCode UserData::ModifyWallet(std::int32_t& balance, MasterElementType type, int amount,
                                  const std::string& place) {
    const auto changed = ChangedBalance(balance, amount);
    if (!changed) return ResultCode::ReachTheLimitation;
    balance = *changed;
    ReportCurrency(type, amount, balance, place);
    return ResultCode::Success;
}

ResultCode UserData::ModifyGold(int amount, const std::string& place) {
    return ModifyWallet(gold, MasterElementType::Gold, amount, place);
}

ResultCode UserData::ModifyParts(int amount, const std::string& place) {
    return ModifyWallet(parts, MasterElementType::Parts, amount, place);
}

ResultCode UserData::ModifyCore(int amount, const std::string& place) {
    return ModifyWallet(core, MasterElementType::Core, amount, place);
}

ResultCode UserData::ModifyDStone(int amount, const std::string& place) {
    return ModifyWallet(dStone, MasterElementType::DStone, amount, place);
}

ResultCode UserData::ModifyManufacturingPoint(int amount, const std::string& place) {
    return ModifyWallet(manufacturingPoint, MasterElementType::ManufacturingPoint, amount, place);
}

ResultCode UserData::ModifyModuleCard(int amount, const std::string& place) {
    return ModifyWallet(moduleCard, MasterElementType::ModuleCard, amount, place);
}

ResultCode UserData::ModifyItemCard(int amount, const std::string& place) {
    return ModifyWallet(itemCard, MasterElementType::ItemCard, amount, place);
}

// Leaves checkTime at 0 while the counter is full, and otherwise at the moment regeneration counts
// from. With masterMax 5, going from 5 to 4 starts the clock at the server time, while going from
// 4 to 3 keeps the running clock and so the progress already made.
ResultCode UserData::ModifyFuel(std::int32_t& fuel, std::int64_t& checkTime, std::int32_t masterMax,
                                MasterElementType type, int amount, const std::string& place) {
    const auto changed = ChangedBalance(fuel, amount);
    if (!changed) return ResultCode::ReachTheLimitation;
    // A clock left over on a full counter is dropped before the change; otherwise spending from
    // full would credit time that passed while nothing could regenerate.
    if (fuel >= masterMax) checkTime = 0;
    fuel = *changed;
    if (fuel >= masterMax)
        checkTime = 0;
    else if (checkTime == 0)
        checkTime = PlayerDataServices::PartnerClock().GetServerTime();
    ReportCurrency(type, amount, fuel, place);
    return ResultCode::Success;
}

ResultCode UserData::ModifyLife(int amount, const std::string& place) {
    return ModifyFuel(life, lifeCheckTime, MasterData::MobileSetting().MaxLife(), MasterElementType::Life,
                      amount, place);
}

ResultCode UserData::ModifyHyperCell(int amount, const std::string& place) {
    return ModifyFuel(hyperCell, hyperCellCheckTime, MasterData::MobileSetting().MaxHyperCell(),
                      MasterElementType::HyperCell, amount, place);
}

// The checkTime passed in must be the member that modify works on, because it is read again
// afterwards for outSecondsToNext. If the server time lies before checkTime, elapsed is negative
// and nothing is added.
ResultCode UserData::UpdateFuel(std::int32_t& fuel, std::int64_t& checkTime, int period,
                                ResultCode (UserData::*modify)(int, const std::string&), bool& outChanged,
                                std::int64_t& outSecondsToNext) {
    outChanged = false;
    ResultCode result = ResultCode::Success;
    const std::int64_t now = PlayerDataServices::PartnerClock().GetServerTime();
    if (fuel < IPartnerClock::maxLife) {
        const std::int64_t elapsed = SaturatedSub(now, checkTime);
        if (elapsed >= period) {
            const std::int64_t units = elapsed / period;
            // Moves on by whole periods, which keeps the remainder, and does so before modify
            // runs, because modify may set checkTime to 0 on reaching the maximum. With period 300
            // and elapsed 700, units is 2, the clock moves by 600 and 100 stays counted, so the
            // next unit is 200 away.
            checkTime += period * units;
            // Long absences are cut to the room left. That room is worked out in 64 bits, since a
            // very low negative fuel would overflow an int.
            const int added = static_cast<int>(std::min<std::int64_t>(
                {units, std::int64_t{IPartnerClock::maxLife} - fuel, std::numeric_limits<int>::max()}));
            result = (this->*modify)(added, kRegenerationPlace);
            outChanged = true;
        }
    }
    outSecondsToNext = SaturatedAdd(SaturatedSub(checkTime, now), period);
    return result;
}

ResultCode UserData::UpdateLife(bool& outChanged, std::int64_t& outSecondsToNext) {
    return UpdateFuel(life, lifeCheckTime, IPartnerClock::lifeTime, &UserData::ModifyLife, outChanged,
                      outSecondsToNext);
}

ResultCode UserData::UpdateHyperCell(bool& outChanged, std::int64_t& outSecondsToNext) {
    return UpdateFuel(hyperCell, hyperCellCheckTime, IPartnerClock::HYlifeTime, &UserData::ModifyHyperCell,
                      outChanged, outSecondsToNext);
}

ResultCode UserData::SetPremiumPass(bool value) {
    isPremiumPass = value;
    return ResultCode::Success;
}

ResultCode UserData::SetRewardPass(bool value) {
    isRewardPass = value;
    return ResultCode::Success;
}

// Recounts from the planet records instead of adjusting the old total, and returns whether the
// stored number changed.
bool UserData::RefreshStarCount() {
    std::int64_t total = 0;
    for (const PlanetInfo& planet : planetInfos)
        total += std::int64_t{planet.es} + planet.ns + planet.hs;
    const auto counted = platform::SaturateToInt(total);
    const bool changed = counted != starCount;
    starCount = counted;
    return changed;
}

bool UserData::RefreshMedalCount() {
    std::int64_t total = 0;
    for (const PlanetInfo& planet : planetInfos)
        total += planet.mc;
    const auto counted = platform::SaturateToInt(total);
    const bool changed = counted != medalCount;
    medalCount = counted;
    return changed;
}

std::int32_t UserData::GetBoosterTicketCount(MasterBoosterType type) const {
    for (const BoosterInfo& ticket : boosterTicketInfos)
        if (ticket.ty == type) return ticket.n;
    return 0;
}

// The place is ignored and nothing is logged. A missing type counts as 0, so spending from it is
// refused and a gain adds its record. A record spent down to 0 stays in the list.
ResultCode UserData::ModifyBoosterTicket(MasterBoosterType type, int amount, const std::string&) {
    const auto found = std::find_if(boosterTicketInfos.begin(), boosterTicketInfos.end(),
                                    [type](const BoosterInfo& ticket) { return ticket.ty == type; });
    const auto changed = ChangedBalance(found != boosterTicketInfos.end() ? found->n : 0, amount);
    if (!changed) return ResultCode::ReachTheLimitation;
    if (found != boosterTicketInfos.end())
        found->n = *changed;
    else
        boosterTicketInfos.push_back(BoosterInfo{type, *changed});
    return ResultCode::Success;
}
