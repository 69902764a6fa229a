/*
 * Works out values from the saved records, such as text forms, star, medal and trophy results, and
 * gives access to deck slots by index. The deck types keep their slots as separate fields, and
 * Slot turns an index into a pointer to one of them, which lets the deck operations loop over
 * slots and write to them.
 */
#include "playerdata/UserDataRecords.h"

#include "masterdata/MasterData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/records/TextFormat.h"
#include "platform/math/Rounding.h"

namespace {

// The enum's name, or its number for a value that names no member.
template <class E> std::string NameOr(const char* name, E value) {
    if (name != nullptr && *name != '\0') return name;
    return std::to_string(static_cast<std::int32_t>(value));
}

// Gathers the slot addresses in argument order, so the list in each Slot method decides which
// field an index means: 0 is s1. A negative index, or one past the last slot, gives null.
template <class Deck> auto* SlotOf(Deck& deck, int index, auto&&... slots) {
    decltype(&deck.s1) all[] = {&slots...};
    return index >= 0 && index < static_cast<int>(std::size(all)) ? all[index] : nullptr;
}

} // namespace

std::string UserDataRecords::PlayContentsInfo::ToString() const {
    return NameOr(MasterSchema::EnumNameMasterPlayContentsType(type), type);
}

// Counts come from the save file, so their sums stop at the int range instead of wrapping.
std::int32_t UserDataRecords::PlanetInfo::TotalStarCount() const {
    return platform::SaturateToInt(std::int64_t{es} + ns + hs);
}

std::int32_t UserDataRecords::PlanetInfo::GetTrophy() const {
    return GetTrophy(MasterData::GetPlanet(id));
}

// Tests run from the highest grade down, so the first threshold that mc meets wins: reaching Gold
// but not Platinum gives 3. Grade 1 ignores mc and needs both nc and lm to reach the master's
// totals. Without a master row the result is 0.
std::int32_t UserDataRecords::PlanetInfo::GetTrophy(const MasterPlanet& master) const {
    if (!master.ByteBuffer()) return 0;
    if (mc >= master.DiamondTrophy()) return 5;
    if (mc >= master.PlatinumTrophy()) return 4;
    if (mc >= master.GoldTrophy()) return 3;
    if (mc >= master.SilverTrophy()) return 2;
    if (nc >= master.TotalStageCount() && lm >= master.TotalLandingMissionCount()) return 1;
    return 0;
}

std::int32_t UserDataRecords::StageInfo::TotalMedalCount() const {
    return platform::SaturateToInt(std::int64_t{cm} + (hc ? 1 : 0));
}

std::string UserDataRecords::StageInfo::ToString() const {
    // With id n01 and no 5 this gives n01_05, or n01_sp05 when sp is set.
    return platform::Format(sp ? "{0}_sp{1:00}" : "{0}_{1:00}", id, no);
}

std::string UserDataRecords::RocketUpgradeInfo::ToString() const {
    return NameOr(MasterSchema::EnumNameMasterRocketUpgradeType(ty), ty);
}

std::string* UserDataRecords::BuildingDeck::Slot(int index) {
    return SlotOf(*this, index, s1, s2, s3, s4, s5, s6, s7, s8, s9, s10, s11, s12);
}

const std::string* UserDataRecords::BuildingDeck::Slot(int index) const {
    return const_cast<BuildingDeck*>(this)->Slot(index);
}

void UserDataRecords::BuildingDeck::Clear() {
    // The 12 must match the number of slots listed in Slot, since a higher index would yield null.
    for (int i = 0; i < 12; ++i)
        Slot(i)->clear();
}

std::string* UserDataRecords::SkillDeck::Slot(int index) {
    return SlotOf(*this, index, s1, s2, s3);
}

const std::string* UserDataRecords::SkillDeck::Slot(int index) const {
    return const_cast<SkillDeck*>(this)->Slot(index);
}

std::string* UserDataRecords::ItemDeck::Slot(int index) {
    return SlotOf(*this, index, s1, s2, s3);
}

const std::string* UserDataRecords::ItemDeck::Slot(int index) const {
    return const_cast<ItemDeck*>(this)->Slot(index);
}

// The list is absent until the first entry is added. Duplicate ids are accepted.
void UserDataRecords::TechDeck::Add(const std::string& id) {
    if (!list) list.emplace();
    list->push_back(TechInfo{id});
}

// Later entries move up by one. Removing the last entry leaves an empty list, not an absent one.
void UserDataRecords::TechDeck::RemoveAt(int index) {
    if (!list || index < 0 || index >= static_cast<int>(list->size())) return;
    list->erase(list->begin() + index);
}

std::string UserDataRecords::BoosterInfo::ToString() const {
    return NameOr(MasterSchema::EnumNameMasterBoosterType(ty), ty);
}

// A set rw counts as 3 stars, whatever sc would give.
std::int32_t UserDataRecords::StageRewardInfo::GetStarCount(const MasterStage& master) const {
    return rw ? 3 : MasterData::GetStarCount(master, sc);
}

std::string UserDataRecords::ExpeditionInfo::ToString() const {
    return platform::Format("{0:00}_{1:00}", no, cl);
}

std::string UserDataRecords::OperationInfo::ToString() const {
    return platform::Format("{0}_{1:00}", NameOr(MasterSchema::EnumNameMasterOperationContentsType(ty), ty),
                            cl);
}
