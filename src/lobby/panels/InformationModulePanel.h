#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "lobby/panels/InformationEntityPanel.h"
#include "masterdata/Master.h"
#include "platform/scene/Event.h"

namespace OrvAsset {
class UITransitionComponent;
}
template <class T> class IconEntityComponent;

// One module: grade, name, the not-in-shop mark and its effect rows, judged against the building it is
// for. As a hangar module slot it also offers removing the fitted module or fitting or dropping a
// previewed one; it only raises events, the owner changes the player's data.
class InformationModulePanel : public InformationEntityPanel<UserDataRecords::ModuleInfo> {
public:
    enum class ModeType { Empty = 0, Unset = 1, SetOrCancel = 2, Info = 3 };
    using Event = platform::Event<InformationModulePanel*>;

    int index = 0;
    platform::Ref<platform::GameObject> selectFrame;
    platform::Ref<platform::Image> frameGrade;
    platform::Ref<LocalizationText> textGrade;
    platform::Ref<OrvAsset::UITransitionComponent> buttonPanel;
    platform::Ref<platform::GameObject> iconLimited;
    platform::Ref<platform::GameObject> rootUnset;
    platform::Ref<platform::GameObject> rootSetOrCancel;
    ModeType Mode = ModeType::Empty;
    MasterBuildingStatus AppliedBuilding;

    // The base parts and "index", "selectFrame", "frameGrade", "textGrade", "buttonPanel", "iconLimited",
    // "rootUnset", "rootSetOrCancel" by path; "button", "setButton", "unsetButton", "cancelButton" paths
    // to the buttons that raise the events.
    void ReadLayout(const nlohmann::ordered_json& params);

    int Index() const { return index; }
    OrvAsset::UITransitionComponent* ButtonPanel() const { return buttonPanel.Get(); }
    bool IsSelected() const { return isSelected_; }
    void SetIsSelected(bool value);

    void Initialize(int startIndex) override;
    void Refresh() override;
    // The module fitted in this panel's slot of the building; none shows the empty slot.
    void SetBuilding(const std::optional<UserDataRecords::BuildingInfo>& building);
    // A building icon's record; a missing icon or one without a record counts as no building.
    void SetBuilding(const IconEntityComponent<UserDataRecords::BuildingInfo>* icon);

    Event& OnClick() { return onClick_; }
    Event& OnSet() { return onSet_; }
    Event& OnUnset() { return onUnset_; }
    Event& OnCancel() { return onCancel_; }
    void OnClickButton() { onClick_.Invoke(this); }
    void OnClickSet() { onSet_.Invoke(this); }
    void OnClickUnset() { onUnset_.Invoke(this); }
    void OnClickCancel() { onCancel_.Invoke(this); }

private:
    bool isSelected_ = false;
    Event onClick_, onSet_, onUnset_, onCancel_;
    std::vector<platform::Subscription> clicks_;
};
