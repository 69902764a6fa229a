/*
 * Makes a player record usable with the current master data. OnLoad runs the steps in a fixed
 * order: it first makes sure of a starting planet and enough decks, then moves the old tech list,
 * and then goes through buildings, skills, items, the ShieldDef upgrade, weapons and skins. The
 * steps share no state but the record itself. Version numbers, flags and erased entries in it keep
 * unlocks and refunds from being granted twice.
 */
#include "playerdata/UserData.h"

#include "masterdata/MasterData.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_set>

#include "platform/math/Rounding.h"

// The repair and migration pass: brings records of older versions and records that no longer match
// the master data up to date. Each step sees the record as the steps before it left it, and a
// second run changes nothing more.

namespace {

constexpr std::string_view kFirstPlanet = "n01";
constexpr std::string_view kDefaultSkin = "ps_default";

struct RetiredItem {
    std::string_view from;
    std::string_view to;
};

// No target id appears among the retired ones, so a renamed item is not renamed again on a later
// run.
constexpr RetiredItem kRetiredItems[] = {
    {"it_pile_of_stone", "it_shock_mine"},  {"it_sealing_chain", "it_sonic_mine"},
    {"it_manhole", "it_flash_mine"},        {"it_magic_cork", "it_emp_mine"},
    {"it_dimension_knot", "it_phase_mine"},
};

// Refunds go through 64 bits and stop at the int range: a wallet never wraps to a negative balance.
void AddClamped(std::int32_t& balance, std::int64_t amount) {
    const std::int64_t sum = static_cast<std::int64_t>(balance) + amount;
    balance = platform::SaturateToInt(sum);
}

// Decides which master buildings get a record of their own in MigrateBuildings.
bool IsDeckBuilding(const MasterBuilding& building) {
    return !building.IsDeleted() &&
           (building.Type() == MasterBuildingType::Tower || building.Type() == MasterBuildingType::Wall);
}

// Only ever grows the list: saved decks keep their content, and a longer list is not cut.
template <class Deck> void FillDecks(std::vector<Deck>& decks) {
    if (decks.size() < static_cast<std::size_t>(UserData::DECK_COUNT)) decks.resize(UserData::DECK_COUNT);
}

template <class Info> std::unordered_set<std::string> IdsOf(const std::vector<Info>& list) {
    std::unordered_set<std::string> ids;
    for (const Info& info : list)
        ids.insert(info.id);
    return ids;
}

} // namespace

// RepairPlanetsAndLists must come before MoveOldTechList, which writes to techDecks[0] and needs
// it to exist. MigrateBuildings must come before RemoveDeletedBuildings, whose refund relies on
// the capped eh.
void UserData::OnLoad() {
    RepairPlanetsAndLists();
    MoveOldTechList();
    MigrateBuildings();
    RemoveDeletedBuildings();
    MigrateSkills();
    RenameRetiredItems();
    RefundShieldDefUpgrades();
    MigrateWeapons();
    RepairSkinsAndChoices();
}

void UserData::RepairPlanetsAndLists() {
    // A record without planets gets the first one already unlocked; otherwise nobody could start
    // playing from it.
    if (planetInfos.empty()) {
        PlanetInfo first;
        first.id = kFirstPlanet;
        first.ul = true;
        planetInfos.push_back(std::move(first));
    } else {
        SetPlanetUnlocked(std::string(kFirstPlanet));
    }
    FillDecks(buildingDecks);
    FillDecks(skillDecks);
    FillDecks(itemDecks);
    FillDecks(techDecks);
}

void UserData::MoveOldTechList() {
    if (!techInfos) return;
    // Replaces the whole first tech deck, including its name, which becomes empty.
    techDecks[0] = TechDeck{{}, std::move(techInfos)};
    // A moved-from optional still holds a value, so without the reset the next run would put an
    // emptied list over the deck.
    techInfos.reset();
}

void UserData::MigrateBuildings() {
    for (BuildingInfo& info : buildingInfos) {
        // Records at version 1 or later are left alone. Older ones gain ul when the player's level
        // reaches UnlockLevelV0; an ul that is already set is kept, and the new version number
        // stops a repeat.
        if (info.v >= 1) continue;
        const MasterBuilding master = MasterData::GetBuilding(info.id);
        if (master.ByteBuffer() && level >= master.UnlockLevelV0()) info.ul = true;
        info.v = BUILDING_DATA_VERSION;
    }

    if (const auto& buildings = MasterData::BuildingList()) {
        std::unordered_set<std::string> owned = IdsOf(buildingInfos);
        for (const MasterBuilding& master : *buildings) {
            const std::string id = master.Id().value_or(std::string());
            // The set takes in each id as its record is added, so an id listed twice in the master
            // data yields one record.
            if (!IsDeckBuilding(master) || !owned.insert(id).second) continue;
            BuildingInfo info;
            info.id = id;
            info.tm = master.TargetMode();
            info.ts = true;
            info.v = BUILDING_DATA_VERSION;
            buildingInfos.push_back(std::move(info));
        }
    }

    const std::int32_t maxEnhance = MasterData::ContentsSetting().BuildingMaxEnhance();
    for (BuildingInfo& info : buildingInfos) {
        // Capping here also bounds the refund in RemoveDeletedBuildings: with a maximum of 10, an
        // eh of 12 is paid back as 10 steps.
        info.eh = std::min(info.eh, maxEnhance);
        // The master's target mode is taken only while ts is false; setting ts keeps later runs
        // from overwriting tm.
        if (!info.ts) {
            info.tm = MasterData::GetBuilding(info.id).TargetMode();
            info.ts = true;
        }
    }
}

// One pass over each list, so that a record with thousands of stale buildings (an old save, or a
// partner copy) is repaired in time proportional to its size.
void UserData::RemoveDeletedBuildings() {
    // Ids are collected first, because decks and modules refer to buildings by id and have to let
    // go of them as well. The records themselves are erased last.
    std::unordered_set<std::string> removed;
    std::int64_t refundGold = 0;
    std::int64_t refundParts = 0;
    for (const BuildingInfo& info : buildingInfos) {
        const MasterBuilding master = MasterData::GetBuilding(info.id);
        if (master.ByteBuffer() && !master.IsDeleted()) continue;
        removed.insert(info.id);
        // Without a master row there is no price to look up, so such a building is removed without
        // a refund.
        if (!master.ByteBuffer()) continue;
        // Each step is paid back at its own price: an eh of 3 returns the sum for steps 1, 2 and
        // 3.
        for (int e = 1; e <= info.eh; ++e) {
            refundGold += MasterData::GetEnhanceGold(master, e);
            refundParts += MasterData::GetEnhanceParts(master, e);
        }
    }
    if (removed.empty()) return;
    for (BuildingDeck& deck : buildingDecks)
        for (int slot = 0; slot < BUILDING_SLOT_COUNT; ++slot)
            if (removed.contains(*deck.Slot(slot))) deck.Slot(slot)->clear();
    for (ModuleInfo& module : moduleInfos)
        if (removed.contains(module.bd)) module.bd.clear();
    AddClamped(gold, refundGold);
    AddClamped(parts, refundParts);
    std::erase_if(buildingInfos, [&](const BuildingInfo& info) { return removed.contains(info.id); });
}

// Works like MigrateBuildings, but each master skill gets a record, with no test of its type or
// deletion, and no skill record is removed.
void UserData::MigrateSkills() {
    for (SkillInfo& info : skillInfos) {
        if (info.v >= 1) continue;
        const MasterSkill master = MasterData::GetSkill(info.id);
        if (master.ByteBuffer() && level >= master.UnlockLevelV0()) info.ul = true;
        info.v = SKILL_DATA_VERSION;
    }
    if (const auto& skills = MasterData::SkillList()) {
        std::unordered_set<std::string> owned = IdsOf(skillInfos);
        for (const MasterSkill& master : *skills) {
            const std::string id = master.Id().value_or(std::string());
            if (!owned.insert(id).second) continue;
            SkillInfo info;
            info.id = id;
            info.v = SKILL_DATA_VERSION;
            skillInfos.push_back(std::move(info));
        }
    }
    const std::int32_t maxEnhance = MasterData::ContentsSetting().SkillMaxEnhance();
    for (SkillInfo& info : skillInfos)
        info.eh = std::min(info.eh, maxEnhance);
}

void UserData::RenameRetiredItems() {
    for (ItemInfo& item : itemInfos) {
        // An id that the master data still knows is kept, even if it stands in the table. For the
        // others only the id changes; the rest of the record stays.
        if (MasterData::GetItem(item.id).ByteBuffer()) continue;
        for (const RetiredItem& retired : kRetiredItems) {
            if (item.id == retired.from) {
                item.id = retired.to;
                break;
            }
        }
    }
}

void UserData::RefundShieldDefUpgrades() {
    const auto found =
        std::find_if(rocketUpgradeInfos.begin(), rocketUpgradeInfos.end(),
                     [](const RocketUpgradeInfo& r) { return r.ty == MasterRocketUpgradeType::ShieldDef; });
    if (found == rocketUpgradeInfos.end() || found->lv <= 0) return;
    const std::int32_t shieldDefLevel = found->lv;
    // Selects each row up to the level reached, so an upgrade at level 3 returns the costs of the
    // lower levels too and not just the last one.
    const auto rows = MasterData::FindAllRocket([shieldDefLevel](const MasterRocket& row) {
        return row.Type() == MasterRocketUpgradeType::ShieldDef && row.Level() <= shieldDefLevel;
    });
    if (rows) {
        for (const MasterRocket& row : *rows) {
            AddClamped(gold, row.Gold());
            AddClamped(parts, row.Parts());
            AddClamped(core, row.Core());
        }
    }
    // Erasing the entry is what makes the refund happen once: the next run finds nothing and
    // returns early. It is erased even when no rows were found.
    std::erase_if(rocketUpgradeInfos,
                  [](const RocketUpgradeInfo& r) { return r.ty == MasterRocketUpgradeType::ShieldDef; });
}

// Weapons carry no version here, so the step only adds missing records and caps eh.
void UserData::MigrateWeapons() {
    if (const auto& weapons = MasterData::WeaponList()) {
        std::unordered_set<std::string> owned = IdsOf(weaponInfos);
        for (const MasterWeapon& master : *weapons) {
            const std::string id = master.Id().value_or(std::string());
            if (!owned.insert(id).second) continue;
            WeaponInfo info;
            info.id = id;
            weaponInfos.push_back(std::move(info));
        }
    }
    const std::int32_t maxEnhance = MasterData::ContentsSetting().WeaponMaxEnhance();
    for (WeaponInfo& info : weaponInfos)
        info.eh = std::min(info.eh, maxEnhance);
}

void UserData::RepairSkinsAndChoices() {
    AddSkin(std::string(kDefaultSkin));
    if (skinId.empty()) skinId = kDefaultSkin;
    // None stands for no choice made yet; another value is left as the player had it.
    if (playContents == MasterPlayContentsType::None) playContents = MasterPlayContentsType::Main;
    if (gameMode == MasterGameModeType::None) gameMode = MasterGameModeType::Standard;
    unlockedContents |= ContentsType::Skin;

    if (const auto& packages = MasterData::PackageList()) {
        for (const MasterPackage& package : *packages) {
            if (package.Type() != MasterElementType::PlayerSkin) continue;
            // The package's own id is what CheckElement is asked about, while ElementId names the
            // skin to add. A skin the player already has is not added again.
            if (!CheckElement(package.Id().value_or(std::string()))) continue;
            const std::string skin = package.ElementId().value_or(std::string());
            if (GetSkinInfo(skin).empty()) AddSkin(skin);
        }
    }
}
