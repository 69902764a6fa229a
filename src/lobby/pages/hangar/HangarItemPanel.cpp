/*
 * Runs the item tab, where one item list serves two modes. In list mode a selection fills the
 * information panel and can be sold; while composing, the same clicks go to the composition panel,
 * whose refresh event then repaints the list's marks. The mode is not stored: Composing derives it
 * from the composition panel's visibility. The list's multi-selection flag and the sale button
 * have to follow that by hand, so code that closes the composition also calls LeaveMultiSelection.
 */
#include "lobby/pages/hangar/HangarItemPanel.h"

#include <algorithm>

#include "foundation/ShellServices.h"
#include "foundation/UITransitionComponent.h"
#include "lobby/icons/SortButton.h"
#include "lobby/pages/hangar/HangarResultMessages.h"
#include "lobby/pages/hangar/HangarPopups.h"
#include "lobby/panels/InformationInventoryPanels.h"
#include "lobby/pickers/CompositionPanels.h"
#include "masterdata/MasterData.h"
#include "shell/text/Localization.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

// The automatic pick stops once this many items are chosen.
constexpr int kComposedItems = UserData::ITEM_COMPOSITION_COUNT;

// Without user data the tab counts as locked.
bool ItemsUnlocked() {
    const UserData* user = UserData::Data();
    return user != nullptr && user->IsUnlockedContents(UserData::ContentsType::Item);
}

// An item without a master record gets grade 0. The search for a grade in the automatic pick
// starts at 1, so it passes such an item over.
int GradeOf(const UserData::ItemInfo& item) {
    const MasterItem master = MasterData::GetItem(item.id);
    return master.ByteBuffer() != nullptr ? static_cast<int>(master.Grade()) : 0;
}

}  // namespace

// The index lives in the user data and the tab keeps no copy; without user data the first deck is
// reported.
int HangarItemPanel::DeckIndex() const {
    const UserData* user = UserData::Data();
    return user != nullptr ? user->ItemDeckIndex() : 0;
}

void HangarItemPanel::SetDeckIndex(int value) {
    if (UserData* user = UserData::Data()) user->SetItemDeckIndex(value);
}

// Each part is initialized before its events are subscribed, so events raised during setup do not
// reach the handlers of this panel.
void HangarItemPanel::Initialize(HangarPage* owner) {
    HangarPanel::Initialize(owner);
    const platform::Ref<HangarItemPanel> self(this);
    if (DeckItemPanel* deck = deckPanel.Get()) {
        deck->Initialize();
        selected_ = deck->OnSelect().Subscribe([self](IconEntityComponent<UserData::ItemInfo>* icon, bool right) {
            if (HangarItemPanel* panel = self.Get()) panel->OnSelectItem(icon, right);
        });
    }
    if (InformationItemPanel* information = informationPanel.Get()) information->Initialize(0);
    if (OrvAsset::UITransitionComponent* scroll = scrollPanel.Get()) scroll->ShowImmediately();
    if (OrvAsset::UITransitionComponent* functions = functionPanel.Get()) functions->ShowImmediately();
    // Hidden both before and after its Initialize, so the tab starts in list mode whatever the
    // setup does to visibility.
    if (CompositionItemPanel* composition = compositionPanel.Get()) {
        composition->HideImmediately();
        composition->Initialize();
        composition->HideImmediately();
        compositionRefreshed_ = composition->OnRefresh().Subscribe([self] {
            if (HangarItemPanel* panel = self.Get()) panel->OnRefreshCompositionPanel();
        });
        autoSelected_ = composition->OnAutoSelect().Subscribe([self] {
            if (HangarItemPanel* panel = self.Get()) panel->OnAutoSelectCompositionPanel();
        });
    }
}

// Decides where a list click goes: true sends it to the composition, false to the information
// panel.
bool HangarItemPanel::Composing() const {
    // A composition on its way out no longer takes the list's clicks.
    const CompositionItemPanel* composition = compositionPanel.Get();
    return composition != nullptr && composition->IsShown() && !composition->IsHiding();
}

// Does no harm when nothing is being composed, so the close handler can call it without testing
// the mode first.
void HangarItemPanel::LeaveMultiSelection() {
    if (ToggleUIComponent* sale = toggleSaleButton.Get()) sale->SetIsOn(true);
    if (DeckItemPanel* deck = deckPanel.Get()) deck->IsMultiSelectionMode = false;
}

void HangarItemPanel::Hide() {
    HangarPanel::Hide();
    if (DeckItemPanel* deck = deckPanel.Get()) {
        // Handing the menu no icon keeps it from staying attached to a list item after the tab is
        // left.
        if (auto* menu = deck->OrganizationPanel()) menu->Set(nullptr, true);
    }
    // Puts back the visibility that Initialize set, for the next time the tab is opened. Refresh
    // hides the functions again if items are locked.
    if (OrvAsset::UITransitionComponent* functions = functionPanel.Get()) functions->ShowImmediately();
    if (OrvAsset::UITransitionComponent* scroll = scrollPanel.Get()) scroll->ShowImmediately();
    if (CompositionItemPanel* composition = compositionPanel.Get()) composition->HideImmediately();
    // The composition is closed here, so its multi-selection and hidden sale button go with it: no
    // later close would bring them back.
    LeaveMultiSelection();
}

void HangarItemPanel::Refresh(bool isImmediately) {
    // The list is rebuilt only while it is active in the scene; the rest of the tab is refreshed
    // either way.
    if (DeckItemPanel* deck = deckPanel.Get(); deck != nullptr && deck->GetGameObject().ActiveInHierarchy()) {
        deck->Refresh(isImmediately);
    }
    if (InformationItemPanel* information = informationPanel.Get()) information->Refresh();
    const bool unlocked = ItemsUnlocked();
    // A refresh only ever turns the sale button off. Turning it on is left to LeaveMultiSelection,
    // so a refresh during a composition does not bring the button back.
    if (ToggleUIComponent* sale = toggleSaleButton.Get(); sale != nullptr && !unlocked) sale->SetIsOn(false);
    if (OrvAsset::UITransitionComponent* functions = functionPanel.Get()) functions->ChangeImmediately(unlocked);
    if (SortButton* sort = sortButton.Get()) sort->Refresh(MasterElementType::Item);
}

// A default item with an empty guid clears the information.
void HangarItemPanel::CleanUp() {
    if (InformationItemPanel* information = informationPanel.Get()) {
        information->Set(UserData::Data(), UserData::ItemInfo{}, 1, MasterDifficultyType::Normal);
    }
}

// Returns true when the key has been used up. While the composition is still appearing the key is
// swallowed without effect, once it is shown the key closes it, and otherwise false leaves the key
// to the caller.
bool HangarItemPanel::OnBackKey() {
    const CompositionItemPanel* composition = compositionPanel.Get();
    if (composition == nullptr) return false;
    if (composition->IsShowing()) return true;
    if (!composition->IsShown()) return false;
    OnClickCloseCompositionPanel();
    return true;
}

void HangarItemPanel::OnSelectItem(IconEntityComponent<UserData::ItemInfo>* icon, bool isRightClick) {
    UserData* user = UserData::Data();
    const bool composing = Composing();
    const bool hasItem = icon != nullptr && icon->Data().has_value();
    // While composing, a click on an icon leaves the information as it was, because
    // OnClickCloseCompositionPanel reads from it which item to select again. A null icon empties
    // it in both modes.
    if (!composing || icon == nullptr) {
        if (InformationItemPanel* information = informationPanel.Get()) {
            information->Set(user, hasItem ? *icon->Data() : UserData::ItemInfo{}, 1, MasterDifficultyType::Normal);
        }
    } else if (CompositionItemPanel* composition = compositionPanel.Get()) {
        isBlockDeckRefresh = true;
        // The icon's state already reflects this click, so a selected icon means the item was just
        // added and an unselected one that it was withdrawn.
        if (icon->IsSelected()) {
            composition->Select(icon->DataId());
        } else {
            composition->Unselect(icon->DataId());
        }
        isBlockDeckRefresh = false;
    }
    if (hasItem && user != nullptr) {
        // Copied first, since the icon is given a new record below.
        const std::string guid = icon->DataId();
        // Only a successful clear redraws the icon and saves; a refused one costs no write.
        if (user->ClearItemNotice(guid) == ResultCode::Success) {
            icon->Set(user->GetItemInfo(guid), 1);
            UserData::SaveAsync();
        }
    }
    DeckItemPanel* deck = deckPanel.Get();
    auto* menu = deck != nullptr ? deck->OrganizationPanel() : nullptr;
    // Only a right click outside a composition attaches the menu to the selected item. Any other
    // click passes null and so detaches it.
    if (menu != nullptr) menu->Set(isRightClick && !composing ? deck->SelectedIcon() : nullptr, false);
}

void HangarItemPanel::OnClickSale() {
    DeckItemPanel* deck = deckPanel.Get();
    IHangarPopups& popups = HangarPopups::Get();
    if (deck == nullptr || deck->SelectedIcon() == nullptr) {
        popups.OpenMessage("ui/sfx_warning", "sale", Localization::Get("select_for_sale"));
        return;
    }
    // Ends the composition before asking, which may move the selection; that is why the selected
    // icon is read again afterwards.
    OnClickCloseCompositionPanel();
    const UserData* user = UserData::Data();
    const auto* selected = deck->SelectedIcon();
    // Stays empty when the user data or the item's master record is absent, and is passed to the
    // popup in that state.
    std::optional<IHangarPopups::SaleContent> content;
    if (user != nullptr && selected != nullptr) {
        const UserData::ItemInfo item = user->GetItemInfo(selected->DataId());
        const MasterItem master = MasterData::GetItem(item.id);
        if (master.ByteBuffer() != nullptr) {
            content = IHangarPopups::SaleContent{
                Localization::Get("sale_confirm_item"),
                ElementInfo(MasterElementType::Gold, MasterData::GetSalePrice(master)),
                ElementInfo(MasterElementType::Item, master.Id(), 1)};
        }
    }
    const platform::Ref<HangarItemPanel> self(this);
    popups.OpenSale(content, [self] {
        if (HangarItemPanel* panel = self.Get()) panel->OnSaleItem();
    });
}

// Runs when the popup is confirmed, so the user data and the selection are looked up afresh.
void HangarItemPanel::OnSaleItem() {
    DeckItemPanel* deck = deckPanel.Get();
    UserData* user = UserData::Data();
    const auto* selected = deck != nullptr ? deck->SelectedIcon() : nullptr;
    if (user == nullptr || selected == nullptr) return;
    // The position in the shown list of the item sold.
    int position = 0;
    // Icons without data are not counted, here or below. With A, B and C shown, selling B gives
    // position 1, and after the refresh C is at 1 and gets selected. Selling C gives position 2;
    // the second loop then runs out and next keeps B. If nothing is left, next stays empty.
    for (const auto& icon : deck->Icons()) {
        if (icon.Get() == selected) break;
        if (icon && icon->Data()) ++position;
    }
    const ResultCode code = user->SaleItem(selected->DataId());
    if (code != ResultCode::Success) {
        HangarResults::kItemSale.Show(code);
        return;
    }
    UserData::SaveAsync();
    deck->Refresh(true);
    // The item now at that position, the last one when the sold item was the last.
    std::string next;
    int shown = 0;
    for (const auto& icon : deck->Icons()) {
        if (!icon || !icon->Data()) continue;
        next = icon->DataId();
        if (shown++ == position) break;
    }
    deck->SelectIcon(next, false, true);
    HangarPopups::Get().RefreshUserInfo();
    ShellServices::Play("ui/sfx_sale");
}

void HangarItemPanel::OnClickComposition() {
    // A composition that is already shown keeps its picks; a newly opened one starts empty.
    if (CompositionItemPanel* composition = compositionPanel.Get(); composition != nullptr && !composition->IsShown()) {
        composition->OnClickClear();
        composition->Show();
    }
    if (ToggleUIComponent* sale = toggleSaleButton.Get()) sale->SetIsOn(false);
    if (DeckItemPanel* deck = deckPanel.Get()) {
        // The single selection is dropped before multi-selection starts, so the earlier item does
        // not count as chosen.
        deck->SelectIcon(std::string(), true, true);
        deck->IsMultiSelectionMode = true;
    }
}

void HangarItemPanel::OnClickCloseCompositionPanel() {
    if (CompositionItemPanel* composition = compositionPanel.Get(); composition != nullptr && composition->IsShown()) {
        composition->Hide();
    }
    // Multi-selection has to be off before the item is selected again below, or that item would be
    // handled as one of several.
    LeaveMultiSelection();
    const InformationItemPanel* information = informationPanel.Get();
    if (DeckItemPanel* deck = deckPanel.Get(); deck != nullptr && information != nullptr) {
        deck->SelectIcon(information->Data().gd, false, true);
    }
}

void HangarItemPanel::OnRefreshCompositionPanel() {
    DeckItemPanel* deck = deckPanel.Get();
    const CompositionItemPanel* composition = compositionPanel.Get();
    if (deck == nullptr || composition == nullptr) return;
    // Skipped while OnSelectItem is handing over a click; the marks below are still brought up to
    // date.
    if (!isBlockDeckRefresh) deck->Refresh(true);
    // The marks are wiped and set again from the composition's set, which is what decides. A
    // chosen item the list does not show stays chosen without a mark.
    deck->ForeachIcon([](IconEntityComponent<UserData::ItemInfo>* icon) { icon->SetSelected(false); });
    for (const std::string& guid : composition->SelectedSet) {
        if (auto* icon = deck->GetIcon(guid)) icon->SetSelected(true);
    }
}

// Tops up the composition with items of one grade and keeps what the player has already picked.
void HangarItemPanel::OnAutoSelectCompositionPanel() {
    CompositionItemPanel* composition = compositionPanel.Get();
    const UserData* user = UserData::Data();
    if (composition == nullptr || user == nullptr) return;
    const std::vector<UserData::ItemInfo>& owned = user->ItemInfos();
    int grade = 1;
    if (!composition->SelectedSet.empty()) {
        // The first pick fixes the grade, since a composition takes items of one grade.
        grade = composition->GetGrade(composition->SelectedSet.front());
    } else {
        // Finds the lowest owned grade below the limit. With a limit of 4 it tries 1, 2 and 3, so
        // a player owning grades 2 and 3 gets 2. If none is owned, grade ends at 3 and nothing
        // matches below.
        const int limit = MasterData::ContentsSetting().MaxCompositionGrade();
        for (int tried = 1; tried < limit; ++tried) {
            grade = tried;
            const bool owns = std::any_of(owned.begin(), owned.end(),
                                          [tried](const UserData::ItemInfo& item) { return GradeOf(item) == tried; });
            if (owns) break;
        }
    }
    // The list may be rebuilt by each pick, so the owned items are walked by position over a copy.
    const std::vector<UserData::ItemInfo> items = owned;
    for (const UserData::ItemInfo& item : items) {
        // Read anew on each pass because Select changes the set. With one item already chosen, at
        // most two more are added.
        if (static_cast<int>(composition->SelectedSet.size()) >= kComposedItems) break;
        const auto& chosen = composition->SelectedSet;
        if (std::find(chosen.begin(), chosen.end(), item.gd) != chosen.end()) continue;
        if (GradeOf(item) == grade) composition->Select(item.gd);
    }
}

void HangarItemPanel::OnClickItemSort() {
    // The sort order is changed first, so the refresh lists the items in the new order.
    if (SortButton* sort = sortButton.Get()) sort->Change(MasterElementType::Item);
    Refresh(true);
}

void HangarItemPanel::OnClickClearDeck() {
    const platform::Ref<HangarItemPanel> self(this);
    HangarPopups::Get().OpenQuestion("ui/sfx_notice", "notice",
                                        Localization::Get("deck_clear_question"), [self] {
        // Looked up when the player confirms, as the popup may outlast the panel. Nothing is
        // cleared before that.
        HangarItemPanel* panel = self.Get();
        UserData* user = UserData::Data();
        if (panel == nullptr || user == nullptr) return;
        const DeckItemPanel* deck = panel->deckPanel.Get();
        // The deck shown in the editor is the one cleared; the stored index serves only when there
        // is no editor.
        user->ClearItemDeck(deck != nullptr ? deck->DeckIndex() : panel->DeckIndex());
        UserData::SaveAsync();
        panel->Refresh(true);
    });
}
