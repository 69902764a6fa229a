/*
 * Wires six language buttons and turns a press into a stored and applied language. Each button's
 * handler passes its fixed LanguageType to OnClickLanguage, where the work is done. The button
 * subscriptions and those taken through SubscribeSelect sit in the same list, clicks_.
 */
#include "lobby/pages/popups/LanguagePopup.h"

#include <utility>

#include "lobby/pages/popups/PopupButtons.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "shell/GlobalResource.h"
#include "shell/text/Localization.h"

void LanguagePopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    // One row ties a layout key to its handler and to the language whose font the label uses, so a
    // further language needs a row here and a handler in the class.
    struct Choice {
        const char* key;
        void (LanguagePopup::*handler)();
        LanguageType language;
    };
    const Choice choices[] = {
        {"buttonKorean", &LanguagePopup::OnClickKorean, LanguageType::Korean},
        {"buttonEnglish", &LanguagePopup::OnClickEnglish, LanguageType::English},
        {"buttonSpanish", &LanguagePopup::OnClickSpanish, LanguageType::Spanish},
        {"buttonJapanese", &LanguagePopup::OnClickJapanese, LanguageType::Japanese},
        {"buttonRussian", &LanguagePopup::OnClickRussian, LanguageType::Russian},
        {"buttonChinese", &LanguagePopup::OnClickChinese, LanguageType::Chinese},
    };
    const GlobalResource* resource = GlobalResource::Instance();
    for (const Choice& choice : choices) {
        clicks_.push_back(BindButton(*this, params, choice.key, choice.handler));
        // Each language's own name is written in that language's font, whatever the current one is.
        platform::Button* button = LayoutRef<platform::Button>(*this, params, choice.key);
        // The label is found by its child name, "Label". If the button, child, text or resource is
        // missing, the font stays as it was.
        platform::Transform* label = button != nullptr ? button->GetGameObject().GetTransform().Find("Label") : nullptr;
        platform::Text* text = label != nullptr ? label->GetGameObject().GetComponent<platform::Text>() : nullptr;
        if (text != nullptr && resource != nullptr) text->SetFont(resource->DefaultFontSet().Get(choice.language).font);
    }
}

void LanguagePopup::OnClickLanguage(LanguageType language) {
    // Loading first keeps the other settings. Listeners run last, so they already find the new
    // language saved and applied.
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
