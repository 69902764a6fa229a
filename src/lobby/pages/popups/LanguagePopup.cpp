#include "lobby/pages/popups/LanguagePopup.h"

#include <utility>

#include "lobby/pages/popups/PopupButtons.h"
#include "shell/text/Localization.h"

void LanguagePopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    const std::pair<const char*, void (LanguagePopup::*)()> buttons[] = {
        {"buttonKorean", &LanguagePopup::OnClickKorean},     {"buttonEnglish", &LanguagePopup::OnClickEnglish},
        {"buttonSpanish", &LanguagePopup::OnClickSpanish},   {"buttonJapanese", &LanguagePopup::OnClickJapanese},
        {"buttonRussian", &LanguagePopup::OnClickRussian},   {"buttonChinese", &LanguagePopup::OnClickChinese},
    };
    for (const auto& [key, handler] : buttons) clicks_.push_back(BindButton(*this, params, key, handler));
}

void LanguagePopup::OnClickLanguage(LanguageType language) {
    UserConfig::Data data = UserConfig::Load();
    data.language = language;
    UserConfig::Save(data);
    Localization::SetLanguage(language);
    RequestClose();
    onSelect_.Invoke(language);
}

void LanguagePopup::SubscribeSelect(std::function<void(LanguageType)> handler) {
    clicks_.push_back(onSelect_.Subscribe(std::move(handler)));
}
