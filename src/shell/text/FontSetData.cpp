/*
 * Two passes let an exact language match win even when the None entry stands first; the reference
 * returned points into the set or to a static empty entry.
 */
#include "shell/text/FontSetData.h"

#include "shell/text/LanguageFontLookup.h"

const LanguageFontData& FindLanguageFontData(const FontSetData& fontSet, LanguageType language) {
    static const LanguageFontData empty;
    for (const LanguageFontData& data : fontSet.fontDatas) {
        if (data.language == language) return data;
    }
    for (const LanguageFontData& data : fontSet.fontDatas) {
        if (data.language == LanguageType::None) return data;
    }
    return empty;
}

LanguageFontData FontSetData::Get(LanguageType language) const {
    return FindLanguageFontData(*this, language);
}
