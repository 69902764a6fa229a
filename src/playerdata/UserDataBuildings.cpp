#include "playerdata/UserData.h"

#include "masterdata/MasterData.h"
#include "playerdata/Guid.h"
#include "playerdata/PlayerDataServices.h"
#include "playerdata/UserDataLists.h"

#include <algorithm>

#include "platform/Clock.h"

namespace {

constexpr std::size_t kInventoryLimit = UserData::INVENTORY_CAPACITY - 1;

void Unlock(AchievementType type) {
    PlayerDataServices::GameService().UnlockAchievement(type);
}

} // namespace

// Modules --------------------------------------------------------------------------------------

ResultCode UserData::AddModule(const std::string& id, ModuleInfo* outNewModule) {
    if (outNewModule) *outNewModule = ModuleInfo{};
    if (id.empty()) return ResultCode::InvalidArgument;
    if (moduleInfos.size() > kInventoryLimit) return ResultCode::ExceedCapacityModule;
    const MasterModule master = MasterData::GetModule(id);
    if (!master.ByteBuffer()) return ResultCode::NotFoundModule;
    switch (master.Grade()) {
    case MasterGradeType::Normal: Unlock(AchievementType::ac_normal); break;
    case MasterGradeType::Special: Unlock(AchievementType::ac_special); break;
    case MasterGradeType::Rare: Unlock(AchievementType::ac_rare); break;
    case MasterGradeType::Unique: Unlock(AchievementType::ac_unique); break;
    case MasterGradeType::Relic: Unlock(AchievementType::ac_relic); break;
    default: break;
    }

    ModuleInfo module;
    module.gd = Guid::NewText();
    module.id = id;
    module.ts = platform::Clock::LocalNowMs();
    if (std::find(seenModuleList.begin(), seenModuleList.end(), id) == seenModuleList.end())
        seenModuleList.push_back(id);
    moduleInfos.push_back(module);
    if (outNewModule) *outNewModule = std::move(module);
    return ResultCode::Success;
}
