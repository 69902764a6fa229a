/*
 * Changes the player's buildings and modules and reports each outcome as a ResultCode. Requests
 * are checked first, and state is altered only once the checks have passed. A module's place is
 * recorded twice, in the building's m1 or m2 and in the module's bd, so setting, unsetting and
 * removing a module all go through UnsetModuleInBuilding to keep the two sides in step. Enhancing,
 * renovating, selling and opening slots move currency through the Modify methods. Renovation slots
 * are left to RenovationSlots, while RenovateElement makes the weighted roll for one further stat.
 */
#include "playerdata/UserData.h"

#include "foundation/WeightUtility.h"
#include "masterdata/MasterData.h"
#include "playerdata/Guid.h"
#include "playerdata/PlayerDataServices.h"
#include "playerdata/RenovationSlots.h"
#include "playerdata/UserDataLists.h"

#include <algorithm>
#include <cctype>

#include "platform/device/Clock.h"

namespace {

// One below the capacity because AddModule compares with "greater than". If the capacity were 100,
// this would be 99: a list of 99 modules still takes one more, a list of 100 is refused.
constexpr std::size_t kInventoryLimit = UserData::INVENTORY_CAPACITY - 1;

// Callers don't track what was already unlocked, so the same achievement is sent again on later
// calls, for instance at each enhancement.
void Unlock(AchievementType type) {
    PlayerDataServices::GameService().UnlockAchievement(type);
}

// Marks the stat types that RenovateElement leaves out of the roll for a building without attack.
// A type not listed here falls to the default and stays in the roll for such buildings, so a new
// attack stat has to be added to the list.
bool NeedsAttack(MasterRenovationType type) {
    switch (type) {
    case MasterRenovationType::Att:
    case MasterRenovationType::AttRatio:
    case MasterRenovationType::Pen:
    case MasterRenovationType::Delay:
    case MasterRenovationType::DelayRatio:
    case MasterRenovationType::Range:
    case MasterRenovationType::KnockBack:
    case MasterRenovationType::StunChance:
    case MasterRenovationType::DebuffDelay:
    case MasterRenovationType::DebuffMove: return true;
    default: return false;
    }
}

// The shield counterpart of NeedsAttack: these types are dropped when the building's status has no
// positive shield value.
bool NeedsShield(MasterRenovationType type) {
    return type == MasterRenovationType::Shield || type == MasterRenovationType::ShieldRatio ||
           type == MasterRenovationType::ShieldRecover;
}

// Builds the label under which a renovation's cost is booked, by lowercasing the enum name behind
// a prefix. The name "Building" gives "renovation_building". The cast to unsigned char is needed
// because std::tolower is undefined for negative char values.
std::string RenovationPlace(MasterElementType type) {
    std::string place = "renovation_";
    for (const char* c = MasterSchema::EnumNameMasterElementType(type); *c != '\0'; ++c)
        place.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(*c))));
    return place;
}

} // namespace

// Buildings ------------------------------------------------------------------------------------

ResultCode UserData::ClearBuildingNotice(const std::string& buildingId) {
    if (buildingId.empty()) return ResultCode::InvalidArgument;
    BuildingInfo* building = UserDataLists::Find(buildingInfos, &BuildingInfo::id, buildingId);
    if (!building) return ResultCode::NotFoundBuilding;
    // A true nt means the notice is already cleared. A second call therefore changes nothing and
    // says so through a separate code.
    if (building->nt) return ResultCode::AlreadyHaveOrSet;
    building->nt = true;
    return ResultCode::Success;
}

// Raises the building by one enhancement level, paid in both gold and parts.
ResultCode UserData::EnhanceBuilding(const std::string& buildingId) {
    if (buildingId.empty()) return ResultCode::InvalidArgument;
    BuildingInfo* building = UserDataLists::Find(buildingInfos, &BuildingInfo::id, buildingId);
    if (!building) return ResultCode::NotFoundBuilding;
    const int maxEnhance = MasterData::ContentsSetting().BuildingMaxEnhance();
    // Accepts levels from 0 to one below the maximum. With a maximum of 5, a building at 4 can
    // still go to 5, one at 5 is refused, and so is a negative level.
    if (building->eh < 0 || building->eh > maxEnhance - 1) return ResultCode::ReachTheLimitation;
    const MasterBuilding master = MasterData::GetBuilding(buildingId);
    // A null ByteBuffer is how a missing master row shows itself here and in the other lookups. It
    // must be tested before the row is used for prices.
    if (!master.ByteBuffer()) return ResultCode::NotFoundBuilding;
    // Prices belong to the level being reached, not the current one: going from 2 to 3 costs what
    // is listed for 3.
    const int enhance = building->eh + 1;
    const int goldPrice = MasterData::GetEnhanceGold(master, enhance);
    const int partsPrice = MasterData::GetEnhanceParts(master, enhance);
    // Both balances are compared before either is charged, so a shortage of parts doesn't cost the
    // player any gold.
    if (gold < goldPrice) return ResultCode::NotEnoughGold;
    if (parts < partsPrice) return ResultCode::NotEnoughParts;
    ModifyGold(-goldPrice, "enhance_building");
    ModifyParts(-partsPrice, "enhance_building");
    building->eh = enhance;
    Unlock(AchievementType::ac_e_building);
    if (enhance >= maxEnhance) Unlock(AchievementType::ac_e_building_9);
    return ResultCode::Success;
}

// Puts a module into a slot, taking it out of its former place and evicting whatever held the
// slot. Setting a module into the slot it already holds also works: it is unset first and then
// written back on both sides.
ResultCode UserData::SetModuleInBuilding(const std::string& buildingId, int index,
                                         const std::string& moduleGuid) {
    if (buildingId.empty() || index < 0 || index >= MODULE_SLOT_COUNT) return ResultCode::InvalidArgument;
    // Checked before anything is detached, so an unknown building leaves the module where it was.
    if (!UserDataLists::Find(buildingInfos, &BuildingInfo::id, buildingId))
        return ResultCode::NotFoundBuilding;
    const ModuleInfo* module = UserDataLists::Find(moduleInfos, &ModuleInfo::gd, moduleGuid);
    if (!module) return ResultCode::NotFoundModule;
    // The id is copied because unsetting clears module->bd. A reference to that field would turn
    // empty while the called method is still using it.
    if (!module->bd.empty()) UnsetModuleInBuilding(std::string(module->bd), moduleGuid);
    BuildingInfo* building = UserDataLists::Find(buildingInfos, &BuildingInfo::id, buildingId);
    // The evicted module has to lose its bd as well. Overwriting the slot alone would leave that
    // module claiming a building that no longer holds it.
    if (!(index == 0 ? building->m1 : building->m2).empty()) UnsetModuleInBuilding(buildingId, index);
    (index == 0 ? building->m1 : building->m2) = moduleGuid;
    // Written last, since either of the unset calls above may have cleared this module's bd.
    UserDataLists::Find(moduleInfos, &ModuleInfo::gd, moduleGuid)->bd = buildingId;
    return ResultCode::Success;
}

// Empties one slot by position, where index 0 is m1 and any other accepted index is m2. An already
// empty slot still gives Success.
ResultCode UserData::UnsetModuleInBuilding(const std::string& buildingId, int index) {
    if (buildingId.empty() || index < 0 || index >= MODULE_SLOT_COUNT) return ResultCode::InvalidArgument;
    BuildingInfo* building = UserDataLists::Find(buildingInfos, &BuildingInfo::id, buildingId);
    if (!building) return ResultCode::NotFoundBuilding;
    std::string& slot = index == 0 ? building->m1 : building->m2;
    // The module is looked up through the slot's text, so this has to come before the slot is
    // cleared.
    if (ModuleInfo* module = UserDataLists::Find(moduleInfos, &ModuleInfo::gd, slot)) module->bd.clear();
    slot.clear();
    return ResultCode::Success;
}

// Finds the module's slot by guid and hands over to the index version. Success is also returned
// when the building doesn't hold the module.
ResultCode UserData::UnsetModuleInBuilding(const std::string& buildingId, const std::string& moduleGuid) {
    if (buildingId.empty()) return ResultCode::InvalidArgument;
    const BuildingInfo* building = UserDataLists::Find(buildingInfos, &BuildingInfo::id, buildingId);
    if (!building) return ResultCode::NotFoundBuilding;
    // Both matches are settled before any clearing, so they can't be affected by it. The test for
    // an empty guid keeps it from matching an empty slot.
    const bool first = !moduleGuid.empty() && building->m1 == moduleGuid;
    const bool second = !moduleGuid.empty() && building->m2 == moduleGuid;
    if (first) UnsetModuleInBuilding(buildingId, 0);
    if (second) UnsetModuleInBuilding(buildingId, 1);
    return ResultCode::Success;
}

ResultCode UserData::UnlockBuildingRenovationSlot(const std::string& buildingId, int slotIndex) {
    if (buildingId.empty()) return ResultCode::InvalidArgument;
    BuildingInfo* building = UserDataLists::Find(buildingInfos, &BuildingInfo::id, buildingId);
    if (!building) return ResultCode::NotFoundBuilding;
    return RenovationSlots::Unlock(*this, *building, MasterElementType::Building, slotIndex);
}

ResultCode UserData::SetBuildingRenovation(const std::string& buildingId, int slotIndex) {
    if (buildingId.empty()) return ResultCode::InvalidArgument;
    BuildingInfo* building = UserDataLists::Find(buildingInfos, &BuildingInfo::id, buildingId);
    if (!building) return ResultCode::NotFoundBuilding;
    return RenovationSlots::Select(*building, slotIndex);
}

ResultCode UserData::RenovateBuilding(const std::string& buildingId, int slotIndex, bool useDStone) {
    if (buildingId.empty()) return ResultCode::InvalidArgument;
    BuildingInfo* building = UserDataLists::Find(buildingInfos, &BuildingInfo::id, buildingId);
    if (!building) return ResultCode::NotFoundBuilding;
    // Renovation opens only at the full enhancement level; anything lower is answered with
    // NeedUnlock before RenovationSlots is reached.
    if (building->eh < MasterData::ContentsSetting().BuildingMaxEnhance()) return ResultCode::NeedUnlock;
    return RenovationSlots::Renovate(*this, *building, MasterElementType::Building, slotIndex, useDStone);
}

ResultCode UserData::ResetBuildingRenovation(const std::string& buildingId, int slotIndex) {
    if (buildingId.empty()) return ResultCode::InvalidArgument;
    BuildingInfo* building = UserDataLists::Find(buildingInfos, &BuildingInfo::id, buildingId);
    if (!building) return ResultCode::NotFoundBuilding;
    return RenovationSlots::Reset(*this, *building, MasterElementType::Building, slotIndex,
                                  MasterData::Renovation().BuildingLevelMax());
}

ResultCode UserData::SetBuildingTargetMode(const std::string& buildingId, int value) {
    if (buildingId.empty()) return ResultCode::InvalidArgument;
    BuildingInfo* building = UserDataLists::Find(buildingInfos, &BuildingInfo::id, buildingId);
    if (!building) return ResultCode::NotFoundBuilding;
    building->tm = value;
    return ResultCode::Success;
}

ResultCode UserData::SetBuildingTargetRageMonsterFirst(const std::string& buildingId, bool value) {
    if (buildingId.empty()) return ResultCode::InvalidArgument;
    BuildingInfo* building = UserDataLists::Find(buildingInfos, &BuildingInfo::id, buildingId);
    if (!building) return ResultCode::NotFoundBuilding;
    building->rf = value;
    return ResultCode::Success;
}

ResultCode UserData::UnlockBuildingSlot(int number) {
    // Only numbers 10 to 12 can be bought, and none that is already covered by buildingSlotUnlock.
    if (number < 10 || number > 12 || buildingSlotUnlock >= number) return ResultCode::InvalidArgument;
    // Slots open in order. With 10 unlocked, 11 is accepted but 12 is refused, because 10 is below
    // 11. Number 10 itself has no predecessor to satisfy.
    if (number > 10 && buildingSlotUnlock < number - 1) return ResultCode::InvalidArgument;
    const int price = MasterData::GetBuildingSlotUnlockPrice(number);
    // A negative price counts as bad data; a price of zero is valid.
    if (price < 0) return ResultCode::DataError;
    if (gold < price) return ResultCode::NotEnoughGold;
    const ResultCode paid = ModifyGold(-price, "slot");
    // The slot opens only if the payment went through; otherwise the payment's own code is
    // returned.
    if (paid == ResultCode::Success) buildingSlotUnlock = number;
    return paid;
}

// Rolls one more stat on top of those in infos, in two weighted draws: first a category, then a
// stat within it. The result goes to outResultInfos, and storing it on the element is left to the
// caller.
ResultCode UserData::RenovateElement(MasterElementType type, const std::string& elementId, bool useDStone,
                                     const std::vector<RenovationInfo>& infos,
                                     std::vector<RenovationInfo>& outResultInfos) {
    // Filled at once, so after a failure the output holds the earlier stats without a new one.
    outResultInfos = infos;
    const int rolled = static_cast<int>(infos.size());
    const int maxLevel = MasterData::GetRenovationMaxLevel(type);
    if (maxLevel <= 0) return ResultCode::DataError;
    // The count of existing stats decides the level. Two stats ask for row 3; with a maximum of 3,
    // a list that already has three would need row 4 and is refused.
    if (rolled + 1 > maxLevel) return ResultCode::InvalidArgument;
    const MasterRenovationLevel levelRow = MasterData::GetRenovationLevel(rolled + 1);
    if (!levelRow.ByteBuffer()) return ResultCode::DataError;
    // The cost is either DStone alone or parts and core together. The unused currencies are priced
    // at zero, so the checks and charges below need no branches.
    const int dStonePrice = useDStone ? MasterData::GetRenovationDStone(levelRow, type) : 0;
    const int partsPrice = useDStone ? 0 : MasterData::GetRenovationParts(levelRow, type);
    const int corePrice = useDStone ? 0 : MasterData::GetRenovationCore(levelRow, type);
    if (dStone < dStonePrice) return ResultCode::NotEnoughDStone;
    if (parts < partsPrice) return ResultCode::NotEnoughParts;
    if (core < corePrice) return ResultCode::NotEnoughCore;

    // Stays empty for other element types, and in that case no category is filtered out.
    std::optional<MasterBuildingStatus> status;
    if (type == MasterElementType::Building)
        status = MasterData::FindBuildingStatus(std::optional<std::string>(elementId), 1);
    std::vector<RenovationCategoryInfo> categories;
    for (const auto& [category, weight] : MasterData::ForEachRenovationCategory(type)) {
        if (status && NeedsAttack(category.Type()) && status->Att() <= 0) continue;
        if (status && NeedsShield(category.Type()) && status->Shield() <= 0) continue;
        categories.emplace_back(category, weight);
    }
    // Pointers are taken only after the categories vector is complete, since a growing vector may
    // move its elements and leave earlier pointers dangling. The stats below follow the same two
    // passes.
    std::vector<const RenovationCategoryInfo*> categoryEntries;
    for (const RenovationCategoryInfo& category : categories)
        categoryEntries.push_back(&category);
    const RenovationCategoryInfo* category = WeightUtility::SelectValue(categoryEntries);
    // No selection, for example because nothing could be drawn, ends the call before any currency
    // is spent.
    if (!category) return ResultCode::DataError;

    std::vector<RenovationStatInfo> stats;
    // Keeps the second draw within the chosen category by matching its type.
    for (const auto& [stat, value, weight] : MasterData::ForEachRenovationStat(type))
        if (stat.Type() == category->master.Type()) stats.emplace_back(stat, value, weight);
    std::vector<const RenovationStatInfo*> statEntries;
    for (const RenovationStatInfo& stat : stats)
        statEntries.push_back(&stat);
    const RenovationStatInfo* stat = WeightUtility::SelectValue(statEntries);
    if (!stat) return ResultCode::DataError;

    // Appending and charging wait until both draws have succeeded, so the DataError exits above
    // cost nothing.
    outResultInfos.push_back(RenovationInfo{stat->master.Type(), stat->value});
    const std::string place = RenovationPlace(type);
    ModifyDStone(-dStonePrice, place);
    ModifyParts(-partsPrice, place);
    ModifyCore(-corePrice, place);
    return ResultCode::Success;
}

// Modules --------------------------------------------------------------------------------------

ResultCode UserData::AddModule(const std::string& id, ModuleInfo* outNewModule) {
    // Reset first, so that a failed call doesn't leave an older module in the caller's variable.
    if (outNewModule) *outNewModule = ModuleInfo{};
    if (id.empty()) return ResultCode::InvalidArgument;
    if (moduleInfos.size() > kInventoryLimit) return ResultCode::ExceedCapacityModule;
    const MasterModule master = MasterData::GetModule(id);
    if (!master.ByteBuffer()) return ResultCode::NotFoundModule;
    // The achievement follows the master row's grade, so modules made by composition, which also
    // pass through here, earn it too.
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
    // Each id is listed once however many copies arrive. RemoveModule doesn't touch this list, so
    // an id stays seen after its module is gone.
    if (std::find(seenModuleList.begin(), seenModuleList.end(), id) == seenModuleList.end())
        seenModuleList.push_back(id);
    // The list takes a copy before the local is moved into the output; the other way round, a
    // moved-from module would be stored.
    moduleInfos.push_back(module);
    if (outNewModule) *outNewModule = std::move(module);
    return ResultCode::Success;
}

ResultCode UserData::ClearModuleNotice(const std::string& guid) {
    if (guid.empty()) return ResultCode::InvalidArgument;
    ModuleInfo* module = UserDataLists::Find(moduleInfos, &ModuleInfo::gd, guid);
    if (!module) return ResultCode::NotFoundModule;
    if (module->nt) return ResultCode::AlreadyHaveOrSet;
    module->nt = true;
    return ResultCode::Success;
}

ResultCode UserData::RemoveModule(const std::string& guid) {
    if (guid.empty()) return ResultCode::InvalidArgument;
    const ModuleInfo* module = UserDataLists::Find(moduleInfos, &ModuleInfo::gd, guid);
    if (!module) return ResultCode::NotFoundModule;
    // The slot must be released while the module still exists, or the building would keep a guid
    // that leads nowhere. The id is copied for the same reason as in SetModuleInBuilding.
    if (!module->bd.empty()) UnsetModuleInBuilding(std::string(module->bd), guid);
    UserDataLists::Remove(moduleInfos, &ModuleInfo::gd, guid);
    return ResultCode::Success;
}

ResultCode UserData::SaleModule(const std::string& guid) {
    if (guid.empty()) return ResultCode::InvalidArgument;
    const ModuleInfo* module = UserDataLists::Find(moduleInfos, &ModuleInfo::gd, guid);
    if (!module) return ResultCode::NotFoundModule;
    const MasterModule master = MasterData::GetModule(module->id);
    // The price comes from the master row, so a module without one can't be sold and stays in the
    // list.
    if (!master.ByteBuffer()) return ResultCode::NotFoundModule;
    // Credited first: should the credit be refused, the module is still there.
    if (const ResultCode paid = ModifyGold(MasterData::GetSalePrice(master), "sale_module");
        paid != ResultCode::Success)
        return paid;
    return RemoveModule(guid);
}

// Supplies the shared composition check with two ways to look at a guid: the grade of its module
// and whether its master row exists.
ResultCode UserData::CheckCompositionModule(const std::vector<std::string>& guids) const {
    // An unknown guid gives a default MasterModule, so the callbacks need no null module pointer
    // of their own.
    const auto master = [this](const std::string& guid) {
        const ModuleInfo* module = UserDataLists::Find(moduleInfos, &ModuleInfo::gd, guid);
        return module ? MasterData::GetModule(module->id) : MasterModule{};
    };
    return UserDataLists::CheckComposition(
        guids, MODULE_COMPOSITION_COUNT,
        [&](const std::string& guid) { return static_cast<int>(master(guid).Grade()); },
        [&](const std::string& guid) { return master(guid).ByteBuffer() != nullptr; });
}

// Trades the given modules for one of the next grade, chosen by the caller through composited.
ResultCode UserData::CompositionModule(const std::vector<std::string>& guids, const std::string& composited,
                                       ModuleInfo* outNewModule) {
    if (outNewModule) *outNewModule = ModuleInfo{};
    if (const ResultCode checked = CheckCompositionModule(guids); checked != ResultCode::Success)
        return checked;
    const MasterModule result = MasterData::GetModule(composited);
    if (!result.ByteBuffer()) return ResultCode::NotFoundModule;
    // Read only after the check has passed. The grade of the first ingredient is the one the
    // result is measured against.
    const int grade = static_cast<int>(MasterData::GetModule(GetModuleInfo(guids[0]).id).Grade());
    // The result must be exactly one grade up: ingredients with grade value 2 allow only a result
    // with value 3.
    if (static_cast<int>(result.Grade()) != grade + 1) return ResultCode::InvalidArgument;
    // The new module is added before the ingredients go, so a refused add loses nothing. It also
    // means a full inventory stops the composition, even though places would be freed afterwards.
    if (const ResultCode added = AddModule(composited, outNewModule); added != ResultCode::Success)
        return added;
    for (const std::string& guid : guids)
        RemoveModule(guid);
    Unlock(AchievementType::ac_c_module);
    return ResultCode::Success;
}
