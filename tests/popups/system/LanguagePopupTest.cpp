/*
 * Checks the language popup: a language button stores its choice, applies it to the texts, starts
 * closing the popup and then tells its subscribers, in an order the tests pin down. Choosing the
 * language already in use still goes through the whole path. The back key is consumed without
 * closing the popup, so the player leaves it by choosing.
 */
#include <vector>

#include "SystemPopupFixture.h"
#include "lobby/pages/popups/LanguagePopup.h"
#include "shell/text/ILocalizationListener.h"
#include "shell/text/LocalizationText.h"

namespace {

class LanguagePopupTest : public systempopuptest::SystemPopupTest {};

// Counts how often the language is applied.
class LanguageListener : public ILocalizationListener {
public:
    std::vector<LanguageType> changes;
    bool IsValid() const override { return true; }
    void OnChangeLanguage(LanguageType language) override { changes.push_back(language); }
};

TEST_F(LanguagePopupTest, EachButtonStoresAppliesClosesAndThenReportsItsLanguage) {
    // Pairs each click handler with the language it must produce, so a handler wired to the wrong
    // language fails under that language's trace.
    const std::pair<void (LanguagePopup::*)(), LanguageType> buttons[] = {
        {&LanguagePopup::OnClickKorean, LanguageType::Korean},     {&LanguagePopup::OnClickEnglish, LanguageType::English},
        {&LanguagePopup::OnClickSpanish, LanguageType::Spanish},   {&LanguagePopup::OnClickJapanese, LanguageType::Japanese},
        {&LanguagePopup::OnClickRussian, LanguageType::Russian},   {&LanguagePopup::OnClickChinese, LanguageType::Chinese},
    };
    for (const auto& [click, language] : buttons) {
        SCOPED_TRACE(static_cast<int>(language));
        LanguagePopup* popup = Open<LanguagePopup>();
        ASSERT_NE(popup, nullptr);
        std::vector<LanguageType> selected;
        bool closingWhenSelected = false;
        popup->SubscribeSelect([&, popup](LanguageType chosen) {
            selected.push_back(chosen);
            // Sampled inside the callback, because afterwards the popup would be closing in either
            // order and the difference would be lost.
            closingWhenSelected = popup->IsCloseRequested();
        });
        (popup->*click)();
        EXPECT_EQ(selected, std::vector<LanguageType>{language});
        EXPECT_TRUE(closingWhenSelected) << "the event follows the start of the close";
        EXPECT_EQ(Localization::Language(), language);
        EXPECT_EQ(Stored().language, language);
        Step(30);
        EXPECT_EQ(ui->GetOpenedPopup<LanguagePopup>(), nullptr);
    }
}

TEST_F(LanguagePopupTest, TheSameLanguageAgainStillRelocalizesEveryText) {
    // Set before the listener is registered, so the one change it records belongs to the click.
    Localization::SetLanguage(LanguageType::English);
    LanguageListener listener;
    Localization::RegisterListener(&listener);
    LanguagePopup* popup = Open<LanguagePopup>();
    ASSERT_NE(popup, nullptr);
    popup->OnClickEnglish();
    EXPECT_EQ(listener.changes, std::vector<LanguageType>{LanguageType::English});
    EXPECT_EQ(Stored().language, LanguageType::English);
    // The listener lives on this function's stack and was registered by address, so it must be
    // removed before the function returns.
    Localization::UnregisterListener(&listener);
}

TEST_F(LanguagePopupTest, TheBackKeyIsSwallowedAndThePopupStays) {
    LanguagePopup* popup = Open<LanguagePopup>();
    ASSERT_NE(popup, nullptr);
    auto* below = ui->GetOpenedPage<popuptest::BelowPage>();
    const int before = below != nullptr ? below->backKeys : 0;
    PressBack();
    Step(20);
    EXPECT_EQ(ui->GetOpenedPopup<LanguagePopup>(), popup);
    if (below != nullptr) {
        EXPECT_EQ(below->backKeys, before);
    }
    popup->SetInteractable(false);
    // Even a popup that is not interactable reports the key as handled, so the key does not travel
    // on to the page below.
    EXPECT_TRUE(popup->BackKey());
}

}  // namespace
