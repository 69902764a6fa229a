#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/events/Button.h"
#include "shell/ui/UIPage.h"

class HangarPanel;

// A development page standing in for the hangar page's Skill, Item and Card tabs: each tab made from its
// template under the holder and shown one at a time by the kind buttons, over the loaded player or a
// new player's record with a few items and cards to try. The window shows it with `--gallery-hangar`.
class HangarTabGalleryPage : public UIPage {
public:
    static constexpr const char* kClassName = "HangarTabGalleryPage";
    const char* ClassName() const override { return kClassName; }
    enum Tab { Skill, Item, Card, TabCount };

    platform::Ref<platform::GameObject> tabHolder;
    std::array<std::string, TabCount> tabTemplates;
    std::array<platform::Ref<platform::Button>, TabCount> tabButtons;
    std::array<platform::Ref<HangarPanel>, TabCount> tabs;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    void ShowTab(Tab tab);

protected:
    // The tabs are made and refreshed once the page is active, so their deck editors fill.
    void OnBeginShow() override;
    bool OnBackKey() override;

private:
    std::vector<platform::Subscription> clicks_;
    platform::Ref<HangarPanel> shown_;
    bool built_ = false;
};
