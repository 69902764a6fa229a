/*
 * Replaces the brace placeholders of a skill text with coloured values in one pass from left to
 * right. Fill finds each '{', MatchAt decides whether a placeholder starts there, the lookup gives
 * the value and Formatted turns it into text. The JSON overload of Of is Fill with a lookup into
 * the object's own keys. Inserted values are not scanned again, so a brace inside a value stays as
 * it is.
 */
#include "battle/skills/SkillDescription.h"

// GCC 12 under the sanitizers misreads the format argument's variant as maybe uninitialized.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsNameChar(char c) {
    return IsLetter(c) || IsDigit(c) || c == '_' || IsSpace(c);
}
bool IsFormatChar(char c) {
    return IsLetter(c) || IsDigit(c) || c == '#' || c == ';' || c == '.' || IsSpace(c);
}

std::string WithoutSpaces(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (!IsSpace(c)) out.push_back(c);
    }
    return out;
}

struct Placeholder {
    std::size_t end = 0; // one past the closing brace
    std::string name;
    std::string format; // ":0.#" or empty
};

// The placeholder starting at the brace at `start`, or none. It never looks past the next brace, so the
// whole scan stays linear in the text's length.
std::optional<Placeholder> MatchAt(std::string_view text, std::size_t start) {
    std::size_t i = start + 1;
    while (i < text.size() && IsSpace(text[i])) ++i;
    if (i >= text.size() || !(IsLetter(text[i]) || text[i] == '_')) return std::nullopt;
    const std::size_t nameBegin = i;
    while (i < text.size() && IsNameChar(text[i])) ++i;
    Placeholder found;
    // Spaces inside the name go too: "{ my dmg }" looks up "mydmg".
    found.name = WithoutSpaces(text.substr(nameBegin, i - nameBegin));
    if (i < text.size() && text[i] == ':') {
        const std::size_t formatBegin = i;
        ++i;
        const std::size_t first = i;
        while (i < text.size() && IsFormatChar(text[i])) ++i;
        // A colon needs at least one format character after it, so "{dmg:}" is no placeholder and
        // stays in the text as written.
        if (i == first) return std::nullopt;
        found.format = WithoutSpaces(text.substr(formatBegin, i - formatBegin));
    }
    if (i >= text.size() || text[i] != '}') return std::nullopt;
    found.end = i + 1;
    return found;
}

std::string Formatted(const platform::FormatArg& value, const std::string& format) {
    // The stored format brings its own colon: ":0.#" gives "{0:0.#}", and an empty one gives
    // "{0}".
    const std::string item = "{0" + format + "}";
    const platform::FormatArg args[] = {value};
    std::string text = platform::Format(item, args);
    // The formatter gives a refused format back unchanged: show the plain value instead.
    if (text == item) text = platform::Format("{0}", args);
    return text;
}

std::optional<platform::FormatArg> JsonValue(const nlohmann::ordered_json& value) {
    // The unsigned test comes first because is_number_integer is also true for unsigned numbers,
    // and one above the int64 range would not survive the signed read.
    if (value.is_number_unsigned()) return platform::FormatArg(value.get<std::uint64_t>());
    if (value.is_number_integer()) return platform::FormatArg(value.get<std::int64_t>());
    if (value.is_number_float()) return platform::FormatArg(value.get<double>());
    if (value.is_boolean()) return platform::FormatArg(value.get<bool>());
    if (value.is_string()) return platform::FormatArg(value.get<std::string>());
    return std::nullopt;
}

} // namespace

std::string SkillDescription::Fill(std::string_view description, const Lookup& lookup) {
    std::string out;
    out.reserve(description.size());
    // Everything before this index is already written or dropped. In "Hit {dmg}!" the brace is at
    // 4 and the placeholder ends at 9, so "Hit " goes out, then the value, and the tail starts at
    // "!".
    std::size_t copied = 0;
    for (std::size_t brace = description.find('{'); brace != std::string_view::npos;
         brace = description.find('{', brace + 1)) {
        const std::optional<Placeholder> placeholder = MatchAt(description, brace);
        // A brace that opens no placeholder is not lost: copied stays put, so the next append
        // writes it with the text around it.
        if (!placeholder) continue;
        out.append(description.substr(copied, brace - copied));
        if (const std::optional<platform::FormatArg> value = lookup(placeholder->name)) {
            out.append(COLOR_BEGIN);
            out.append(Formatted(*value, placeholder->format));
            out.append(COLOR_END);
        }
        copied = placeholder->end;
        // The loop searches from brace + 1, which makes this resume right after the closing brace.
        brace = placeholder->end - 1;
    }
    out.append(description.substr(copied));
    return out;
}

std::string SkillDescription::Of(const nlohmann::ordered_json& values, std::string_view description) {
    // Capturing values by reference holds because Fill calls the lookup only before it returns.
    return Fill(description, [&values](std::string_view name) -> std::optional<platform::FormatArg> {
        if (!values.is_object()) return std::nullopt;
        const auto found = values.find(name);
        if (found == values.end()) return std::nullopt;
        return JsonValue(*found);
    });
}
