#pragma once

#include <string>

#include "playerdata/UserDataRecords.h"

// The id a deck list knows an entity by, read in place: the master id of buildings and skills, the
// instance guid of items and modules (what the icons answer as DataId).
inline const std::string& DeckIdOf(const UserDataRecords::BuildingInfo& r) { return r.id; }
inline const std::string& DeckIdOf(const UserDataRecords::SkillInfo& r) { return r.id; }
inline const std::string& DeckIdOf(const UserDataRecords::ItemInfo& r) { return r.gd; }
inline const std::string& DeckIdOf(const UserDataRecords::ModuleInfo& r) { return r.gd; }

template <class Icon> const std::string& DeckIdOf(const Icon* icon) {
    static const std::string none;
    return icon != nullptr && icon->Data() ? DeckIdOf(*icon->Data()) : none;
}
