/*
 * Derives the player's tech points, spends them on the techs held in each deck, and buys rocket
 * upgrade levels; with GAME_DEV_BUILD defined it also sets or clears enhancement in bulk.
 * RefreshTechPoint stores the earned total in techPoint, and GetAvailableTechPoint subtracts one
 * deck's cost from it, so every deck draws on the full total independently. Because the total is
 * stored, it reflects level, trophies and skins as they were at the last refresh. Remaining points
 * are never stored, which is why removing techs needs no refund step.
 */
#include "playerdata/UserData.h"

#include "masterdata/MasterData.h"
#include "playerdata/Common.h"
#include "playerdata/PlayerDataServices.h"
#include "playerdata/UserDataLists.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_set>

#include "platform/math/Rounding.h"

// Rebuilds the total from its sources instead of adding increments, so repeated calls give the
// same value. Returns true only when the stored total changed.
bool UserData::RefreshTechPoint() {
    const MasterContentsSetting& setting = MasterData::ContentsSetting();
    // Levels past the maximum earn nothing: with a maximum of 50, level 60 counts as 50. The inner
    // max keeps the upper bound from dropping below 0, since std::clamp is undefined when its
    // bounds are reversed.
    const std::int64_t levels = std::clamp<std::int64_t>(level, 0, std::max(0, setting.TechPointMaxLevel()));
    // The sum is kept in 64 bits so large products cannot overflow before the result is saturated
    // to int.
    std::int64_t total = std::int64_t{setting.TechPointPerLevel()} * levels;
    for (const PlanetInfo& planet : planetInfos)
        total += std::int64_t{setting.TechPointPerTrophy()} * planet.GetTrophy();
    for (const SkinInfo& skin : skinInfos) {
        // A skin id without a master row has no ByteBuffer and adds nothing, as do skins whose
        // upgrade type is something else.
        const MasterPlayerSkin master = MasterData::GetPlayerSkin(skin.id);
        if (master.ByteBuffer() && master.Type() == MasterPlayerUpgradeType::TechPoint)
            total += master.Value();
    }
    const auto counted = platform::SaturateToInt(total);
    const bool changed = counted != techPoint;
    techPoint = counted;
    return changed;
}

// Returns -1 for a bad deck index, but a valid deck can also go negative: 10 points with 3 techs
// at a price of 4 gives -2. Despite its name it may modify the deck, so it cannot be const.
int UserData::GetAvailableTechPoint(int deckIndex) {
    if (deckIndex < 0 || deckIndex >= DECK_COUNT || deckIndex >= static_cast<int>(techDecks.size()))
        return -1;
    TechDeck& deck = techDecks[static_cast<std::size_t>(deckIndex)];
    if (deck.list) {
        // Repeated ids are dropped before the deck is counted, keeping the first of each in order:
        // a, b, a becomes a, b. The list is rewritten only if something was dropped.
        std::unordered_set<std::string> seen;
        std::vector<TechInfo> unique;
        for (const TechInfo& tech : *deck.list)
            if (seen.insert(tech.id).second) unique.push_back(tech);
        if (unique.size() != deck.list->size()) *deck.list = std::move(unique);
    }
    const std::int64_t spent = std::int64_t{deck.Count()} * MasterData::ContentsSetting().TechPricePoint();
    return platform::SaturateToInt(techPoint - spent);
}

ResultCode UserData::AddTech(int deckIndex, const std::string& techId) {
    if (deckIndex < 0 || deckIndex >= DECK_COUNT || deckIndex >= static_cast<int>(techDecks.size()) ||
        techId.empty())
        return ResultCode::InvalidArgument;
    // The index was validated above, so a negative value here means an overspent deck. This check
    // comes before the ownership lookup, so a tech already in the deck still needs the price to be
    // available.
    if (GetAvailableTechPoint(deckIndex) < MasterData::ContentsSetting().TechPricePoint())
        return ResultCode::NotEnoughTechPoint;
    // A tech already in the deck is not added twice, and the call still returns Success.
    if (GetTechInfo(deckIndex, techId).empty()) techDecks[static_cast<std::size_t>(deckIndex)].Add(techId);
    PlayerDataServices::GameService().UnlockAchievement(AchievementType::ac_tech);
    return ResultCode::Success;
}

ResultCode UserData::RemoveTech(int deckIndex, const std::string& techId) {
    if (deckIndex < 0 || deckIndex >= DECK_COUNT || deckIndex >= static_cast<int>(techDecks.size()) ||
        techId.empty())
        return ResultCode::InvalidArgument;
    auto& list = techDecks[static_cast<std::size_t>(deckIndex)].list;
    // A deck with no list and a list without this id give the same result.
    if (!list || !UserDataLists::Remove(*list, &TechInfo::id, techId)) return ResultCode::NotFoundTech;
    return ResultCode::Success;
}

ResultCode UserData::ResetAllTechs(int deckIndex) {
    if (deckIndex < 0 || deckIndex >= DECK_COUNT || deckIndex >= static_cast<int>(techDecks.size()))
        return ResultCode::InvalidArgument;
    techDecks[static_cast<std::size_t>(deckIndex)].Clear();
    return ResultCode::Success;
}

// A null list leaves owned empty, so the states are then worked out as if no tech were held.
std::map<std::string, TechStateType> UserData::GetAllTechState(int deckIndex) const {
    const std::vector<TechInfo>* list = GetAllTechInfos(deckIndex);
    std::vector<std::string> owned;
    if (list)
        for (const TechInfo& tech : *list)
            owned.push_back(tech.id);
    return Common::GetAllTechState(owned);
}

// A type that was never upgraded has no entry and reads as level 0, which makes level 1 the first
// one AddRocketUpgrade buys. The result is a copy, so changing it does not affect the player's
// data.
UserData::RocketUpgradeInfo UserData::GetRocketUpgradeInfo(MasterRocketUpgradeType type) const {
    for (const RocketUpgradeInfo& info : rocketUpgradeInfos)
        if (info.ty == type) return info;
    return RocketUpgradeInfo{type, 0};
}

// Buys exactly one level. All requirements are tested before the first deduction, so a refusal
// leaves balances and levels as they were.
ResultCode UserData::AddRocketUpgrade(MasterRocketUpgradeType type) {
    if (type == MasterRocketUpgradeType::None) return ResultCode::InvalidArgument;
    const auto rows =
        MasterData::FindAllRocket([type](const MasterRocket& row) { return row.Type() == type; });
    // A type without rows has no levels to buy; nothing is recorded for it.
    if (!rows || rows->empty()) return ResultCode::NotFoundRocketUpgrade;
    const int current = GetRocketUpgradeInfo(type).lv;
    // Dereferencing the result is valid because empty rows were rejected above.
    const int highest =
        std::max_element(rows->begin(), rows->end(), [](const MasterRocket& a, const MasterRocket& b) {
            return a.Level() < b.Level();
        })->Level();
    if (current >= highest) return ResultCode::ReachTheLimitation;
    // The row is found by its level, not its position, so rows may come in any order. With levels
    // 1, 2 and 4 and a current level of 2, the limit is not reached but level 3 is missing, giving
    // DataError.
    const auto next = std::find_if(rows->begin(), rows->end(),
                                   [current](const MasterRocket& row) { return row.Level() == current + 1; });
    if (next == rows->end()) return ResultCode::DataError;
    if (level < next->UnlockLevel()) return ResultCode::NotEnoughLevel;
    if (gold < next->Gold()) return ResultCode::NotEnoughGold;
    if (parts < next->Parts()) return ResultCode::NotEnoughParts;
    if (core < next->Core()) return ResultCode::NotEnoughCore;

    ModifyGold(-next->Gold(), "upgrade_rocket");
    ModifyParts(-next->Parts(), "upgrade_rocket");
    ModifyCore(-next->Core(), "upgrade_rocket");
    // Updates the existing entry where there is one, so a type keeps a single entry.
    const auto found = std::find_if(rocketUpgradeInfos.begin(), rocketUpgradeInfos.end(),
                                    [type](const RocketUpgradeInfo& info) { return info.ty == type; });
    if (found != rocketUpgradeInfos.end())
        found->lv = current + 1;
    else
        rocketUpgradeInfos.push_back(RocketUpgradeInfo{type, current + 1});
    PlayerDataServices::GameService().UnlockAchievement(AchievementType::ac_upgrade);
    return ResultCode::Success;
}

#ifdef GAME_DEV_BUILD

ResultCode UserData::ResetRocketUpgrades() {
    rocketUpgradeInfos.clear();
    return ResultCode::Success;
}

// Applies one enhancement to the skills already held, then appends the missing ones from the
// master list at the same value. If that list is unavailable, the first step still takes effect.
void UserData::SetAllSkillsEnhance(int enhance) {
    enhance = std::clamp(enhance, 0, std::max(0, MasterData::ContentsSetting().SkillMaxEnhance()));
    for (SkillInfo& skill : skillInfos)
        skill.eh = enhance;
    const auto& skills = MasterData::SkillList();
    if (!skills) return;
    for (const MasterSkill& master : *skills) {
        const std::string id = master.Id().value_or(std::string());
        if (UserDataLists::Find(skillInfos, &SkillInfo::id, id)) continue;
        skillInfos.push_back(SkillInfo{id, false, enhance, true, SKILL_DATA_VERSION});
    }
}

void UserData::SetAllBuildingsEnhance(int enhance) {
    enhance = std::clamp(enhance, 0, std::max(0, MasterData::ContentsSetting().BuildingMaxEnhance()));
    for (BuildingInfo& building : buildingInfos)
        building.eh = enhance;
    const auto& buildings = MasterData::BuildingList();
    if (!buildings) return;
    for (const MasterBuilding& master : *buildings) {
        // Only towers and walls that are not marked deleted are added. Entries the player already
        // has were changed by the loop above whatever their type.
        const bool deckType =
            master.Type() == MasterBuildingType::Tower || master.Type() == MasterBuildingType::Wall;
        const std::string id = master.Id().value_or(std::string());
        if (master.IsDeleted() || !deckType || UserDataLists::Find(buildingInfos, &BuildingInfo::id, id))
            continue;
        BuildingInfo info;
        info.id = id;
        info.eh = enhance;
        info.nt = true;
        info.tm = master.TargetMode();
        info.ts = true;
        info.v = BUILDING_DATA_VERSION;
        buildingInfos.push_back(std::move(info));
    }
}

// Clears renovations together with enhancement on buildings and weapons; skills only have their
// enhancement set to 0.
void UserData::ResetAllEnhancement() {
    for (BuildingInfo& building : buildingInfos) {
        building.eh = 0;
        building.rv.reset();
    }
    for (SkillInfo& skill : skillInfos)
        skill.eh = 0;
    for (WeaponInfo& weapon : weaponInfos) {
        weapon.eh = 0;
        weapon.rv.reset();
    }
}

// Leaves enhancement levels alone, unlike ResetAllEnhancement.
void UserData::ResetAllRenovation() {
    for (BuildingInfo& building : buildingInfos)
        building.rv.reset();
    for (WeaponInfo& weapon : weaponInfos)
        weapon.rv.reset();
}

#endif
