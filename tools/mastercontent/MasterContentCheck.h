#pragma once

#include <string>
#include <vector>

// Checks the loaded master data as a whole: every settings table and table present, and every id
// that one table names found in the table it names. Answers the problems found.
class MasterContentCheck {
public:
    static std::vector<std::string> Run();
};
