#pragma once

#include <functional>
#include <string>
#include <vector>

#include "lobby/pages/hangar/HangarPanel.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "playerdata/UserDataRecords.h"

namespace OrvAsset {
class UITransitionComponent;
}
namespace platform {
class GameObject;
class RectTransform;
}
class CompositionModulePanel;
class DeckBuildingPanel;
class DeckModulePanel;
class EnhanceComponent;
class EnhancePanel;
class FusionRecipePanel;
class InformationBuildingPanel;
class InformationModulePanel;
class RenovationComponent;
class RenovationPanel;
class RenovationSlotComponent;
class SortButton;
class ToggleUIComponent;
template <class T> class IconEntityComponent;

// The hangar's building tab: the building deck editor, the selected building's information, its
// enhancement ladder, renovation and fusion recipes, the module area, both lists' sort and the layout
// toggle. Each handler leaves one of the layout states below.
class HangarBuildingPanel : public HangarPanel {
public:
    using BuildingIcon = IconEntityComponent<UserDataRecords::BuildingInfo>;
    using ModuleIcon = IconEntityComponent<UserDataRecords::ModuleInfo>;
    // Marks an object for the running tutorial under a key, a click on its button sending the key.
    using TutorialMarker = std::function<void(platform::GameObject& object, const std::string& key)>;

    // The building a tutorial points at in the deck editor's list.
    static constexpr const char* kTutorialBuilding = "bd_pinpoint_striker";

    platform::Ref<OrvAsset::UITransitionComponent> deckTransition;
    platform::Ref<DeckBuildingPanel> deckPanel;
    platform::Ref<InformationBuildingPanel> informationPanel;
    platform::Ref<OrvAsset::UITransitionComponent> functionPanel;
    platform::Ref<OrvAsset::UITransitionComponent> informationModuleTransition;
    platform::Ref<InformationModulePanel> informationModulePanel;
    platform::Ref<InformationModulePanel> informationModulePanel1;
    platform::Ref<InformationModulePanel> informationModulePanel2;
    platform::Ref<OrvAsset::UITransitionComponent> buildingPanel;
    platform::Ref<OrvAsset::UITransitionComponent> fusionRecipeTransition;
    platform::Ref<FusionRecipePanel> fusionRecipePanel;
    platform::Ref<OrvAsset::UITransitionComponent> modulePanel;
    platform::Ref<DeckModulePanel> moduleDeckPanel;
    platform::Ref<EnhancePanel> enhancePanel;
    platform::Ref<RenovationPanel> renovationPanel;
    platform::Ref<CompositionModulePanel> compositionPanel;
    std::vector<platform::Ref<ToggleUIComponent>> toggleModuleLock;
    platform::Ref<ToggleUIComponent> toggleEnhanceLock;
    platform::Ref<ToggleUIComponent> toggleRenovate;
    platform::Ref<ToggleUIComponent> toggleModuleSaleButton;
    platform::Ref<ToggleUIComponent> toggleExpandButton;
    platform::Ref<platform::RectTransform> shrink;
    platform::Ref<SortButton> sortButtonBuilding;
    platform::Ref<SortButton> sortButtonModule;
    bool isBlockModuleDeckRefresh = false;
    platform::Ref<InformationModulePanel> selectedModulePanel;
    // The layout's button bindings.
    std::vector<platform::Subscription> buttonClicks;

    int DeckIndex() const override;
    void SetDeckIndex(int index) override;
    void Initialize(HangarPage* owner) override;
    void Hide() override;
    void Refresh(bool isImmediately) override;
    bool OnBackKey() override;

    void OnSelectBuilding(BuildingIcon* icon, bool isRightClick);
    void OnClickEnhance();
    void OnClickEnhance(EnhanceComponent* component);
    void OnClickCloseEnhancePanel();
    void OnClickRenovate();
    void OnClickRenovationSlot(RenovationSlotComponent* component);
    void OnClickRenovate(RenovationComponent* component, bool useDStone);
    void OnClickRenovateReset();
    void OnClickCloseRenovationPanel();
    void OnClickFusionRecipe();
    void OnClickCloseFusionRecipePanel();
    void OnClickExpand();
    void OnClickBuildingSort();
    void OnClickClearDeck();

    // The module area.
    void OnClickModuleSlot(InformationModulePanel* panel);
    void OnSelectModule(ModuleIcon* icon, bool isRightClick);
    void OnSetModule(InformationModulePanel* panel);
    void OnUnsetModule(InformationModulePanel* panel);
    void OnCancelModule(InformationModulePanel* panel);
    void OnClickCloseModulePanel();
    void OnClickSale();
    void OnSaleModule();
    void OnClickComposition();
    void OnClickCloseCompositionPanel();
    void OnRefreshCompositionPanel();
    void OnAutoSelectCompositionPanel();
    void OnClickModuleSort();

    // The layout states; each sets every area it names, at once or with its transition.
    void EnterNormalState(bool immediately);
    void EnterEnhancementState();
    void EnterRenovationState();
    void EnterFusionRecipeState();
    void EnterModuleAreaState();

    // Installed by the tutorial, which stands above the hangar; none marks nothing.
    static void SetTutorialMarker(TutorialMarker marker);
    static void MarkForTutorial(platform::GameObject& object, const std::string& key);

    // The building the information panel shows (its master id); empty for none.
    std::string ShownBuildingId() const;

private:
    void SetInformation(const UserDataRecords::BuildingInfo& record);
    void SetRenovation(const std::string& buildingId);
    void ShowFunctionPanel(bool show, bool immediately);
    void SetSlotButtonPanels(bool show, bool immediately);
    bool IsEnhanceUnlocked() const;
    void RefreshHeader() const;
    // After fitting or taking off: the building icon and its deck slot, the list's selection, the
    // preview of the slot and the information.
    void AfterModuleChange(const std::string& buildingId, int index);
    // The list leaves multi-selection and the sale button comes back.
    void EndComposition();

    std::vector<platform::Subscription> subscriptions_;
};
