/*
 * Converts log category masks to text and back, with one table of flag names serving both
 * directions. Masks that the names cannot fully express travel as decimal numbers, which the
 * parser accepts as well, so every value survives the round trip.
 */
#include "foundation/LogCategory.h"

#include <array>
#include <charconv>
#include <utility>

namespace {

constexpr std::array<std::pair<LogCategory, std::string_view>, 6> kFlags{{
    {LogCategory::System, "System"},
    {LogCategory::Data, "Data"},
    {LogCategory::Resource, "Resource"},
    {LogCategory::UI, "UI"},
    {LogCategory::Game, "Game"},
    {LogCategory::Service, "Service"},
}};

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

} // namespace

std::string ToString(LogCategory category) {
    if (category == LogCategory::None) return "None";
    // All has to be caught before the loop: its unnamed bits would otherwise be left over and
    // print it as "-1".
    if (category == LogCategory::All) return "All";
    auto remaining = static_cast<uint32_t>(category);
    std::string text;
    for (const auto& [flag, name] : kFlags) {
        const auto bit = static_cast<uint32_t>(flag);
        if ((remaining & bit) == 0) continue;
        remaining &= ~bit;
        if (!text.empty()) text += ", ";
        text += name;
    }
    // A single unnamed bit discards the names gathered so far: 65 prints as "65", not as "System,
    // 64".
    if (remaining != 0) return std::to_string(static_cast<int32_t>(category));
    return text;
}

std::optional<LogCategory> ParseLogCategory(std::string_view text) {
    text = Trim(text);
    int32_t number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number to count as one: "3" gives System and Data, while "3x" goes
    // on to the name search and fails there.
    if (error == std::errc{} && end == text.data() + text.size() && !text.empty()) {
        return static_cast<LogCategory>(number);
    }
    LogCategory result = LogCategory::None;
    while (true) {
        const size_t comma = text.find(',');
        const std::string_view name = Trim(text.substr(0, comma));
        if (name == "All") {
            result = LogCategory::All;
        } else if (name != "None") {
            bool known = false;
            for (const auto& [flag, flagName] : kFlags) {
                if (flagName == name) {
                    result = result | flag;
                    known = true;
                }
            }
            // Empty names fail too, so an empty text or a trailing comma yields nothing rather
            // than None.
            if (!known) return std::nullopt;
        }
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return result;
}
