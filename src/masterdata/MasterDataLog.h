#pragma once

#include <string_view>

// The one place where master data writes category lines ("[Data] ..."), so that they can be sent
// through the game's category logger once it exists.
class MasterDataLog {
public:
    static void Info(std::string_view category, std::string_view message);
    static void Warning(std::string_view category, std::string_view message);
    static void Error(std::string_view category, std::string_view message);
};
