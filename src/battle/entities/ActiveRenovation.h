#pragma once

#include <optional>
#include <vector>

#include "playerdata/UserDataRecords.h"

// The rolled stats of the active renovation slot of a saved building or weapon record; none when the
// record has no slots or the active index lies outside them. Named apart from the lobby icons' copying
// form: the two signatures differ only in their result, so one name would make the linker pick either.
inline const std::vector<UserDataRecords::RenovationInfo>*
ActiveRenovationStats(const std::optional<std::vector<UserDataRecords::RenovationSlotInfo>>& slots, int activeIndex) {
    if (!slots || activeIndex < 0 || activeIndex >= static_cast<int>(slots->size())) return nullptr;
    return &(*slots)[static_cast<size_t>(activeIndex)].v;
}
