#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/records/JsonField.h"
#include "playerdata/UserConfig.h"

// Built-in texts for keys the master data lacks: each key with its text in the six languages. The
// bundled table is the master content's text table (content/master/texts.json), read by its own keys.
class StaticLocalizationData {
public:
    struct TextData {
        std::string key;
        std::string ko;
        std::string en;
        std::string es;
        std::string ja;
        std::string ru;
        std::string zh_cn;

        static constexpr auto JsonFields() {
            return std::make_tuple(platform::JsonField("Id", &TextData::key), platform::JsonField("Ko", &TextData::ko),
                                   platform::JsonField("En", &TextData::en), platform::JsonField("Es", &TextData::es),
                                   platform::JsonField("Ja", &TextData::ja), platform::JsonField("Ru", &TextData::ru),
                                   platform::JsonField("ZhCN", &TextData::zh_cn));
        }
    };

    std::vector<TextData> textDatas;

    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("Text", &StaticLocalizationData::textDatas));
    }

    // The text of the first entry with the key (ordinal) in the language's column: none when no entry has
    // the key, empty for a language outside Korean to Chinese.
    std::optional<std::string> GetText(LanguageType language, std::string_view key) const;
};
