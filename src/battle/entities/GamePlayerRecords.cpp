/*
 * Holds the records a player fights with: buildings by slot and level, fusion buildings by id,
 * skills and items by slot, and special products with their counts. Setters store copies. A
 * building lookup that finds nothing returns an empty record, to be tested with IsEmpty, while the
 * skill, item and product lookups return null. Lookups by building id fall back on the CreateExtra
 * methods and store what these return for the next call. Prices and building counts come from the
 * manager and are 0 without one.
 */
#include "battle/entities/GamePlayer.h"

#include <algorithm>

#include "battle/entities/GameBuilding.h"
#include "foundation/GlobalLogger.h"
#include "platform/records/TextFormat.h"

namespace {

// Empty slots are skipped. The slot keeps ownership, so the pointer is valid only until a setter
// fills that slot again.
template <class T, size_t N> T* FindById(const std::array<std::unique_ptr<T>, N>& slots, const std::string& id) {
    for (const std::unique_ptr<T>& slot : slots) {
        if (slot != nullptr && slot->id == id) return slot.get();
    }
    return nullptr;
}

// Null for an index out of range as well as for an empty slot, so callers need a single test.
template <class T, size_t N> T* AtSlot(const std::array<std::unique_ptr<T>, N>& slots, int slotIndex) {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(N)) return nullptr;
    return slots[static_cast<size_t>(slotIndex)].get();
}

} // namespace

// Building records ---------------------------------------------------------------------------------------------

GamePlayer::BuildingInfo GamePlayer::CreateExtraBuildingInfo(const std::string&, int) { return {}; }

GamePlayer::BuildingInfo GamePlayer::CreateExtraFusionBuildingInfo(const std::string&) { return {}; }

GamePlayer::BuildingInfo GamePlayer::GetBuildingInfo(int slotIndex, int level) const {
    if (slotIndex < 0 || slotIndex >= BUILDING_SLOT_COUNT) return {};
    const std::vector<BuildingInfo>& infos = buildingInfos[static_cast<size_t>(slotIndex)];
    // Levels count from 1 and the list from 0: with three entries, levels 1 to 3 read entries 0 to
    // 2, and level 4 gives an empty record.
    if (level < 1 || level > static_cast<int>(infos.size())) return {};
    return infos[static_cast<size_t>(level - 1)];
}

GamePlayer::BuildingInfo GamePlayer::GetBuildingInfo(const std::string& id, int level) {
    // The deck slots come first. In a slot's list the position stands for the level, so only entry
    // level - 1 is compared with the id; a list set in another order would give the wrong level.
    if (level >= 1) {
        for (const std::vector<BuildingInfo>& infos : buildingInfos) {
            if (static_cast<int>(infos.size()) < level) continue;
            const BuildingInfo& info = infos[static_cast<size_t>(level - 1)];
            if (info.id == id) return info;
        }
    }
    // The extra records lie in one flat list, so both id and level must match.
    for (const BuildingInfo& info : extraBuildingInfos) {
        if (info.id == id && info.level == level) return info;
    }
    BuildingInfo created = CreateExtraBuildingInfo(id, level);
    // An empty result is not stored, so an unknown id is asked for again at each call, unlike a
    // fusion record.
    if (!created.IsEmpty()) extraBuildingInfos.push_back(created);
    return created;
}

GamePlayer::BuildingInfo GamePlayer::GetFusionBuildingInfo(const std::string& id) {
    if (const auto found = fusionBuildingInfos.find(id); found != fusionBuildingInfos.end()) return found->second;
    // Kept even when empty, so a missing record is asked for once.
    return fusionBuildingInfos[id] = CreateExtraFusionBuildingInfo(id);
}

void GamePlayer::SetBuildingInfo(const std::vector<BuildingInfo>& infos, int slotIndex) {
    // An empty list is ignored, so this cannot be used to clear a slot.
    if (infos.empty() || slotIndex < 0 || slotIndex >= BUILDING_SLOT_COUNT) return;
    buildingInfos[static_cast<size_t>(slotIndex)] = infos;
    LogDebug([this, &infos] {
        return platform::Format("[Game] Player({0}) : Building set. ID : {1}", GetGameObject().Name(),
                                infos.front().id);
    });
}

void GamePlayer::SetFusionBuildingInfo(const BuildingInfo& info) {
    // Replaces a record of the same id, including an empty one that an earlier lookup left behind.
    fusionBuildingInfos[info.id] = info;
    LogDebug([this, &info] {
        return platform::Format("[Game] Player({0}) : Fusion building set. ID : {1}", GetGameObject().Name(), info.id);
    });
}

int GamePlayer::GetBuildPrice(const BuildingInfo& info) const {
    const GameManager* manager = Manager();
    return manager != nullptr ? manager->GetBuildingPrice(info.id, info.level, info.Price()) : 0;
}

int GamePlayer::GetBuildingCount(const BuildingInfo& info) const {
    const GameManager* manager = Manager();
    return manager != nullptr ? manager->GetBuildingCount(info.id, info.level) : 0;
}

bool GamePlayer::IsFusionAble(const BuildingInfo& info) const {
    // Asks whether a partner for this fusion stands ready: a finished building of level 3 that can
    // be a target and whose tag is in the list. The price plays no part.
    if (info.fusionList.empty()) return false;
    return std::any_of(buildings.begin(), buildings.end(), [&info](const platform::Ref<GameBuilding>& item) {
        const GameBuilding* building = item.Get();
        return building != nullptr && building->CanBeTarget() && building->Level == 3 &&
               building->IsBuildCompleted() &&
               std::find(info.fusionList.begin(), info.fusionList.end(), building->idTag) != info.fusionList.end();
    });
}

// Only the difference is charged: if the current level costs 100 and the next 250, the manager is
// given 150 as the base price.
int GamePlayer::GetUpgradePrice(const BuildingInfo& next, const BuildingInfo& current) const {
    const GameManager* manager = Manager();
    return manager != nullptr ? manager->GetBuildingPrice(next.id, next.level, next.Price() - current.Price()) : 0;
}

int GamePlayer::GetFusionPrice() const {
    const GameManager* manager = Manager();
    return manager != nullptr ? manager->GetFusionPrice() : 0;
}

// Skill and item records ---------------------------------------------------------------------------------------

GamePlayer::SkillInfo* GamePlayer::GetSkillInfo(int slotIndex) const { return AtSlot(skillInfos, slotIndex); }

GamePlayer::SkillInfo* GamePlayer::GetSkillInfo(const std::string& skillId) const {
    return FindById(skillInfos, skillId);
}

GamePlayer::ItemInfo* GamePlayer::GetItemInfo(int slotIndex) const { return AtSlot(itemInfos, slotIndex); }

GamePlayer::ItemInfo* GamePlayer::GetItemInfo(const std::string& itemId) const { return FindById(itemInfos, itemId); }

void GamePlayer::SetSkillInfo(const SkillInfo& info, int slotIndex) {
    if (info.id.empty() || slotIndex < 0 || slotIndex >= SKILL_SLOT_COUNT) return;
    // Storing a new record destroys the old one and with it whatever GetSkillInfo pointed to, so a
    // slot with a pending cast is left as it is.
    if (IsSkillSlotLocked(slotIndex)) {
        GlobalLogger::LogWarning(LogCategory::Game,
                                 platform::Format("[Game] Player : Skill slot {0} keeps its record while its cast is pending.",
                                                  slotIndex));
        return;
    }
    skillInfos[static_cast<size_t>(slotIndex)] = std::make_unique<SkillInfo>(info);
    LogDebug([this, &info] {
        return platform::Format("[Game] Player({0}) : Skill set. ID : {1}", GetGameObject().Name(), info.id);
    });
}

void GamePlayer::SetItemInfo(const ItemInfo& info, int slotIndex) {
    if (info.id.empty() || slotIndex < 0 || slotIndex >= ITEM_SLOT_COUNT) return;
    itemInfos[static_cast<size_t>(slotIndex)] = std::make_unique<ItemInfo>(info);
    LogDebug([this, &info] {
        return platform::Format("[Game] Player({0}) : Item set. ID : {1}", GetGameObject().Name(), info.id);
    });
}

// Special products ---------------------------------------------------------------------------------------------

GamePlayer::SpecialProductInfo* GamePlayer::GetSpecialProductInfo(const std::string& id) const {
    for (const std::unique_ptr<SpecialProductInfo>& info : specialProductInfos) {
        if (info->id == id) return info.get();
    }
    return nullptr;
}

GamePlayer::SpecialProductInfo* GamePlayer::GetRandomSpecialProduct() const {
    if (specialProductInfos.empty()) return nullptr;
    // Relies on Random leaving out its upper bound: with three products the index has to be 0, 1
    // or 2.
    const int index = GameManager::Random(0, static_cast<int>(specialProductInfos.size()));
    return specialProductInfos[static_cast<size_t>(index)].get();
}

bool GamePlayer::AddRandomSpecialProduct() {
    // The draw takes no account of the counts. With no products nothing is added, and the result
    // is still true.
    if (SpecialProductInfo* info = GetRandomSpecialProduct()) ++info->count;
    return true;
}

bool GamePlayer::AddSpecialProduct(const std::string& id) {
    // Only a product already listed can be added to; an unknown id creates no entry.
    SpecialProductInfo* info = GetSpecialProductInfo(id);
    if (info == nullptr) return false;
    ++info->count;
    return true;
}

bool GamePlayer::UseSpecialProduct(const std::string& id) {
    SpecialProductInfo* info = GetSpecialProductInfo(id);
    // Refusing below 1 keeps the count from going negative.
    if (info == nullptr || info->count < 1) return false;
    --info->count;
    return true;
}

void GamePlayer::ClearSpecialProducts() { specialProductInfos.clear(); }

void GamePlayer::AddSpecialProductInfo(const MasterSpecialProduct& master) {
    auto info = std::make_unique<SpecialProductInfo>();
    info->id = master.Id().value_or("");
    info->master = master;
    // Ids stay unique in the list: a second call with the same id replaces the entry in place. Its
    // count is not carried over, and pointers to the old entry become invalid.
    for (std::unique_ptr<SpecialProductInfo>& existing : specialProductInfos) {
        if (existing->id == info->id) {
            existing = std::move(info);
            return;
        }
    }
    specialProductInfos.push_back(std::move(info));
}

bool GamePlayer::CanUseSpecialProduct(OrvAsset::Point point) const {
    // Only tests the place; no product is used up here and the player's stock is not looked at.
    const GameManager* manager = Manager();
    const GameBuilding* building = manager != nullptr ? manager->FindBuilding(point, true) : nullptr;
    if (building == nullptr || building->Team != GameEntity::TeamType::Player) return false;
    const MasterBuildingType type = building->BuildingType();
    const bool fits = type == MasterBuildingType::Tower || type == MasterBuildingType::Wall ||
                      type == MasterBuildingType::Fusion;
    // Blueprints are refused, and so is a building that already has a product, since it holds one
    // at a time.
    return fits && !building->IsBluePrint && !building->IsSpecialProductAdded();
}
