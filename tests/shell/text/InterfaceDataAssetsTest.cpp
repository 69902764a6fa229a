/*
 * Checks two small data assets of the interface: the font list that picks an entry for a language,
 * and the curves that drive a sprite's scale and alpha over time. The font test needs no engine,
 * while the sprite test creates a game object and so runs in the engine fixture.
 */
#include <gtest/gtest.h>

#include "platform/math/Curve.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "shell/text/FontSetData.h"
#include "shell/text/SpriteCurveData.h"
#include "support/EngineTest.h"

namespace {

LanguageFontData Entry(LanguageType language, const char* font) {
    LanguageFontData data;
    data.language = language;
    data.font = font;
    return data;
}

TEST(FontSetDataTest, ALanguageGetsItsFirstEntryElseTheFallbackElseNothing) {
    FontSetData withFallback;
    withFallback.fontDatas = {Entry(LanguageType::English, "en"), Entry(LanguageType::None, "none"),
                              Entry(LanguageType::English, "second en")};
    FontSetData withoutFallback;
    withoutFallback.fontDatas = {Entry(LanguageType::English, "en")};
    const struct {
        const FontSetData& set;
        LanguageType asked;
        const char* font;
    } cases[] = {
        {withFallback, LanguageType::English, "en"},  // the first of two
        {withFallback, LanguageType::Korean, "none"},
        {withoutFallback, LanguageType::Korean, ""},
        {withoutFallback, LanguageType::English, "en"},
    };
    for (const auto& c : cases) {
        const LanguageFontData data = c.set.Get(c.asked);
        EXPECT_EQ(data.font, c.font) << int(c.asked);
        // The English fonts start with 'e'. "none" and the empty font both go with
        // LanguageType::None, so a set without a match answers a default entry.
        EXPECT_EQ(data.language, c.font[0] == 'e' ? LanguageType::English : LanguageType::None);
    }
    EXPECT_EQ(withoutFallback.Get(LanguageType::Korean).sizeOffset, 0.0f);
}

class SpriteCurveDataTest : public testsupport::EngineTest {};

TEST_F(SpriteCurveDataTest, TheNormalizedTimeIsOneWithoutADurationAndUnclampedPastIt) {
    auto* sprite = platform::GameObject::Create("mark")->AddComponent<platform::SpriteRenderer>();
    sprite->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    const auto line = std::make_shared<platform::Curve>(platform::Curve::Linear(0, 0, 1, 1));
    // Scale runs from 0 to 2 and alpha from 1 to 0. With duration 0 the time 5 counts as 1, so
    // both reach their end values while green keeps its 0.4.
    SpriteCurveData data{{line, 0.0f, 2.0f}, {line, 1.0f, 0.0f}, 0.0f};
    data.Evaluate(sprite, 5.0f);
    EXPECT_FLOAT_EQ(sprite->GetTransform().LocalScale().x, 2.0f);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(sprite->GetColor().g, 0.4f);

    data.duration = 2.0f;
    data.Evaluate(sprite, 3.0f);  // r = 1.5, passed on as it is
    // Compared through the curve itself, so the test does not fix how a curve goes on past its
    // last key.
    EXPECT_FLOAT_EQ(sprite->GetTransform().LocalScale().z, 2.0f * line->Evaluate(1.5f));
    data.Evaluate(nullptr, 1.0f);
}

}  // namespace
