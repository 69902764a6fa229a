#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/UITransitionComponent.h"
#include "foundation/UIComponent.h"
#include "masterdata/Master.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "playerdata/UserDataRecords.h"
#include "shell/text/LocalizationText.h"
#include "shell/widgets/StatusComponent.h"
#include "shell/widgets/ToggleUIComponent.h"

// One renovation level of the active slot: its rolled stat, its three prices and whether it is done,
// next or still out of reach.
class RenovationComponent : public OrvAsset::UIComponent {
public:
    enum class StateType : int { None = 0, Disabled = 1, Available = 2, Activated = 3 };

    platform::Ref<ToggleUIComponent> toggleDisabled, toggleAvailable, toggleActivated;
    std::vector<platform::Ref<StatusComponent>> statusEffect;
    std::vector<platform::Ref<platform::Text>> textParts, textCore, textDStone;
    std::vector<platform::Ref<platform::Button>> buttons;
    platform::Ref<platform::GameObject> fx;
    std::string DataId;
    StateType State = StateType::None;

    void Set(const std::string& id, const MasterRenovationLevel& level, MasterElementType elementType,
             const UserDataRecords::RenovationInfo& info, StateType state);
    // Shows a rolled stat on a status row; a stat of no type leaves the row as it is.
    static void SetStatusComponent(StatusComponent& row, const UserDataRecords::RenovationInfo& info);
    void PlayFx();
    void OnClickButton(bool useDStone) { onClick.Invoke(this, useDStone); }
    platform::Event<RenovationComponent*, bool>& OnClick() { return onClick; }

protected:
    void OnEnable() override;

private:
    platform::Event<RenovationComponent*, bool> onClick;
};

// One line of the renovation chances: a stat that can be rolled, its value and its chance.
class RenovationInfoComponent : public OrvAsset::UIComponent {
public:
    platform::Ref<StatusComponent> status;
    platform::Ref<platform::Text> textChance;

    void Set(MasterElementType type, const MasterRenovationStat& stat, double chance);
};

// One renovation slot's button: its number, locked and selected marks.
class RenovationSlotComponent : public OrvAsset::UIComponent {
public:
    platform::Ref<ToggleUIComponent> toggleLocked, toggleSelected;
    std::vector<platform::Ref<LocalizationText>> textNames;
    int SlotIndex = 0;

    void Set(int slotIndex);
    bool IsLocked() const { return toggleLocked && toggleLocked->IsOn(); }
    void SetIsLocked(bool value);
    bool IsSelected() const { return toggleSelected && toggleSelected->IsOn(); }
    void SetIsSelected(bool value);
    void OnClickButton() { onClick.Invoke(this); }
    platform::Event<RenovationSlotComponent*>& OnClick() { return onClick; }

private:
    platform::Event<RenovationSlotComponent*> onClick;
};

// The renovation of a fully enhanced building or weapon: slot buttons, one row per renovation level of
// the active slot and the reset with its price. It only shows; its events go to the owning page.
class RenovationPanel : public OrvAsset::UITransitionComponent {
public:
    platform::Ref<ToggleUIComponent> toggleLocked;
    std::vector<platform::Ref<RenovationComponent>> components;
    platform::Ref<platform::GameObject> slotPanel;
    std::vector<platform::Ref<RenovationSlotComponent>> slots;
    platform::Ref<ToggleUIComponent> toggleReset;
    platform::Ref<platform::Text> textResetPrice;
    std::string DataId;
    MasterElementType ElementType = MasterElementType::None;

    void Initialize();
    void Set(const std::string& id, MasterElementType elementType, int enhance, int slotCount, int activeSlot,
             const std::vector<UserDataRecords::RenovationInfo>* infos);

    void OnClickSlot(RenovationSlotComponent* slot) { onSlot.Invoke(slot); }
    void OnClickRenovation(RenovationComponent* row, bool useDStone) { onRenovate.Invoke(row, useDStone); }
    void OnClickInfo();
    void OnClickReset() { onReset.Invoke(); }

    platform::Event<RenovationSlotComponent*>& OnSlot() { return onSlot; }
    platform::Event<RenovationComponent*, bool>& OnRenovate() { return onRenovate; }
    platform::Event<>& OnReset() { return onReset; }

private:
    platform::Event<RenovationSlotComponent*> onSlot;
    platform::Event<RenovationComponent*, bool> onRenovate;
    platform::Event<> onReset;
    std::vector<platform::Subscription> wiring;
};
