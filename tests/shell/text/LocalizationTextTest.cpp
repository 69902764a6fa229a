#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "masterdata/MasterFixture.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "shell/text/LocalizationText.h"
#include "shell/text/TextFixture.h"

namespace {

class LocalizationTextTest : public TextFixture {
protected:
    void SetUp() override {
        TextFixture::SetUp();
        MasterFixture::Load(R"({ Text: [{ Id: "start", En: "Start", ZhCN: "开始" }] })");
        Localization::SetLanguage(LanguageType::English);
        object_ = platform::GameObject::Create("label");
        text_ = object_->AddComponent<platform::Text>();
        text_->SetFontSize(20);
    }
    platform::GameObject* object_ = nullptr;
    platform::Text* text_ = nullptr;
};

TEST_F(LocalizationTextTest, AKeyedLabelFollowsTheLanguageWithItsFontSizeAndOffset) {
    auto* label = object_->AddComponent<LocalizationText>();
    label->SetKey("start");
    EXPECT_EQ(text_->GetText(), "Start");
    EXPECT_EQ(text_->Font(), "latin.ttf");  // the fallback entry
    EXPECT_EQ(text_->FontSize(), 20);
    Localization::SetLanguage(LanguageType::Chinese);
    EXPECT_EQ(text_->GetText(), "开始");
    EXPECT_EQ(text_->Font(), "cjk.ttc");
    EXPECT_EQ(text_->FontSize(), 25);  // 20 x 1.25
    EXPECT_FLOAT_EQ(text_->GlyphOffset().y, -0.2f);
    Localization::SetLanguage(LanguageType::English);
    EXPECT_EQ(text_->FontSize(), 20);  // back from the original size
    EXPECT_FLOAT_EQ(text_->GlyphOffset().y, 0.0f);
}

TEST_F(LocalizationTextTest, ALabelThatNeverHadASizeChangeKeepsASizeSetElsewhere) {
    auto* label = object_->AddComponent<LocalizationText>();
    label->SetKey("start");
    text_->SetFontSize(31);
    Localization::SetLanguage(LanguageType::Russian);
    EXPECT_EQ(text_->FontSize(), 31);
}

TEST_F(LocalizationTextTest, SizesRoundHalfToEven) {
    const struct {
        int original;
        float offset;
        int size;
    } cases[] = {{20, 0.25f, 25}, {10, 0.25f, 12}, {12, 0.125f, 14}, {10, 0.35f, 14}};
    for (const auto& c : cases) {
        WriteRawFile(content_.Path() + "/fonts.json",
                     R"({"fontDatas": [{"language": 2, "sizeOffset": )" + std::to_string(c.offset) + "}]}");
        GlobalResource::ResetForTests();
        auto* object = platform::GameObject::Create("sized");
        object->AddComponent<platform::Text>()->SetFontSize(c.original);
        object->AddComponent<LocalizationText>()->SetText("x");
        EXPECT_EQ(object->GetComponent<platform::Text>()->FontSize(), c.size) << c.original << " " << c.offset;
    }
}

TEST_F(LocalizationTextTest, LiteralTextsAndFunctionsAndTheListenerLifecycle) {
    auto* label = object_->AddComponent<LocalizationText>();
    EXPECT_EQ(Localization::ListenerCount(), 1u);
    label->SetKey("start");
    label->SetText("literal");
    EXPECT_EQ(label->Key(), "");
    Localization::SetLanguage(LanguageType::Chinese);
    EXPECT_EQ(text_->GetText(), "literal");
    label->SetLocalizeFunction([] { return Localization::Get("start") + "!"; });
    EXPECT_EQ(text_->GetText(), "开始!");
    label->SetText("again literal");
    Localization::SetLanguage(LanguageType::English);
    EXPECT_EQ(text_->GetText(), "again literal") << "a literal forgets the function too";

    object_->SetActive(false);
    EXPECT_EQ(Localization::ListenerCount(), 0u);
    object_->SetActive(true);
    EXPECT_EQ(Localization::ListenerCount(), 1u);
    platform::Object::DestroyImmediate(object_);
    EXPECT_EQ(Localization::ListenerCount(), 0u);
}

// A label that a language change enables registers itself during the notification: told next time.
TEST_F(LocalizationTextTest, ALabelEnabledByALanguageChangeIsToldNextTime) {
    auto* hidden = platform::GameObject::Create("hidden");
    hidden->AddComponent<platform::Text>();
    hidden->AddComponent<LocalizationText>()->SetKey("start");
    hidden->SetActive(false);
    struct Opener : ILocalizationListener {
        platform::GameObject* target;
        bool IsValid() const override { return true; }
        void OnChangeLanguage(LanguageType) override { target->SetActive(true); }
    } opener;
    opener.target = hidden;
    Localization::RegisterListener(&opener);
    Localization::SetLanguage(LanguageType::Chinese);
    EXPECT_EQ(hidden->GetComponent<platform::Text>()->GetText(), "开始");  // localized when enabled
    EXPECT_EQ(Localization::ListenerCount(), 2u);
    Localization::UnregisterListener(&opener);
}

// A function given with its text shows that text and runs only for another language or debug mode, or
// when told of a change; shown again in the same language it keeps its text without a call.
TEST_F(LocalizationTextTest, AFunctionGivenWithItsTextRunsOnlyForAnotherLanguage) {
    auto* label = object_->AddComponent<LocalizationText>();
    int calls = 0;
    label->SetLocalizeFunction(
        [&calls] {
            ++calls;
            return Localization::Get("start") + "?";
        },
        "given");
    EXPECT_EQ(text_->GetText(), "given");
    struct Case {
        const char* what;
        std::function<void()> change;
        std::string text;
        int calls;
    };
    const Case cases[] = {
        {"hidden and shown again", [this] { object_->SetActive(false); object_->SetActive(true); }, "given", 0},
        {"localized in the same language", [label] { label->Localize(); }, "given", 0},
        {"another language", [] { Localization::SetLanguage(LanguageType::Chinese); }, "开始?", 1},
        {"shown again after it", [this] { object_->SetActive(false); object_->SetActive(true); }, "开始?", 0},
        {"a language change while hidden",
         [this] {
             object_->SetActive(false);
             Localization::SetLanguage(LanguageType::English);
             object_->SetActive(true);
         },
         "Start?", 1},
        {"told of the same language", [] { Localization::SetLanguage(LanguageType::English); }, "Start?", 1},
        {"a plain function after it", [label] { label->SetLocalizeFunction([] { return std::string("plain"); }); },
         "plain", 0},
    };
    for (const Case& c : cases) {
        calls = 0;
        c.change();
        EXPECT_EQ(text_->GetText(), c.text) << c.what;
        EXPECT_EQ(calls, c.calls) << c.what;
    }
    object_->SetActive(false);
    text_->SetText("stale");
    object_->SetActive(true);
    EXPECT_EQ(text_->GetText(), "plain") << "a plain function runs whenever the label is shown";
}

}  // namespace
