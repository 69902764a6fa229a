#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "foundation/ObjectTemplate.h"
#include "lobby/icons/IconInventoryComponents.h"
#include "lobby/pickers/EntityInformationPanel.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "playerdata/UserData.h"
#include "shell/pages/OverlayPopup.h"

class ToggleUIComponent;

// The building card picker: in battle over the player's own cards (stacked by building and card level
// when the device preference asks for it), for manufacturing over a catalogue of buildings. Its icons
// sort by the player's card sort choice; the selected card's building shows beside them.
class BuildingCardSelectPopup : public OverlayPopup {
public:
    static constexpr const char* kClassName = "BuildingCardSelectPopup";
    const char* ClassName() const override { return kClassName; }

    // One candidate: the card and the number of cards it stands for (0 for one card or a catalogue entry).
    struct Data {
        UserData::BuildingCardInfo info;
        int count = 0;
    };
    using ConfirmEvent = platform::Event<const std::string&, const std::string&>;

    platform::Ref<ToggleUIComponent> toggleIngame;
    platform::Ref<platform::Component> informationPanel;
    OrvAsset::ObjectTemplate<IconBuildingCardComponent> iconPrefab;
    platform::Ref<platform::Transform> iconParent;
    std::vector<platform::Ref<IconBuildingCardComponent>> icons;
    platform::Ref<IconBuildingCardComponent> selectedIcon;

    BuildingCardSelectPopup();

    // (selected building id, selected card guid); both empty when nothing is selected.
    ConfirmEvent& OnConfirm() { return onConfirm_; }
    platform::Event<>& OnCancel() { return onCancel_; }

    void ReadLayout(const nlohmann::ordered_json& params) override;
    void Set(bool showPlayerOwn, bool isIngame, int level);
    std::vector<Data> GetDataList(bool showPlayerOwn, int level);
    void OnClickIcon(IconBuildingCardComponent* icon, bool isRightClick);
    void OnClickConfirm();
    void OnClickCancel();

protected:
    bool OnBackKey() override;

private:
    IEntityInformationPanel<UserData::BuildingInfo>* InformationPanel() const {
        return InformationPanelOf<UserData::BuildingInfo>(informationPanel);
    }

    // Groups of the stacked view by (building id, card level), in order of first appearance.
    std::map<std::pair<std::string, int>, size_t> dataMap_;
    ConfirmEvent onConfirm_;
    platform::Event<> onCancel_;
    platform::Subscription keep_[2];
    std::vector<platform::Subscription> wiring_;
};
