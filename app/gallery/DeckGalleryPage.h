#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "shell/ui/UIPage.h"

class DeckBuildingPanel;
class DeckItemPanel;
class DeckModulePanel;
class DeckSelectPanel;
class DeckSkillPanel;

// A development page standing in for the hangar and the stage screens: the deck editors of the four
// kinds, made from their templates and shown one at a time by the kind tabs (a right click on a list
// icon opens the ring), beside the deck chooser, over the loaded player or a new player's record. The
// module editor shows the slots of the building selected in the building editor. The window shows it
// with `--gallery-decks`.
class DeckGalleryPage : public UIPage {
public:
    static constexpr const char* kClassName = "DeckGalleryPage";
    const char* ClassName() const override { return kClassName; }
    enum Kind { Building, Skill, Item, Module, KindCount };

    platform::Ref<platform::Text> status;
    // Where the editors are made, and the template of each kind.
    platform::Ref<platform::GameObject> deckHolder;
    platform::Ref<platform::GameObject> listDeckHolder;
    std::array<std::string, KindCount> panelTemplates;
    std::array<platform::Ref<platform::Button>, KindCount> kindTabs;
    platform::Ref<DeckBuildingPanel> buildingPanel;
    platform::Ref<DeckSkillPanel> skillPanel;
    platform::Ref<DeckItemPanel> itemPanel;
    platform::Ref<DeckModulePanel> modulePanel;
    platform::Ref<DeckSelectPanel> deckSelect;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    const std::vector<std::string>& Heard() const { return heard_; }
    Kind ShownKind() const { return shown_; }
    // Shows the editor of that kind, refreshed, and hides the others.
    void ShowKind(Kind kind);

protected:
    void OnOpen() override;

private:
    void Say(const std::string& what);
    void MakePanels();
    template <class Panel> void Wire(Panel& panel, const char* noun);
    // The module editor holds the building selected in the building editor.
    void HoldSelectedBuilding();

    std::vector<std::string> heard_;
    std::vector<platform::Subscription> subscriptions_;
    Kind shown_ = Building;
    bool built_ = false;
};
