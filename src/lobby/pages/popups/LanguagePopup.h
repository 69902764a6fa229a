#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Event.h"
#include "playerdata/UserConfig.h"
#include "shell/pages/OverlayPopup.h"

// The interface language: a choice is stored, applied to every localized text at once, and then the
// popup closes and raises OnSelect. There is no close button and the back key is swallowed.
class LanguagePopup : public OverlayPopup {
public:
    static constexpr const char* kClassName = "LanguagePopup";
    const char* ClassName() const override { return kClassName; }

    void ReadLayout(const nlohmann::ordered_json& params) override;

    void OnClickKorean() { OnClickLanguage(LanguageType::Korean); }
    void OnClickEnglish() { OnClickLanguage(LanguageType::English); }
    void OnClickSpanish() { OnClickLanguage(LanguageType::Spanish); }
    void OnClickJapanese() { OnClickLanguage(LanguageType::Japanese); }
    void OnClickRussian() { OnClickLanguage(LanguageType::Russian); }
    void OnClickChinese() { OnClickLanguage(LanguageType::Chinese); }
    void OnClickLanguage(LanguageType language);

    platform::Event<LanguageType>& OnSelect() { return onSelect_; }
    // Held by the popup for as long as it lives.
    void SubscribeSelect(std::function<void(LanguageType)> handler);

protected:
    bool OnBackKey() override { return true; }

private:
    std::vector<platform::Subscription> clicks_;
    platform::Event<LanguageType> onSelect_;
};
