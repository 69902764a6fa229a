#include "popups/StageInfoPopup.h"

#include "battle/manager/IGameStage.h"
#include "shell/text/Localization.h"
#include "shell/ui/LayoutRefs.h"

void StageInfoPopup::ReadLayout(const nlohmann::ordered_json& params) {
    ClosablePopup::ReadLayout(params);
    textStage = LayoutRef<platform::Text>(*this, params, "textStage");
    textEntry = LayoutRef<platform::Text>(*this, params, "textEntry");
}

void StageInfoPopup::Set(const IGameStage* stage, MasterDifficultyType difficulty) {
    difficulty_ = difficulty;
    Select(EntryType::None, std::string());
    if (platform::Text* text = textStage.Get()) {
        text->SetText(stage != nullptr ? Localization::GetPlanetName(stage->planetId) + " " +
                                             Localization::Format(stage->isSpecial ? "special_p1" : "main_p1",
                                                                  {stage->stageNumber})
                                       : std::string());
    }
}

void StageInfoPopup::Select(EntryType type, const std::string& id) {
    entry_ = type;
    entryId_ = id;
    if (platform::Text* text = textEntry.Get()) text->SetText(id.empty() ? std::string() : Localization::GetName(id));
}
