#pragma once

#include "masterdata/CustomTextDataSet.h"
#include "playerdata/PlayerDataServices.h"

// The localization as player data's texts: Get and Format of the current language.
class LocalizedTextService final : public ILocalizedText {
public:
    std::string Get(std::string_view key) override;
    std::string Format(std::string_view key, std::span<const platform::FormatArg> args) override;
};

// The localization as the target of the master data's custom text tables.
class CustomTextService final : public CustomTextTarget {
public:
    void ApplyCustomText(std::shared_ptr<const TextDataSet> dataSet) override;
    void ApplyCustomDialogue(std::shared_ptr<const DialogueDataSet> dataSet) override;
};

class LocalizationServices {
public:
    // Player data's texts become the localization's.
    static void Install();
};
