/*
 * Parses a small bracket markup into lines of runs, each run being text of one colour and one
 * size. Run walks the text, giving finished stretches to Append and bracketed words to Tag, which
 * pushes and pops two stacks whose tops style the next Append. A bracket that Tag refuses stays in
 * the text, so unknown or malformed markup shows as typed. Plain uses the same parser and keeps
 * only the text.
 */
#include "platform/ui/RichText.h"

#include <array>
#include <optional>

namespace platform {

namespace {

// The '>' has to be among the 40 characters after the '<', so a tag's own text can be 39 long.
constexpr size_t kMaxTagLength = 40;

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

std::optional<Color> ParseHex(std::string_view hex) {
    std::array<int, 8> d{};
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    for (size_t i = 0; i < hex.size(); ++i) {
        auto v = HexDigit(hex[i]);
        if (!v) return std::nullopt;
        d[i] = *v;
    }
    auto channel = [&](size_t i) {
        // Short forms double each digit, which is a multiplication by 17: "f80" gives 255, 136 and
        // 0, the same as "ff8800".
        return hex.size() <= 4 ? float(d[i] * 17) / 255.0f : float(d[2 * i] * 16 + d[2 * i + 1]) / 255.0f;
    };
    const bool hasAlpha = hex.size() == 4 || hex.size() == 8;
    return Color{channel(0), channel(1), channel(2), hasAlpha ? channel(3) : 1.0f};
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value.front() == '#') return ParseHex(value.substr(1));
    static constexpr std::pair<std::string_view, Color> kNames[] = {
        {"black", {0, 0, 0}},    {"blue", {0, 0, 1}},          {"cyan", {0, 1, 1}},
        {"green", {0, 0.5f, 0}}, {"grey", {0.5f, 0.5f, 0.5f}}, {"gray", {0.5f, 0.5f, 0.5f}},
        {"lime", {0, 1, 0}},     {"magenta", {1, 0, 1}},       {"orange", {1, 0.65f, 0}},
        {"red", {1, 0, 0}},      {"white", {1, 1, 1}},         {"yellow", {1, 1, 0}},
    };
    for (const auto& [name, color] : kNames) {
        if (value == name) return color;
    }
    return std::nullopt;
}

namespace {

// The tags that change nothing here but are not text either.
bool IsDroppedTag(std::string_view tag) {
    return tag == "b" || tag == "/b" || tag == "i" || tag == "/i";
}

// "size=n" with n a whole number of pixels in 1..500; anything else is no size tag.
std::optional<int> SizeOf(std::string_view tag) {
    if (!tag.starts_with("size=")) return std::nullopt;
    std::string_view digits = tag.substr(5);
    if (digits.size() >= 2 && (digits.front() == '"' || digits.front() == '\'') && digits.back() == digits.front())
        digits = digits.substr(1, digits.size() - 2);
    // At most three digits also keeps the sum below far from overflow.
    if (digits.empty() || digits.size() > 3) return std::nullopt;
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > 500) return std::nullopt;
    return value;
}

// Colours and sizes have separate stacks, so their tags need not nest: closing a colour leaves a
// size opened after it in force.
struct Parser {
    explicit Parser(Color baseColor) : base(baseColor) {}

    Color base;
    // One line exists from the start, so Append can use lines.back() and an empty text yields one
    // empty line.
    std::vector<TextLine> lines{TextLine{}};
    std::vector<Color> colors;
    std::vector<int> sizes;

    Color Current() const { return colors.empty() ? base : colors.back(); }
    int CurrentSize() const { return sizes.empty() ? 0 : sizes.back(); }

    void Append(std::string_view text) {
        if (text.empty()) return;
        TextLine& line = lines.back();
        const Color color = Current();
        const int size = CurrentSize();
        if (!line.empty() && line.back().color == color && line.back().size == size) {
            line.back().text.append(text);
        } else {
            line.push_back({std::string(text), color, size});
        }
    }

    // True when the text between the brackets is a tag this markup knows.
    bool Tag(std::string_view tag) {
        if (tag.starts_with("color=")) {
            auto color = RichText::ParseColor(tag.substr(6));
            if (!color) return false;
            // The base's alpha fades tagged text too: a base alpha of 0.5 and a tag alpha of 0.5
            // give 0.25.
            color->a *= base.a;
            colors.push_back(*color);
            return true;
        }
        if (tag == "/color") {
            // A closing tag with nothing open is still swallowed as a tag and changes nothing.
            if (!colors.empty()) colors.pop_back();
            return true;
        }
        if (const auto size = SizeOf(tag)) {
            sizes.push_back(*size);
            return true;
        }
        if (tag == "/size") {
            if (!sizes.empty()) sizes.pop_back();
            return true;
        }
        return IsDroppedTag(tag);
    }

    void Run(std::string_view text) {
        size_t start = 0;
        size_t i = 0;
        while (i < text.size()) {
            const char c = text[i];
            if (c == '\n') {
                Append(text.substr(start, i - start));
                // The stacks are left alone, so a tag opened on one line holds on the next. A
                // newline at the very end adds an empty line.
                lines.emplace_back();
                start = ++i;
                continue;
            }
            if (c == '<') {
                // Tags are short; looking no further keeps a text full of '<' linear.
                const size_t found = text.substr(i + 1, kMaxTagLength).find('>');
                if (found != std::string_view::npos) {
                    const size_t close = i + 1 + found;
                    // The text so far keeps the colour it was written in; runs of one colour merge
                    // again when the brackets turn out to be text.
                    Append(text.substr(start, i - start));
                    start = i;
                    // Append has to come before this, or the text ahead of the tag would take the
                    // tag's style.
                    if (Tag(text.substr(i + 1, close - i - 1))) {
                        start = i = close + 1;
                        continue;
                    }
                }
            }
            // After a refused bracket the scan goes on with the very next character, so "<<b>"
            // gives the text "<" and still finds the tag b.
            ++i;
        }
        Append(text.substr(start));
    }
};

}  // namespace

std::vector<TextLine> RichText::Parse(std::string_view text, Color base) {
    Parser parser(base);
    parser.Run(text);
    // A member of a local is not moved on return by itself; without the move the lines would be
    // copied.
    return std::move(parser.lines);
}

std::string RichText::Plain(std::string_view text) {
    std::string plain;
    // The base colour does not reach the result, so any would do.
    const std::vector<TextLine> lines = Parse(text, Color::White());
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) plain += '\n';
        for (const TextRun& run : lines[i]) plain += run.text;
    }
    return plain;
}

}  // namespace platform
