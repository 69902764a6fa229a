/*
 * Brings the player's progress up to date when the lobby refreshes and queues the notices that
 * follow from it. Refresh recounts the planet totals first, because the unlock, trophy and planet
 * steps after it read those totals back from the player record. Several steps report a change
 * through one shared flag, which decides at the end whether a save is started. Notices go to
 * Enqueue in the order the steps run, so moving a step also moves its notices.
 */
#include "lobby/pages/LobbyPage.h"

#include <array>

#include "foundation/GlobalLogger.h"
#include "masterdata/MasterData.h"
#include "playerdata/PlatformNotifications.h"
#include "playerdata/PlayerDataServices.h"
#include "playerdata/UserData.h"

namespace {

using Contents = UserData::ContentsType;
using Trophy = TrophyType;

// The hidden planet whose clear opens the first sub planet.
constexpr const char* kHiddenPlanet = "n03";
constexpr const char* kFirstSubPlanet = "s01";
// The planet whose clear on Easy offers the first-contents package.
constexpr const char* kFirstPlanet = "n01";
constexpr const char* kFirstContentsPackage = "pkg_first";

// Each content opens once its planet has this many Easy clears: its main stages or all its stages.
struct UnlockRule {
    Contents contents;
    const char* planet;
    bool allStages;
};
// Row order is the order in which unlock notices are queued. The size is written out: an extra row
// without a larger size does not compile, but a removed row without a smaller size leaves a zeroed
// rule whose null planet cannot be turned into a std::string.
constexpr std::array<UnlockRule, 16> kUnlockTable{{
    {Contents::Skill, "n01", false},
    {Contents::Enhance, "n01", false},
    {Contents::FusionTower, "n01", false},
    {Contents::Lab, "n01", true},
    {Contents::Module, "n02", false},
    {Contents::Armory, "n02", false},
    {Contents::Card, "n02", true},
    {Contents::Expedition, "n02", true},
    {Contents::Operation, "n02", true},
    {Contents::DimensionTravel, "n03", true},
    {Contents::Item, "n04", true},
    {Contents::Renovation, "n04", true},
    {Contents::SubChapter2, "n05", true},
    {Contents::ArmoryExpansion, "n06", true},
    {Contents::SubChapter3, "n07", true},
    {Contents::HiddenChapterSpace, "n09", true},
}};

// A planet these steps name but master data lacks: its check is skipped, and said once per refresh.
MasterPlanet NamedPlanet(const char* id) {
    MasterPlanet planet = MasterData::GetPlanet(std::string(id));
    // A null buffer is how a missing row shows. Callers repeat this test before they read any
    // count from the planet.
    if (planet.ByteBuffer() == nullptr) {
        GlobalLogger::LogWarning(LogCategory::Data, std::string("LobbyPage.Refresh : no master planet ") + id);
    }
    return planet;
}

// True only when this call opened the planet; one that was already open gives false and so does
// not cause a save.
bool UnlockFirstSubPlanet(UserData& user) {
    const MasterPlanet hidden = NamedPlanet(kHiddenPlanet);
    if (!hidden.ByteBuffer()) return false;
    if (user.GetPlanetInfo(kHiddenPlanet).ec < hidden.TotalStageCount()) return false;
    if (user.GetPlanetInfo(kFirstSubPlanet).ul) return false;
    return user.SetPlanetUnlocked(kFirstSubPlanet) == ResultCode::Success;
}

// The fields change meaning with the kind: Unlock puts the content in value, Trophy puts the
// planet in key, the grade in value and the medals in amount, and LevelUp puts the level and
// experience from CheckLevelUp in value and amount. Star gets its elements from the caller
// afterwards.
LobbyNotice Notice(LobbyNotice::Kind kind, std::string key = {}, std::int32_t value = 0, std::int32_t amount = 0) {
    LobbyNotice notice;
    notice.kind = kind;
    notice.key = std::move(key);
    notice.value = value;
    notice.amount = amount;
    return notice;
}

} // namespace

void LobbyPage::QueueUnlocks(UserData& user) {
    for (const UnlockRule& rule : kUnlockTable) {
        // Only a notice is queued below; the content is not marked as unlocked here, so this test
        // alone ends the check for a rule.
        if (user.IsUnlockedContents(rule.contents)) continue;
        const MasterPlanet planet = NamedPlanet(rule.planet);
        if (!planet.ByteBuffer()) continue;
        // For a planet with 10 main stages out of 12, 10 Easy clears satisfy the rules with
        // allStages false, while the others wait for 12.
        const std::int32_t count = rule.allStages ? planet.TotalStageCount() : planet.MainStageCount();
        if (user.GetPlanetInfo(rule.planet).ec >= count) {
            Enqueue(Notice(LobbyNotice::Kind::Unlock, {}, static_cast<std::int32_t>(rule.contents)));
        }
    }
}

bool LobbyPage::QueuePlanetNotices(UserData& user) {
    const std::optional<std::vector<MasterPlanet>> planets = MasterData::FindAllPlanet();
    if (!planets) return false;
    bool changed = false;
    for (const MasterPlanet& planet : *planets) {
        const std::string next = planet.Next().value_or("");
        // The last planet has no trophies and no complete or contents notices.
        if (next.empty()) continue;
        const std::string id = planet.Id().value_or("");
        const UserData::PlanetInfo record = user.GetPlanetInfo(id);
        const bool allCleared = record.nc >= planet.TotalStageCount() && record.lm >= planet.TotalLandingMissionCount();
        const auto trophy = [&](Trophy grade) {
            Enqueue(Notice(LobbyNotice::Kind::Trophy, id, static_cast<std::int32_t>(grade), record.mc));
        };
        const auto notified = static_cast<int>(record.nt);
        // Bronze depends on Normal clears and landing missions, the higher grades on medals alone.
        // One pass can queue several grades: with nt at 1 and medals enough for Gold but not
        // Platinum, Silver and then Gold are queued.
        if (notified == 0 && allCleared) trophy(Trophy::Bronze);
        if (notified <= 1 && record.mc >= planet.SilverTrophy()) trophy(Trophy::Silver);
        if (notified <= 2 && record.mc >= planet.GoldTrophy()) trophy(Trophy::Gold);
        if (notified <= 3 && record.mc >= planet.PlatinumTrophy()) trophy(Trophy::Platinum);
        if (notified <= 4 && record.mc >= planet.DiamondTrophy()) trophy(Trophy::Diamond);

        // The test against 0 matters for a planet whose stage total is 0, where 0 >= 0 would open
        // the next planet without a single clear.
        if (record.ec > 0 && record.ec >= planet.TotalStageCount()) {
            // The call stands left of the || so that it still runs when changed is already true;
            // Refresh keeps the same order.
            changed = user.SetPlanetUnlocked(next) == ResultCode::Success || changed;
            if (!record.nm) {
                user.ClearPlanetCompleteNotice(id);
                changed = true;
            }
        }
        if (allCleared && !record.nw) Enqueue(Notice(LobbyNotice::Kind::PlanetContents, id));
    }
    return changed;
}

void LobbyPage::QueueDailyNotices(UserData& user) {
    // The short circuit keeps GetAttendanceReward from being called before Enhance is unlocked.
    if (user.IsUnlockedContents(Contents::Enhance) && user.GetAttendanceReward() == ResultCode::Success) {
        Enqueue(Notice(LobbyNotice::Kind::Attendance));
    }
    if (const auto& shops = MasterData::ShopList()) {
        for (const MasterShop& row : *shops) {
            if (row.Days() < 1) continue;
            const std::string id = row.Id().value_or("");
            if (user.GetMembershipInfo(id).CanReceiveDailyReward()) Enqueue(Notice(LobbyNotice::Kind::Membership, id));
        }
    }
    if (ShowFirstContents) {
        // Lowered before the conditions are tested, so one refresh uses up the request even when
        // no notice comes of it.
        ShowFirstContents = false;
        const MasterPlanet first = NamedPlanet(kFirstPlanet);
        if (first.ByteBuffer() && !user.CheckElement(kFirstContentsPackage) &&
            user.GetPlanetInfo(kFirstPlanet).ec >= first.TotalStageCount()) {
            Enqueue(Notice(LobbyNotice::Kind::FirstContents));
        }
    }
}

void LobbyPage::Refresh() {
    UserData* user = UserData::Data();
    if (user != nullptr) {
        // Its answer comes later and queues its orders behind whatever is queued by then.
        checkPayOrder();
        std::unique_ptr<std::vector<ElementInfo>> collected;
        LobbyProgressRecount::Count(*user, planetCheckInfos_, collected);
        // Paid rewards count as a change of their own, even if WriteBack then finds no total to
        // correct.
        bool changed = collected != nullptr;
        if (collected != nullptr) {
            LobbyNotice star = Notice(LobbyNotice::Kind::Star);
            star.elements = std::move(*collected);
            Enqueue(std::move(star));
        }
        changed = LobbyProgressRecount::WriteBack(*user, planetCheckInfos_) || changed;
        std::int32_t lastLevel = 0;
        std::int32_t lastExp = 0;
        if (user->CheckLevelUp(lastLevel, lastExp)) {
            Enqueue(Notice(LobbyNotice::Kind::LevelUp, {}, lastLevel, lastExp));
        }
        // Has to come after WriteBack: the unlock rules compare the Easy clears held in the
        // record, not those in planetCheckInfos_.
        QueueUnlocks(*user);
        changed = QueuePlanetNotices(*user) || changed;
        changed = UnlockFirstSubPlanet(*user) || changed;
        changed = user->RefreshTechPoint() || changed;
        changed = user->RefreshStarCount() || changed;
        changed = user->RefreshMedalCount() || changed;
        PlayerDataServices::GameService().UpdateAchievements();
        QueueDailyNotices(*user);
        user->UpdateSeasonPass();
        OnRefreshContents();
        PlatformNotifications::Refresh(*user);
        // The file is written by the save of the opening that follows.
        if (changed) UserData::SaveAsync();
    }
    // Set even without user data, so the queue is not held back when there was nothing to refresh.
    isActionQueueReady_ = true;
}
