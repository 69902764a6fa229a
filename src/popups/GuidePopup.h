#pragma once

#include <string>

#include "platform/ui/Text.h"
#include "popups/ClosablePopup.h"

class IGameStage;

// The guide as far as the battle needs it: the page opened (a page id may carry a tab after a colon)
// under its localized title ("guide_" + page).
class GuidePopup : public ClosablePopup {
public:
    static constexpr const char* kClassName = "GuidePopup";
    const char* ClassName() const override { return kClassName; }

    platform::Ref<platform::Text> textTitle;

    void ReadLayout(const nlohmann::ordered_json& params) override;

    void Set(const std::string& pageId, bool showCategory);
    // The guide page of the stage's type; "building" without a stage.
    void Set(const IGameStage* stage, bool showCategory);

    const std::string& PageId() const { return pageId_; }
    bool ShowsCategory() const { return showCategory_; }

private:
    std::string pageId_;
    bool showCategory_ = false;
};
