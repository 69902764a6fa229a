/*
 * Handles choosing, fitting, selling and composing modules for the building selected in the deck.
 * A slot click makes one of the two slot panels current, and a list click then proposes a module
 * for it through the slot's Mode and the information panel's preview. The building's record is
 * written only when OnSetModule or OnUnsetModule runs, and both finish in AfterModuleChange. While
 * the composition panel is shown, list clicks go to it instead. The preview and equipped marks on
 * the list icons are kept in step by hand, so a change to a slot has to update them too.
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

// The module area.

namespace {

// Gives null both for a null icon and for an icon of another kind, so callers need a single test.
IconModuleComponent* AsModuleIcon(IconEntityComponent<UserDataRecords::ModuleInfo>* icon) {
    return dynamic_cast<IconModuleComponent*>(icon);
}

// The list icon of a module, as a module icon; none for an empty guid or one the list does not show.
IconModuleComponent* ListIcon(DeckModulePanel* list, const std::string& guid) {
    // Callers pass the guid of an empty slot or an absent proposal as it is, and this test stops
    // it.
    if (list == nullptr || guid.empty()) return nullptr;
    return AsModuleIcon(list->GetIcon(guid));
}

// A missing preview and a cleared one both come back as an empty string, so callers can compare
// guids directly.
std::string PreviewOf(const InformationBuildingPanel* info, int index) {
    if (info == nullptr) return {};
    return info->GetModulePreview(index).value_or(std::string());
}

} // namespace

// Makes the clicked slot the one that list clicks act on, and marks in the list what the other
// slot holds or proposes.
void HangarBuildingPanel::OnClickModuleSlot(InformationModulePanel* panel) {
    if (panel == nullptr || !CheckUnlock(Contents::Module)) return;
    EnterModuleAreaState();
    DeckModulePanel* list = moduleDeckPanel.Get();
    // A second click on the current slot changes nothing; it only scrolls the list back to the
    // selected module.
    if (panel == selectedModulePanel.Get()) {
        if (list != nullptr) list->SnapToIcon(list->SelectedIcon());
        return;
    }
    if (InformationModulePanel* previous = selectedModulePanel.Get()) previous->SetIsSelected(false);
    selectedModulePanel = panel;
    panel->SetIsSelected(true);
    InformationBuildingPanel* info = informationPanel.Get();
    // The slot starts without a proposal of its own. The other slot's proposal is kept and marked
    // below.
    if (info != nullptr) info->SetModulePreview(panel->Index(), std::string());
    if (list == nullptr) return;
    // Selects the module the slot panel is showing; for an empty slot this is an empty guid.
    list->SelectIcon(panel->Data().gd, false, true);
    // The slots are 0 and 1, so slot 0 gives (0 + 1) % 2 = 1 and slot 1 gives (1 + 1) % 2 = 0.
    const int other = (panel->Index() + 1) % 2;
    if (IconModuleComponent* previewed = ListIcon(list, PreviewOf(info, other))) previewed->SetPreview(true);
    // The current slot's module is shown by the selection itself. Preview and equipped marks are
    // used for the other slot's modules, so any left from before are taken off here.
    if (IconModuleComponent* selected = AsModuleIcon(list->SelectedIcon())) {
        selected->SetPreview(false);
        selected->SetEquipCurrent(false);
    }
    if (info != nullptr) {
        if (IconModuleComponent* fitted = ListIcon(list, info->Data().GetModule(other))) fitted->SetEquipCurrent(true);
    }
}

// Responds to a change of the list's selection. The first part either hands the click to the
// composition or updates the current slot's proposal; the last part fills the separate module
// information from whatever the list has selected afterwards. Nothing is fitted here.
void HangarBuildingPanel::OnSelectModule(ModuleIcon* icon, bool isRightClick) {
    (void)isRightClick;
    UserData* user = User();
    DeckModulePanel* list = moduleDeckPanel.Get();
    InformationBuildingPanel* info = informationPanel.Get();
    // Saves only when a notice was really cleared, and gives the icon the new record so that it
    // stops showing the notice.
    const auto clearNotice = [user](ModuleIcon* clicked) {
        if (user == nullptr || clicked == nullptr) return;
        if (user->ClearModuleNotice(clicked->DataId()) != ResultCode::Success) return;
        clicked->Set(user->GetModuleInfo(clicked->DataId()), 1);
        UserData::SaveAsync();
    };
    CompositionModulePanel* composition = compositionPanel.Get();
    if (IsShown(composition) && icon != nullptr) {
        // Keeps OnRefreshCompositionPanel from rebuilding the list while the clicked icon is still
        // in use; it is read again after this block.
        isBlockModuleDeckRefresh = true;
        if (icon->IsSelected()) {
            composition->Select(icon->DataId());
        } else {
            composition->Unselect(icon->DataId());
        }
        isBlockModuleDeckRefresh = false;
        clearNotice(icon);
    } else if (InformationModulePanel* slot = selectedModulePanel.Get()) {
        const int index = slot->Index();
        BuildingIcon* building = deckPanel ? deckPanel->SelectedIcon() : nullptr;
        // Without a module or a building there is nothing to propose, so the slot and its preview
        // are emptied.
        if (icon == nullptr || !icon->Data() || building == nullptr || !building->Data()) {
            slot->Set(user, EmptyModule(), 1, MasterDifficultyType::Normal);
            if (info != nullptr) info->SetModulePreview(index, std::string());
            // An icon that cannot be used is deselected and the method ends. A null icon, meaning
            // the selection was cleared, goes on to the refresh below.
            if (icon != nullptr) {
                if (list != nullptr) list->SelectIcon(std::string(), true, true);
                return;
            }
        } else {
            const std::string guid = icon->DataId();
            const std::string fitted = building->Data()->GetModule(index);
            // Three cases follow. With A fitted, clicking A shows it with the option to unset;
            // clicking B proposes B, to be set or cancelled; clicking B again withdraws it and the
            // slot shows A once more.
            if (fitted == guid) {
                slot->Mode = InformationModulePanel::ModeType::Unset;
                slot->Set(user, *icon->Data(), 1, MasterDifficultyType::Normal);
                slot->Refresh();
                if (info != nullptr) info->SetModulePreview(index, std::string());
            } else if (PreviewOf(info, index) == guid) {
                // Choosing the proposed module again withdraws the proposal.
                if (fitted.empty()) {
                    // With nothing fitted there is no module to return to, so the slot goes back
                    // to its empty mode.
                    slot->Mode = InformationModulePanel::ModeType::Empty;
                    slot->Set(user, EmptyModule(), 1, MasterDifficultyType::Normal);
                } else {
                    slot->Mode = InformationModulePanel::ModeType::Unset;
                    slot->Set(user, user != nullptr ? user->GetModuleInfo(fitted) : EmptyModule(), 1, MasterDifficultyType::Normal);
                }
                // The preview is cleared before the selection is dropped, so a handler run by that
                // change no longer finds the withdrawn proposal.
                if (info != nullptr) info->SetModulePreview(index, std::string());
                if (list != nullptr) list->SelectIcon(std::string(), true, true);
            } else {
                slot->Mode = InformationModulePanel::ModeType::SetOrCancel;
                slot->Set(user, *icon->Data(), 1, MasterDifficultyType::Normal);
                if (info != nullptr) info->SetModulePreview(index, guid);
            }
            // Comes after the three cases because it may replace the icon's record, which they
            // read.
            clearNotice(icon);
        }
        // One refresh serves all the cases, after the preview has its final value.
        if (info != nullptr) info->Refresh();
    }
    InformationModulePanel* moduleInfo = informationModulePanel.Get();
    if (moduleInfo == nullptr) return;
    // Reads the list's selection instead of the clicked icon: after a withdrawn proposal nothing
    // is selected, and the information has to be emptied.
    ModuleIcon* selected = list != nullptr ? list->SelectedIcon() : nullptr;
    if (selected == nullptr || !selected->Data()) {
        moduleInfo->Set(user, EmptyModule(), 1, MasterDifficultyType::Normal);
        return;
    }
    // Assigned before Set so that the information is filled with the shown building already in
    // place. An unknown building gives a default status.
    moduleInfo->AppliedBuilding = MasterData::FindBuildingStatus(ShownBuildingId(), 1).value_or(MasterBuildingStatus{});
    moduleInfo->Set(user, *selected->Data(), 1, MasterDifficultyType::Normal);
}

// Fits the module shown in the slot panel into the selected building, then repairs the icons
// affected: the module's own, that of the module it replaces, and that of the building it came
// from.
void HangarBuildingPanel::OnSetModule(InformationModulePanel* panel) {
    UserData* user = User();
    DeckBuildingPanel* deck = deckPanel.Get();
    BuildingIcon* building = deck != nullptr ? deck->SelectedIcon() : nullptr;
    if (panel == nullptr || user == nullptr || building == nullptr || !building->Data()) return;
    const std::string buildingId = building->DataId();
    // Everything about the old state is collected before the write: the replaced module through
    // this record, the proposed one through the preview, and the former building through the
    // panel.
    const UserDataRecords::BuildingInfo current = user->GetBuildingInfo(buildingId);
    DeckModulePanel* list = moduleDeckPanel.Get();
    InformationBuildingPanel* info = informationPanel.Get();
    const int index = panel->Index();
    IconModuleComponent* previewIcon = ListIcon(list, PreviewOf(info, index));
    IconModuleComponent* oldIcon = ListIcon(list, current.GetModule(index));
    const std::string guid = panel->Data().gd;
    const std::string formerBuilding = panel->Data().bd;
    (void)user->SetModuleInBuilding(buildingId, index, guid);
    UserData::SaveAsync();
    // A module can be moved straight from another building. If it sat in X and is now set in Y,
    // the icon of X needs its record read again, as it would otherwise still show the module.
    if (!formerBuilding.empty()) {
        if (BuildingIcon* former = deck->GetIcon(formerBuilding)) {
            former->Set(user->GetBuildingInfo(formerBuilding), 1);
            former->Refresh();
        }
    }
    if (previewIcon != nullptr) {
        previewIcon->SetPreview(false);
        // The selected icon gets no equipped mark, the same rule OnClickModuleSlot applies to the
        // current slot.
        previewIcon->SetEquipCurrent(!previewIcon->IsSelected());
        previewIcon->Set(user->GetModuleInfo(guid), 1);
        previewIcon->Refresh();
    }
    if (oldIcon != nullptr) {
        oldIcon->Set(user->GetModuleInfo(oldIcon->DataId()), 1);
        oldIcon->Refresh();
        oldIcon->SetEquipCurrent(false);
    }
    HangarPopups::Get().PlaySound("ui/sfx_slot");
    // The module is now fitted, so the slot offers to unset it instead of setting or cancelling.
    panel->Mode = InformationModulePanel::ModeType::Unset;
    panel->Refresh();
    AfterModuleChange(buildingId, index);
}

void HangarBuildingPanel::OnUnsetModule(InformationModulePanel* panel) {
    UserData* user = User();
    DeckBuildingPanel* deck = deckPanel.Get();
    BuildingIcon* building = deck != nullptr ? deck->SelectedIcon() : nullptr;
    if (panel == nullptr || user == nullptr || building == nullptr || !building->Data()) return;
    const std::string buildingId = building->DataId();
    const int index = panel->Index();
    // Found before the write, because afterwards the slot no longer names the module.
    IconModuleComponent* oldIcon = ListIcon(moduleDeckPanel.Get(), user->GetBuildingInfo(buildingId).GetModule(index));
    (void)user->UnsetModuleInBuilding(buildingId, index);
    UserData::SaveAsync();
    if (oldIcon != nullptr) {
        // Reads the module's record again, since it no longer belongs to this building.
        oldIcon->Set(user->GetModuleInfo(panel->Data().gd), 1);
        oldIcon->Refresh();
        oldIcon->SetPreview(false);
        oldIcon->SetEquipCurrent(false);
    }
    // The panel keeps the module just taken off, so set fits it again and cancel dismisses it.
    panel->Mode = InformationModulePanel::ModeType::SetOrCancel;
    panel->Refresh();
    AfterModuleChange(buildingId, index);
}

// Shared end of setting and unsetting. It reads the stored records again and passes them to the
// deck, the list and the information panel, so that none goes on showing the former fit.
void HangarBuildingPanel::AfterModuleChange(const std::string& buildingId, int index) {
    UserData* user = User();
    if (user == nullptr) return;
    const UserDataRecords::BuildingInfo fresh = user->GetBuildingInfo(buildingId);
    if (DeckBuildingPanel* deck = deckPanel.Get()) {
        // The icon gets the new record before its deck slot is refreshed.
        if (BuildingIcon* selected = deck->SelectedIcon()) selected->Set(fresh, 1);
        deck->RefreshSlot(buildingId);
    }
    if (DeckModulePanel* list = moduleDeckPanel.Get()) {
        if (ModuleIcon* selected = list->SelectedIcon()) {
            selected->Set(user->GetModuleInfo(selected->DataId()), 1);
            selected->Refresh();
        }
    }
    if (InformationBuildingPanel* info = informationPanel.Get()) {
        // Dropped first, so the information is drawn from the stored building and not with the old
        // proposal on top. The other slot's preview is left alone.
        info->SetModulePreview(index, std::string());
        SetInformation(fresh);
        info->Refresh();
    }
}

// A proposal exists only in the panels, so cancelling it writes nothing to the user data.
void HangarBuildingPanel::OnCancelModule(InformationModulePanel* panel) {
    if (panel == nullptr) return;
    DeckModulePanel* list = moduleDeckPanel.Get();
    // Has to come before SetBuilding, which replaces the module the panel holds and with it the
    // guid needed to find the icon.
    if (IconModuleComponent* proposed = ListIcon(list, panel->Data().gd)) proposed->SetPreview(false);
    panel->SetBuilding(deckPanel ? deckPanel->SelectedIcon() : nullptr);
    if (InformationBuildingPanel* info = informationPanel.Get()) info->SetModulePreview(panel->Index(), std::string());
    if (list != nullptr) list->SelectIcon(std::string(), true, true);
}

// Returns to the building view and drops proposals not yet set. Panel visibility is changed first,
// then list marks and previews, then the slots.
void HangarBuildingPanel::OnClickCloseModulePanel() {
    Change(deckTransition, true);
    Change(modulePanel, false);
    Change(informationModuleTransition, false);
    ShowFunctionPanel(true, false);
    SetSlotButtonPanels(false, false);
    Change(buildingPanel, true);
    // Leaving the area while composing also ends the composition: the list leaves its multi-selection
    // and the sale button comes back, as the composition's own close does.
    if (IsShown(compositionPanel.Get()) || (moduleDeckPanel && moduleDeckPanel->IsMultiSelectionMode)) EndComposition();
    // Comes after the test above, which needs to see whether the composition is still open.
    Change(compositionPanel.Get(), false);
    Change(fusionRecipeTransition, false);
    DeckModulePanel* list = moduleDeckPanel.Get();
    InformationBuildingPanel* info = informationPanel.Get();
    // For each slot the icon's mark goes before the preview is cleared, because the preview is
    // what names the icon.
    for (int index = 0; index < 2; ++index) {
        if (IconModuleComponent* previewed = ListIcon(list, PreviewOf(info, index))) previewed->SetPreview(false);
        if (info != nullptr) {
            if (IconModuleComponent* fitted = ListIcon(list, info->Data().GetModule(index))) fitted->SetEquipCurrent(false);
            info->SetModulePreview(index, std::string());
        }
    }
    if (info != nullptr) info->Refresh();
    if (InformationModulePanel* selected = selectedModulePanel.Get()) selected->SetIsSelected(false);
    const BuildingIcon* building = deckPanel ? deckPanel->SelectedIcon() : nullptr;
    for (const platform::Ref<InformationModulePanel>* slot : {&informationModulePanel1, &informationModulePanel2}) {
        // Makes both slots show what the building really has fitted, whatever had been proposed in
        // them.
        if (InformationModulePanel* panel = slot->Get()) panel->SetBuilding(building);
    }
    // Emptied before the list's selection is dropped: with no current slot, OnSelectModule leaves
    // the slots just restored untouched.
    selectedModulePanel = nullptr;
    if (list != nullptr) list->SelectIcon(std::string(), true, true);
}

void HangarBuildingPanel::OnClickSale() {
    DeckModulePanel* list = moduleDeckPanel.Get();
    ModuleIcon* selected = list != nullptr ? list->SelectedIcon() : nullptr;
    if (selected == nullptr) {
        HangarPopups::Get().OpenMessage("ui/sfx_warning", "sale", Localization::Get("select_for_sale"));
        return;
    }
    // The composition is put away as soon as a sale is attempted, even if no offer follows.
    Change(buildingPanel, false);
    Change(compositionPanel.Get(), false);
    const UserData* user = User();
    if (user == nullptr) return;
    const UserDataRecords::ModuleInfo record = user->GetModuleInfo(selected->DataId());
    const MasterModule master = MasterData::GetModule(record.id);
    // A module without its master record cannot be priced: nothing is offered.
    if (master.ByteBuffer() == nullptr) return;
    ElementInfo sold;
    sold.type = MasterElementType::Module;
    sold.id = record.id;
    sold.amount = 1;
    // The popup may be answered after the panel is gone, so its callback tests this reference.
    platform::Ref<HangarBuildingPanel> self = this;
    HangarPopups::Get().OpenSale(
        IHangarPopups::SaleContent{Localization::Get("sale_confirm_module"), GoldPrice(MasterData::GetSalePrice(master)), sold},
        [self] {
            if (self) self->OnSaleModule();
        });
}

// Runs once the sale is confirmed, and sells the module selected at that moment, which is why the
// selection is read again.
void HangarBuildingPanel::OnSaleModule() {
    DeckModulePanel* list = moduleDeckPanel.Get();
    UserData* user = User();
    ModuleIcon* selected = list != nullptr ? list->SelectedIcon() : nullptr;
    if (selected == nullptr || user == nullptr) return;
    const auto& icons = list->Icons();
    // The position has to be noted before the sale, as the refresh lists the modules anew.
    int place = 0;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        if (icons[i].Get() == selected) place = static_cast<int>(i);
    }
    const ResultCode result = user->SaleModule(selected->DataId());
    // A refused sale shows its reason and leaves the list, the slot and the selection as they
    // were.
    if (result != ResultCode::Success) {
        ShowRefusal(HangarResults::kModuleSale, result);
        return;
    }
    UserData::SaveAsync();
    list->Refresh(true);
    // Without this the current slot would go on showing the sold module; it takes over the list's
    // selection after the refresh, or is emptied.
    if (InformationModulePanel* slot = selectedModulePanel.Get()) {
        const ModuleIcon* now = list->SelectedIcon();
        slot->Set(user, now != nullptr ? user->GetModuleInfo(now->DataId()) : EmptyModule(), 1, MasterDifficultyType::Normal);
    }
    // The place of the sold module, clamped to the shorter list.
    const int last = static_cast<int>(list->ListedCount()) - 1;
    // With five modules, selling the one at 4 leaves last = 3, so 3 is selected; selling the one
    // at 2 selects whatever moved up to 2. An emptied list gives last = -1 and nothing is
    // selected.
    if (last >= 0) list->SelectIcon(std::min(place, last), false, true);
    RefreshHeader();
    HangarPopups::Get().PlaySound("ui/sfx_sale");
}

void HangarBuildingPanel::OnClickComposition() {
    Change(enhancePanel.Get(), false);
    Change(renovationPanel.Get(), false);
    Change(buildingPanel, false);
    CompositionModulePanel* composition = compositionPanel.Get();
    // Picks are cleared only when the panel is being opened; pressing the button again keeps them.
    if (composition != nullptr && !IsShown(composition)) {
        composition->OnClickClear();
        composition->Change(true);
    }
    SetToggle(toggleModuleSaleButton, false);
    DeckModulePanel* list = moduleDeckPanel.Get();
    if (list == nullptr) return;
    // The single selection ends before multi-selection starts, so the slot's module does not slip
    // in as a pick.
    list->SelectIcon(std::string(), true, true);
    list->IsMultiSelectionMode = true;
    // While composing, a marked icon means a chosen module, so the marks that belong to the slots
    // are removed. OnClickCloseCompositionPanel puts them back.
    list->ForeachIcon([](ModuleIcon* icon) {
        icon->SetSelected(false);
        if (IconModuleComponent* module = AsModuleIcon(icon)) {
            module->SetPreview(false);
            module->SetEquipCurrent(false);
        }
    });
}

// Undoes the sale button and selection mode set by OnClickComposition. Both ways out of a
// composition, its own close and leaving the module area, have to call it.
void HangarBuildingPanel::EndComposition() {
    SetToggle(toggleModuleSaleButton, true);
    if (DeckModulePanel* list = moduleDeckPanel.Get()) list->IsMultiSelectionMode = false;
}

// Returns from composing to the slot the player was working on and rebuilds the marks that opening
// the composition removed.
void HangarBuildingPanel::OnClickCloseCompositionPanel() {
    Change(buildingPanel, false);
    Change(compositionPanel.Get(), false);
    // Must precede the SelectIcon call below, which is meant as a single selection.
    EndComposition();
    InformationModulePanel* slot = selectedModulePanel.Get();
    DeckModulePanel* list = moduleDeckPanel.Get();
    // With no current slot there is no selection to restore.
    if (slot == nullptr || list == nullptr) return;
    // A copy, because selecting the icon can run OnSelectModule, which may give the slot other
    // data.
    const std::string shown = slot->Data().gd;
    list->SelectIcon(shown, false, true);
    const ModuleIcon* selected = list->SelectedIcon();
    const BuildingIcon* building = deckPanel ? deckPanel->SelectedIcon() : nullptr;
    // A module counts as proposed when either slot shows it in the mode that offers set or cancel.
    const auto proposed = [this](const std::string& guid) {
        for (const platform::Ref<InformationModulePanel>* each : {&informationModulePanel1, &informationModulePanel2}) {
            const InformationModulePanel* panel = each->Get();
            if (panel != nullptr && panel->Mode == InformationModulePanel::ModeType::SetOrCancel && panel->Data().gd == guid) {
                return true;
            }
        }
        return false;
    };
    list->ForeachIcon([&](ModuleIcon* icon) {
        const std::string guid = icon->DataId();
        // The icon selected above keeps the marks it has; only the others are set again.
        if (guid == shown) return;
        icon->SetSelected(icon == selected);
        if (IconModuleComponent* module = AsModuleIcon(icon)) {
            module->SetPreview(proposed(guid));
            // The test for an empty guid matters: a building with a free slot has an empty m1 or
            // m2, which would otherwise match an icon without a guid.
            const bool fitted = building != nullptr && building->Data() && !guid.empty() &&
                                (building->Data()->m1 == guid || building->Data()->m2 == guid);
            module->SetEquipCurrent(fitted);
        }
    });
}

// Brings the list's marks in line with the composition's set, which is the authority on what is
// chosen.
void HangarBuildingPanel::OnRefreshCompositionPanel() {
    DeckModulePanel* list = moduleDeckPanel.Get();
    if (list == nullptr) return;
    // A rebuild is skipped while OnSelectModule is passing on a click, but the marks are still
    // redone.
    if (!isBlockModuleDeckRefresh) list->Refresh(true);
    list->ForeachIcon([](ModuleIcon* icon) { icon->SetSelected(false); });
    if (const CompositionModulePanel* composition = compositionPanel.Get()) {
        for (const std::string& guid : composition->SelectedSet) {
            if (ModuleIcon* icon = list->GetIcon(guid)) icon->SetSelected(true);
        }
    }
}

// Fills the composition up to three modules of one grade and leaves earlier picks in place.
void HangarBuildingPanel::OnAutoSelectCompositionPanel() {
    CompositionModulePanel* composition = compositionPanel.Get();
    const UserData* user = User();
    if (composition == nullptr || user == nullptr) return;
    const auto gradeOf = [](const UserDataRecords::ModuleInfo& module) {
        return static_cast<int>(MasterData::GetModule(module.id).Grade());
    };
    int grade = 1;
    // Once something is chosen, its grade decides and no other is searched for.
    if (!composition->SelectedSet.empty()) {
        grade = gradeOf(user->GetModuleInfo(composition->SelectedSet.front()));
    } else {
        const int maxGrade = MasterData::ContentsSetting().MaxCompositionGrade();
        // The top grade is left out. With a maximum of 4, grades 1 to 3 are tried and the lowest
        // one owned wins; if none is owned the value stays 3 and nothing matches below. A maximum
        // of 1 skips the search and leaves 1.
        grade = maxGrade > 1 ? maxGrade - 1 : 1;
        for (int g = 1; g < maxGrade; ++g) {
            const auto& modules = user->ModuleInfos();
            if (std::any_of(modules.begin(), modules.end(), [&](const auto& m) { return gradeOf(m) == g; })) {
                grade = g;
                break;
            }
        }
    }
    for (const UserDataRecords::ModuleInfo& module : user->ModuleInfos()) {
        // Checked on every pass since each Select can add to the set: with two already chosen, one
        // more fills it.
        if (composition->SelectedSet.size() >= 3) break;
        const auto& chosen = composition->SelectedSet;
        // Skips modules already in the set, so the free places go to new ones.
        if (std::find(chosen.begin(), chosen.end(), module.gd) != chosen.end()) continue;
        if (gradeOf(module) == grade) composition->Select(module.gd);
    }
}

void HangarBuildingPanel::OnClickModuleSort() {
    // The order changes before the refresh, which then lists the modules accordingly.
    if (SortButton* sort = sortButtonModule.Get()) sort->Change(MasterElementType::Module);
    Refresh(true);
}
