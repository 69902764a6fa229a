/*
 * Turns a text into placed lines. The text is first split into paragraphs of coloured runs, with
 * or without reading tags; each paragraph is split into words, which are gathered into lines up to
 * the width. Lay then drops the lines that do not fit the height, if asked to, and aligns the
 * rest. Widths and line heights come from the measure passed in, so the result holds for that
 * measure and font only.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/ui/TextMeasure.h"

namespace platform {

namespace {

// Lets a line that fits exactly survive float rounding in the width and height tests.
constexpr float kSlack = 1e-3f;

// Extends the last run when colour and size match, so text added a character at a time does not
// end up as one run per character.
void Append(TextLine& runs, Color color, int size, std::string_view piece) {
    if (!runs.empty() && runs.back().color == color && runs.back().size == size) {
        runs.back().text += piece;
    } else {
        runs.push_back({std::string(piece), color, size});
    }
}

// A word with the spaces before it; its parts keep their colours, so a word may span runs.
struct Word {
    TextLine parts;
    bool breaksBefore = false;  // a line may break before it
};

// The code point starting at byte i of a UTF-8 text (a stray byte reads as itself), and its length.
char32_t CodePoint(std::string_view text, size_t i, size_t& length) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte tells the length. E4 B8 AD has three bytes: 4 from the lead, then 0x38 and
    // 0x2D, six bits each, make 0x4E2D.
    length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A sequence cut off by the end of the text is read as a single byte, which keeps the loop
    // below inside the text.
    if (i + length > text.size()) length = 1;
    if (length == 1) return lead;
    char32_t c = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    return c;
}

// Chinese and Japanese are written without spaces: a line may break on either side of an ideograph,
// a kana or a full-width sign, except before closing punctuation and after opening punctuation.
bool IsWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x31FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

bool IsClosing(char32_t c) {
    constexpr std::u32string_view kClosing = U"、。，．：；！？）」』】〕〉》〗〙〛｝］ー々ゝゞヽヾ・";
    return kClosing.find(c) != std::u32string_view::npos || c == ',' || c == '.' || c == ':' || c == ';' ||
           c == '!' || c == '?' || c == ')' || c == ']' || c == '}' || c == '%';
}

bool IsOpening(char32_t c) {
    constexpr std::u32string_view kOpening = U"（「『【〔〈《〖〘〚｛［";
    return kOpening.find(c) != std::u32string_view::npos || c == '(' || c == '[' || c == '{';
}

// One wide neighbour is enough to allow a break, so Latin text beside an ideograph can part from
// it; two Latin letters never do.
bool BreaksBetween(char32_t before, char32_t after) {
    return (IsWide(before) || IsWide(after)) && !IsClosing(after) && !IsOpening(before);
}

// The state carries over from run to run, so a colour change inside a word does not split it.
// Spaces go with the word after them: "ab  cd" becomes "ab" and "  cd", and trailing spaces form a
// word of their own.
void SplitWords(const TextLine& paragraph, std::vector<Word>& words) {
    Word current;
    bool letters = false;
    char32_t previous = 0;
    for (const TextRun& run : paragraph) {
        for (size_t i = 0; i < run.text.size();) {
            size_t length = 1;
            const char32_t c = CodePoint(run.text, i, length);
            if (c == ' ' && letters) {
                words.push_back(std::move(current));
                current = {{}, true};
                letters = false;
            } else if (c != ' ' && letters && BreaksBetween(previous, c)) {
                words.push_back(std::move(current));
                current = {{}, true};
            }
            if (c == ' ' && current.parts.empty()) current.breaksBefore = true;
            if (c != ' ') {
                letters = true;
                previous = c;
            }
            Append(current.parts, run.color, run.size, std::string_view(run.text).substr(i, length));
            i += length;
        }
    }
    if (!current.parts.empty()) words.push_back(std::move(current));
}

// The measure in the text's font.
struct FontMeasure {
    const TextMeasure& measure;
    std::string_view font;
    float Width(std::string_view text, int size) const { return measure.Width(text, size, font); }
};

float WidthOf(const TextLine& parts, int size, const FontMeasure& measure) {
    float width = 0.0f;
    for (const TextRun& part : parts) width += measure.Width(part.text, part.SizeOr(size));
    return width;
}

void TrimLeadingSpaces(TextLine& parts) {
    while (!parts.empty()) {
        std::string& text = parts.front().text;
        // For a run of spaces only, the search finds nothing and the minimum erases the whole run;
        // the loop then goes on, as the spaces may span several runs.
        text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
        if (!text.empty()) return;
        parts.erase(parts.begin());
    }
}

// One paragraph as lines, broken before a word that would pass the width.
void LayParagraph(const TextLine& paragraph, float width, int size, const FontMeasure& measure, bool wrap,
                  std::vector<LaidTextLine>& lines) {
    std::vector<Word> words;
    SplitWords(paragraph, words);
    LaidTextLine current;
    for (Word& word : words) {
        float wordWidth = WidthOf(word.parts, size, measure);
        // The first word of a line is always taken, so a word wider than the width stands on a
        // line of its own and passes the edge. At width 100, a line of 60 and a word of 45 with
        // its space break.
        if (wrap && word.breaksBefore && !current.runs.empty() && current.width + wordWidth > width + kSlack) {
            lines.push_back(std::move(current));
            current = {};
            TrimLeadingSpaces(word.parts);
            if (word.parts.empty()) continue;
            // Measured again, since the spaces trimmed at the line's start no longer count.
            wordWidth = WidthOf(word.parts, size, measure);
        }
        for (const TextRun& part : word.parts) Append(current.runs, part.color, part.size, part.text);
        current.width += wordWidth;
    }
    // Also adds the line of an empty paragraph, so a blank line in the text keeps its height.
    lines.push_back(std::move(current));
}

// The text split at line breaks, one run of the base colour each, tags left as text.
std::vector<TextLine> PlainLines(std::string_view text, Color base) {
    std::vector<TextLine> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        const std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // An empty line becomes a paragraph without runs, and a text ending in a line break yields
        // one more such paragraph.
        lines.push_back(line.empty() ? TextLine{} : TextLine{TextRun{std::string(line), base}});
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace

std::vector<LaidTextLine> TextLayout::Lay(std::string_view text, Color base, float width, float height,
                                          int pixelSize, const TextSettings& settings, const TextMeasure& measure,
                                          std::string_view font) {
    std::vector<LaidTextLine> lines;
    if (text.empty()) return lines;
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    for (const TextLine& paragraph : settings.richText ? RichText::Parse(text, base) : PlainLines(text, base)) {
        LayParagraph(paragraph, width, pixelSize, FontMeasure{measure, font}, wrap, lines);
    }
    const float lineHeight = measure.LineHeight(pixelSize, font) * settings.lineSpacing;
    if (settings.verticalOverflow == VerticalWrapMode::Truncate && lineHeight > 0.0f) {
        const float fitting = std::floor((height + kSlack) / lineHeight);
        // At least one line stays however low the rectangle is. A height of 50 with lines of 20
        // keeps two.
        const size_t keep = fitting >= 1.0f ? std::min(lines.size(), size_t(fitting)) : 1;
        lines.resize(keep);
    }
    const int anchor = static_cast<int>(settings.alignment);
    // Relies on the anchors being numbered row by row, three to a row: 5 is column 2, row 1, the
    // middle right.
    const int column = anchor % 3;  // left, centre, right
    const int row = anchor / 3;     // upper, middle, lower
    const float total = lineHeight * float(lines.size());
    // Counts only the lines kept. Two lines of 20 in a height of 100 start at 0, 30 or 60; lines
    // taller than the rectangle give a negative top for the middle and lower rows and stick out
    // above.
    const float top = row == 0 ? 0.0f : row == 1 ? (height - total) * 0.5f : height - total;
    for (size_t n = 0; n < lines.size(); ++n) {
        LaidTextLine& line = lines[n];
        line.x = column == 0 ? 0.0f : column == 1 ? (width - line.width) * 0.5f : width - line.width;
        line.y = top + lineHeight * float(n);
    }
    return lines;
}

}  // namespace platform
