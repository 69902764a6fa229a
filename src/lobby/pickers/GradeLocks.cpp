/*
 * Answers which planet gates a shop grade, whether the player still has to open it, and what the
 * grade costs. It keeps no state and reads the master settings and the player's data on each call.
 * A caller passes UnlockPlanet's result to IsPlanetLocked, where no planet means nothing is
 * locked.
 */
#include "lobby/pickers/GradeLocks.h"

#include "masterdata/MasterData.h"
#include "playerdata/UserData.h"

namespace GradeLocks {

std::optional<std::string> UnlockPlanet(int grade) {
    const MasterContentsSetting& setting = MasterData::ContentsSetting();
    // Tested before the accessors are used; without a buffer no grade is gated.
    if (setting.ByteBuffer() == nullptr) return std::nullopt;
    std::optional<std::string> planet;
    switch (grade) {
    case 2: planet = setting.GradeUnlockPlanet2(); break;
    case 3: planet = setting.GradeUnlockPlanet3(); break;
    case 4: planet = setting.GradeUnlockPlanet4(); break;
    case 5: planet = setting.GradeUnlockPlanet5(); break;
    default: break;
    }
    // An empty id in the setting means the same as none, so callers see one form of "no gate".
    if (planet && planet->empty()) return std::nullopt;
    return planet;
}

bool IsPlanetLocked(const std::optional<std::string>& planetId) {
    if (!planetId || planetId->empty()) return false;
    const UserData* data = UserData::Data();
    // Missing player data counts as locked, while a missing planet above counts as open.
    return data == nullptr || !data->GetPlanetInfo(*planetId).ul;
}

// A planet whose Number is 4 gives chapter 3.
int ChapterOf(const std::string& planetId) { return MasterData::GetPlanet(planetId).Number() - 1; }

int GradePrice(int grade) {
    const MasterPriceSetting& price = MasterData::PriceSetting();
    if (price.ByteBuffer() == nullptr) return 0;
    switch (grade) {
    case 1: return price.GradePrice1();
    case 2: return price.GradePrice2();
    case 3: return price.GradePrice3();
    case 4: return price.GradePrice4();
    case 5: return price.GradePrice5();
    default: return 0;
    }
}

}  // namespace GradeLocks
