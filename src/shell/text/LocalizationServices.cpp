/*
 * Forwards player data's text requests and the master data's custom tables to the static
 * Localization, and holds no state of its own. Install hands PlayerDataServices ownership of a
 * LocalizedTextService; CustomTextService is not connected there.
 */
#include "shell/text/LocalizationServices.h"

#include "shell/text/Localization.h"

std::string LocalizedTextService::Get(std::string_view key) {
    return Localization::Get(key);
}

std::string LocalizedTextService::Format(std::string_view key, std::span<const platform::FormatArg> args) {
    return Localization::Format(key, args);
}

void CustomTextService::ApplyCustomText(std::shared_ptr<const TextDataSet> dataSet) {
    Localization::ApplyCustomText(std::move(dataSet));
}

void CustomTextService::ApplyCustomDialogue(std::shared_ptr<const DialogueDataSet> dataSet) {
    Localization::ApplyCustomDialogue(std::move(dataSet));
}

void LocalizationServices::Install() {
    PlayerDataServices::SetText(std::make_unique<LocalizedTextService>());
}
