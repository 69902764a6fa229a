/*
 * Looks a key up by walking textDatas from the front, so the cost grows with the table. The text
 * is returned as a copy, which stays valid if the table changes later.
 */
#include "shell/text/StaticLocalizationData.h"

std::optional<std::string> StaticLocalizationData::GetText(LanguageType language, std::string_view key) const {
    for (const TextData& data : textDatas) {
        if (data.key != key) continue;
        switch (language) {
            case LanguageType::Korean: return data.ko;
            case LanguageType::English: return data.en;
            case LanguageType::Spanish: return data.es;
            case LanguageType::Japanese: return data.ja;
            case LanguageType::Russian: return data.ru;
            case LanguageType::Chinese: return data.zh_cn;
            default: return std::string();
        }
    }
    return std::nullopt;
}
