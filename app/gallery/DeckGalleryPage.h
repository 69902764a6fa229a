#pragma once

#include <string>
#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "shell/ui/UIPage.h"

class DeckBuildingPanel;
class DeckSelectPanel;

// A development page standing in for the hangar and the stage screens: the building deck editor (a
// right click on a list icon opens the ring) beside the deck chooser, over the loaded player or a new
// player's record. The window shows it with `--gallery-decks`.
class DeckGalleryPage : public UIPage {
public:
    static constexpr const char* kClassName = "DeckGalleryPage";
    const char* ClassName() const override { return kClassName; }

    platform::Ref<platform::Text> status;
    platform::Ref<DeckBuildingPanel> buildingPanel;
    platform::Ref<DeckSelectPanel> deckSelect;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    const std::vector<std::string>& Heard() const { return heard_; }

protected:
    void OnOpen() override;

private:
    void Say(const std::string& what);

    std::vector<std::string> heard_;
    std::vector<platform::Subscription> subscriptions_;
    bool built_ = false;
};
