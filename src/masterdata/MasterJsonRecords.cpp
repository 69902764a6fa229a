// Decoding of the JSON texts that master data carries into their records, through the records'
// declared fields: absent keys keep the default, unknown keys are ignored, and a key holding a
// value of the wrong kind makes the whole text unreadable.
#include "masterdata/ElementInfo.h"
#include "masterdata/ItemFunctionData.h"
#include "masterdata/SkillFunctionData.h"
#include "masterdata/SkillIdData.h"

#include "platform/records/JsonRecord.h"

namespace {

// Only a JSON object is a record text; the reader would also take a bare null.
bool IsObjectText(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && text[first] == '{';
}

template <class Record> std::optional<Record> ReadRecord(std::string_view text) {
    Record record;
    if (!IsObjectText(text) || !platform::TryFromJsonText(text, record)) return std::nullopt;
    return record;
}

} // namespace

std::optional<std::vector<ElementInfo>> ElementInfo::ListFromJson(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::vector<ElementInfo>();
    const auto first = text->find_first_not_of(" \t\r\n");
    if (first == std::string::npos || (*text)[first] != '[') return std::nullopt;
    std::vector<ElementInfo> elements;
    if (!platform::TryFromJsonText(*text, elements)) return std::nullopt;
    return elements;
}

std::optional<SkillIdData> SkillIdData::FromJson(std::string_view text) {
    return ReadRecord<SkillIdData>(text);
}

std::optional<ItemFunctionData> ItemFunctionData::FromJson(std::string_view text) {
    return ReadRecord<ItemFunctionData>(text);
}

std::optional<SkillFunctionData> SkillFunctionData::FromJson(std::string_view text) {
    return ReadRecord<SkillFunctionData>(text);
}
