#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/FlexibleList.h"
#include "foundation/ObjectTemplate.h"
#include "lobby/pages/armory/ArmoryPanel.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "playerdata/UserData.h"

namespace OrvAsset {
class UITransitionComponent;
}
namespace platform {
class GameObject;
class Text;
}
class EnhanceComponent;
class EnhancePanel;
class IconWeaponComponent;
class InformationWeaponPanel;
class RenovationComponent;
class RenovationPanel;
class RenovationSlotComponent;
class SortButton;
class ToggleUIComponent;
template <class T> class IconEntityComponent;

// The armory's weapon tab: every master weapon as a sortable icon list, the equipped weapon, the
// selected weapon's information and its purchase, equipment, enhancement and renovation.
class WeaponPanel : public ArmoryPanel {
public:
    using Icon = IconEntityComponent<UserData::WeaponInfo>;

    platform::Ref<IconWeaponComponent> organizedWeapon;
    platform::Ref<InformationWeaponPanel> informationPanel;
    platform::Ref<OrvAsset::UITransitionComponent> scrollPanel;
    // The list's icon and where its copies go.
    OrvAsset::ObjectTemplate<IconWeaponComponent> iconTemplate;
    platform::Ref<platform::GameObject> iconParent;
    platform::Ref<EnhancePanel> enhancePanel;
    platform::Ref<RenovationPanel> renovationPanel;
    platform::Ref<ToggleUIComponent> toggleOrganize;
    platform::Ref<platform::GameObject> buttonBuy;
    platform::Ref<platform::GameObject> buttonEnhance;
    platform::Ref<ToggleUIComponent> togglePriceGold;
    platform::Ref<ToggleUIComponent> toggleRenovate;
    platform::Ref<platform::Text> textPriceGold;
    platform::Ref<platform::Text> textPriceParts;
    platform::Ref<SortButton> sortButton;

    void Initialize() override;
    void Hide() override;
    void Refresh(bool isOpen) override;
    bool OnBackKey() override;

    void OnSelectWeapon(Icon* icon, bool isRightClick);
    void OnOrganizeWeapon(Icon* icon) { OnSelectWeapon(icon, true); }
    void OnClickOrganize();
    void OnClickUnorganized();
    void OnClickBuy();
    void OnClickEnhance();
    void OnClickEnhance(EnhanceComponent* component);
    void OnClickCloseEnhancePanel();
    void OnClickRenovate();
    void OnClickRenovate(RenovationComponent* component, bool useDStone);
    void OnClickCloseRenovationPanel();
    void OnClickRenovationSlot(RenovationSlotComponent* component);
    void OnClickRenovateReset();
    void OnClickWeaponSort();
    void CleanUp();

    IconWeaponComponent* SelectedComponent() const { return selectedComponent_.Get(); }
    // The listed icons, active or not, in their sibling order after the last refresh.
    std::vector<IconWeaponComponent*> Components() const;
    // The weapon the information panel shows (its id); empty for none.
    std::string ShownWeaponId() const;

private:
    void SetInformation(const UserData::WeaponInfo& record, int upgrade);
    void SetEnhancement();
    void SetRenovation();
    void RefreshActions();

    std::unique_ptr<FlexibleList<IconWeaponComponent>> components_;
    platform::Ref<IconWeaponComponent> selectedComponent_;
    std::vector<platform::Subscription> subscriptions_;
};
