/*
 * Orders icons by their stored sort values and drives the sort button. Each kind's comparator
 * picks the compared field by sort key and passes it through Then to Compare, which returns the
 * sign. Next steps through a per-kind cycle with After, and LabelOf turns a key into its text key
 * and arrow. Nothing here keeps state, but the cycles, the comparators' cases and the numeric
 * values of EntitySortingType have to agree with each other.
 */
#include "lobby/icons/IconSort.h"

#include <array>
#include <span>

namespace IconSort {

namespace {

using T = EntitySortingType;
constexpr int kOutsideRows = 1;

// Compares the chosen field in the asked direction and breaks ties by level or index. The
// tie-break ascends either way, so switching from a Down key to its Up key doesn't simply reverse
// the list: equal entries keep their order among themselves.
int Then(const IconEntityStatusData& a, const IconEntityStatusData& b, std::int64_t va, std::int64_t vb, bool ascending,
         bool byLevel) {
    return byLevel ? Compare({{va, vb, ascending}, {a.level, b.level, true}})
                   : Compare({{va, vb, ascending}, {a.index, b.index, true}});
}

}  // namespace

int Compare(std::initializer_list<Key> keys) {
    for (const Key& key : keys) {
        if (key.a == key.b) continue;
        const bool less = key.a < key.b;
        // For a = 3 and b = 5, less is true: an ascending key gives -1, so a goes first, and a
        // descending key gives 1.
        return (less == key.ascending) ? -1 : 1;
    }
    return 0;
}

int Building(const IconEntityStatusData& a, const IconEntityStatusData& b, EntitySortingType type) {
    switch (type) {
        // Down keys pass ascending as true here, so the lowest level comes first; the Up keys
        // start with the highest.
        case T::Level_Down: return Then(a, b, a.level, b.level, true, false);
        case T::Level_Up: return Then(a, b, a.level, b.level, false, false);
        // Enhancement and resource ties fall back to level, not index. Two buildings equal in both
        // compare as 0, and only a stable sort keeps their order.
        case T::Enhance_Down: return Then(a, b, a.enhance, b.enhance, true, true);
        case T::Enhance_Up: return Then(a, b, a.enhance, b.enhance, false, true);
        case T::Resource_Down: return Then(a, b, a.resource, b.resource, true, true);
        case T::Resource_Up: return Then(a, b, a.resource, b.resource, false, true);
        default: return kOutsideRows;
    }
}

int Skill(const IconEntityStatusData& a, const IconEntityStatusData& b, EntitySortingType type) {
    switch (type) {
        case T::Level_Down: return Then(a, b, a.level, b.level, true, false);
        case T::Level_Up: return Then(a, b, a.level, b.level, false, false);
        case T::Enhance_Down: return Then(a, b, a.enhance, b.enhance, true, false);
        case T::Enhance_Up: return Then(a, b, a.enhance, b.enhance, false, false);
        case T::Power_Down: return Then(a, b, a.power, b.power, true, false);
        case T::Power_Up: return Then(a, b, a.power, b.power, false, false);
        default: return kOutsideRows;
    }
}

int Weapon(const IconEntityStatusData& a, const IconEntityStatusData& b, EntitySortingType type) {
    switch (type) {
        case T::Chapter_Down: return Then(a, b, a.chapter, b.chapter, true, false);
        case T::Chapter_Up: return Then(a, b, a.chapter, b.chapter, false, false);
        case T::Enhance_Down: return Then(a, b, a.enhance, b.enhance, true, false);
        case T::Enhance_Up: return Then(a, b, a.enhance, b.enhance, false, false);
        default: return kOutsideRows;
    }
}

int Item(const IconEntityStatusData& a, const IconEntityStatusData& b, EntitySortingType type) {
    switch (type) {
        case T::Grade_Down: return Then(a, b, a.grade, b.grade, true, false);
        case T::Grade_Up: return Then(a, b, a.grade, b.grade, false, false);
        case T::Get_Down: return Then(a, b, a.time, b.time, true, false);
        case T::Get_Up: return Then(a, b, a.time, b.time, false, false);
        default: return kOutsideRows;
    }
}

int Module(const IconEntityStatusData& a, const IconEntityStatusData& b, EntitySortingType type) {
    switch (type) {
        case T::Grade_Down: return Then(a, b, a.grade, b.grade, false, false);
        case T::Grade_Up: return Then(a, b, a.grade, b.grade, true, false);
        case T::Get_Down: return Then(a, b, a.time, b.time, true, false);
        case T::Get_Up: return Then(a, b, a.time, b.time, false, false);
        default: return kOutsideRows;
    }
}

int BuildingCard(const IconEntityStatusData& a, const IconEntityStatusData& b, EntitySortingType type) {
    switch (type) {
        case T::Unlock_Down:
            // For cards, level holds the packed key built in IconBuildingCardComponent::Refresh,
            // so fusion cards come last here and first under Unlock_Up. Cards of one building
            // share that key, and the lower card level goes first in both directions.
            return Compare({{a.level, b.level, true}, {a.dataLevel, b.dataLevel, true}, {a.index, b.index, true}});
        case T::Unlock_Up:
            return Compare({{a.level, b.level, false}, {a.dataLevel, b.dataLevel, true}, {a.index, b.index, true}});
        case T::BuildingLevel_Down: return Then(a, b, a.dataLevel, b.dataLevel, true, false);
        case T::BuildingLevel_Up: return Then(a, b, a.dataLevel, b.dataLevel, false, false);
        case T::Get_Down: return Then(a, b, a.time, b.time, true, false);
        case T::Get_Up: return Then(a, b, a.time, b.time, false, false);
        default: return kOutsideRows;
    }
}

int Encyclopedia(std::optional<std::int32_t> a, std::optional<std::int32_t> b) {
    if (a && b) return Compare({{*a, *b, true}});
    // At least one side is empty at this point, so a alone decides.
    return a ? -1 : 1;
}

namespace {

// Each key in a cycle needs a case in that kind's comparator; otherwise the button would reach a
// key that answers kOutsideRows and leaves the list unsorted.
constexpr std::array kBuildingCycle{T::Level_Down, T::Level_Up, T::Enhance_Down, T::Enhance_Up, T::Resource_Down, T::Resource_Up};
constexpr std::array kSkillCycle{T::Level_Down, T::Level_Up, T::Enhance_Down, T::Enhance_Up, T::Power_Down, T::Power_Up};
constexpr std::array kGradeCycle{T::Grade_Down, T::Grade_Up, T::Get_Down, T::Get_Up};
constexpr std::array kWeaponCycle{T::Chapter_Down, T::Chapter_Up, T::Enhance_Down, T::Enhance_Up};
constexpr std::array kCardCycle{T::Unlock_Down, T::Unlock_Up, T::BuildingLevel_Down, T::BuildingLevel_Up, T::Get_Down, T::Get_Up};

EntitySortingType After(std::span<const EntitySortingType> cycle, EntitySortingType current) {
    for (size_t i = 0; i < cycle.size(); ++i) {
        // The modulo wraps the last key to the first: in a cycle of six, index 5 leads to 6 % 6 =
        // 0.
        if (cycle[i] == current) return cycle[(i + 1) % cycle.size()];
    }
    return cycle.front();
}

}  // namespace

std::optional<EntitySortingType> Next(MasterElementType kind, EntitySortingType current) {
    switch (kind) {
        case MasterElementType::Building: return After(kBuildingCycle, current);
        case MasterElementType::Skill: return After(kSkillCycle, current);
        case MasterElementType::Module:
        case MasterElementType::Item: return After(kGradeCycle, current);
        case MasterElementType::Weapon: return After(kWeaponCycle, current);
        case MasterElementType::BuildingCard: return After(kCardCycle, current);
        default: return std::nullopt;
    }
}

std::optional<Label> LabelOf(EntitySortingType type) {
    static constexpr std::array<const char*, 9> kKeys{"sort_level",   "sort_unlock",   "sort_building_level",
                                                      "sort_chapter", "sort_enhance",  "sort_resource",
                                                      "sort_power",   "sort_grade",    "sort_get"};
    // Relies on the enum's numbering: 1 to 9 are the Down keys and 10 to 18 the Up keys, both in
    // the order of kKeys. So 3 and 12 both give "sort_building_level", with different arrows.
    // Renumbering the enum would mislabel the button without a compile error.
    const int value = static_cast<int>(type);
    if (value >= 1 && value <= 9) return Label{kKeys[size_t(value - 1)], " \u25BC"};
    if (value >= 10 && value <= 18) return Label{kKeys[size_t(value - 10)], " \u25B2"};
    return std::nullopt;
}

}  // namespace IconSort
