#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/records/JsonField.h"
#include "playerdata/UserConfig.h"

// The font of one language: the file the back end opens (empty: its configured font), the glyph offset in
// units of the font size, and the relative size change.
struct LanguageFontData {
    struct Offset {
        float x = 0.0f;
        float y = 0.0f;
        static constexpr auto JsonFields() {
            return std::make_tuple(platform::JsonField("x", &Offset::x), platform::JsonField("y", &Offset::y));
        }
    };

    LanguageType language = LanguageType::None;  // None marks the fallback entry
    std::string font;
    Offset positionOffset;
    float sizeOffset = 0.0f;

    platform::Vector2 PositionOffset() const { return {positionOffset.x, positionOffset.y}; }

    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("language", &LanguageFontData::language),
                               platform::JsonField("font", &LanguageFontData::font),
                               platform::JsonField("positionOffset", &LanguageFontData::positionOffset),
                               platform::JsonField("sizeOffset", &LanguageFontData::sizeOffset));
    }
};

// Which font, size change and glyph offset a text uses in each language.
class FontSetData {
public:
    std::vector<LanguageFontData> fontDatas;

    static constexpr auto JsonFields() { return std::make_tuple(platform::JsonField("fontDatas", &FontSetData::fontDatas)); }

    // The first entry of the language; else the first None entry; else the empty record.
    LanguageFontData Get(LanguageType language) const;
};
