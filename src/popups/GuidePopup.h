#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "popups/ClosablePopup.h"

namespace platform {
class GameObject;
class ScrollRect;
}
class GuideCategory;
class GuidePanel;
class GuidePageButton;
class IGameStage;
class LocalizationText;

// The help viewer: one authored guide page at a time, addressed by "<page>" or "<page>:<tab>", with a
// side list of categories whose page buttons switch pages.
class GuidePopup : public ClosablePopup {
public:
    static constexpr const char* kClassName = "GuidePopup";
    const char* ClassName() const override { return kClassName; }
    // The page a popup opened without an address shows.
    static constexpr const char* kDefaultPage = "building";

    platform::Ref<platform::GameObject> categoryRoot;
    std::vector<platform::Ref<GuideCategory>> categories;
    platform::Ref<platform::GameObject> pageRoot;
    platform::Ref<platform::GameObject> emptyRoot;
    platform::Ref<LocalizationText> emptyText;
    platform::Ref<platform::ScrollRect> scroll;

    // The component classes of the guide's layouts and pages.
    static void RegisterClasses();

    void ReadLayout(const nlohmann::ordered_json& params) override;

    void Set(const std::string& address, bool isShowCategory);
    // The page of the stage's type; "building" without a stage.
    void Set(const IGameStage* stage, bool isShowCategory);
    static std::string StagePageId(const IGameStage* stage);
    void OnClickPage(const std::string& pageId) { Set(pageId, true); }

    // The page shown, none before the first Set.
    const std::optional<std::string>& PageId() const { return pageId_; }
    GuidePanel* Guide() const { return guide_.Get(); }
    bool ShowsCategory() const;

protected:
    void OnCreate() override;
    void OnBeginShow() override;

private:
    std::optional<std::string> pageId_;
    platform::Ref<GuidePanel> guide_;
};
