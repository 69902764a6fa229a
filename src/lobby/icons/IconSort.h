#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>

#include "lobby/icons/IconEntityStatusData.h"
#include "masterdata/MasterEnums.h"
#include "playerdata/PlayerDataEnums.h"

// The order of each icon kind for each sort key, on the icons' sort values: negative when a goes
// first, 0 on a tie, positive when it goes after. A key outside a kind's rows answers 1 whoever the
// other icon is, so it is no order at all: lists sort with "less" as CompareTo(a, b) < 0 only, which a
// stable sort keeps as the entities' own order.
namespace IconSort {

struct Key {
    std::int64_t a = 0;
    std::int64_t b = 0;
    bool ascending = true;
};
// The first key that does not tie decides.
int Compare(std::initializer_list<Key> keys);

int Building(const IconEntityStatusData& a, const IconEntityStatusData& b, EntitySortingType type);
int Skill(const IconEntityStatusData& a, const IconEntityStatusData& b, EntitySortingType type);
int Weapon(const IconEntityStatusData& a, const IconEntityStatusData& b, EntitySortingType type);
int Item(const IconEntityStatusData& a, const IconEntityStatusData& b, EntitySortingType type);
// The grade runs the other way: Grade_Down puts the highest first.
int Module(const IconEntityStatusData& a, const IconEntityStatusData& b, EntitySortingType type);
int BuildingCard(const IconEntityStatusData& a, const IconEntityStatusData& b, EntitySortingType type);
// Master records by their index, a record before none; the key plays no part. Two icons without a
// record both answer 1.
int Encyclopedia(std::optional<std::int32_t> a, std::optional<std::int32_t> b);

// The sort button's cycle of a kind: the key after the stored one (a key outside the cycle starts it
// again); none for a kind without a cycle.
std::optional<EntitySortingType> Next(MasterElementType kind, EntitySortingType current);
// The label's text key and arrow of a key; none for None or a value outside the keys.
struct Label {
    const char* key;
    const char* arrow;
};
std::optional<Label> LabelOf(EntitySortingType type);

}  // namespace IconSort
