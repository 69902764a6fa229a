/*
 * Checks how numbers become rows of sprites, for SpriteNumberText and SpriteNumberFont. Each test
 * sprite is named after its character, so the sprite names can be read back as text. Elements run
 * from the rightmost character to the left, which the position checks rely on. Further tests cover
 * reuse of surplus elements, alpha, and a number built under a hidden parent.
 */
#include <string>
#include <vector>

#include "foundation/ImageNumberText.h"
#include "foundation/SpriteNumberFont.h"
#include "platform/scene/GameObject.h"
#include "support/EngineTest.h"

using namespace OrvAsset;
using namespace platform;

namespace {

// Leaving out the comma sprite is what turns thousands separators off. The three gaps differ by
// default, so a position shows which of them was applied.
std::shared_ptr<NumberTextAsset> Font(bool comma, float numberGap = 10, float dotGap = 4,
                                      float commaGap = 6) {
    auto asset = std::make_shared<NumberTextAsset>();
    for (int i = 0; i < 10; ++i)
        asset->numbers.push_back(MakeSprite(std::to_string(i)));
    asset->numberGap = numberGap;
    asset->dot = MakeSprite(".");
    asset->dotGap = dotGap;
    if (comma) asset->comma = MakeSprite(",");
    asset->commaGap = commaGap;
    return asset;
}

class NumberTextTest : public testsupport::EngineTest {
protected:
    // The digit is a child of the number object and serves as its template. Tests that need
    // another alignment or an offset set it after this call and before SetValue.
    SpriteNumberText* Make(std::shared_ptr<NumberTextAsset> asset, int floatingPoint = 0) {
        auto* object = GameObject::Create("number");
        auto* digit = GameObject::Create("digit", &object->GetTransform())->AddComponent<SpriteRenderer>();
        auto* text = object->AddComponent<SpriteNumberText>();
        text->SetTemplate(digit);
        text->SetAsset(std::move(asset));
        text->SetFloatingPoint(floatingPoint);
        text->SetAlignment(NumberAlignment::RIGHT);
        return text;
    }
    // The shown characters, left to right.
    static std::string Read(const SpriteNumberText& text) {
        std::string s;
        const auto& elements = text.Elements();
        // Walks backwards because element 0 is the last digit. Disabled elements are left over
        // from longer numbers and must not be read.
        for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
            if ((*it)->Enabled()) s += (*it)->GetSprite()->Name();
        }
        return s;
    }
    static float X(const SpriteNumberText& text, int k) {
        return text.Elements()[size_t(k)]->GetTransform().LocalPosition().x;
    }
};

TEST_F(NumberTextTest, DigitsSeparatorsAndDecimalPlaces) {
    struct Case {
        int value;
        int floatingPoint;
        bool comma;
        const char* reads;
    };
    // The value is an integer whose last floatingPoint digits are decimals, padded with zeros: 7
    // with 3 places reads 0.007. Negative values show as zero. Commas group the whole part alone,
    // so 1234567 with 2 places reads 12,345.67.
    const Case cases[] = {
        {1234567, 0, true, "1,234,567"},
        {0, 0, false, "0"},
        {12345, 1, false, "1234.5"},
        {12345, 1, true, "1,234.5"},
        {7, 1, false, "0.7"},
        {-3, 1, false, "0.0"},
        {5, 2, false, "0.05"},
        {25, 2, false, "0.25"},
        {123, 2, true, "1.23"},
        {-4, 0, false, "0"},
        {-4, 2, false, "0.00"},
        {1234567, 2, true, "12,345.67"},
        {7, 3, false, "0.007"},
        {100000, 3, true, "100.000"},
    };
    for (const Case& c : cases) {
        SpriteNumberText* text = Make(Font(c.comma), c.floatingPoint);
        text->SetValue(c.value);
        EXPECT_EQ(Read(*text), c.reads) << c.value << " with " << c.floatingPoint << " places";
        Object::DestroyImmediate(&text->GetGameObject());
    }
}

TEST_F(NumberTextTest, LayoutFromTheAnchorWithTheGapsOfEachCharacter) {
    SpriteNumberText* right = Make(Font(false), 1);
    // With number gap 10 and dot gap 4, the dot sits at -10, the 4 at -14 and the 3 at -24.
    right->SetValue(12345); // 5 . 4 3 2 1 from the right
    EXPECT_EQ(X(*right, 0), 0.0f);
    EXPECT_EQ(X(*right, 1), -10.0f);
    EXPECT_EQ(X(*right, 2), -14.0f); // the dot gap only after the dot
    EXPECT_EQ(X(*right, 3), -24.0f);

    SpriteNumberText* commas = Make(Font(true), 1);
    // With a comma sprite the dot gap applies on both sides of the dot. From -8, two number gaps
    // reach -28, then the comma gap of 6 gives -34 and -40.
    commas->SetValue(12345);          // 5 . 4 3 2 , 1
    EXPECT_EQ(X(*commas, 1), -4.0f);  // dot gap after the 5
    EXPECT_EQ(X(*commas, 2), -8.0f);  // and after the dot
    EXPECT_EQ(X(*commas, 5), -34.0f); // comma gap before the comma
    EXPECT_EQ(X(*commas, 6), -40.0f); // and after it

    SpriteNumberText* left = Make(Font(false));
    left->SetAlignment(NumberAlignment::LEFT);
    left->SetOffset({1, 2});
    left->SetValue(123);
    EXPECT_EQ(X(*left, 2), 1.0f);
    // Left alignment puts the leading digit at the offset, so the last of three digits lies two
    // gaps further on: 1 + 2 * 10 = 21.
    EXPECT_EQ(X(*left, 0), 21.0f);
    EXPECT_EQ(left->Elements()[0]->GetTransform().LocalPosition().y, 2.0f);
}

TEST_F(NumberTextTest, SurplusElementsAreDisabledAndReusedAlphaReachesAll) {
    SpriteNumberText* text = Make(Font(false));
    text->SetValue(1000);
    ASSERT_EQ(text->Elements().size(), 4u);
    text->SetValue(5);
    EXPECT_EQ(Read(*text), "5");
    // The three spare elements stay in the list, switched off, and the next long number takes them
    // up again without adding more.
    EXPECT_FALSE(text->Elements()[3]->Enabled());
    text->SetValue(1000);
    EXPECT_EQ(Read(*text), "1000");
    EXPECT_EQ(text->Elements().size(), 4u);
    text->SetAlphaValue(0.5f);
    text->SetValue(1);
    for (const auto& e : text->Elements())
        EXPECT_EQ(e->GetColor().a, 0.5f);
    // Alphas set while the digits were hidden reach them when a longer number shows them again.
    text->SetAlphaValue(0.25f);
    text->SetValue(20);
    text->SetAlphaValue(0.75f);
    text->SetValue(1000);
    EXPECT_EQ(Read(*text), "1000");
    for (const auto& e : text->Elements())
        EXPECT_EQ(e->GetColor().a, 0.75f);
    // An alpha given to every element, hidden ones included, stands until the next change.
    text->SetValue(3);
    text->SetAlpha(0.125f);
    text->SetValue(1000);
    for (const auto& e : text->Elements())
        EXPECT_EQ(e->GetColor().a, 0.125f);
}

TEST_F(NumberTextTest, SpriteFontCentresAndSeparates) {
    auto* object = GameObject::Create("font");
    auto* base = GameObject::Create("d", &object->GetTransform())->AddComponent<SpriteRenderer>();
    auto* font = object->AddComponent<SpriteNumberFont>();
    font->SetBaseSprite(base);
    for (int i = 0; i < 10; ++i)
        font->numbers.push_back(MakeSprite(std::to_string(i)));
    font->numberGap = 10;
    font->comma = MakeSprite(",");
    font->commaGap = 10;
    font->SetValue(42);
    // Positions are read after a step, while the sprite checks further down follow SetValue
    // directly.
    Step(1);
    // Two digits 10 apart are centred on 0, so the last digit is at 5 and the first at -5.
    EXPECT_EQ(font->Sprites()[0]->GetTransform().LocalPosition().x, 5.0f);
    EXPECT_EQ(font->Sprites()[1]->GetTransform().LocalPosition().x, -5.0f);
    font->SetValue(-7);
    EXPECT_EQ(font->Sprites()[0]->GetSprite()->Name(), "0");
    font->SetValue(1234);
    // Counted from the right, 1,234 is 4, 3, 2, comma, 1, which puts the comma at index 3.
    EXPECT_EQ(font->Sprites()[3]->GetSprite()->Name(), ",");
    EXPECT_EQ(font->Sprites()[4]->GetSprite()->Name(), "1");
}

} // namespace

namespace {

// A number made under a hidden parent (a page built hidden) takes its authored digit as its first
// element once shown, so no stray copy of the template stands beside the number.
TEST_F(NumberTextTest, ANumberMadeWhileHiddenUsesItsAuthoredDigitOnceShown) {
    auto* root = GameObject::Create("page");
    // Hidden before the number is created, so its components are added under an inactive parent.
    root->SetActive(false);
    auto* object = GameObject::Create("number", &root->GetTransform());
    auto* digit = GameObject::Create("digit", &object->GetTransform())->AddComponent<SpriteRenderer>();
    auto* text = object->AddComponent<SpriteNumberText>();
    text->SetTemplate(digit);
    text->SetAsset(Font(false));
    text->SetValue(151);
    root->SetActive(true);
    text->Refresh();
    // Three digits need three elements: the authored one and two more. A fourth would mean that
    // the template was left beside its copies.
    ASSERT_EQ(text->Elements().size(), 3u);
    EXPECT_EQ(text->Elements()[0].Get(), digit);
    EXPECT_EQ(Read(*text), "151");
}

} // namespace
