#pragma once

#include <vector>

#include "lobby/decks/DeckPanels.h"
#include "lobby/pages/hangar/HangarPanel.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

class CompositionItemPanel;
class InformationItemPanel;
class SortButton;
class ToggleUIComponent;
namespace OrvAsset {
class UITransitionComponent;
}

// The hangar's Item tab: the item deck editor, the selected item's information, its sale for gold,
// the composition of three items of one grade into one of the next (with an automatic pick), the
// list's sort order and the clearing of the current deck. In the list mode one item is selected and
// the sale button shows; in the composition mode the list marks every chosen item.
class HangarItemPanel : public HangarPanel {
public:
    platform::Ref<DeckItemPanel> deckPanel;
    platform::Ref<InformationItemPanel> informationPanel;
    platform::Ref<OrvAsset::UITransitionComponent> functionPanel;
    platform::Ref<OrvAsset::UITransitionComponent> scrollPanel;
    platform::Ref<CompositionItemPanel> compositionPanel;
    platform::Ref<ToggleUIComponent> toggleSaleButton;
    platform::Ref<SortButton> sortButton;
    // True while a list click is handed to the composition, so its refresh does not rebuild the list
    // under the click.
    bool isBlockDeckRefresh = false;
    std::vector<platform::Subscription> buttonClicks;

    int DeckIndex() const override;
    void SetDeckIndex(int value) override;
    void Initialize(HangarPage* owner) override;
    void Hide() override;
    void Refresh(bool isImmediately) override;
    void CleanUp() override;
    bool OnBackKey() override;

    void OnSelectItem(IconEntityComponent<UserData::ItemInfo>* icon, bool isRightClick);
    void OnClickSale();
    void OnSaleItem();
    void OnClickComposition();
    void OnClickCloseCompositionPanel();
    void OnRefreshCompositionPanel();
    void OnAutoSelectCompositionPanel();
    void OnClickItemSort();
    void OnClickClearDeck();

private:
    bool Composing() const;
    // Back to single selection with the sale button shown.
    void LeaveMultiSelection();

    platform::Subscription selected_;
    platform::Subscription compositionRefreshed_;
    platform::Subscription autoSelected_;
};
