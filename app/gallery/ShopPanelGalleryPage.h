#pragma once

#include <string>
#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/events/Button.h"
#include "shell/ui/UIPage.h"

// A development page standing in for the shop page's two sides: the pass, membership, ad-life and
// reward-box panels on one, the exchange on the other, each made from its widget template, and buttons
// opening the pass and membership popups. Over the loaded player or a new player's record with a running
// season and a membership. The window shows it with `--gallery-shop-panels`.
class ShopPanelGalleryPage : public UIPage {
public:
    static constexpr const char* kClassName = "ShopPanelGalleryPage";
    const char* ClassName() const override { return kClassName; }

    platform::Ref<platform::GameObject> premiumSide;
    platform::Ref<platform::GameObject> basicSide;
    std::vector<std::string> premiumTemplates;
    std::vector<std::string> basicTemplates;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    void ShowSide(bool premium);

protected:
    // The panels are made once the page is active, so their first refresh reads the record.
    void OnBeginShow() override;

private:
    std::vector<platform::Subscription> clicks_;
    bool built_ = false;
};
