/*
 * Keeps a label's text, font, size and glyph offset in step with the current language. A label
 * draws on a localize function, a key or a literal text, and Localize chooses between them in that
 * order. Being enabled localizes the label and registers it as a listener, and being disabled
 * unregisters it, so a label that was off during a language change catches up when it is enabled.
 */
#include "shell/text/LocalizationText.h"

#include <cmath>
#include <limits>

#include "platform/math/Rounding.h"
#include "platform/scene/GameObject.h"
#include "shell/text/LanguageFontLookup.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationRef.h"

LocalizationText::~LocalizationText() {
    // A label freed without its destroy hook must not stay behind in the listener list.
    Localization::ForgetListener(this);
}

// The size is read when the element is fetched, before ApplyFont scales it, because later scaling
// starts from this value.
platform::Text* LocalizationText::Text() {
    if (platform::Text* text = text_.Get()) return text;
    platform::Text* found = GetGameObject().GetComponent<platform::Text>();
    text_ = found;
    originalSize_ = found != nullptr ? found->FontSize() : 1;
    return found;
}

void LocalizationText::SetKey(std::string key) {
    languageOnly_ = false;
    key_ = std::move(key);
    Localize();
}

void LocalizationText::SetKey(std::string_view prefix, std::string_view id) {
    languageOnly_ = false;
    key_.assign(prefix).append(id);
    Localize();
}

// With neither key nor function left, a later Localize refreshes just the font and leaves this
// text standing.
void LocalizationText::SetText(std::string text) {
    key_.clear();
    localizeFunction_ = nullptr;
    languageOnly_ = false;
    Set(text);
}

void LocalizationText::SetLocalizeFunction(std::function<std::string()> function) {
    localizeFunction_ = std::move(function);
    languageOnly_ = false;
    Localize();
}

void LocalizationText::SetLocalizeFunction(std::function<std::string()> function, std::string_view shown) {
    localizeFunction_ = std::move(function);
    languageOnly_ = true;
    // The caller's text must belong to this language and debug mode, since Localize will trust it
    // until one of them changes.
    shownFor_ = ShownFor{Localization::Language(), Localization::IsDebugMode()};
    if (platform::Text* text = Text()) {
        ApplyFont(*text);
        text->SetText(shown);
    }
}

void LocalizationText::Localize() {
    if (localizeFunction_) {
        const ShownFor now{Localization::Language(), Localization::IsDebugMode()};
        // A label made in Korean and enabled again in Korean stops here without calling its
        // function; in English the pair differs and the function runs.
        if (languageOnly_ && shownFor_ == now) {
            if (platform::Text* text = Text()) ApplyFont(*text);
            return;
        }
        Set(localizeFunction_());
        if (languageOnly_) shownFor_ = now;
    } else if (!key_.empty()) {
        Set(LocalizationRef::Get(key_));
    } else if (platform::Text* text = Text()) {
        ApplyFont(*text);
    }
}

void LocalizationText::Set(const std::string& value) {
    platform::Text* text = Text();
    if (text == nullptr) return;
    ApplyFont(*text);
    // A recycled cell shows its old text again when it is enabled: no copy for that.
    if (text->GetText() != value) text->SetText(value);
}

void LocalizationText::ApplyFont(platform::Text& text) {
    const LanguageFontData& data = CurrentLanguageFontData(fontSet_.get());
    if (text.Font() != data.font) text.SetFont(data.font);
    // The limit is about 1.1e-44, so in practice just an offset of zero counts as unchanged.
    const bool sizeUnchanged = std::fabs(data.sizeOffset) < 8.0f * std::numeric_limits<float>::denorm_min();
    if (!sizeUnchanged || isFontSizeChanged_) {
        // Always from the original size, so a language without a change restores it.
        text.SetFontSize(platform::RoundHalfToEven((1.0f + data.sizeOffset) * static_cast<float>(originalSize_)));
        // Stays set from here on: size 20 with offset 0.5 becomes 30, and a later offset of 0
        // still enters this branch and gives 20 again.
        isFontSizeChanged_ = true;
    }
    const platform::Vector2 offset = data.PositionOffset();
    // The squared length is compared, so shifts shorter than 0.00001 count as none.
    const bool shifted = IsActiveAndEnabled() && offset.x * offset.x + offset.y * offset.y >= 1e-10f;
    text.SetGlyphOffset(shifted ? offset : platform::Vector2{});
}

bool LocalizationText::IsValid() const {
    return platform::Object::IsAlive(Handle()) && !IsPendingDestroy();
}

void LocalizationText::OnChangeLanguage(LanguageType) {
    // Told of a change: a text made for the same language may still be out of date.
    shownFor_.reset();
    Localize();
}

void LocalizationText::OnEnable() {
    Localize();
    if (!isRegistered_) {
        Localization::RegisterListener(this);
        isRegistered_ = true;
    }
}

void LocalizationText::OnDisable() {
    // Reads the stored reference instead of calling Text(), so disabling does not fetch an element
    // just to clear its offset.
    if (platform::Text* text = text_.Get()) text->SetGlyphOffset({});
    Unregister();
}

void LocalizationText::OnDestroy() {
    Unregister();
}

void LocalizationText::Unregister() {
    // OnDisable and OnDestroy both come here, and the flag lets the second call pass without
    // effect.
    if (!isRegistered_) return;
    Localization::UnregisterListener(this);
    isRegistered_ = false;
}
