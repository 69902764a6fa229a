/*
 * Works out from the player's record which "full" notifications to plan and which achievements to
 * report. Refresh brings each regenerating value up to date, computes when it will be full, and
 * hands the result to Schedule, which either plans or cancels. UpdateAchievements compares level,
 * planet progress and trophies with fixed tables. It keeps no note of what it has already
 * reported, so each call while logged in sends every earned achievement again.
 */
#include "playerdata/PlatformNotifications.h"

#include <string>
#include <utility>

#include "masterdata/GlobalPlatformManager.h"
#include "masterdata/MasterData.h"
#include "platform/device/Clock.h"
#include "playerdata/AchievementType.h"
#include "playerdata/PlayerDataServices.h"
#include "playerdata/UserData.h"

namespace PlatformNotifications {

// With now 1000, 60 seconds to the next unit, a period of 300 and 3 of 5 units, the result is 1000
// + 60 + 300 = 1360. The -1 is there because the next recovery already supplies one of the missing
// units. The product is widened to 64 bits before it is added.
std::int64_t FullAt(std::int64_t now, std::int64_t secondsToNext, int period, int maximum, int current) {
    return now + secondsToNext + static_cast<std::int64_t>(period) * (maximum - current - 1);
}

namespace {

// The fire time is ignored when the value is not below its maximum, so callers may compute it
// without checking first; a full value cancels the notification under the same id.
void Schedule(bool below, std::int64_t fireTime, const char* title, const char* text, int id) {
    GlobalPlatformManager& manager = GlobalPlatformManager::Instance();
    if (below) manager.AddNotification(LocalizedText(title), LocalizedText(text), fireTime, id);
    else manager.CancelNotification(id);
}

void Unlock(AchievementType type) {
    GlobalPlatformManager::Instance().UnlockAchievement(static_cast<std::int32_t>(type), {});
}

}  // namespace

void Refresh(UserData& user) {
    GlobalPlatformManager& manager = GlobalPlatformManager::Instance();
    if (!manager.HasNotifications()) return;
    const MasterMobileSetting& setting = MasterData::MobileSetting();
    const std::int64_t now = platform::Clock::LocalNowMs() / 1000;
    if (user.Level() > 1) {
        bool changed = false;
        std::int64_t next = 0;
        // Must come before the reads of Life() below: it fills in the seconds to the next unit,
        // and the count has to match that same moment.
        user.UpdateLife(changed, next);
        const int maximum = setting.MaxLife();
        Schedule(user.Life() < maximum, FullAt(now, next, setting.LifeRecoverSeconds(), maximum, user.Life()),
                 "life_is_full", "push_life_is_full", GlobalPlatformManager::NOTI_LIFE_IS_FULL);
    }
    if (user.IsUnlockedContents(UserDataRecords::ContentsType::Expedition)) {
        bool changed = false;
        std::int64_t next = 0;
        user.UpdateHyperCell(changed, next);
        const int maximum = setting.MaxHyperCell();
        Schedule(user.HyperCell() < maximum,
                 FullAt(now, next, setting.HyperCellRecoverSeconds(), maximum, user.HyperCell()), "hypercell_is_full",
                 "push_hypercell_is_full", GlobalPlatformManager::NOTI_HYPERCELL_IS_FULL);
    }
}

void UpdateAchievements(const UserData& user) {
    if (!GlobalPlatformManager::Instance().IsLogined()) return;
    const int level = user.Level();
    // Each number is the highest level that does not yet qualify, so 9 stands for reaching level
    // 10. A level 25 player gets the first two entries.
    const std::pair<int, AchievementType> levels[] = {{9, AchievementType::ac_lv10},
                                                      {19, AchievementType::ac_lv20},
                                                      {29, AchievementType::ac_lv30},
                                                      {39, AchievementType::ac_lv40}};
    for (const auto& [above, type] : levels) {
        if (level > above) Unlock(type);
    }
    const std::pair<const char*, AchievementType> planets[] = {
        {"n01", AchievementType::ac_verud},   {"n02", AchievementType::ac_rovodo}, {"n03", AchievementType::ac_nero},
        {"n04", AchievementType::ac_mnima},   {"n05", AchievementType::ac_sofos},  {"n06", AchievementType::ac_petra},
        {"n07", AchievementType::ac_aionios}, {"n08", AchievementType::ac_profitis}, {"n09", AchievementType::ac_flox},
        {"s01", AchievementType::ac_cityny},  {"s02", AchievementType::ac_musica}, {"s03", AchievementType::ac_delicia}};
    std::vector<TrophyType> trophies;
    if (const auto& list = MasterData::PlanetList()) {
        for (const MasterPlanet& planet : *list) {
            const std::string id = planet.Id().value_or(std::string());
            const UserDataRecords::PlanetInfo record = user.GetPlanetInfo(id);
            // Collected before the stage check, so a planet that is not yet finished still counts
            // towards the grades below.
            trophies.push_back(record.nt);
            // Planet achievements need at least as many in the record's count as the planet has
            // stages; one short is skipped.
            if (record.ec < planet.TotalStageCount()) continue;
            // A finished planet whose id is not in the table unlocks nothing.
            for (const auto& [planetId, type] : planets) {
                if (id == planetId) Unlock(type);
            }
        }
    }
    // A grade counts only for a planet whose trophy is exactly that grade.
    const std::pair<TrophyType, AchievementType> grades[] = {{TrophyType::Bronze, AchievementType::ac_bronze},
                                                             {TrophyType::Silver, AchievementType::ac_silver},
                                                             {TrophyType::Gold, AchievementType::ac_gold},
                                                             {TrophyType::Platinum, AchievementType::ac_platinum},
                                                             {TrophyType::Diamond, AchievementType::ac_diamond}};
    for (const auto& [grade, type] : grades) {
        for (const TrophyType trophy : trophies) {
            if (trophy == grade) {
                Unlock(type);
                // One matching planet is enough, so a grade is reported at most once per call
                // however many planets hold it.
                break;
            }
        }
    }
}

}  // namespace PlatformNotifications
