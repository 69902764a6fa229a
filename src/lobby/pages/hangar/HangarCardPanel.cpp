/*
 * Shows the user's building cards as a sorted list of icons, one per card or one per stack, with
 * the chosen card's building in the information panel. Initialize has to come first, because
 * Refresh returns before building the list while the icon list does not exist. Each full Refresh
 * refills and reorders the icons, then passes the remembered card through the same handler as a
 * click. The selection is held twice, as an icon and as an element id, and the id is what finds
 * the card again after a rebuild.
 */
#include "lobby/pages/hangar/HangarCardPanel.h"

#include "lobby/decks/StableMergeSort.h"
#include "lobby/icons/SortButton.h"
#include "lobby/pages/hangar/ManufacturingPanels.h"
#include "lobby/panels/InformationBuildingPanel.h"
#include "playerdata/UserConfig.h"
#include "shell/widgets/ToggleUIComponent.h"

// The toggle decides, not the stored preference, so without a toggle the list stays flat.
bool HangarCardPanel::IsStackView() const {
    const ToggleUIComponent* stack = toggleStackView.Get();
    return stack != nullptr && stack->IsOn();
}

void HangarCardPanel::Initialize(HangarPage* owner) {
    HangarPanel::Initialize(owner);
    if (InformationBuildingPanel* information = informationPanel.Get()) information->Initialize(0);
    if (!icons_) {
        // The click handlers hold this Ref and test it on each call, so a click does nothing once
        // it gives null.
        const platform::Ref<HangarCardPanel> self(this);
        icons_ = std::make_unique<FlexibleList<IconBuildingCardComponent>>(
            buildingCardTemplate, iconParent.Get(), 1, [self](IconBuildingCardComponent& icon) {
                HangarCardPanel* panel = self.Get();
                icon.Initialize(nullptr);
                if (panel != nullptr) {
                    panel->iconClicks_.push_back(icon.OnClick().Subscribe(
                        [self](IconEntityComponent<UserData::BuildingCardInfo>* clicked, bool right) {
                            if (HangarCardPanel* p = self.Get()) p->OnClickIcon(clicked, right);
                        }));
                }
                icon.GetGameObject().SetActive(false);
            });
    }
    if (ManufacturingLayoutPanel* layout = manufacturingLayoutPanel.Get()) {
        layout->Initialize(this);
        layout->HideImmediately();
    }
    if (ToggleUIComponent* stack = toggleStackView.Get()) stack->SetIsOn(UserConfig::Load().buildingCardStackView);
}

void HangarCardPanel::OnRefresh(bool isOn) {
    (void)isOn;  // the stored preference decides, so a repeated event cannot get out of step with it
    // Each call flips the stored value, whatever state the toggle reports.
    UserConfig::Data config = UserConfig::Load();
    config.buildingCardStackView = !config.buildingCardStackView;
    UserConfig::Save(config);
    if (ToggleUIComponent* stack = toggleStackView.Get()) stack->SetIsOn(config.buildingCardStackView);
    // CleanUp empties the selected id, so it is saved here and put back for Refresh to look up.
    const std::string kept = selectedElementId_;
    CleanUp();
    selectedElementId_ = kept;
    Refresh(true);
}

void HangarCardPanel::OnClickStackView() {
    const ToggleUIComponent* stack = toggleStackView.Get();
    OnRefresh(stack == nullptr || !stack->IsOn());
}

void HangarCardPanel::Refresh(bool isImmediately) {
    (void)isImmediately;
    if (ManufacturingLayoutPanel* layout = manufacturingLayoutPanel.Get()) layout->Refresh();
    if (InformationBuildingPanel* information = informationPanel.Get()) information->Refresh();
    const UserData* user = UserData::Data();
    if (!icons_ || user == nullptr) return;
    icons_->Begin();
    activatedIcons_.clear();
    const auto show = [this](const UserData::BuildingCardInfo& card, int count) {
        IconBuildingCardComponent* icon = icons_->GetNext();
        if (icon == nullptr) return;
        icon->Set(card, card.lv);
        icon->SetCount(count);
        activatedIcons_.emplace_back(icon);
        icon->GetGameObject().SetActive(true);
    };
    if (IsStackView()) {
        stacks_.clear();
        dataMap_.clear();
        // Cards with equal id and level share a stack, represented by the first one met. Cards
        // (a,1), (b,1), (a,1) give a stack of 2 at index 0 and a stack of 1 at index 1. The map
        // holds indices because push_back may move the elements of stacks_.
        for (const UserData::BuildingCardInfo& card : user->BuildingCardInfos()) {
            const auto key = std::make_pair(card.id, card.lv);
            if (const auto found = dataMap_.find(key); found != dataMap_.end()) {
                ++stacks_[found->second].count;
                continue;
            }
            // The size before push_back is the index the new stack will get, so this must precede
            // it.
            dataMap_.emplace(key, stacks_.size());
            Data stack{card, 1};
            stack.info.nt = true;  // a stack never shows the new mark
            stacks_.push_back(std::move(stack));
        }
        for (const Data& stack : stacks_) show(stack.info, stack.count);
    } else {
        for (const UserData::BuildingCardInfo& card : user->BuildingCardInfos()) show(card, 0);
    }
    const EntitySortingType sorting = user->BuildingCardSorting();
    // A null entry never orders before another, which keeps CompareTo from being called on it.
    StableMergeSort(activatedIcons_, sortScratch_, [sorting](const auto& a, const auto& b) {
        return a.Get() != nullptr && b.Get() != nullptr && a->CompareTo(*b, sorting) < 0;
    });
    for (size_t i = 0; i < activatedIcons_.size(); ++i) {
        if (IconBuildingCardComponent* icon = activatedIcons_[i].Get())
            icon->GetTransform().SetSiblingIndex(static_cast<int>(i));
    }
    icons_->End();

    // Icons are refilled on each refresh and may now hold another card, so the selection is
    // matched by element id. With no match, null goes to OnClickIcon, which drops the selection;
    // the next refresh then picks the first icon.
    if (!selectedElementId_.empty() && !activatedIcons_.empty()) {
        IconBuildingCardComponent* match = nullptr;
        for (const auto& icon : activatedIcons_) {
            if (icon && icon->ElementId() == selectedElementId_) {
                match = icon.Get();
                break;
            }
        }
        OnClickIcon(match, false);
    } else if (!selectedIcon_ && !activatedIcons_.empty()) {
        OnClickIcon(activatedIcons_.front().Get(), false);
    }
    if (ToggleUIComponent* empty = toggleListEmpty.Get()) empty->SetIsOn(icons_->ActiveIndex() == 0);
    if (SortButton* sort = sortButton.Get()) sort->Refresh(MasterElementType::BuildingCard);
}

void HangarCardPanel::OnClickIcon(IconEntityComponent<UserData::BuildingCardInfo>* icon, bool isRightClick) {
    (void)isRightClick;
    // Must run before selectedIcon_ changes, since it unmarks the icon stored there.
    ClearSelection();
    selectedIcon_ = icon;
    UserData* user = UserData::Data();
    if (icon == nullptr || !icon->Data() || user == nullptr) return;
    // Copied because icon->Set below replaces the icon's data while the card's level is still
    // needed.
    const UserData::BuildingCardInfo card = *icon->Data();
    if (InformationBuildingPanel* information = informationPanel.Get()) {
        // The panel gets a local record with m1 and m2 emptied, shown at the card's level rather
        // than one from the user's building.
        UserData::BuildingInfo building = user->GetBuildingInfo(card.id);
        building.m1.clear();
        building.m2.clear();
        information->Set(user, building, card.lv, MasterDifficultyType::Normal);
    }
    // A stack stands for several cards, so only the flat view clears a notice. The icon is then
    // given the updated record, and a save starts only if the clearing succeeded.
    if (!IsStackView() && user->ClearBuildingCardNotice(card.gd) == ResultCode::Success) {
        icon->Set(user->GetBuildingCardInfo(card.gd), card.lv);
        UserData::SaveAsync();
    }
    icon->SetSelected(true);
    selectedElementId_ = icon->ElementId();
}

// Leaves selectedIcon_ in place; Refresh falls back to the first icon only when that is null too.
void HangarCardPanel::ClearSelection() {
    if (auto* icon = selectedIcon_.Get()) icon->SetSelected(false);
    selectedElementId_.clear();
}

void HangarCardPanel::CleanUp() {
    if (InformationBuildingPanel* information = informationPanel.Get()) {
        information->Set(UserData::Data(), UserData::BuildingInfo{}, 1, MasterDifficultyType::Normal);
    }
    ClearSelection();
}

// Returns true only when the key was used to close the open layout.
bool HangarCardPanel::OnBackKey() {
    ManufacturingLayoutPanel* layout = manufacturingLayoutPanel.Get();
    if (layout == nullptr || !layout->IsShown()) return false;
    layout->Hide();
    return true;
}

void HangarCardPanel::OnClickManufacturing() {
    if (ManufacturingLayoutPanel* layout = manufacturingLayoutPanel.Get()) layout->Toggle();
}

void HangarCardPanel::OnClickCardSort() {
    if (SortButton* sort = sortButton.Get()) sort->Change(MasterElementType::BuildingCard);
    // Refresh reads the sorting from the user data, so it has to follow the change.
    Refresh(true);
}
