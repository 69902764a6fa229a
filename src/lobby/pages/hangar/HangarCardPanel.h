#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/FlexibleList.h"
#include "foundation/ObjectTemplate.h"
#include "lobby/icons/IconInventoryComponents.h"
#include "lobby/pages/hangar/HangarPanel.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "playerdata/UserData.h"

class InformationBuildingPanel;
class ManufacturingLayoutPanel;
class SortButton;
class ToggleUIComponent;

// The hangar's Card tab: the player's building cards, one icon per card or stacked by building and
// card level with a count, the building of the selected card at the card's level, and the
// manufacturing layout where new cards are made. Cards have no decks.
class HangarCardPanel : public HangarPanel {
public:
    // One stack of the stacked view: the card that stands for it and how many it holds.
    struct Data {
        UserData::BuildingCardInfo info;
        int count = 0;
    };

    platform::Ref<ManufacturingLayoutPanel> manufacturingLayoutPanel;
    platform::Ref<InformationBuildingPanel> informationPanel;
    // The list icon's template and the list the copies go under.
    OrvAsset::ObjectTemplate<IconBuildingCardComponent> buildingCardTemplate;
    platform::Ref<platform::Transform> iconParent;
    platform::Ref<ToggleUIComponent> toggleListEmpty;
    platform::Ref<SortButton> sortButton;
    platform::Ref<ToggleUIComponent> toggleStackView;
    std::vector<platform::Subscription> buttonClicks;

    int DeckIndex() const override { return -1; }
    void SetDeckIndex(int value) override { (void)value; }
    void Initialize(HangarPage* owner) override;
    void Refresh(bool isImmediately) override;
    void CleanUp() override;
    bool OnBackKey() override;

    // The stack toggle: flips the stored view and shows the same building in the other view.
    void OnRefresh(bool isOn);
    void OnClickIcon(IconEntityComponent<UserData::BuildingCardInfo>* icon, bool isRightClick);
    void ClearSelection();
    void OnClickManufacturing();
    void OnClickCardSort();
    void OnClickStackView();

    const std::vector<platform::Ref<IconBuildingCardComponent>>& ActivatedIcons() const { return activatedIcons_; }
    IconEntityComponent<UserData::BuildingCardInfo>* SelectedIcon() const { return selectedIcon_.Get(); }
    const std::string& SelectedElementId() const { return selectedElementId_; }

private:
    bool IsStackView() const;

    // Stacks by (building id, card level), in order of first appearance.
    std::vector<Data> stacks_;
    std::map<std::pair<std::string, int>, size_t> dataMap_;
    std::unique_ptr<FlexibleList<IconBuildingCardComponent>> icons_;
    std::vector<platform::Ref<IconBuildingCardComponent>> activatedIcons_;
    std::vector<platform::Ref<IconBuildingCardComponent>> sortScratch_;
    platform::Ref<IconEntityComponent<UserData::BuildingCardInfo>> selectedIcon_;
    std::string selectedElementId_;
    std::vector<platform::Subscription> iconClicks_;
};
