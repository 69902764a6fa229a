#include "popups/GuidePopup.h"

#include "battle/manager/IGameStage.h"
#include "shell/ResourcePaths.h"
#include "shell/text/Localization.h"
#include "shell/ui/LayoutRefs.h"

void GuidePopup::ReadLayout(const nlohmann::ordered_json& params) {
    ClosablePopup::ReadLayout(params);
    textTitle = LayoutRef<platform::Text>(*this, params, "textTitle");
}

void GuidePopup::Set(const std::string& pageId, bool showCategory) {
    pageId_ = pageId;
    showCategory_ = showCategory;
    const std::string page = pageId.substr(0, pageId.find(':'));
    if (platform::Text* title = textTitle.Get()) title->SetText(Localization::Get("guide_" + page));
}

void GuidePopup::Set(const IGameStage* stage, bool showCategory) {
    Set(stage != nullptr ? ResourcePaths::Lower(MasterSchema::EnumNameMasterStageType(stage->type)) : "building",
        showCategory);
}
