#include "lobby/pages/LobbyPage.h"

#include "masterdata/MasterData.h"
#include "playerdata/PlayerDataServices.h"
#include "playerdata/UserData.h"

namespace {

// The hidden planet whose clear opens the first sub planet.
constexpr const char* kHiddenPlanet = "n03";
constexpr const char* kFirstSubPlanet = "s01";

// The planets whose clears open the next one; a planet with no next is the last and is skipped.
bool UnlockNextPlanets(UserData& user) {
    const std::optional<std::vector<MasterPlanet>> planets = MasterData::FindAllPlanet();
    if (!planets) return false;
    bool changed = false;
    for (const MasterPlanet& planet : *planets) {
        const std::string next = planet.Next().value_or("");
        if (next.empty()) continue;
        const std::string id = planet.Id().value_or("");
        const UserData::PlanetInfo record = user.GetPlanetInfo(id);
        if (record.ec > 0 && record.ec >= planet.TotalStageCount()) {
            changed = user.SetPlanetUnlocked(next) == ResultCode::Success || changed;
            if (!record.nm) {
                user.ClearPlanetCompleteNotice(id);
                changed = true;
            }
        }
    }
    return changed;
}

bool UnlockFirstSubPlanet(UserData& user) {
    const MasterPlanet hidden = MasterData::GetPlanet(std::string(kHiddenPlanet));
    if (!hidden.ByteBuffer()) return false;
    if (user.GetPlanetInfo(kHiddenPlanet).ec < hidden.TotalStageCount()) return false;
    if (user.GetPlanetInfo(kFirstSubPlanet).ul) return false;
    return user.SetPlanetUnlocked(kFirstSubPlanet) == ResultCode::Success;
}

} // namespace

void LobbyPage::Refresh() {
    UserData* user = UserData::Data();
    if (user != nullptr) {
        std::unique_ptr<std::vector<ElementInfo>> collected;
        LobbyProgressRecount::Count(*user, planetCheckInfos_, collected);
        bool changed = collected != nullptr;
        changed = LobbyProgressRecount::WriteBack(*user, planetCheckInfos_) || changed;
        changed = UnlockNextPlanets(*user) || changed;
        changed = UnlockFirstSubPlanet(*user) || changed;
        changed = user->RefreshTechPoint() || changed;
        changed = user->RefreshStarCount() || changed;
        changed = user->RefreshMedalCount() || changed;
        PlayerDataServices::GameService().UpdateAchievements();
        OnRefreshContents();
        // The file is written by the save of the opening that follows.
        if (changed) UserData::SaveAsync();
    }
    isActionQueueReady_ = true;
}
