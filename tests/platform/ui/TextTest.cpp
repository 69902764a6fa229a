#include <string>
#include <string_view>

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMeasure.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

// The headless widths, with a count of the runs measured.
class CountingMeasure : public TextMeasure {
public:
    float Width(std::string_view text, int pixelSize, std::string_view font) const override {
        ++widths;
        return TextMeasure::Width(text, pixelSize, font);
    }
    mutable int widths = 0;
};

class TextTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TextMeasure::Install(&measure);
    }
    void TearDown() override {
        TextMeasure::Install(nullptr);
        EngineTest::TearDown();
    }
    CountingMeasure measure;
};

// A recycled list cell is refilled with its texts on every scroll frame: the same text again must not
// throw the measurements away, and a new one goes into the buffer the label already holds.
TEST_F(TextTest, AnEqualTextKeepsItsMeasureAndANewOneReusesTheHeldBuffer) {
    auto* label = GameObject::Create("label")->AddComponent<Text>();
    label->SetText("the encyclopedia's longest row title");
    const float wide = label->PreferredWidth();
    const char* held = label->GetText().data();
    const int measured = measure.widths;

    label->SetText(std::string("the encyclopedia's longest row title"));
    EXPECT_EQ(label->PreferredWidth(), wide);
    EXPECT_EQ(measure.widths, measured) << "an equal text was measured again";

    label->SetText("a shorter title, still long");
    EXPECT_EQ(label->GetText(), "a shorter title, still long");
    EXPECT_EQ(label->GetText().data(), held) << "the held buffer was given up";
    EXPECT_LT(label->PreferredWidth(), wide) << "a new text keeps the old measure";

    // A piece of its own text.
    label->SetText(std::string_view(label->GetText()).substr(2, 7));
    EXPECT_EQ(label->GetText(), "shorter");
    label->SetText({});
    EXPECT_EQ(label->GetText(), "");
    EXPECT_EQ(label->PreferredWidth(), 0.0f);
}

} // namespace
