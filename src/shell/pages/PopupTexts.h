#pragma once

#include <string>

#include "platform/ui/Text.h"
#include "shell/text/LocalizationText.h"

// How popups put caller texts into their labels; a missing label is skipped.
namespace PopupTexts {

// A text as given, its markup read as markup.
inline void Show(platform::Text* label, const std::string& text) {
    if (label == nullptr) return;
    label->SetRichText(true);
    label->SetText(text);
}

// A text from outside the game: its markup shows as text.
inline void ShowPlain(platform::Text* label, const std::string& text) {
    if (label == nullptr) return;
    label->SetRichText(false);
    label->SetText(text);
}

// A button's fixed text: a keyed label forgets its key, so a language change keeps the text.
inline void ShowFixed(platform::Text* label, const std::string& text) {
    if (label == nullptr) return;
    if (auto* keyed = label->GetGameObject().GetComponent<LocalizationText>()) keyed->SetText(text);
    else label->SetText(text);
}

}  // namespace PopupTexts
