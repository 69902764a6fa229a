#include "battle/magics/GameMagic.h"

#include "masterdata/MasterData.h"

// The description texts may come from a player's custom text file, so the placeholders are found by one
// linear scan instead of a regular expression. A placeholder is "{" name [":" format] "}": the name a
// letter or '_' and then letters, digits and '_'; the format one or more of '0'-'9', '#', ';', '.' and
// the characters from 'A' to 'z' (which takes in "[\]^_`" between the two letter ranges).

namespace {

bool IsNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsNamePart(char c) { return IsNameStart(c) || (c >= '0' && c <= '9'); }
bool IsFormatPart(char c) { return (c >= 'A' && c <= 'z') || (c >= '0' && c <= '9') || c == '#' || c == ';' || c == '.'; }

// The end (one past '}') of a placeholder starting at `at` (a '{'), and its name; 0 when none starts there.
size_t MatchPlaceholder(std::string_view text, size_t at, std::string_view& name) {
    size_t i = at + 1;
    if (i >= text.size() || !IsNameStart(text[i])) return 0;
    const size_t nameStart = i;
    while (i < text.size() && IsNamePart(text[i])) ++i;
    name = text.substr(nameStart, i - nameStart);
    if (i < text.size() && text[i] == ':') {
        const size_t formatStart = ++i;
        while (i < text.size() && IsFormatPart(text[i])) ++i;
        if (i == formatStart) return 0;
    }
    return i < text.size() && text[i] == '}' ? i + 1 : 0;
}

std::string Replacement(std::string_view name) {
    const MasterParameter row = MasterData::GetParameter(std::string(name));
    const std::optional<std::string> value = row.ByteBuffer() != nullptr ? row.Value() : std::nullopt;
    if (!value) return {};
    std::string shown;
    shown.reserve(value->size());
    for (char c : *value) {
        if (c != '-') shown.push_back(c);
    }
    // The value is text, so a numeric format part leaves it as it is.
    return "<color=#00FF00>" + shown + "</color>";
}

} // namespace

std::string GameMagic::GetDescription(std::string_view description) {
    std::string out;
    out.reserve(description.size());
    size_t i = 0;
    while (i < description.size()) {
        const size_t open = description.find('{', i);
        if (open == std::string_view::npos) break;
        out.append(description.substr(i, open - i));
        std::string_view name;
        const size_t end = MatchPlaceholder(description, open, name);
        if (end == 0) {
            out.push_back('{');
            i = open + 1;
            continue;
        }
        out.append(Replacement(name));
        i = end;
    }
    if (i < description.size()) out.append(description.substr(i));
    return out;
}
