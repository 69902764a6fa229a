/*
 * Drives the skill tab by passing a selection from the deck editor to the information panel, and
 * from there to the enhancement ladder. The information panel holds the current skill: SetLadder
 * reads the id from it, so it has to be set before the ladder is rebuilt. Changes to the player's
 * data go through UserData, are followed by SaveAsync, and are then shown by reading the data
 * again. Part references are tested before use, so the tab still works when a layout leaves some
 * of them out.
 */
#include "lobby/pages/hangar/HangarSkillPanel.h"

#include "foundation/ShellServices.h"
#include "foundation/UITransitionComponent.h"
#include "lobby/icons/SortButton.h"
#include "lobby/pages/hangar/HangarResultMessages.h"
#include "lobby/pages/hangar/HangarPopups.h"
#include "lobby/panels/InformationInventoryPanels.h"
#include "lobby/widgets/EnhanceComponent.h"
#include "lobby/widgets/EnhancePanel.h"
#include "masterdata/MasterData.h"
#include "shell/text/Localization.h"

// Without user data the first deck, index 0, is reported; SetDeckIndex then drops the value.
int HangarSkillPanel::DeckIndex() const {
    const UserData* user = UserData::Data();
    return user != nullptr ? user->SkillDeckIndex() : 0;
}

void HangarSkillPanel::SetDeckIndex(int value) {
    if (UserData* user = UserData::Data()) user->SetSkillDeckIndex(value);
}

void HangarSkillPanel::Initialize(HangarPage* owner) {
    HangarPanel::Initialize(owner);
    if (DeckSkillPanel* deck = deckPanel.Get()) {
        deck->Initialize();
        // The callback holds a Ref and tests it on each event, so a selection that arrives after
        // the panel is gone does nothing.
        const platform::Ref<HangarSkillPanel> self(this);
        selected_ = deck->OnSelect().Subscribe([self](IconEntityComponent<UserData::SkillInfo>* icon, bool right) {
            if (HangarSkillPanel* panel = self.Get()) panel->OnSelectSkill(icon, right);
        });
    }
    if (InformationSkillPanel* information = informationPanel.Get()) information->Initialize(0);
    if (OrvAsset::UITransitionComponent* scroll = scrollPanel.Get()) scroll->ShowImmediately();
    if (OrvAsset::UITransitionComponent* functions = functionPanel.Get()) functions->ShowImmediately();
    if (EnhancePanel* ladder = enhancePanel.Get()) {
        ladder->Initialize();
        ladder->HideImmediately();
        const platform::Ref<HangarSkillPanel> self(this);
        rowClicked_ = ladder->OnClick().Subscribe([self](EnhanceComponent* row) {
            if (HangarSkillPanel* panel = self.Get()) panel->OnClickEnhance(row);
        });
    }
}

// Puts the parts back into the list view at once, without transitions, and clears the deck's
// organization menu, so no half-finished ladder view remains for the next opening.
void HangarSkillPanel::Hide() {
    HangarPanel::Hide();
    if (DeckSkillPanel* deck = deckPanel.Get()) {
        if (auto* menu = deck->OrganizationPanel()) menu->Set(nullptr, true);
    }
    if (OrvAsset::UITransitionComponent* functions = functionPanel.Get()) functions->ShowImmediately();
    if (OrvAsset::UITransitionComponent* scroll = scrollPanel.Get()) scroll->ShowImmediately();
    if (EnhancePanel* ladder = enhancePanel.Get()) ladder->HideImmediately();
}

void HangarSkillPanel::Refresh(bool isImmediately) {
    // A deck editor that is inactive in the scene is skipped; the information panel is refreshed
    // either way.
    if (DeckSkillPanel* deck = deckPanel.Get(); deck != nullptr && deck->GetGameObject().ActiveInHierarchy()) {
        deck->Refresh(isImmediately);
    }
    if (InformationSkillPanel* information = informationPanel.Get()) information->Refresh();
    const UserData* user = UserData::Data();
    // Missing user data counts as locked, so the function panel is then switched off.
    const bool unlocked = user != nullptr && user->IsUnlockedContents(UserData::ContentsType::Skill);
    if (OrvAsset::UITransitionComponent* functions = functionPanel.Get()) functions->ChangeImmediately(unlocked);
    if (SortButton* sort = sortButton.Get()) sort->Refresh(MasterElementType::Skill);
}

// Returns true when the key was used here. While the ladder reports IsShowing the key is taken but
// nothing closes; once it is shown the key closes it; with no ladder, or a hidden one, the result
// is false.
bool HangarSkillPanel::OnBackKey() {
    const EnhancePanel* ladder = enhancePanel.Get();
    if (ladder == nullptr) return false;
    if (ladder->IsShowing()) return true;
    if (!ladder->IsShown()) return false;
    OnClickCloseEnhancePanel();
    return true;
}

void HangarSkillPanel::OnSelectSkill(IconEntityComponent<UserData::SkillInfo>* icon, bool isRightClick) {
    UserData* user = UserData::Data();
    InformationSkillPanel* information = informationPanel.Get();
    // An empty selection is passed on as a blank SkillInfo, which replaces the previous skill in
    // the information panel.
    if (icon == nullptr || !icon->Data()) {
        if (information != nullptr) information->Set(user, UserData::SkillInfo{}, 1, MasterDifficultyType::Normal);
    } else {
        if (information != nullptr) information->Set(user, *icon->Data(), 1, MasterDifficultyType::Normal);
        const std::string id = icon->DataId();
        // Only when a notice was really cleared is the icon set again from the updated user data
        // and the change saved. Selecting a skill whose notice cannot be cleared causes no save.
        if (user != nullptr && user->ClearSkillNotice(id) == ResultCode::Success) {
            icon->Set(user->GetSkillInfo(id), 1);
            UserData::SaveAsync();
        }
    }
    EnhancePanel* ladder = enhancePanel.Get();
    const bool ladderShown = ladder != nullptr && ladder->IsShown();
    // Runs after the information panel was set above, since the ladder takes its skill from there.
    if (ladderShown) SetLadder();
    DeckSkillPanel* deck = deckPanel.Get();
    auto* menu = deck != nullptr ? deck->OrganizationPanel() : nullptr;
    if (menu == nullptr) return;
    // The menu gets an icon only on a right click with the ladder hidden. A left click, or any
    // selection in the ladder view, passes null instead.
    menu->Set(isRightClick && !ladderShown ? deck->SelectedIcon() : nullptr, false);
}

bool HangarSkillPanel::SetLadder() {
    EnhancePanel* ladder = enhancePanel.Get();
    const InformationSkillPanel* information = informationPanel.Get();
    const UserData* user = UserData::Data();
    if (ladder == nullptr || information == nullptr || user == nullptr) return false;
    const std::string& id = information->Data().id;
    const MasterSkill master = MasterData::GetSkill(id);
    // A master record without a buffer means the id has no skill data, as with a blank selection,
    // so the ladder is left as it was.
    if (!master.ByteBuffer()) return false;
    ladder->Set(master, user->GetSkillInfo(id).eh);
    return true;
}

// Works as a toggle: a second click closes the ladder. If SetLadder fails, the method returns
// before any part is switched and the list stays visible.
void HangarSkillPanel::OnClickEnhance() {
    EnhancePanel* ladder = enhancePanel.Get();
    if (ladder == nullptr) return;
    if (ladder->IsShown()) {
        OnClickCloseEnhancePanel();
        return;
    }
    if (!SetLadder()) return;
    if (!ladder->IsShown()) ladder->Show();
    if (OrvAsset::UITransitionComponent* functions = functionPanel.Get(); functions != nullptr && !functions->IsShown())
        functions->Show();
    if (OrvAsset::UITransitionComponent* scroll = scrollPanel.Get(); scroll != nullptr && scroll->IsShown()) scroll->Hide();
}

// Each part is tested on its own state, so a call in the list view changes nothing.
void HangarSkillPanel::OnClickCloseEnhancePanel() {
    if (EnhancePanel* ladder = enhancePanel.Get(); ladder != nullptr && ladder->IsShown()) ladder->Hide();
    if (OrvAsset::UITransitionComponent* scroll = scrollPanel.Get(); scroll != nullptr && !scroll->IsShown()) scroll->Show();
}

// Handles a click on one ladder row. Locked rows explain themselves and return before EnhanceSkill
// is called; a row with UnlockLevel 5, for example, puts 5 into the level message.
void HangarSkillPanel::OnClickEnhance(EnhanceComponent* row) {
    if (row == nullptr || row->DataId.empty() || row->State == EnhanceComponent::StateType::None) return;
    IHangarPopups& popups = HangarPopups::Get();
    if (row->State == EnhanceComponent::StateType::LockedByEnhance) {
        popups.OpenMessage("ui/sfx_warning", "enhance", Localization::Get("enhance_prev_first"));
        return;
    }
    if (row->State == EnhanceComponent::StateType::LockedByLevel) {
        popups.OpenMessage("ui/sfx_warning", "enhance",
                           Localization::Format("available_on_level_p1", {row->UnlockLevel}));
        return;
    }
    UserData* user = UserData::Data();
    if (user == nullptr) return;
    // The id is copied so that the steps after ladder->Set no longer read the row.
    const std::string id = row->DataId;
    const ResultCode code = user->EnhanceSkill(id);
    // A refusal leaves before the save and the refresh. NotEnoughCore shows its own warning, while
    // a code without a row in kSkillEnhance shows nothing.
    if (code != ResultCode::Success) {
        HangarResults::kSkillEnhance.Show(code);
        return;
    }
    UserData::SaveAsync();
    // The ladder and the information panel both read the skill again from user data, so they show
    // the level after the enhancement.
    const MasterSkill master = MasterData::GetSkill(id);
    if (EnhancePanel* ladder = enhancePanel.Get(); ladder != nullptr && master.ByteBuffer()) {
        ladder->Set(master, user->GetSkillInfo(id).eh);
    }
    if (InformationSkillPanel* information = informationPanel.Get()) {
        information->Set(user, user->GetSkillInfo(id), 1, MasterDifficultyType::Normal);
    }
    Refresh(true);
    popups.RefreshUserInfo();
    ShellServices::Play("ui/sfx_enhance");
}

void HangarSkillPanel::OnClickSkillSort() {
    // The order is changed first so that the Refresh below already uses it.
    if (SortButton* sort = sortButton.Get()) sort->Change(MasterElementType::Skill);
    Refresh(true);
}

void HangarSkillPanel::OnClickClearDeck() {
    const platform::Ref<HangarSkillPanel> self(this);
    HangarPopups::Get().OpenQuestion("ui/sfx_notice", "notice",
                                        Localization::Get("deck_clear_question"), [self] {
        // The answer comes later, so the panel and the user data are looked up again here instead
        // of being captured. The deck editor's own index is preferred, and the panel's DeckIndex
        // is used only when there is no editor.
        HangarSkillPanel* panel = self.Get();
        UserData* user = UserData::Data();
        if (panel == nullptr || user == nullptr) return;
        const DeckSkillPanel* deck = panel->deckPanel.Get();
        user->ClearSkillDeck(deck != nullptr ? deck->DeckIndex() : panel->DeckIndex());
        UserData::SaveAsync();
        panel->Refresh(true);
    });
}
