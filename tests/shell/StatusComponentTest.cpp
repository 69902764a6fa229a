/*
 * Builds a status row from an inline layout, calls its setters and reads back the label texts,
 * colours, keys and active flags. The value checks take a new row for each case, while the skill
 * and effect tables send one row through their cases in order, because there the result depends on
 * what the row showed before. Skill descriptions come from a counting function, so the tests can
 * tell a remembered text from one made again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/layout/ObjectLayout.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "masterdata/CustomTextDataSet.h"
#include "platform/ui/Text.h"
#include "shell/ShellClasses.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"
#include "shell/widgets/StatusComponent.h"
#include "shell/widgets/ToggleUIComponent.h"
#include "support/EngineTest.h"

namespace {

// These match the colours written in the row's layout, which gives three numbers each; the alpha
// of 1 is what a colour without a fourth number gets.
const platform::Color kDefault{1, 1, 1, 1};
const platform::Color kMin{1, 1, 0, 1};
const platform::Color kGood{0, 1, 0, 1};
const platform::Color kBad{1, 0, 0, 1};

// One status row as a layout authors it, every part present, the bonus label at 20 px with an arrow 4 px
// smaller.
class StatusComponentTest : public testsupport::EngineTest {
protected:
    // The component classes must be registered before Build, because the layout names them as
    // text.
    void SetUp() override {
        EngineTest::SetUp();
        ShellClasses::Register();
    }
    // Returns the row ready for use, or null when the layout gives no root or no StatusComponent.
    // The parts are named after the child nodes, so renaming a child means renaming its reference.
    // "Disabled" is named twice, as label and as toggle, and its node therefore carries both
    // components.
    StatusComponent* Build() {
        auto node =
            platform::ObjectLayout::Json::parse(R"({"name": "Row", "components": [{"class": "RectTransform"},
            {"class": "StatusComponent", "icon": "Icon", "textName": "Name", "textValue": "Value",
             "textLocalizedValue": "Localized", "textBonus": "Bonus", "bonusFontSizeDiff": -4, "textEffect": "Effect",
             "textSkill": "Skill", "textDisabled": "Disabled", "pin": "Pin", "toggleDisabled": "Disabled",
             "colorDefault": [1, 1, 1], "colorMin": [1, 1, 0], "colorGood": [0, 1, 0], "colorBad": [1, 0, 0]}],
          "children": [
            {"name": "Icon", "components": [{"class": "RectTransform"}, {"class": "Image"}]},
            {"name": "Name", "components": [{"class": "RectTransform"}, {"class": "Text"}, {"class": "LocalizationText"}]},
            {"name": "Value", "components": [{"class": "RectTransform"}, {"class": "Text"}]},
            {"name": "Localized", "components": [{"class": "RectTransform"}, {"class": "Text"}, {"class": "LocalizationText"}]},
            {"name": "Bonus", "components": [{"class": "RectTransform"}, {"class": "Text", "fontSize": 20}]},
            {"name": "Effect", "components": [{"class": "RectTransform"}, {"class": "Text"}, {"class": "LocalizationText"}]},
            {"name": "Skill", "components": [{"class": "RectTransform"}, {"class": "Text"}, {"class": "LocalizationText"}]},
            {"name": "Disabled", "components": [{"class": "RectTransform"}, {"class": "Text"}, {"class": "LocalizationText"},
                                                {"class": "ToggleUIComponent"}]},
            {"name": "Pin", "components": [{"class": "RectTransform"}]}]})");
        platform::GameObject* root = platform::ObjectLayout::Build(node, nullptr);
        StatusComponent* row = root != nullptr ? root->GetComponent<StatusComponent>() : nullptr;
        if (row != nullptr) row->Initialize();
        return row;
    }
    static std::string Value(const StatusComponent& row) { return row.textValue->GetText(); }
    static std::string Bonus(const StatusComponent& row) { return row.textBonus->GetText(); }
    // Expected bonus text: the arrow's size of 16 is the label's 20 px plus the difference of -4,
    // so it must change with either. The number carries no sign, as the arrow tells the direction:
    // a bonus of -20 is Down("20").
    static std::string Up(const std::string& number) { return "(<size=16>\u25B2</size>" + number + ")"; }
    static std::string Down(const std::string& number) { return "(<size=16>\u25BC</size>" + number + ")"; }
};

// The value operations: the shown number is max(minimum, value + bonus) with the hit count or the area
// form, drawn in the minimum colour when a non-zero minimum won; a non-zero bonus carries its arrow in the
// good or bad colour.
TEST_F(StatusComponentTest, ValuesBonusesAndMinimums) {
    // Names the setter a case goes through, since the overloads of SetStatus differ only in their
    // argument types and count.
    enum class Op { Int, IntCount, Float, Percent, Range, EffectRange };
    // Values are kept as floats so that one table serves the integer and the float setters. The
    // bonus colour matters only where a bonus text is expected.
    struct Case {
        Op op;
        float value, bonus;
        int count;
        bool isPlusGood;
        float min;
        std::string text;
        platform::Color valueColor;
        std::string bonusText;
        platform::Color bonusColor;
    };
    // The minimum colour depends on more than the clamp. 50 - 40 = 10 is raised to 30 and drawn in
    // it, and 10 with a minimum of 10 is too, so reaching the minimum is enough. 10 - 30 is raised
    // to 0 but keeps the default colour, because a minimum of 0 does not count. For the bonus, the
    // second case shows that a fall is good when isPlusGood is false.
    const Case cases[] = {
        {Op::Int, 100, 20, 1, true, 0, "120", kDefault, Up("20"), kGood},
        {Op::Int, 100, -20, 1, false, 0, "80", kDefault, Down("20"), kGood},
        {Op::Int, 50, -40, 1, true, 30, "30", kMin, Down("40"), kBad},
        {Op::Int, 10, -30, 1, true, 0, "0", kDefault, Down("30"), kBad},
        {Op::Int, 10, 0, 1, true, 10, "10", kMin, "", kDefault},
        {Op::IntCount, 10, 0, 1, true, 0, "10", kDefault, "", kDefault},
        {Op::IntCount, 10, 0, 3, true, 0, "10x3", kDefault, "", kDefault},
        {Op::IntCount, 10, 5, 2, true, 20, "20x2", kMin, Up("5"), kGood},
        {Op::Float, 10, -2, 1, false, 0, "8", kDefault, Down("2"), kGood},
        {Op::Float, 1.25f, 0.5f, 1, true, 0, "1.8", kDefault, Up("0.5"), kGood},
        {Op::Float, 1, -2, 1, true, 0.5f, "0.5", kMin, Down("2"), kBad},
        {Op::Percent, 250, 10, 1, true, 0, "275", kDefault, Up("25"), kGood},
        {Op::Percent, 5, 10, 1, true, 0, "5", kDefault, "", kDefault},
        {Op::Percent, 15, 10, 1, true, 0, "17", kDefault, Up("2"), kGood},
        {Op::Range, 300, 50, 1, true, 100, "350", kDefault, Up("50"), kGood},
        {Op::EffectRange, 2, 1, 1, true, 1, "3x3", kDefault, Up("1"), kGood},
        {Op::EffectRange, 1, -3, 1, true, 1, "1x1", kDefault, Down("3"), kBad},
    };
    // Each case gets its own row, so no text, colour or pin can be left over from the case before.
    for (const Case& c : cases) {
        StatusComponent* row = Build();
        ASSERT_NE(row, nullptr);
        // The casts drop fractions, which matters to no case: those with fractions go through the
        // float setter, which takes the original values.
        const int value = static_cast<int>(c.value), bonus = static_cast<int>(c.bonus),
                  min = static_cast<int>(c.min);
        switch (c.op) {
        case Op::Int: row->SetStatus(value, bonus, c.isPlusGood, min); break;
        // The minimum applies to the single hit, before the count is added: 10 + 5 = 15 is raised
        // to 20 and shown as "20x2". A count of 1 is left out.
        case Op::IntCount: row->SetStatus(value, bonus, c.count, c.isPlusGood, min); break;
        // Fractions are shown to one decimal, so 1.25 + 0.5 = 1.75 reads "1.8", while a whole 8
        // has no decimals.
        case Op::Float: row->SetStatus(c.value, c.bonus, c.isPlusGood, c.min); break;
        // Here the bonus is a percentage of the value: 10 % of 250 is 25, giving 275. Halves go to
        // the even number: 10 % of 15 is 1.5 and counts as 2, but 10 % of 5 is 0.5 and counts as
        // 0, so no bonus is shown at all.
        case Op::Percent: row->SetStatusPercent(value, bonus, c.isPlusGood, min); break;
        case Op::Range: row->SetRange(value, bonus, c.isPlusGood, min, true); break;
        // The result is written on both sides: 2 + 1 gives "3x3". 1 - 3 is raised to 1 and reads
        // "1x1", yet stays in the default colour, unlike the other setters when a non-zero minimum
        // wins.
        case Op::EffectRange: row->SetEffectRange(value, bonus, c.isPlusGood, min); break;
        }
        EXPECT_EQ(Value(*row), c.text) << c.text;
        EXPECT_EQ(row->textValue->GetColor(), c.valueColor) << c.text;
        EXPECT_EQ(Bonus(*row), c.bonusText) << c.text;
        // An empty bonus label has no colour to promise, so none is checked.
        if (!c.bonusText.empty()) {
            EXPECT_EQ(row->textBonus->GetColor(), c.bonusColor) << c.text;
        }
        EXPECT_EQ(row->pin->ActiveSelf(), c.op == Op::Range) << c.text;
        EXPECT_TRUE(row->GetGameObject().ActiveSelf()) << c.text;
    }
}

// Effect lines: the key with "_good" or "_bad" by the sign against isPlusGood and the absolute value, or
// the plain key with the signed value; the disabled line mirrors it; no effect label, no row.
TEST_F(StatusComponentTest, EffectLinesBuildTheirKeys) {
    StatusComponent* row = Build();
    // A fall of 15 where less is better counts as good, and the text receives 15 without its sign.
    // The expected text is made by the same Format call, so the check does not depend on the
    // wording.
    row->SetEffect(-15, "delay", false);
    EXPECT_EQ(row->ShownEffectKey(), "effect_delay_good");
    EXPECT_EQ(row->textEffect->Text()->GetText(), Localization::Format("effect_delay_good", {15}));
    EXPECT_EQ(row->textEffect->Text()->GetColor(), kGood);
    EXPECT_EQ(row->textDisabled->Text()->GetText(), row->textEffect->Text()->GetText());
    row->SetEffect(-15, "hp", true);
    EXPECT_EQ(row->ShownEffectKey(), "effect_hp_bad");
    EXPECT_EQ(row->textEffect->Text()->GetColor(), kBad);
    // Zero sits on the plus side: with isPlusGood true it takes the good key.
    row->SetEffect(0, "hp", true);
    EXPECT_EQ(row->ShownEffectKey(), "effect_hp_good");
    // Without isPlusGood there is nothing to judge by, so the key gets no ending and the value
    // keeps its sign.
    row->SetEffect(-2.5f, "stun");
    EXPECT_EQ(row->ShownEffectKey(), "effect_stun");
    EXPECT_EQ(row->textEffect->Text()->GetText(), Localization::Format("effect_stun", {-2.5f}));
    row->SetEffect(1.5f, 3.0f, "cancel");
    EXPECT_EQ(row->textEffect->Text()->GetText(), Localization::Format("effect_cancel", {1.5f, 3.0f}));
    // A colour that the effect setters would not choose here, so that one left alone can be told
    // from one set again.
    row->textEffect->Text()->SetColor(kMin);
    row->SetEffectParam(-5, "delay", false);
    EXPECT_EQ(row->ShownEffectKey(), "effect_delay_good");
    EXPECT_EQ(row->textEffect->Text()->GetColor(), kMin) << "the parameter form leaves the colour alone";
    // The key is made from the upgrade type's name in lower case. The good colour replaces the one
    // set by hand above, so this call does colour its line.
    row->SetPlayerUpgrade(3, MasterPlayerUpgradeType::BuildingHp);
    EXPECT_EQ(row->ShownEffectKey(), "pu_buildinghp");
    EXPECT_EQ(row->textEffect->Text()->GetColor(), kGood);

    StatusComponent* bare = Build();
    // Taken away after Initialize, as if the layout had no effect label. The three setters must
    // cope with the null, hide the row and record no key.
    bare->textEffect = nullptr;
    bare->SetEffect(5, "hp", true);
    bare->SetEffect(5.0f, "stun");
    bare->SetPlayerUpgrade(3, MasterPlayerUpgradeType::BuildingHp);
    EXPECT_FALSE(bare->GetGameObject().ActiveSelf());
    EXPECT_EQ(bare->ShownEffectKey(), "");
}

// Targeting, icon and name, skill lines and the disabled state; Clear empties all but the localized value
// and hides the row, and the fixed icon and name survive it.
TEST_F(StatusComponentTest, TargetingSkillsAndClear) {
    StatusComponent* row = Build();
    // An empty range means a single target and empties the bonus label; any other text goes there
    // in brackets.
    row->SetTargeting("");
    EXPECT_EQ(row->textLocalizedValue->Key(), "target_single");
    EXPECT_EQ(Bonus(*row), "");
    row->SetTargeting("3x3");
    EXPECT_EQ(row->textLocalizedValue->Key(), "target_range");
    EXPECT_EQ(Bonus(*row), "(3x3)");

    const platform::SpritePtr sprite = platform::MakeSprite("stat_hp");
    row->Set(sprite, "status_hp");
    EXPECT_EQ(row->icon->GetSprite(), sprite);
    EXPECT_EQ(row->textName->Key(), "status_hp");
    // The count is part of the text, so each new description can be seen in the label.
    int calls = 0;
    row->SetSkill(
        "", [&calls] { return "described " + std::to_string(++calls); }, true);
    EXPECT_EQ(row->textSkill->Text()->GetText(), "described 1");
    EXPECT_EQ(row->textName->Text()->GetText(), "");
    EXPECT_TRUE(row->IsDisabled());
    // Localize is called directly in place of a real language change. The row must keep the
    // describing function, as it is run again here.
    row->textSkill->Localize();
    EXPECT_EQ(row->textSkill->Text()->GetText(), "described 2") << "a language change asks again";

    // Fills the value, bonus and effect labels first; otherwise the empty texts expected after
    // Clear would prove nothing.
    row->SetStatus(5, 1, true, 0);
    row->SetEffect(3, "hp", true);
    row->Clear();
    EXPECT_FALSE(row->GetGameObject().ActiveSelf());
    EXPECT_FALSE(row->icon->GetGameObject().ActiveSelf());
    EXPECT_EQ(row->icon->GetSprite(), nullptr);
    for (LocalizationText* label :
         {row->textName.Get(), row->textEffect.Get(), row->textSkill.Get(), row->textDisabled.Get()})
        EXPECT_EQ(label->Text()->GetText(), "");
    EXPECT_EQ(Value(*row), "");
    EXPECT_EQ(Bonus(*row), "");
    EXPECT_FALSE(row->IsDisabled());
    EXPECT_FALSE(row->pin->ActiveSelf());
    EXPECT_EQ(row->textLocalizedValue->Key(), "target_range") << "the localized value is not cleared";

    StatusComponent* fixed = Build();
    // The fixed flags protect the icon and name from Clear only: the Set that follows still writes
    // both.
    fixed->isIconFixed = true;
    fixed->isNameFixed = true;
    fixed->Set(sprite, "status_att");
    fixed->Clear();
    EXPECT_EQ(fixed->icon->GetSprite(), sprite);
    EXPECT_EQ(fixed->textName->Key(), "status_att");
}

}  // namespace

// A skill line is described only for a text and bonus the row has not described lately in this language:
// what it showed before comes back without a new description, after Clear or another line too.
namespace {

// Counts the calls of DescribeForTest. It is a global because the function is passed by address
// and can capture nothing; a test sets it to 0 before the calls it measures.
int describedSkills = 0;

// The text shows each thing a description depends on: the skill, a bonus with a non-zero ct, and
// the language. "b" with a ct of -20 in Korean gives "about b faster (ko)", so a text remembered
// for the wrong combination would be noticed.
std::string DescribeForTest(const std::string& text, const StatusBonusData& bonus) {
    ++describedSkills;
    const bool korean = Localization::Language() == LanguageType::Korean;
    return "about " + text + (bonus.ct != 0 ? " faster" : "") + (korean ? " (ko)" : "");
}

}  // namespace

TEST_F(StatusComponentTest, ASkillShownAgainIsNotDescribedAgain) {
    // Resets the language in a destructor, so that it also happens when a failed ASSERT leaves the
    // test early.
    struct ResetLanguage {
        ~ResetLanguage() { Localization::ResetForTests(); }
    } resetLanguage;
    Localization::SetLanguage(LanguageType::English);
    StatusComponent* row = Build();
    ASSERT_NE(row, nullptr);
    StatusBonusData bonus;
    StatusBonusData faster;
    faster.ct = -20;
    // Shows a skill line and returns what the label then reads. The address of the same function
    // is passed each time, so only text, bonus and language vary.
    const auto show = [&](const std::string& text, const StatusBonusData& with) {
        row->SetSkill(text, with, false, &DescribeForTest);
        return row->textSkill->Text()->GetText();
    };
    describedSkills = 0;
    EXPECT_EQ(show("a", bonus), "about a");
    EXPECT_EQ(describedSkills, 1);
    // The between step runs before the line is shown, and described is the number of new
    // descriptions that showing it may cost.
    struct Case {
        const char* what;
        std::function<void()> between;
        std::string text;
        const StatusBonusData* bonus;
        std::string shown;
        int described;
    };
    // The order matters, as each case builds on those before. By the third, "a", "b" and "b" with
    // the faster bonus have each been described once, so the next four cost nothing, although
    // other lines, a Clear or hiding came between. Korean makes the earlier texts useless, so the
    // last case costs one again.
    const Case cases[] = {
        {"the same again", [] {}, "a", &bonus, "about a", 0},
        {"another text", [] {}, "b", &bonus, "about b", 1},
        {"another bonus", [] {}, "b", &faster, "about b faster", 1},
        {"the first again", [] {}, "a", &bonus, "about a", 0},
        {"after Clear", [row] { row->Clear(); }, "b", &faster, "about b faster", 0},
        {"after a plain skill line", [row] { row->SetSkill("", [] { return std::string("plain"); }, false); }, "b",
         &bonus, "about b", 0},
        {"hidden and shown again", [row] { row->GetGameObject().SetActive(false); }, "a", &bonus, "about a", 0},
        {"in another language", [] { Localization::SetLanguage(LanguageType::Korean); }, "b", &faster,
         "about b faster (ko)", 1},
    };
    for (const Case& c : cases) {
        c.between();
        // Set to 0 only after the between step, so that descriptions caused by a language change
        // itself are not counted as the cost of showing the line.
        describedSkills = 0;
        EXPECT_EQ(show(c.text, *c.bonus), c.shown) << c.what;
        EXPECT_EQ(describedSkills, c.described) << c.what;
        EXPECT_TRUE(row->GetGameObject().ActiveSelf()) << c.what;
    }
    // A language change describes the line shown again from the row's own text and bonus.
    Localization::SetLanguage(LanguageType::English);
    // SetSkill is not called again here, so the label can only have lost its "(ko)" through the
    // language change.
    EXPECT_EQ(row->textSkill->Text()->GetText(), "about b faster");
}

// An effect line shown again with the same key, form and values keeps its text; any difference in one of
// them, or a Clear between, makes the line anew.
TEST_F(StatusComponentTest, AnEffectLineShownAgainChangesOnlyWhenItsMakingDoes) {
    // Takes the custom texts and the language away again on every way out of the test.
    struct ResetTexts {
        ~ResetTexts() { Localization::ResetForTests(); }
    } resetTexts;
    Localization::ResetForTests();
    auto texts = std::make_shared<TextDataSet>();
    // The minus belongs to the text, since the value arrives without its sign: -15 reads "delay
    // -15".
    texts->dataEn["effect_delay_good"] = "delay -{0}";
    texts->dataEn["effect_cancel"] = "cancel {0} {1}";
    Localization::ApplyCustomText(texts);
    Localization::SetLanguage(LanguageType::English);
    StatusComponent* row = Build();
    ASSERT_NE(row, nullptr);
    const auto effect = [row] { return row->textEffect->Text()->GetText(); };
    struct Case {
        const char* what;
        std::function<void()> show;
        std::string text;
    };
    // Run in order on one row, each case changes one thing from the line before. The parameter
    // form shares key and value with its neighbours but wraps the number in a colour tag, so a row
    // that compared only key and value would keep the wrong text in that case and in the next. The
    // last case changes the second value alone, to a zero that must still be shown.
    const Case cases[] = {
        {"an integer effect", [row] { row->SetEffect(-15, "delay", false); }, "delay -15"},
        {"the same again", [row] { row->SetEffect(-15, "delay", false); }, "delay -15"},
        {"another value", [row] { row->SetEffect(-20, "delay", false); }, "delay -20"},
        {"the parameter form of the same key and value",
         [row] { row->SetEffectParam(-20, "delay", false); }, "delay -<color=#00FF00>20</color>"},
        {"the plain form again", [row] { row->SetEffect(-20, "delay", false); }, "delay -20"},
        {"after Clear", [row] { row->Clear(); row->SetEffect(-20, "delay", false); }, "delay -20"},
        {"two values", [row] { row->SetEffect(1.5f, 3.0f, "cancel"); }, "cancel 1.5 3"},
        {"another second value", [row] { row->SetEffect(1.5f, 0.0f, "cancel"); }, "cancel 1.5 0"},
    };
    // The disabled label is compared as well, because it has to follow the effect label even when
    // the row keeps its text.
    for (const Case& c : cases) {
        c.show();
        EXPECT_EQ(effect(), c.text) << c.what;
        EXPECT_EQ(row->textDisabled->Text()->GetText(), c.text) << c.what;
        EXPECT_TRUE(row->GetGameObject().ActiveSelf()) << c.what;
    }
}
