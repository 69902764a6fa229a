/*
 * Runs the hangar's building view, switching between building information, enhancement,
 * renovation, fusion recipes and the module area. Initialize wires the child panels' events to
 * handlers here and sets the starting layout; the Enter methods change it, and Hide puts it back.
 * The information panel holds the shown building, and the other panels get its id through
 * ShownBuildingId. Enhancing, renovating and purchases follow one course: ask the user data,
 * report a refusal, save on success, then set the open panel and refresh the rest. Purchases do so
 * in a callback of the buy message.
 */
#include "lobby/pages/hangar/HangarBuildingPanel.h"
#include "lobby/pages/hangar/HangarBuildingShared.h"

#include "foundation/UITransitionComponent.h"
#include <algorithm>

#include "lobby/decks/DeckPanels.h"
#include "lobby/icons/IconInventoryComponents.h"
#include "lobby/icons/SortButton.h"
#include "lobby/pages/UserInfoPage.h"
#include "lobby/pages/hangar/HangarPopups.h"
#include "lobby/pages/hangar/HangarResultMessages.h"
#include "lobby/panels/FusionRecipePanel.h"
#include "lobby/panels/InformationBuildingPanel.h"
#include "lobby/panels/InformationModulePanel.h"
#include "lobby/pickers/CompositionPanels.h"
#include "lobby/widgets/EnhanceComponent.h"
#include "lobby/widgets/EnhancePanel.h"
#include "lobby/widgets/RenovationPanel.h"
#include "masterdata/MasterData.h"
#include "platform/ui/RectTransform.h"
#include "playerdata/UserConfig.h"
#include "playerdata/UserData.h"
#include "shell/text/Localization.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/widgets/ToggleUIComponent.h"

using namespace hangar_building;

namespace {

// A function-local static is built on first use, so a marker can be set at any point of start-up.
// It is shared by all panels of this class.
HangarBuildingPanel::TutorialMarker& Marker() {
    static HangarBuildingPanel::TutorialMarker marker;
    return marker;
}

}  // namespace

void HangarBuildingPanel::SetTutorialMarker(TutorialMarker marker) { Marker() = std::move(marker); }

void HangarBuildingPanel::MarkForTutorial(platform::GameObject& object, const std::string& key) {
    // Until a marker is set the stored function is empty, and calling it would throw; marking then
    // does nothing.
    if (Marker()) Marker()(object, key);
}

int HangarBuildingPanel::DeckIndex() const {
    const UserData* user = User();
    return user != nullptr ? user->BuildingDeckIndex() : 0;
}

void HangarBuildingPanel::SetDeckIndex(int index) {
    if (UserData* user = User()) (void)user->SetBuildingDeckIndex(index);
}

bool HangarBuildingPanel::IsEnhanceUnlocked() const {
    // The lock toggle is the inverse of Unlocked as of the last Refresh, so this answer is only as
    // recent as that call. Without a toggle the unlock state is asked directly.
    const ToggleUIComponent* lock = toggleEnhanceLock.Get();
    return lock != nullptr ? !lock->IsOn() : Unlocked(Contents::Enhance);
}

void HangarBuildingPanel::RefreshHeader() const {
    if (GlobalUIManager* ui = GlobalUIManager::Existing()) {
        if (UserInfoPage* header = ui->GetOpenedPage<UserInfoPage>()) header->Refresh();
    }
}

// The information panel is the record of which building is selected; there is no separate field
// for it here. Without the panel the id is empty.
std::string HangarBuildingPanel::ShownBuildingId() const {
    const InformationBuildingPanel* info = informationPanel.Get();
    return info != nullptr ? info->Data().id : std::string();
}

void HangarBuildingPanel::SetInformation(const UserDataRecords::BuildingInfo& record) {
    InformationBuildingPanel* info = informationPanel.Get();
    if (info == nullptr) return;
    // The panel's own Upgrade value is handed back to it, so a new record does not change that
    // choice.
    info->Set(User(), record, info->Upgrade(), MasterDifficultyType::Normal);
}

// The renovation panel always shows a fresh record: the owned slots, the active one and its stats.
void HangarBuildingPanel::SetRenovation(const std::string& buildingId) {
    RenovationPanel* panel = renovationPanel.Get();
    const UserData* user = User();
    if (panel == nullptr || user == nullptr) return;
    const UserDataRecords::BuildingInfo record = user->GetBuildingInfo(buildingId);
    const std::vector<UserDataRecords::RenovationInfo>* stats = nullptr;
    // ra is the index of the active slot and may be negative or past the stored list. The sign is
    // tested before the cast, since -1 as an unsigned size would be huge. In those cases, or with
    // no list at all, stats stays null.
    if (record.rv && record.ra >= 0 && static_cast<std::size_t>(record.ra) < record.rv->size()) {
        // Points into record, so record has to stay a local that lives until the Set call below
        // has returned.
        stats = &(*record.rv)[static_cast<std::size_t>(record.ra)].v;
    }
    // rs is the index of the last owned slot, so the count is one more: rs 0 means one slot, rs 2
    // means three.
    panel->Set(buildingId, MasterElementType::Building, record.eh, record.rs + 1, record.ra, stats);
}

void HangarBuildingPanel::ShowFunctionPanel(bool show, bool immediately) {
    // While enhancement is locked the call does nothing at all, so it neither shows nor hides the
    // panel.
    if (IsEnhanceUnlocked()) Change(functionPanel, show, immediately);
}

void HangarBuildingPanel::SetSlotButtonPanels(bool show, bool immediately) {
    for (const platform::Ref<InformationModulePanel>* slot : {&informationModulePanel1, &informationModulePanel2}) {
        if (InformationModulePanel* panel = slot->Get()) Change(panel->ButtonPanel(), show, immediately);
    }
}

// Layout states.

void HangarBuildingPanel::EnterNormalState(bool immediately) {
    // Each transition is set outright, not just those that differ, so this layout comes out the
    // same from whichever state the view was in.
    Change(deckTransition, true, immediately);
    Change(buildingPanel, true, immediately);
    ShowFunctionPanel(true, immediately);
    Change(enhancePanel.Get(), false, immediately);
    Change(renovationPanel.Get(), false, immediately);
    Change(fusionRecipeTransition, false, immediately);
    Change(modulePanel, false, immediately);
    Change(informationModuleTransition, false, immediately);
    SetSlotButtonPanels(false, immediately);
    Change(compositionPanel.Get(), false, immediately);
}

// The ladder takes the place of the building panel while the deck stays, so another building can
// be picked with the ladder open; OnSelectBuilding then fills it again. The caller fills it the
// first time, before this call.
void HangarBuildingPanel::EnterEnhancementState() {
    Change(deckTransition, true);
    Change(enhancePanel.Get(), true);
    Change(renovationPanel.Get(), false);
    Change(modulePanel, false);
    Change(informationModuleTransition, false);
    ShowFunctionPanel(true, false);
    SetSlotButtonPanels(false, false);
    Change(buildingPanel, false);
    Change(fusionRecipeTransition, false);
}

// Same arrangement as the enhancement layout with the renovation panel in front. The rival panels
// are closed here, so callers need not close the one that was open.
void HangarBuildingPanel::EnterRenovationState() {
    Change(deckTransition, true);
    Change(renovationPanel.Get(), true);
    Change(enhancePanel.Get(), false);
    Change(modulePanel, false);
    Change(informationModuleTransition, false);
    ShowFunctionPanel(true, false);
    SetSlotButtonPanels(false, false);
    Change(buildingPanel, false);
    Change(fusionRecipeTransition, false);
}

// The recipes are shown through their own transition, separate from the panel that holds their
// content, so that content must be set before this is called.
void HangarBuildingPanel::EnterFusionRecipeState() {
    Change(deckTransition, true);
    Change(enhancePanel.Get(), false);
    Change(renovationPanel.Get(), false);
    Change(modulePanel, false);
    Change(informationModuleTransition, false);
    ShowFunctionPanel(true, false);
    SetSlotButtonPanels(false, false);
    Change(buildingPanel, false);
    Change(fusionRecipeTransition, true);
}

void HangarBuildingPanel::EnterModuleAreaState() {
    Change(deckTransition, false);
    // The list is refreshed only on the way in, before it becomes visible. Entering again while it
    // is open leaves the list as it is, and Refresh keeps it current from then on.
    if (!IsShown(modulePanel.Get())) {
        if (DeckModulePanel* list = moduleDeckPanel.Get()) list->Refresh(true);
        Change(modulePanel, true);
    }
    Change(informationModuleTransition, true);
    ShowFunctionPanel(false, false);
    Change(enhancePanel.Get(), false);
    Change(renovationPanel.Get(), false);
    // This is the one layout that shows the slots' button panels; the others hide them along with
    // the module list.
    SetSlotButtonPanels(true, false);
    Change(buildingPanel, false);
    Change(fusionRecipeTransition, false);
}

// Set-up, refresh, leaving.

void HangarBuildingPanel::Initialize(HangarPage* owner) {
    HangarPanel::Initialize(owner);
    subscriptions_.clear();  // set up again: every handler once
    // Handlers capture this Ref and test it, so an event that arrives after the panel is gone does
    // nothing.
    platform::Ref<HangarBuildingPanel> self = this;
    if (DeckBuildingPanel* deck = deckPanel.Get()) {
        deck->Initialize();
        subscriptions_.push_back(deck->OnSelect().Subscribe([self](BuildingIcon* icon, bool right) {
            if (self) self->OnSelectBuilding(icon, right);
        }));
    }
    if (DeckModulePanel* list = moduleDeckPanel.Get()) {
        list->Initialize();
        subscriptions_.push_back(list->OnSelect().Subscribe([self](ModuleIcon* icon, bool right) {
            if (self) self->OnSelectModule(icon, right);
        }));
    }
    if (InformationModulePanel* info = informationModulePanel.Get()) info->Initialize(0);
    // Both slots share the same four handlers; each event passes its own panel, which is how a
    // handler knows the slot.
    for (const platform::Ref<InformationModulePanel>* slot : {&informationModulePanel1, &informationModulePanel2}) {
        InformationModulePanel* panel = slot->Get();
        if (panel == nullptr) continue;
        panel->Initialize(0);
        subscriptions_.push_back(panel->OnClick().Subscribe([self](InformationModulePanel* p) {
            if (self) self->OnClickModuleSlot(p);
        }));
        subscriptions_.push_back(panel->OnSet().Subscribe([self](InformationModulePanel* p) {
            if (self) self->OnSetModule(p);
        }));
        subscriptions_.push_back(panel->OnUnset().Subscribe([self](InformationModulePanel* p) {
            if (self) self->OnUnsetModule(p);
        }));
        subscriptions_.push_back(panel->OnCancel().Subscribe([self](InformationModulePanel* p) {
            if (self) self->OnCancelModule(p);
        }));
    }
    if (InformationBuildingPanel* info = informationPanel.Get()) info->Initialize(0);
    // Asks Unlocked and not ShowFunctionPanel, because that goes by the lock toggle, which has no
    // valid state until the first Refresh sets it.
    if (Unlocked(Contents::Enhance)) Change(functionPanel, true, true);
    SetSlotButtonPanels(false, true);
    Change(deckTransition, true, true);
    Change(buildingPanel, true, true);
    Change(informationModuleTransition, false, true);
    Change(modulePanel, false, true);
    Change(fusionRecipeTransition, false, true);
    if (EnhancePanel* ladder = enhancePanel.Get()) {
        ladder->Initialize();
        // Hidden at once, without an animation, so that the view does not open with this panel
        // sliding away.
        ladder->HideImmediately();
        subscriptions_.push_back(ladder->OnClick().Subscribe([self](EnhanceComponent* row) {
            if (self) self->OnClickEnhance(row);
        }));
    }
    if (RenovationPanel* renovation = renovationPanel.Get()) {
        renovation->Initialize();
        renovation->HideImmediately();
        subscriptions_.push_back(renovation->OnSlot().Subscribe([self](RenovationSlotComponent* slot) {
            if (self) self->OnClickRenovationSlot(slot);
        }));
        subscriptions_.push_back(renovation->OnRenovate().Subscribe([self](RenovationComponent* row, bool useDStone) {
            if (self) self->OnClickRenovate(row, useDStone);
        }));
        subscriptions_.push_back(renovation->OnReset().Subscribe([self] {
            if (self) self->OnClickRenovateReset();
        }));
    }
    if (CompositionModulePanel* composition = compositionPanel.Get()) {
        composition->Initialize();
        composition->HideImmediately();
        subscriptions_.push_back(composition->OnRefresh().Subscribe([self] {
            if (self) self->OnRefreshCompositionPanel();
        }));
        subscriptions_.push_back(composition->OnAutoSelect().Subscribe([self] {
            if (self) self->OnAutoSelectCompositionPanel();
        }));
    }
    selectedModulePanel = nullptr;
}

void HangarBuildingPanel::Refresh(bool isImmediately) {
    // A deck that is not active is skipped, so it is not brought up to date by this call.
    if (DeckBuildingPanel* deck = deckPanel.Get(); deck != nullptr && deck->GetGameObject().ActiveSelf()) {
        // The tutorial's building is looked for in the first deck, so the index must be set before
        // the deck is refreshed.
        if (Tutorial::IsTutorial()) deck->SetDeckIndex(0);
        deck->Refresh(isImmediately);
    }
    if (InformationBuildingPanel* info = informationPanel.Get()) info->Refresh();
    for (const platform::Ref<InformationModulePanel>* slot : {&informationModulePanel1, &informationModulePanel2}) {
        if (InformationModulePanel* panel = slot->Get()) panel->Refresh();
    }
    // A closed module list is left alone, since EnterModuleAreaState refreshes it on opening.
    if (DeckModulePanel* list = moduleDeckPanel.Get(); list != nullptr && IsShown(modulePanel.Get())) list->Refresh(true);
    if (Tutorial::IsTutorial()) {
        const DeckBuildingPanel* deck = deckPanel.Get();
        // Only an icon the refresh listed: a hidden one left from an earlier list is no target.
        if (BuildingIcon* icon = deck != nullptr ? deck->ListedIcon(kTutorialBuilding) : nullptr) {
            MarkForTutorial(icon->GetGameObject(), kTutorialBuilding);
        }
    }
    const bool enhance = Unlocked(Contents::Enhance);
    // IsEnhanceUnlocked reads this toggle back, so it must keep the meaning "on is locked".
    SetToggle(toggleEnhanceLock, !enhance);
    const bool module = Unlocked(Contents::Module);
    for (const platform::Ref<ToggleUIComponent>& lock : toggleModuleLock) SetToggle(lock, !module);
    // Until enhancement is unlocked the toggle is forced on, whatever the saved setting says, and
    // the shrink object below is hidden. The saved setting itself is not changed.
    SetToggle(toggleExpandButton, enhance ? UserConfig::Load().hangerUIExpand : true);
    if (platform::RectTransform* layout = shrink.Get()) layout->GetGameObject().SetActive(enhance);
    if (SortButton* sort = sortButtonBuilding.Get()) sort->Refresh(MasterElementType::Building);
    if (SortButton* sort = sortButtonModule.Get()) sort->Refresh(MasterElementType::Module);
}

void HangarBuildingPanel::Hide() {
    HangarPanel::Hide();
    // Called ahead of the immediate changes below, so that they have the last word on the layout.
    OnClickCloseModulePanel();
    Change(deckTransition, true, true);
    if (DeckBuildingPanel* deck = deckPanel.Get()) {
        // A null icon closes the deck's menu, so it is not still open when the view is shown
        // again.
        if (auto* menu = deck->OrganizationPanel()) menu->Set(nullptr, true);
    }
    Change(enhancePanel.Get(), false, true);
    Change(renovationPanel.Get(), false, true);
    Change(compositionPanel.Get(), false, true);
    Change(modulePanel, false, true);
    Change(informationModuleTransition, false, true);
    if (Unlocked(Contents::Enhance)) Change(functionPanel, true, true);
    SetSlotButtonPanels(false, true);
    Change(buildingPanel, true, true);
    Change(fusionRecipeTransition, false, true);
}

// The building selection.

void HangarBuildingPanel::OnSelectBuilding(BuildingIcon* icon, bool isRightClick) {
    InformationBuildingPanel* info = informationPanel.Get();
    if (info != nullptr) {
        // Cleared for both slots before the new record goes in; otherwise a module previewed on
        // the last building would still count on this one.
        info->SetModulePreview(0, std::string());
        info->SetModulePreview(1, std::string());
    }
    UserData* user = User();
    // An empty cell or no icon clears the view: an empty building record, two empty slots and no
    // renovation button.
    if (icon == nullptr || !icon->Data()) {
        SetInformation(UserDataRecords::BuildingInfo{});
        for (const platform::Ref<InformationModulePanel>* slot : {&informationModulePanel1, &informationModulePanel2}) {
            if (InformationModulePanel* panel = slot->Get()) {
                panel->Mode = InformationModulePanel::ModeType::Empty;
                panel->Set(user, EmptyModule(), 1, MasterDifficultyType::Normal);
            }
        }
        SetToggle(toggleRenovate, false);
    } else {
        // Copied, because the icon's own data is replaced further down when its notice is cleared.
        const UserDataRecords::BuildingInfo record = *icon->Data();
        SetInformation(record);
        // The slot's guid decides both content and mode: an empty one gives the empty module in
        // Empty mode, a set one gives the stored module in Unset mode.
        const auto fill = [&](const platform::Ref<InformationModulePanel>& slot, const std::string& guid) {
            InformationModulePanel* panel = slot.Get();
            if (panel == nullptr) return;
            const UserDataRecords::ModuleInfo module = guid.empty() || user == nullptr ? EmptyModule() : user->GetModuleInfo(guid);
            panel->Mode = guid.empty() ? InformationModulePanel::ModeType::Empty : InformationModulePanel::ModeType::Unset;
            panel->Set(user, module, 1, MasterDifficultyType::Normal);
        };
        fill(informationModulePanel1, record.m1);
        fill(informationModulePanel2, record.m2);
        // Renovation needs its unlock and a fully enhanced building. If the maximum were 10, a
        // building at 9 would leave the toggle off and one at 10 would turn it on.
        SetToggle(toggleRenovate, Unlocked(Contents::Renovation) &&
                                      record.eh >= MasterData::ContentsSetting().BuildingMaxEnhance());
        // Success means the notice was cleared now, so only then is the icon given the new record
        // and the data saved; other selections cause no save.
        if (user != nullptr && user->ClearBuildingNotice(icon->DataId()) == ResultCode::Success) {
            icon->Set(user->GetBuildingInfo(icon->DataId()), 1);
            UserData::SaveAsync();
        }
    }
    // An open ladder follows the selection. This must come after SetInformation, because
    // ShownBuildingId returns what that call put in the panel.
    if (EnhancePanel* ladder = enhancePanel.Get(); ladder != nullptr && IsShown(ladder) && user != nullptr) {
        const std::string id = ShownBuildingId();
        ladder->Set(MasterData::GetBuilding(id), user->GetBuildingInfo(id).eh);
    }
    if (IsShown(renovationPanel.Get())) SetRenovation(ShownBuildingId());
    if (DeckBuildingPanel* deck = deckPanel.Get()) {
        if (auto* menu = deck->OrganizationPanel()) {
            // The menu opens on a right click while the enhancement, module and composition panels
            // are all closed. Any other selection passes null, which closes a menu opened earlier.
            const bool open = isRightClick && !IsShown(enhancePanel.Get()) && !IsShown(modulePanel.Get()) &&
                              !IsShown(compositionPanel.Get());
            menu->Set(open ? deck->SelectedIcon() : nullptr, false);
        }
    }
}

// Enhancement.

void HangarBuildingPanel::OnClickEnhance() {
    if (!CheckUnlock(Contents::Enhance)) return;
    EnhancePanel* ladder = enhancePanel.Get();
    // The same button opens and closes the ladder.
    if (IsShown(ladder)) {
        OnClickCloseEnhancePanel();
        return;
    }
    const UserData* user = User();
    // Filled before it is shown, so that the ladder does not appear with the last building's rows.
    if (ladder != nullptr && user != nullptr) {
        const std::string id = ShownBuildingId();
        ladder->Set(MasterData::GetBuilding(id), user->GetBuildingInfo(id).eh);
    }
    EnterEnhancementState();
}

void HangarBuildingPanel::OnClickCloseEnhancePanel() {
    // Undoes only what differs from the starting layout: the deck and the function panel were left
    // in view on entering.
    Change(enhancePanel.Get(), false);
    Change(buildingPanel, true);
}

void HangarBuildingPanel::OnClickEnhance(EnhanceComponent* component) {
    if (component == nullptr || component->DataId.empty()) return;
    using State = EnhanceComponent::StateType;
    IHangarPopups& popups = HangarPopups::Get();
    // Locked rows explain what is missing, and only an unlocked row goes on to the enhancement. An
    // activated row, or one with no state, is ignored.
    switch (component->State) {
    case State::LockedByLevel:
        popups.OpenMessage("ui/sfx_warning", "enhance", Localization::Format("available_on_level_p1", {component->UnlockLevel}));
        return;
    case State::LockedByEnhance:
        popups.OpenMessage("ui/sfx_warning", "enhance", Localization::Get("enhance_prev_first"));
        return;
    case State::Unlocked: break;
    case State::None:
    case State::Activated: return;
    }
    UserData* user = User();
    if (user == nullptr) return;
    // Copied, since the row belongs to the ladder, which is set again below.
    const std::string id = component->DataId;
    const ResultCode result = user->EnhanceBuilding(id);
    if (result != ResultCode::Success) {
        ShowRefusal(HangarResults::kEnhance, result);
        return;
    }
    UserData::SaveAsync();
    // Read again after the change, so the ladder and the information panel both get the new
    // enhancement level.
    const UserDataRecords::BuildingInfo record = user->GetBuildingInfo(id);
    if (EnhancePanel* ladder = enhancePanel.Get()) ladder->Set(MasterData::GetBuilding(id), record.eh);
    SetInformation(record);
    // Follows the save request and the direct updates; it brings the deck, the slots and the
    // toggles up to date, but does not touch the ladder.
    Refresh(true);
    RefreshHeader();
    popups.PlaySound("ui/sfx_enhance");
}

// Renovation.

void HangarBuildingPanel::OnClickRenovate() {
    if (!CheckUnlock(Contents::Renovation)) return;
    // A second press closes the panel, as with enhancement; the unlock check comes first in both
    // cases.
    if (IsShown(renovationPanel.Get())) {
        OnClickCloseRenovationPanel();
        return;
    }
    SetRenovation(ShownBuildingId());
    EnterRenovationState();
}

void HangarBuildingPanel::OnClickCloseRenovationPanel() {
    Change(renovationPanel.Get(), false);
    Change(buildingPanel, true);
}

void HangarBuildingPanel::OnClickRenovationSlot(RenovationSlotComponent* component) {
    RenovationPanel* panel = renovationPanel.Get();
    UserData* user = User();
    if (component == nullptr || panel == nullptr || panel->DataId.empty() || user == nullptr) return;
    const std::string id = panel->DataId;
    const UserDataRecords::BuildingInfo record = user->GetBuildingInfo(id);
    // Slots are owned up to index rs, so a higher index is a locked one: with rs 0, slot 0 is
    // chosen at once and slot 2 leads to the purchase.
    if (component->SlotIndex > record.rs) {
        // Slots are bought in order: whichever locked slot was pressed, the next one is offered.
        const int slot = record.rs + 1;
        // Players count slots from 1, so the text shows rs + 2 for index rs + 1: with rs 0, index
        // 1 is offered as slot 2.
        const std::string message = Localization::Format("renovation_slot_unlock_p2", {Localization::GetName(id), record.rs + 2});
        platform::Ref<HangarBuildingPanel> self = this;
        HangarPopups::Get().OpenBuyMessage(
            "ui/sfx_notice", message, GoldPrice(MasterData::GetRenovationSlotPrice(MasterElementType::Building, slot)),
            [self, id, slot] {
                // The answer may come much later, so the user data and the panel are looked up
                // again, while the building and slot stay those of the message.
                UserData* owner = User();
                if (!self || owner == nullptr) return;
                const ResultCode result = owner->UnlockBuildingRenovationSlot(id, slot);
                if (result != ResultCode::Success) {
                    ShowRefusal(HangarResults::kRenovationSlot, result);
                    return;
                }
                UserData::SaveAsync();
                // Refresh does not cover the renovation panel, so it is set here by itself to show
                // the new slot.
                self->SetRenovation(id);
                self->Refresh(true);
                self->RefreshHeader();
                HangarPopups::Get().PlaySound("ui/sfx_reward");
            });
        return;
    }
    (void)user->SetBuildingRenovation(id, component->SlotIndex);
    UserData::SaveAsync();
    SetRenovation(id);
    Refresh(true);
}

void HangarBuildingPanel::OnClickRenovate(RenovationComponent* component, bool useDStone) {
    UserData* user = User();
    if (component == nullptr || component->DataId.empty() || user == nullptr) return;
    // Rows in any other state are ignored without a message.
    if (component->State != RenovationComponent::StateType::Available) return;
    const std::string id = component->DataId;
    // The active slot is read from the user data at the moment of the click, not from the panel.
    const ResultCode result = user->RenovateBuilding(id, user->GetBuildingInfo(id).ra, useDStone);
    if (result != ResultCode::Success) {
        ShowRefusal(HangarResults::kRenovate, result);
        return;
    }
    UserData::SaveAsync();
    SetRenovation(id);
    // The information panel gets the record as it stands after the renovation, so that its figures
    // include the new stats.
    SetInformation(user->GetBuildingInfo(id));
    Refresh(true);
    component->PlayFx();
    RefreshHeader();
    HangarPopups::Get().PlaySound("ui/sfx_enhance");
}

void HangarBuildingPanel::OnClickRenovateReset() {
    RenovationPanel* panel = renovationPanel.Get();
    const UserData* user = User();
    if (panel == nullptr || panel->DataId.empty() || user == nullptr) return;
    const std::string id = panel->DataId;
    // Fixed when the question opens, so confirming resets the slot named in the message even if
    // the active one has changed since. The text counts from 1: index 0 is shown as slot 1.
    const int slot = user->GetBuildingInfo(id).ra;
    const std::string message = Localization::Format("renovation_slot_reset_p2", {Localization::GetName(id), slot + 1});
    platform::Ref<HangarBuildingPanel> self = this;
    HangarPopups::Get().OpenBuyMessage(
        "ui/sfx_notice", message, GoldPrice(MasterData::GetRenovationResetPrice(MasterElementType::Building)),
        [self, id, slot] {
            UserData* owner = User();
            // The message can outlive the panel; without the panel or the user data nothing is
            // reset and nothing is charged here.
            if (!self || owner == nullptr) return;
            const ResultCode result = owner->ResetBuildingRenovation(id, slot);
            if (result != ResultCode::Success) {
                ShowRefusal(HangarResults::kRenovationReset, result);
                return;
            }
            UserData::SaveAsync();
            self->SetRenovation(id);
            self->Refresh(true);
            self->RefreshHeader();
            HangarPopups::Get().PlaySound("ui/sfx_tech_reset");
        });
}

// Fusion recipes, layout, sort, deck.

void HangarBuildingPanel::OnClickFusionRecipe() {
    // A second press closes the recipes. Unlike enhancement and renovation, this panel has no
    // unlock check here.
    if (IsShown(fusionRecipeTransition.Get())) {
        OnClickCloseFusionRecipePanel();
        return;
    }
    if (FusionRecipePanel* recipes = fusionRecipePanel.Get()) recipes->Set(User(), ShownBuildingId());
    EnterFusionRecipeState();
}

void HangarBuildingPanel::OnClickCloseFusionRecipePanel() {
    Change(fusionRecipeTransition, false);
    Change(buildingPanel, true);
}

void HangarBuildingPanel::OnClickExpand() {
    UserConfig::Data config = UserConfig::Load();
    // The whole configuration is loaded, changed in one field and saved back, so the other
    // settings keep their stored values.
    config.hangerUIExpand = !config.hangerUIExpand;
    UserConfig::Save(config);
    SetToggle(toggleExpandButton, config.hangerUIExpand);
}

void HangarBuildingPanel::OnClickBuildingSort() {
    // The sort order changes first, so that the refresh lists the buildings by it.
    if (SortButton* sort = sortButtonBuilding.Get()) sort->Change(MasterElementType::Building);
    Refresh(true);
}

void HangarBuildingPanel::OnClickClearDeck() {
    platform::Ref<HangarBuildingPanel> self = this;
    HangarPopups::Get().OpenQuestion("ui/sfx_notice", "notice", Localization::Get("deck_clear_question"), [self] {
        UserData* user = User();
        if (!self || user == nullptr) return;
        // The deck is chosen when the player confirms, not when the question opens: the deck
        // panel's index if there is one, otherwise the index in the user data.
        const DeckBuildingPanel* deck = self->deckPanel.Get();
        (void)user->ClearBuildingDeck(deck != nullptr ? deck->DeckIndex() : user->BuildingDeckIndex());
        UserData::SaveAsync();
        self->Refresh(true);
    });
}

// Closes one panel per press, in a fixed order: composition, modules, enhancement, renovation,
// then recipes. With none of them open it returns false, which leaves the key to the caller.
bool HangarBuildingPanel::OnBackKey() {
    Transition* composition = compositionPanel.Get();
    // While the panel reports that it is still showing, the key is used up without closing
    // anything, so a press cannot reverse an opening halfway or reach the panel beneath.
    if (composition != nullptr && composition->IsShowing()) return true;
    if (IsShown(composition)) {
        OnClickCloseCompositionPanel();
        return true;
    }
    Transition* modules = modulePanel.Get();
    if (modules != nullptr && modules->IsShowing()) return true;
    if (IsShown(modules)) {
        OnClickCloseModulePanel();
        return true;
    }
    Transition* ladder = enhancePanel.Get();
    if (ladder != nullptr && ladder->IsShowing()) return true;
    if (IsShown(ladder)) {
        OnClickCloseEnhancePanel();
        return true;
    }
    Transition* renovation = renovationPanel.Get();
    if (renovation != nullptr && renovation->IsShowing()) return true;
    if (IsShown(renovation)) {
        OnClickCloseRenovationPanel();
        return true;
    }
    if (IsShown(fusionRecipeTransition.Get())) {
        OnClickCloseFusionRecipePanel();
        return true;
    }
    return false;
}
