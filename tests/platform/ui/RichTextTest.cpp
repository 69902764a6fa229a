/*
 * Checks how marked-up text becomes coloured and sized runs, and how canvas children and image
 * fills behave. The parsing cases need no engine: they hand a string and a base colour to a static
 * parser and compare whole lines of runs, so a wrong split, colour or size fails alike. The two
 * canvas cases run on the engine fixture because they create game objects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

const Color kWhite = Color::White();
const Color kGreen{0, 1, 0, 1};

TEST(RichTextTest, ColourTagsSplitTheTextIntoRuns) {
    const auto lines =
        RichText::Parse("Damage <color=#00FF00>40</color> (<color=#00FF00>12.5</color>%)", kWhite);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(
        lines[0],
        (TextLine{{"Damage ", kWhite}, {"40", kGreen}, {" (", kWhite}, {"12.5", kGreen}, {"%)", kWhite}}));
}

// A tag's colour replaces the base colour, but its alpha is multiplied by the base alpha: 80 hex
// is 128/255, halved by the base's 0.5. Open tags outlive a line break, so "e" is still red on the
// second line.
TEST(RichTextTest, TagsNestLinesBreakAndOtherMarkupIsDropped) {
    const auto lines =
        RichText::Parse("<b>a<color=red>b<color=#0000FF80>c</color>d\ne</color></b>f", {1, 1, 1, 0.5f});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (TextLine{{"a", {1, 1, 1, 0.5f}},
                                  {"b", {1, 0, 0, 0.5f}},
                                  {"c", {0, 0, 1, 128.0f / 255.0f * 0.5f}},
                                  {"d", {1, 0, 0, 0.5f}}}));
    EXPECT_EQ(lines[1], (TextLine{{"e", {1, 0, 0, 0.5f}}, {"f", {1, 1, 1, 0.5f}}}));
}

// A malformed or unclosed opening tag is kept as text, while a closing tag is dropped even when
// nothing is open.
TEST(RichTextTest, WhatIsNoTagStaysText) {
    const std::pair<const char*, const char*> cases[] = {
        {"a < b > c", "a < b > c"},
        {"<color=nope>x</color>", "<color=nope>x"},
        {"x</color></color>y", "xy"},
        {"1 <size=20>big</size> <i>it</i>", "1 big it"},
        {"open <color=#FFF", "open <color=#FFF"},
        {"", ""},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(RichText::Plain(text), plain) << text;
    // Each short digit is doubled: C becomes CC, 204/255 = 0.8.
    EXPECT_EQ(RichText::ParseColor("#F0C"), Color(1, 0, 0.8f, 1));
    EXPECT_FALSE(RichText::ParseColor("#12345"));
}

// A size tag gives its stretch its own pixel size, nested tags the innermost; a size outside 1..500 or
// not a whole number is text.
TEST(RichTextTest, SizeTagsSizeTheirRuns) {
    const Color white{1, 1, 1, 1};
    const auto lines = RichText::Parse("(<size=30>\xE2\x96\xB2<size=10>s</size></size>20)", white);
    ASSERT_EQ(lines.size(), 1u);
    // Size 0 marks a run without a size tag; SizeOr then gives the caller's size.
    EXPECT_EQ(lines[0], (TextLine{{"(", white, 0}, {"\xE2\x96\xB2", white, 30}, {"s", white, 10}, {"20)", white, 0}}));
    EXPECT_EQ(lines[0][1].SizeOr(14), 30);
    EXPECT_EQ(lines[0][0].SizeOr(14), 14);
    for (const char* text : {"<size=0>x", "<size=501>x", "<size=1.5>x", "<size=>x"})
        EXPECT_EQ(RichText::Plain(text), text) << text;
    EXPECT_EQ(RichText::Plain("<size=\"12\">x</size>"), "x");
}

class CanvasElementTest : public testsupport::EngineTest {};

TEST_F(CanvasElementTest, ChildrenAnchorToACanvasWithoutARectOfTheirOwnMaking) {
    GameObject* canvas = GameObject::Create("canvas");
    canvas->AddComponent<Canvas>();
    RectTransform& corner = RectTransform::Of(*GameObject::Create("corner", &canvas->GetTransform()));
    corner.SetAnchorMin({0, 1});
    corner.SetAnchorMax({0, 1});
    corner.SetPivot({0, 1});
    corner.SetSizeDelta({10, 10});
    // The top-left corner of the 1920 x 1080 screen, not its middle.
    EXPECT_EQ(corner.GetWorldCorners()[1], Vector3(0, 1080, 0));
}

TEST_F(CanvasElementTest, FillAmountStaysWithinZeroAndOne) {
    auto* image = GameObject::Create("gauge")->AddComponent<Image>();
    // The first entry names std::pair so that the bare braces after it take its type. NaN has to
    // come back as 0, since it would equal nothing.
    for (auto [given, kept] : {std::pair{0.3f, 0.3f}, {-1.0f, 0.0f}, {4.0f, 1.0f}, {std::nanf(""), 0.0f}}) {
        image->SetFillAmount(given);
        EXPECT_EQ(image->FillAmount(), kept) << given;
    }
}

}  // namespace
