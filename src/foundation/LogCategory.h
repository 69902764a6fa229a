#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Where a log line comes from: a set of flags.
enum class LogCategory : int32_t {
    None = 0,
    System = 1,
    Data = 2,
    Resource = 4,
    UI = 8,
    Game = 16,
    Service = 32,
    All = -1,
};

constexpr LogCategory operator|(LogCategory a, LogCategory b) {
    return static_cast<LogCategory>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr LogCategory operator&(LogCategory a, LogCategory b) {
    return static_cast<LogCategory>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr LogCategory operator~(LogCategory a) {
    return static_cast<LogCategory>(~static_cast<int32_t>(a));
}

// The flag's name; several flags joined by ", " in ascending order ("System, Data"); None for 0 and All for
// every bit. A value holding bits that have no name prints as its decimal number.
std::string ToString(LogCategory category);

// Reads the text form back, and a decimal number; nothing for an unknown name.
std::optional<LogCategory> ParseLogCategory(std::string_view text);
