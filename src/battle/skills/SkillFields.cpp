/*
 * Turns single JSON values into record members, and a text into a JSON object. DecodeSkillFields
 * calls a ReadInto overload for each key it finds; the int and float ones share NumberOf, which
 * also takes quoted numbers. A failed read leaves the member as it was. Null counts as success:
 * numbers and bools keep their value, while a string is cleared.
 */
#include "battle/skills/SkillFields.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/records/JsonError.h"
#include "platform/records/JsonParse.h"

namespace skillfields {

namespace {

// A number as code-built texts write it ("40", "2.5"): the whole text must be the number.
std::optional<double> QuotedNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // The ptr test refuses trailing characters, as in "40%", and isfinite refuses "inf" and "nan",
    // which from_chars accepts.
    if (error != std::errc{} || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<double> NumberOf(const Json& value) {
    if (value.is_number_integer() || value.is_number_float()) return value.get<double>();
    if (value.is_string()) return QuotedNumber(value.get_ref<const std::string&>());
    return std::nullopt;
}

} // namespace

std::int64_t& DecodeCount() {
    static std::int64_t count = 0;
    return count;
}

bool ReadInto(const Json& value, int& out) {
    if (value.is_null()) return true;
    if (value.is_number_integer()) {
        if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            // Compared as unsigned, so a number above the int64 range is refused instead of
            // turning negative in a signed read.
            if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
            out = static_cast<int>(number);
            return true;
        }
        const auto number = value.get<std::int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return false;
        out = static_cast<int>(number);
        return true;
    }
    // Floats and quoted numbers fit an int only when whole: 3.0 and "40" are read, 2.5 is refused.
    // The range test must come before the cast, which is undefined for a double outside int's
    // range.
    const std::optional<double> number = NumberOf(value);
    if (!number || std::trunc(*number) != *number || *number < std::numeric_limits<int>::min() ||
        *number > std::numeric_limits<int>::max()) {
        return false;
    }
    out = static_cast<int>(*number);
    return true;
}

bool ReadInto(const Json& value, float& out) {
    if (value.is_null()) return true;
    const std::optional<double> number = NumberOf(value);
    // A finite double can still be too large for a float: 1e39 is refused here, before the cast.
    if (!number || std::fabs(*number) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(*number);
    return true;
}

bool ReadInto(const Json& value, bool& out) {
    if (value.is_null()) return true;
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}

bool ReadInto(const Json& value, std::string& out) {
    if (value.is_null()) {
        out.clear();
        return true;
    }
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
}

std::optional<Json> ParseObject(std::string_view text) {
    try {
        // Only a JsonError becomes none; another exception would pass through to the caller.
        Json object = platform::ParseJsonText(text);
        if (!object.is_object()) return std::nullopt;
        return object;
    } catch (const platform::JsonError&) {
        return std::nullopt;
    }
}

} // namespace skillfields
