#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/ShellServices.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "shell/text/FontSetData.h"
#include "shell/text/ILocalizationListener.h"

// Shows a keyed text on the text element of its object in the current language, with the language's font,
// size change and glyph offset, and shows it again when the language changes.
class LocalizationText : public platform::Component, public ILocalizationText, public ILocalizationListener {
public:
    ~LocalizationText() override;

    // The text element, fetched on first use and again once the stored one is gone; its font size then
    // becomes the original size (1 without an element).
    platform::Text* Text();
    const std::string& Key() const { return key_; }
    void SetKey(std::string key) override;
    // The key prefix + id, written over the kept key, so a label keyed again on every redraw needs no room.
    void SetKey(std::string_view prefix, std::string_view id);
    // Shows the text literally; the key and any localize function are forgotten.
    void SetText(std::string text) override;
    void SetLocalizeFunction(std::function<std::string()> function);
    // As above, with the function's text in the current language already known: it is shown at once, and
    // the function runs again only for another language or debug mode, not each time the label is shown.
    void SetLocalizeFunction(std::function<std::string()> function, std::string_view shown);
    // The fonts per language; null stands for the global default set.
    void SetFontSet(std::shared_ptr<const FontSetData> fontSet) { fontSet_ = std::move(fontSet); }
    int OriginalSize() const { return originalSize_; }

    void Localize();
    // The language's font data applied, then the text shown.
    void Set(const std::string& text);

    bool IsValid() const override;
    void OnChangeLanguage(LanguageType language) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ApplyFont(platform::Text& text);
    void Unregister();

    platform::Ref<platform::Text> text_;
    std::string key_;
    std::shared_ptr<const FontSetData> fontSet_;
    bool isRegistered_ = false;
    int originalSize_ = 1;
    bool isFontSizeChanged_ = false;
    std::function<std::string()> localizeFunction_;
    // For a function given with its text: the language and debug mode the shown text was made in.
    struct ShownFor {
        LanguageType language = LanguageType::None;
        bool debugMode = false;
        bool operator==(const ShownFor&) const = default;
    };
    bool languageOnly_ = false;
    std::optional<ShownFor> shownFor_;
};
