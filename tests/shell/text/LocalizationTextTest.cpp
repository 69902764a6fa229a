#include <gtest/gtest.h>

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

}  // namespace
