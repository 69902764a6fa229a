/*
 * Translates between key codes and the names content uses, in both directions. Letters and digits
 * are computed from their ASCII codes; the other keys come from the kNamed table, which both
 * directions search, so a further key needs one entry there. The two functions undo each other for
 * every key that has a name.
 */
#include "platform/input/KeyCode.h"

#include <array>
#include <string>
#include <utility>

namespace platform {

namespace {

struct NamedKey {
    KeyCode key;
    std::string_view name;
};

constexpr NamedKey kNamed[] = {
    {KeyCode::Backspace, "Backspace"},
    {KeyCode::Tab, "Tab"},
    {KeyCode::Return, "Return"},
    {KeyCode::Escape, "Escape"},
    {KeyCode::Space, "Space"},
    {KeyCode::Delete, "Delete"},
    {KeyCode::UpArrow, "UpArrow"},
    {KeyCode::DownArrow, "DownArrow"},
    {KeyCode::RightArrow, "RightArrow"},
    {KeyCode::LeftArrow, "LeftArrow"},
    {KeyCode::Insert, "Insert"},
    {KeyCode::Home, "Home"},
    {KeyCode::End, "End"},
    {KeyCode::PageUp, "PageUp"},
    {KeyCode::PageDown, "PageDown"},
    {KeyCode::F1, "F1"},
    {KeyCode::F2, "F2"},
    {KeyCode::F3, "F3"},
    {KeyCode::F4, "F4"},
    {KeyCode::F5, "F5"},
    {KeyCode::F6, "F6"},
    {KeyCode::F7, "F7"},
    {KeyCode::F8, "F8"},
    {KeyCode::F9, "F9"},
    {KeyCode::F10, "F10"},
    {KeyCode::F11, "F11"},
    {KeyCode::F12, "F12"},
    {KeyCode::LeftShift, "LeftShift"},
    {KeyCode::RightShift, "RightShift"},
    {KeyCode::LeftControl, "LeftControl"},
    {KeyCode::RightControl, "RightControl"},
    {KeyCode::LeftAlt, "LeftAlt"},
    {KeyCode::RightAlt, "RightAlt"},
    {KeyCode::Minus, "Minus"},
    {KeyCode::Equals, "Equals"},
    {KeyCode::Plus, "Plus"},
    {KeyCode::Back, "Back"},
};

// "A".."Z" and "Alpha0".."Alpha9", built once.
struct GeneratedNames {
    std::array<std::string, 26> letters;
    std::array<std::string, 10> digits;
    GeneratedNames() {
        for (int i = 0; i < 26; ++i) letters[size_t(i)] = std::string(1, char('A' + i));
        for (int i = 0; i < 10; ++i) digits[size_t(i)] = "Alpha" + std::to_string(i);
    }
};

// Name hands out views into these strings, so they must outlive the call; a function-local static
// is built on first use and then kept.
const GeneratedNames& Generated() {
    static const GeneratedNames names;
    return names;
}

}  // namespace

std::string_view KeyCodes::Name(KeyCode key) {
    const int code = static_cast<int>(key);
    // W has code 119, and 119 - 97 picks letters[22], which is "W".
    if (code >= 'a' && code <= 'z') return Generated().letters[size_t(code - 'a')];
    if (code >= '0' && code <= '9') return Generated().digits[size_t(code - '0')];
    for (const NamedKey& named : kNamed) {
        if (named.key == key) return named.name;
    }
    return {};
}

std::optional<KeyCode> KeyCodes::FromName(std::string_view name) {
    // Case matters: "W" gives 87 - 65 + 97 = 119, while "w" falls through to the table and ends as
    // nullopt.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return static_cast<KeyCode>(name[0] - 'A' + 'a');
    // "Alpha7" is taken by its last character, whose ASCII code 55 is the key's code. The size is
    // tested first, so name[5] exists.
    if (name.size() == 6 && name.starts_with("Alpha") && name[5] >= '0' && name[5] <= '9')
        return static_cast<KeyCode>(name[5]);
    for (const NamedKey& named : kNamed) {
        if (named.name == name) return named.key;
    }
    return std::nullopt;
}

}  // namespace platform
