#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

// Texts that override the master text table, one map per language, from text id to text (possibly empty).
// The localization service takes it as its TextDataSet.
struct TextDataSet {
    using Map = std::unordered_map<std::string, std::string>;

    Map dataKo;
    Map dataEn;
    Map dataEs;
    Map dataJa;
    Map dataRu;
    Map dataZhCn;
};

// Dialogue lines that override the master dialogue table, keyed by (dialogue id, line number). The
// localization service takes it as its DialogueDataSet.
struct DialogueDataSet {
    using Key = std::pair<std::string, int>;
    using Map = std::map<Key, std::string>;

    Map dataKo;
    Map dataEn;
    Map dataEs;
    Map dataJa;
    Map dataRu;
    Map dataZhCn;
    Map portraitLeft;
    Map portraitRight;
    Map speaker;
};

// The localization service as the custom tables see it. Either set may be null (its file is missing), which
// the service ignores.
class CustomTextTarget {
public:
    virtual ~CustomTextTarget() = default;
    virtual void ApplyCustomText(std::shared_ptr<const TextDataSet> dataSet) = 0;
    virtual void ApplyCustomDialogue(std::shared_ptr<const DialogueDataSet> dataSet) = 0;
};
