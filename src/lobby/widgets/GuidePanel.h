#pragma once

#include <string>
#include <vector>

#include "foundation/UIComponent.h"
#include "platform/scene/Ref.h"
#include "shell/widgets/ToggleUIComponent.h"

// A help button: opens the guide popup at a page (a tab may follow after a colon).
class GuideButton : public OrvAsset::UIComponent {
public:
    void OnClickGuide(const std::string& pageId);
    void OnClickGuideNoCategory(const std::string& pageId);
};

// A guide page with tabs: the tab of the key is on, the others off.
class GuidePanel : public OrvAsset::UIComponent {
public:
    struct TabInfo {
        std::string key;
        platform::Ref<ToggleUIComponent> toggle;
    };

    std::vector<TabInfo> tabInfos;

    void OnClickTab(const std::string& key);
};
