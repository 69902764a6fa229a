#pragma once

#include <string>
#include <vector>

// What a stage's wave list does not name: the creatures and field objects that its monsters, its boss
// and its field objects bring along. The rules run once, group by group in a fixed order (monsters,
// the boss, field objects), each row testing the sets as they stand when it is reached.
struct StageContents {
    std::string property;
    std::string bossMonsterId;
    // In first-seen order, without duplicates.
    std::vector<std::string> monsterIds;
    std::vector<std::string> fieldObjectIds;

    // Adds an id once; answers whether it was new.
    static bool AddUnique(std::vector<std::string>& ids, const std::string& id);
    static bool Contains(const std::vector<std::string>& ids, const std::string& id);
};

class StageCompanions {
public:
    StageCompanions() = delete;
    static void Apply(StageContents& contents);
};
