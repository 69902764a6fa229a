#include "shell/text/FontSetData.h"

LanguageFontData FontSetData::Get(LanguageType language) const {
    for (const LanguageFontData& data : fontDatas) {
        if (data.language == language) return data;
    }
    for (const LanguageFontData& data : fontDatas) {
        if (data.language == LanguageType::None) return data;
    }
    return {};
}
