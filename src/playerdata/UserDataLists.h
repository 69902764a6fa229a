#pragma once

#include "masterdata/MasterData.h"
#include "playerdata/ResultCode.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

// Helpers the economy operations share: lookups of saved records by their id or guid, compared
// ordinally (an empty key finds nothing), and the composition test of items and modules.
struct UserDataLists {
    template <class Info, class Key>
    static Info* Find(std::vector<Info>& list, Key Info::*key, const std::string& value) {
        if (value.empty()) return nullptr;
        const auto found =
            std::find_if(list.begin(), list.end(), [&](const Info& info) { return info.*key == value; });
        return found != list.end() ? &*found : nullptr;
    }

    template <class Info, class Key>
    static const Info* Find(const std::vector<Info>& list, Key Info::*key, const std::string& value) {
        return Find(const_cast<std::vector<Info>&>(list), key, value);
    }

    // Removes the first record with that key; false when there is none.
    template <class Info, class Key>
    static bool Remove(std::vector<Info>& list, Key Info::*key, const std::string& value) {
        Info* found = Find(list, key, value);
        if (!found) return false;
        list.erase(list.begin() + (found - list.data()));
        return true;
    }

    // gradeOf gives the master grade of an owned instance (0 when not owned or without master row),
    // known whether the guid names an owned instance with a master row.
    template <class GradeOf, class Known>
    static ResultCode CheckComposition(const std::vector<std::string>& guids, int count, GradeOf gradeOf,
                                       Known known) {
        if (count < 1 || guids.size() != static_cast<std::size_t>(count)) return ResultCode::NeedMoreArgument;
        const int maxGrade = MasterData::ContentsSetting().MaxCompositionGrade();
        for (const std::string& guid : guids)
            if (gradeOf(guid) >= maxGrade) return ResultCode::ReachTheLimitation;
        // A guid listed twice would consume one instance for two.
        std::unordered_set<std::string> seen;
        for (const std::string& guid : guids)
            if (!known(guid) || !seen.insert(guid).second) return ResultCode::NeedMoreData;
        const int grade = gradeOf(guids[0]);
        for (const std::string& guid : guids)
            if (gradeOf(guid) != grade) return ResultCode::InvalidArgument;
        return ResultCode::Success;
    }
};
