/*
 * Keeps the shop-side counters and timers of the player's record: ad cooldowns, time sales,
 * memberships, daily limits, the timed box reward and purchases paid in gold. Product records are
 * looked up by id in lists and appended on first use, after which their own methods move the
 * timestamps on. Partner time, file-time ticks and the local clock all appear here, so a value may
 * only be compared with one of the same scale and unit. The daily limits share a pattern: a Check
 * method tests a stored reset moment, renews the counter and sets the moment to the next partner
 * day.
 */
#include "playerdata/UserData.h"

#include "foundation/ClockSeededRandom.h"
#include "foundation/GlobalLogger.h"
#include "foundation/MinMaxInt.h"
#include "foundation/WeightUtility.h"
#include "masterdata/MasterData.h"
#include "masterdata/ServiceTypeCheck.h"
#include "playerdata/PartnerTime.h"
#include "playerdata/PlayerDataServices.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/device/Clock.h"
#include "platform/math/Rounding.h"

namespace {

// Also the longest cooldown that AdsInfo::Add can set, which is what lets Refresh treat a longer
// wait as invalid.
constexpr std::int64_t kHourMs = 3'600'000;
// The progress value at which SetTutorialProgress reports a tutorial as finished.
constexpr std::int32_t kTutorialComplete = 100;
// The tutorial that ends the second main stage of the first planet.
constexpr std::int32_t kTutorialVerudMain2Clear = 23;
// A file time counts in steps of 100 nanoseconds.
constexpr std::int64_t kFileTimePerSecond = 10'000'000;

// The first record of a product, made and appended when there is none.
template <class Info> Info& FindOrAppend(std::vector<Info>& list, const std::string& productId, bool& added) {
    // The returned reference points into the vector, so a later append to the same list may
    // invalidate it.
    added = false;
    for (Info& info : list)
        if (info.productId == productId) return info;
    added = true;
    Info& info = list.emplace_back();
    info.productId = productId;
    return info;
}

// Unlike FindOrAppend it leaves the list alone and returns null for an unknown product.
template <class Info> Info* FindProduct(std::vector<Info>& list, const std::string& productId) {
    for (Info& info : list)
        if (info.productId == productId) return &info;
    return nullptr;
}

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Callers test ByteBuffer() on the result before they read any field of it.
MasterTimeSalePackage FindTimeSale(const std::string& productId) {
    return MasterData::FindTimeSalePackage(
        [&](const MasterTimeSalePackage& row) { return row.Id() == productId; });
}

}  // namespace

bool UserDataRecords::AdsInfo::IsEnabled() const { return PartnerTime::ServerMs() >= nextTimestamp; }

std::int32_t UserDataRecords::AdsInfo::RemainsTimeSeconds() const {
    if (IsEnabled()) return 0;
    return platform::SaturateToInt(nextTimestamp / 1000 - PartnerTime::ServerSeconds());
}

// Counts one view and starts the cooldown for it: 1 minute after the first, then 5, 10 and 30, and
// 60 minutes from the fifth on.
void UserDataRecords::AdsInfo::Add() {
    static constexpr std::int64_t kCooldownMs[] = {60'000, 300'000, 600'000, 1'800'000, 3'600'000};
    const std::int32_t watched = current;
    // The clamp keeps the table index valid for more than five views and for a negative saved
    // count.
    const std::size_t step = std::clamp<std::int32_t>(watched, 0, 4);
    // Stays at the largest int instead of overflowing.
    current = watched == std::numeric_limits<std::int32_t>::max() ? watched : watched + 1;
    nextTimestamp = PartnerTime::ServerMs() + kCooldownMs[step];
    // Runs last so that a passed reset moment is noticed too. The new cooldown survives it,
    // because Refresh drops only waits longer than one hour.
    Refresh();
}

// Brings the saved values back into the range they can have now, and starts the daily count again
// when its reset moment has come.
void UserDataRecords::AdsInfo::Refresh() {
    const std::int64_t serverMs = PartnerTime::ServerMs();
    const std::int64_t nextDayMs = PartnerTime::DayStartMs() + PartnerTime::DAY_MS;
    // Add sets at most one hour, so a longer wait means that the clock went back or the value is
    // damaged. Zero makes the ad available at once.
    if (nextTimestamp - serverMs > kHourMs) nextTimestamp = 0;
    // The reset moment is the start of the next partner day, so the day that begins there resets.
    if (resetTimestamp <= PartnerTime::DayStartMs()) {
        current = 0;
        resetTimestamp = nextDayMs;
    }
    // A reset moment beyond the next day start would keep the old count for too long, so it is
    // pulled back to that start.
    if (resetTimestamp > nextDayMs) resetTimestamp = nextDayMs;
}

// Not just a query: the first call that finds the offer due sets limitTimestamp and isShow, which
// starts the sale window.
bool UserDataRecords::TimeSaleInfo::IsEnabled() {
    const MasterTimeSalePackage master = FindTimeSale(productId);
    if (!master.ByteBuffer()) return false;
    if (time < master.PlayTime()) return false;
    const std::int64_t now = PartnerTime::FileTimeNow();
    // After a purchase, OnBrought sets this moment, and the offer stays closed until then.
    if (now < resetTimestamp) return false;
    // Once the window has started, further calls only compare against its end and don't extend it.
    // The end tick itself still counts as open.
    if (isShow) return limitTimestamp >= now;
    // A sale of 3,600 seconds adds 36,000,000,000 ticks, which is why the product is made in 64
    // bits.
    limitTimestamp = now + static_cast<std::int64_t>(master.SaleTime()) * kFileTimePerSecond;
    isShow = true;
    return true;
}

// Goes through IsEnabled, so asking for the remaining time can itself start the window. Part of a
// second counts as a whole one.
std::int32_t UserDataRecords::TimeSaleInfo::RemainsTimeSeconds() {
    if (!IsEnabled()) return 0;
    const double seconds = static_cast<double>(limitTimestamp - PartnerTime::FileTimeNow()) /
                           static_cast<double>(kFileTimePerSecond);
    return platform::SaturateToInt(static_cast<std::int64_t>(std::ceil(seconds)));
}

// The play time is cleared even when the product has no master row. With a row, the offer also has
// to wait for ResetTime, and clearing isShow lets IsEnabled open a fresh window later.
void UserDataRecords::TimeSaleInfo::OnBrought() {
    time = 0;
    const MasterTimeSalePackage master = FindTimeSale(productId);
    if (!master.ByteBuffer()) return;
    resetTimestamp =
        PartnerTime::FileTimeNow() + static_cast<std::int64_t>(master.ResetTime()) * kFileTimePerSecond;
    isShow = false;
}

bool UserDataRecords::MembershipInfo::IsActive() const { return PartnerTime::ServerSeconds() < endTimestamp; }

// Returns whole days counted from the start of the partner day, not from now: an end at noon
// tomorrow gives 1, one later today gives 0.
std::int32_t UserDataRecords::MembershipInfo::RemainsDay() {
    if (!IsActive()) return 0;
    const std::int64_t dayStart = PartnerTime::DayStart();
    // An end stored as a file time is far above any value in seconds, so it passes IsActive above
    // and is recognised here by its size.
    if (endTimestamp > dayStart * 1000) {
        endTimestamp = PartnerTime::FileTimeToEpochSeconds(endTimestamp);
        // Makes the daily reward available from today, since dailyRewardTimestamp is now in
        // seconds as well.
        dailyRewardTimestamp = dayStart;
        // Asked again because the converted end may already lie in the past.
        if (!IsActive()) return 0;
    }
    return platform::SaturateToInt((endTimestamp - dayStart) / PartnerTime::DAY_SECONDS);
}

bool UserDataRecords::MembershipInfo::CanReceiveDailyReward() const {
    return IsActive() && PartnerTime::ServerSeconds() >= dailyRewardTimestamp;
}

bool UserDataRecords::MembershipInfo::GetReward() {
    if (!CanReceiveDailyReward()) return false;
    // Moved on before the grant, so a second call on the same partner day is refused.
    dailyRewardTimestamp = PartnerTime::DayStart() + PartnerTime::DAY_SECONDS;
    std::vector<ElementInfo> rewards;
    // Only the rows marked as daily are paid here; the package's other rows are left out.
    for (const ElementInfo& element : MasterData::ForEachPackageElementInfos(
             productId, [](const MasterPackage& row) { return row.IsDaily(); }))
        rewards.push_back(element);
    if (UserData* owner = UserData::Data()) owner->AddRewards(rewards, productId);
    PlayerDataServices::Ui().OpenRewardPopup(LocalizedText("get_membership_reward"), rewards, {});
    return true;
}

// Adds the bought days to the membership, or a single day when the shop has no row for the
// product.
void UserDataRecords::MembershipInfo::OnBrought() {
    const MasterShop shop =
        MasterData::FindShop([&](const MasterShop& row) { return row.Id() == productId; });
    const std::int64_t length = shop.ByteBuffer()
                                    ? static_cast<std::int64_t>(shop.Days()) * PartnerTime::DAY_SECONDS
                                    : PartnerTime::DAY_SECONDS;
    // An end still written as a file time would swallow the extension; it is read as seconds first.
    if (endTimestamp > PartnerTime::DayStartMs())
        endTimestamp = PartnerTime::FileTimeToEpochSeconds(endTimestamp);
    const std::int64_t now = PartnerTime::ServerSeconds();
    // A running membership is extended from its end, an expired one from now: 10 days left plus 30
    // bought gives 40.
    const std::int64_t base = now >= endTimestamp ? now : endTimestamp;
    endTimestamp = base + length;
    // The next daily reward is due at the start of the next partner day.
    dailyRewardTimestamp = PartnerTime::DayStart() + PartnerTime::DAY_SECONDS;
}

// Only a new record is refreshed here. For an existing one RefreshAdsInfo has to be called, or an
// old count can be seen after the day has changed.
UserData::AdsInfo& UserData::GetAdsInfo(const std::string& productId) {
    bool added = false;
    AdsInfo& info = FindOrAppend(adsInfos, productId, added);
    if (added) info.Refresh();
    return info;
}

void UserData::RefreshAdsInfo(const std::string& productId) {
    bool added = false;
    FindOrAppend(adsInfos, productId, added).Refresh();
}

ResultCode UserData::UseAdsCount() {
    if (adsCount < 1) return ResultCode::NotEnoughAds;
    --adsCount;
    return ResultCode::Success;
}

// Can be called for any product: each part acts only when a record with that id is already in its
// list. A purchase therefore counts only if GetTimeSaleInfo or GetMembershipInfo, or a loaded
// save, has put the record there before.
void UserData::OnBroughtPackage(const std::string& productId) {
    OnBroughtTimeSale(productId);
    OnBroughtMembership(productId);
}

void UserData::OnBroughtTimeSale(const std::string& productId) {
    if (TimeSaleInfo* info = FindProduct(timeSaleInfos, productId)) info->OnBrought();
}

void UserData::OnBroughtMembership(const std::string& productId) {
    if (MembershipInfo* info = FindProduct(membershipInfos, productId)) info->OnBrought();
}

UserData::TimeSaleInfo& UserData::GetTimeSaleInfo(const std::string& productId) {
    bool added = false;
    return FindOrAppend(timeSaleInfos, productId, added);
}

UserData::MembershipInfo& UserData::GetMembershipInfo(const std::string& productId) {
    bool added = false;
    return FindOrAppend(membershipInfos, productId, added);
}

// Stops at the first open offer. As IsEnabled starts windows, offers further down the list are not
// started by this call.
bool UserData::IsTimeSaleExist() {
    for (TimeSaleInfo& info : timeSaleInfos)
        if (info.IsEnabled()) return true;
    return false;
}

// Returns true when the day changed. The records stay in the list and only their levels go back to
// 0.
bool UserData::CheckLevelPackages() {
    const std::int64_t dayStartMs = PartnerTime::DayStartMs();
    if (dayStartMs < nextLevelPackageResetTime) return false;
    nextLevelPackageResetTime = dayStartMs + PartnerTime::DAY_MS;
    for (LevelPackageInfo& package : levelPackageInfos) package.level = 0;
    return true;
}

// The pointer is into the list, so it must not be kept across AddLevelPackageLevel, which may
// append.
const UserData::LevelPackageInfo* UserData::GetLevelPackageInfo(const std::string& id) const {
    for (const LevelPackageInfo& package : levelPackageInfos)
        if (package.id == id) return &package;
    return nullptr;
}

// The first call for an id creates its record at level 1; later calls raise it and stop at the
// largest int.
void UserData::AddLevelPackageLevel(const std::string& id) {
    for (LevelPackageInfo& package : levelPackageInfos) {
        if (package.id != id) continue;
        if (package.level < std::numeric_limits<std::int32_t>::max()) ++package.level;
        return;
    }
    levelPackageInfos.push_back(LevelPackageInfo{id, 1});
}

// Sets the count to 2 rather than adding to it, so unused gifts don't pile up. The count lasts up
// to and including the moment nextGiftTime.
bool UserData::CheckGiftBuys() {
    if (PartnerTime::ServerMs() <= nextGiftTime) return false;
    giftCount = 2;
    nextGiftTime = PartnerTime::DayStartMs() + PartnerTime::DAY_MS;
    return true;
}

void UserData::SubGiftPay() {
    // A count already used up (or damaged below 0) stays at 0.
    giftCount = giftCount > 0 ? giftCount - 1 : 0;
}

// Starts the exchange count that BuyLife raises again from 0, once per partner day.
bool UserData::CheckResetLifeExchange() {
    if (PartnerTime::ServerMs() < nextLifeExchangeResetTime) return false;
    lifeExchangedCount = 0;
    nextLifeExchangeResetTime = PartnerTime::DayStartMs() + PartnerTime::DAY_MS;
    return true;
}

// Measured on the local clock, as GetHourReward stores nextHourRewardTime from the same one. The
// remaining seconds are rounded down: 1,900 ms gives 1.
bool UserData::IsHourRewardReady(std::int32_t& outRemainSeconds) const {
    outRemainSeconds = 0;
    if (!ServiceTypeCheck::Check(ServiceType::Monetization)) return false;
    const std::int64_t now = platform::Clock::LocalNowMs();
    if (now >= nextHourRewardTime) return true;
    outRemainSeconds = platform::SaturateToInt((nextHourRewardTime - now) / 1000);
    return false;
}

// Draws box rewards by weight, grants them and starts the next wait. outRewards stays empty when
// it returns before the draw; after the draw it is filled even if the grant was refused.
ResultCode UserData::GetHourReward(const std::string& place, std::int32_t& outRemainSeconds,
                                   std::optional<std::vector<ElementInfo>>& outRewards) {
    outRewards.reset();
    if (!ServiceTypeCheck::Check(ServiceType::Monetization)) {
        outRemainSeconds = 0;
        return ResultCode::DataError;
    }
    if (!IsHourRewardReady(outRemainSeconds)) return ResultCode::NeedToWaitTime;

    const MasterMobileSetting& setting = MasterData::MobileSetting();
    // The number of thresholds reached picks the entry of the counts table. With thresholds 1, 10
    // and 20, level 12 reaches two and takes entry 1; a level below all of them takes entry 0.
    int reached = 0;
    for (int j = 0; j < setting.BoxRewardsLevelsLength(); ++j)
        if (setting.BoxRewardsLevels(j) <= level) ++reached;
    const int picks =
        setting.BoxRewardsCounts(std::min(std::max(reached - 1, 0), setting.BoxRewardsCountsLength() - 1));

    // Only rows whose level is strictly below the player's take part.
    std::vector<BoxRewardsData> candidates;
    if (const auto& rows = MasterData::BoxRewardsList())
        for (const MasterBoxRewards& row : *rows)
            if (row.Level() < level) candidates.emplace_back(row);
    if (picks <= 0 || candidates.empty()) return ResultCode::DataError;

    std::vector<ElementInfo> rewards;
    platform::SeededRandom random = OrvAsset::ClockSeededRandom();
    // Each row can be drawn once, since it is removed afterwards. With fewer rows than picks the
    // loop ends early and the player gets fewer rewards.
    while (static_cast<int>(rewards.size()) < picks && !candidates.empty()) {
        // Built anew in each round, because erasing from candidates shifts its elements and makes
        // the earlier pointers wrong.
        std::vector<const BoxRewardsData*> entries;
        for (const BoxRewardsData& candidate : candidates) entries.push_back(&candidate);
        const int index = WeightUtility::SelectIndex(entries, random);
        const MasterBoxRewards& row = candidates[static_cast<std::size_t>(index)].master;
        const OrvAsset::MinMaxInt range(row.AmountMin(), row.AmountMax());
        rewards.emplace_back(row.Type(), range.Random(&random));
        // Must stay the last step of the round: row refers into the element that is erased here.
        candidates.erase(candidates.begin() + index);
    }
    const ResultCode code = AddRewards(rewards, place);
    outRewards = std::move(rewards);
    // The timer is left alone after a refusal, so the player can try again without waiting.
    if (code != ResultCode::Success) return code;
    nextHourRewardTime =
        platform::Clock::LocalNowMs() + static_cast<std::int64_t>(setting.BoxRewardTime()) * 1000;
    return ResultCode::Success;
}

void UserData::WriteElementCheck(const std::string& id) {
    if (!Contains(checkList, id)) checkList.push_back(id);
}

// Removing the first match is enough, because WriteElementCheck doesn't add an id twice.
void UserData::RemoveElementCheck(const std::string& id) {
    const auto found = std::find(checkList.begin(), checkList.end(), id);
    if (found != checkList.end()) checkList.erase(found);
}

bool UserData::IsSeenModule(const std::string& id) const { return Contains(seenModuleList, id); }

bool UserData::IsSeenItem(const std::string& id) const { return Contains(seenItemList, id); }

bool UserData::IsSeenBoss(const std::string& id) const { return Contains(seenBossList, id); }

void UserData::SetSeenBoss(const std::string& id) {
    if (!Contains(seenBossList, id)) seenBossList.push_back(id);
}

bool UserData::IsAchievementsExist(AchievementType id) const {
    return std::find(achievements.begin(), achievements.end(), static_cast<std::int32_t>(id)) !=
           achievements.end();
}

void UserData::AddAchievement(AchievementType id) {
    if (!IsAchievementsExist(id)) achievements.push_back(static_cast<std::int32_t>(id));
}

// The price is worked out in 64 bits so that a large count can't wrap round and pass the gold
// test: 100,000 at 50,000 each is 5,000,000,000.
ResultCode UserData::BuyLife(const std::string& place, int count) {
    if (count < 1) return ResultCode::InvalidArgument;
    const std::int64_t price =
        static_cast<std::int64_t>(count) * MasterData::MobileSetting().LifeExchangePrice();
    if (gold < price) return ResultCode::NotEnoughGold;
    return BuyFuelWithGold(static_cast<int>(price), &UserData::ModifyLife, count, place, lifeExchangedCount,
                           +1);
}

// Here the counter holds the exchanges still allowed and goes down, while BuyLife counts the
// exchanges made and goes up.
ResultCode UserData::BuyHyperCell(const std::string& place) {
    const int price = MasterData::MobileSetting().HyperCellExchangePrice();
    if (gold < price) return ResultCode::NotEnoughGold;
    if (hyperCellExchangeCount < 1) return ResultCode::NotEnoughExchange;
    return BuyFuelWithGold(price, &UserData::ModifyHyperCell, 1, place, hyperCellExchangeCount, -1);
}

// Takes the gold first, then credits the fuel through the given member function. The counter is a
// reference to one of the record's own fields and changes only when both steps succeeded.
ResultCode UserData::BuyFuelWithGold(int price, ResultCode (UserData::*credit)(int, const std::string&),
                                     int amount, const std::string& place, std::int32_t& counter, int step) {
    const ResultCode paid = ModifyGold(-price, place);
    if (paid != ResultCode::Success) return paid;
    const ResultCode credited = (this->*credit)(amount, place);
    if (credited != ResultCode::Success) {
        // Only a fuel past the int range refuses here; the gold goes back.
        ModifyGold(price, place);
        return credited;
    }
    counter = platform::SaturateToInt(static_cast<std::int64_t>(counter) + step);
    return ResultCode::Success;
}

// A tutorial without a record has progress 0.
std::int32_t UserData::GetTutorialProgress(std::int32_t tutorial) const {
    for (const TutorialInfo& info : tutorialInfos)
        if (info.t == tutorial) return info.p;
    return 0;
}

void UserData::SetTutorialProgress(std::int32_t tutorial, std::int32_t progress, float time) {
    const auto found = std::find_if(tutorialInfos.begin(), tutorialInfos.end(),
                                    [&](const TutorialInfo& info) { return info.t == tutorial; });
    if (found != tutorialInfos.end()) {
        found->p = progress;
    } else {
        tutorialInfos.push_back(TutorialInfo{tutorial, progress});
    }
    // The progress has been stored by now whatever its value. Only the exact completion value goes
    // on to the achievement and the log, and setting it again reports it again.
    if (progress != kTutorialComplete) return;
    if (tutorial == kTutorialVerudMain2Clear)
        PlayerDataServices::GameService().UnlockAchievement(AchievementType::ac_tutorial);
    // A negative time is passed on as it is, with the last argument set to true.
    GlobalLogger::Instance().EventTutorialComplete(std::to_string(tutorial), time, time < 0.0f);
}

bool UserData::IsOrderDelivered(const std::string& orderId) const {
    return std::find(orderList.begin(), orderList.end(), orderId) != orderList.end();
}

// Returns true only for an order id that was not in the list, so a caller can tell a new order
// from a repeated one. An empty id is refused.
bool UserData::AddSucOrder(const std::string& orderId) {
    if (orderId.empty() || IsOrderDelivered(orderId)) return false;
    orderList.push_back(orderId);
    return true;
}
