/*
 * Lays out the same tagged, two-line string with rich text off and on, and compares the lines and
 * runs that come back.
 */
#include <gtest/gtest.h>

#include "platform/ui/TextLayout.h"
#include "platform/ui/TextMeasure.h"

namespace {

// Text from outside the game shows its markup as characters, in the label's own colour.
TEST(PlainTextTest, APlainLabelKeepsItsTagsAsText) {
    const platform::Color white{1, 1, 1, 1};
    platform::TextSettings settings;
    // Overflow both ways keeps the box size from wrapping or cutting the text, so the two lines
    // come from the newline alone.
    settings.horizontalOverflow = platform::HorizontalWrapMode::Overflow;
    settings.verticalOverflow = platform::VerticalWrapMode::Overflow;
    // Captures the settings by reference and sets richText on each call, so the two calls differ
    // in nothing else.
    const auto lay = [&](bool rich) {
        settings.richText = rich;
        return platform::TextLayout::Lay("<color=red>busy</color>\nagain", white, 1000, 100, 20, settings,
                                         platform::TextMeasure::Current());
    };
    const auto plain = lay(false);
    ASSERT_EQ(plain.size(), 2u);
    // One run means the tag did not split the line.
    ASSERT_EQ(plain[0].runs.size(), 1u);
    EXPECT_EQ(plain[0].runs[0].text, "<color=red>busy</color>");
    EXPECT_EQ(plain[0].runs[0].color, white);
    EXPECT_EQ(plain[1].runs[0].text, "again");
    const auto rich = lay(true);
    ASSERT_EQ(rich.size(), 2u);
    EXPECT_EQ(rich[0].runs[0].text, "busy");
}

}  // namespace
