/*
 * Checks how text is wrapped, cut and aligned in a rectangle, and how sorting layers keep their
 * ids. The layout cases pass markup, a rectangle, a pixel size and settings to one static call,
 * with a measure whose widths can be worked out by hand. Where only the breaks matter, the runs of
 * each line are joined back into plain strings. The measure and the layer list are both static
 * state, so the cases set them before use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/SortingLayer.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextMeasure.h"

using namespace platform;

namespace {

// The headless measure: a character is half the pixel size wide, a line the pixel size high.
const TextMeasure& Headless() {
    // Installing null puts the built-in measure back, so a measure left by another test cannot
    // change the widths expected here.
    TextMeasure::Install(nullptr);
    return TextMeasure::Current();
}

// Joins the runs of each line and drops their colour and size; a case that cares about those looks
// at the runs themselves.
std::vector<std::string> Texts(const std::vector<LaidTextLine>& lines) {
    std::vector<std::string> texts;
    for (const LaidTextLine& line : lines) {
        std::string text;
        for (const TextRun& run : line.runs) text += run.text;
        texts.push_back(text);
    }
    return texts;
}

TEST(TextLayoutTest, EachOfTheNineAnchorsPlacesTheBlockInTheRectangle) {
    // "abcd" at 10 px is 20 x 10 in a 100 x 50 rectangle.
    struct Case {
        TextAnchor anchor;
        float x, y;
    };
    // The free space is 100 - 20 = 80 across and 50 - 10 = 40 down; centred anchors take half of
    // it and right or lower ones all of it. y grows downwards from the top of the rectangle.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 0},    {TextAnchor::UpperCenter, 40, 0},  {TextAnchor::UpperRight, 80, 0},
        {TextAnchor::MiddleLeft, 0, 20},  {TextAnchor::MiddleCenter, 40, 20}, {TextAnchor::MiddleRight, 80, 20},
        {TextAnchor::LowerLeft, 0, 40},   {TextAnchor::LowerCenter, 40, 40}, {TextAnchor::LowerRight, 80, 40},
    };
    for (const Case& c : cases) {
        TextSettings settings;
        settings.alignment = c.anchor;
        const auto lines = TextLayout::Lay("abcd", Color::White(), 100, 50, 10, settings, Headless());
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_FLOAT_EQ(lines[0].x, c.x) << int(c.anchor);
        EXPECT_FLOAT_EQ(lines[0].y, c.y) << int(c.anchor);
        EXPECT_FLOAT_EQ(lines[0].width, 20.0f);
    }
}

TEST(TextLayoutTest, WrappingBreaksAtSpacesAndOverflowKeepsLinesWhole) {
    TextSettings settings;
    // The rectangle is one line high, so without Overflow the lines after the first would be cut
    // and the breaks could not be seen.
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    // 10 characters of 5 px fit in 50 px.
    EXPECT_EQ(Texts(TextLayout::Lay("one two three four", Color::White(), 50, 10, 10, settings, Headless())),
              (std::vector<std::string>{"one two", "three four"}));
    // A word wider than the rectangle stands alone; a line break always breaks.
    EXPECT_EQ(Texts(TextLayout::Lay("a extraordinarily b\nc", Color::White(), 50, 10, 10, settings, Headless())),
              (std::vector<std::string>{"a", "extraordinarily", "b", "c"}));
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(Texts(TextLayout::Lay("one two three four", Color::White(), 50, 10, 10, settings, Headless())),
              (std::vector<std::string>{"one two three four"}));
}

// Chinese and Japanese have no spaces: a line breaks between their characters, though never before a
// closing mark nor after an opening one. Characters are 5 px wide at 10 px.
TEST(TextLayoutTest, WideCharactersBreakBetweenThemselvesButNotAroundTheirPunctuation) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // In the first case four characters fit in 20 px, but breaking after them would start the next
    // line with the comma, so the character before it moves down too. The long vowel mark in the
    // third case is held back in the same way. The last case has no wide characters and stays
    // whole at 35 px in a 10 px rectangle.
    const Case cases[] = {
        {"每攻击三，次", 20, {"每攻击", "三，次"}},
        {"「基地」防御", 15, {"「基", "地」防", "御"}},
        {"タワーを建てる", 10, {"タ", "ワー", "を建", "てる"}},
        {"每3次 ok", 10, {"每3", "次", "ok"}},
        {"abc,def", 10, {"abc,def"}},
    };
    TextSettings settings;
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    for (const Case& c : cases) {
        EXPECT_EQ(Texts(TextLayout::Lay(c.text, Color::White(), c.width, 10, 10, settings, Headless())), c.lines)
            << c.text;
    }
}

// At 10 px a line, a height of 25 holds two lines, as a third would end at 30. With a height of 4
// not even one fits, yet the first is kept, and bottom alignment puts its top at 4 - 10 = -6.
TEST(TextLayoutTest, TruncateKeepsTheLinesThatFitAndAlwaysTheFirst) {
    TextSettings settings;
    settings.alignment = TextAnchor::LowerCenter;
    const char* text = "one\ntwo\nthree";
    EXPECT_EQ(Texts(TextLayout::Lay(text, Color::White(), 50, 25, 10, settings, Headless())),
              (std::vector<std::string>{"one", "two"}));
    const auto tiny = TextLayout::Lay(text, Color::White(), 50, 4, 10, settings, Headless());
    EXPECT_EQ(Texts(tiny), (std::vector<std::string>{"one"}));
    EXPECT_FLOAT_EQ(tiny[0].y, -6.0f);  // the line stands out of the bottom-aligned rectangle
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(TextLayout::Lay(text, Color::White(), 50, 25, 10, settings, Headless()).size(), 3u);
}

// Six characters fit in 30 px. "ab cd" would fit, but the end of a colour tag is no place to
// break, so "cdef" moves down as one word made of two runs. The space at a break belongs to
// neither line, hence "ef" and not "ef ".
TEST(TextLayoutTest, WrappedMarkupKeepsEachRunsColourAndDoesNotBreakInsideAWord) {
    TextSettings settings;
    const Color red{1, 0, 0, 1};
    const auto lines =
        TextLayout::Lay("ab <color=#FF0000>cd</color>ef gh", Color::White(), 30, 100, 10, settings, Headless());
    ASSERT_EQ(Texts(lines), (std::vector<std::string>{"ab", "cdef", "gh"}));
    ASSERT_EQ(lines[1].runs.size(), 2u);
    EXPECT_EQ(lines[1].runs[0], (TextRun{"cd", red}));
    EXPECT_EQ(lines[1].runs[1], (TextRun{"ef", Color::White()}));
}

// A sized stretch is measured at its own size: "(" and ")" at 10 px are 5 wide each, "BB" at 20 px 20.
TEST(TextLayoutTest, SizedRunsAreMeasuredAtTheirOwnSize) {
    TextSettings settings;
    const auto lines = TextLayout::Lay("(<size=20>BB</size>)", Color::White(), 100, 100, 10, settings, Headless());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FLOAT_EQ(lines[0].width, 30.0f);
    ASSERT_EQ(lines[0].runs.size(), 3u);
    EXPECT_EQ(lines[0].runs[1], (TextRun{"BB", Color::White(), 20}));
}

// An id belongs to a name and a value is its position in the current list. Default has id 0 even
// when it is listed second, and Front keeps its id when it moves from position 2 to 0.
TEST(SortingLayerTest, IdsStayWithTheirNamesAndValuesFollowTheList) {
    SortingLayer::SetLayers({"Back", "Default", "Front"});
    const int back = SortingLayer::NameToID("Back");
    const int front = SortingLayer::NameToID("Front");
    EXPECT_EQ(SortingLayer::NameToID("Default"), 0);
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(back), 0);
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(front), 2);
    EXPECT_EQ(SortingLayer::NameToID("Nowhere"), SortingLayer::kInvalidId);
    EXPECT_FALSE(SortingLayer::IsValid(SortingLayer::kInvalidId));
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Nowhere"), 3);  // after every listed layer

    SortingLayer::SetLayers({"Front", "Default"});
    EXPECT_EQ(SortingLayer::NameToID("Front"), front);
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(front), 0);
    // A name left out of the new list makes its earlier id invalid.
    EXPECT_FALSE(SortingLayer::IsValid(back));
    EXPECT_EQ(SortingLayer::IDToName(front), "Front");
    // The list outlives the test, so it is cut back to Default for whatever runs next.
    SortingLayer::SetLayers({"Default"});
}

}  // namespace
