/*
 * Lets the player pick a difficulty and writes the pick to the player's record. ReadLayout
 * resolves the widgets and binds the buttons; Set then takes the saved difficulty and draws the
 * popup. Each accepted click changes difficulty_ and calls Refresh, the one place here that saves
 * the value and redraws the selection. Closing by button or back key goes through OnClickClose,
 * which raises the confirm event before asking to close.
 */
#include "lobby/pages/popups/DifficultyPopup.h"

#include "lobby/pages/popups/PopupButtons.h"
#include "shell/pages/CommonPopup.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"

namespace {

void ShowKey(const platform::Ref<LocalizationText>& text, const char* key) {
    if (LocalizationText* t = text.Get()) t->SetKey(key);
}

} // namespace

void DifficultyPopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    toggleHardLock = LayoutRef<ToggleUIComponent>(*this, params, "toggleHardLock");
    selectEasy = LayoutRef<ToggleUIComponent>(*this, params, "selectEasy");
    selectNormal = LayoutRef<ToggleUIComponent>(*this, params, "selectNormal");
    selectHard = LayoutRef<ToggleUIComponent>(*this, params, "selectHard");
    textDifficulty = LayoutRef<LocalizationText>(*this, params, "textDifficulty");
    textDescription = LayoutRef<LocalizationText>(*this, params, "textDescription");
    toggleDetail = LayoutRef<ToggleUIComponent>(*this, params, "toggleDetail");
    textDetail = LayoutRef<LocalizationText>(*this, params, "textDetail");
    clicks_.push_back(BindButton(*this, params, "buttonEasy", &DifficultyPopup::OnClickEasy));
    clicks_.push_back(BindButton(*this, params, "buttonNormal", &DifficultyPopup::OnClickNormal));
    clicks_.push_back(BindButton(*this, params, "buttonHard", &DifficultyPopup::OnClickHard));
    clicks_.push_back(BindButton(*this, params, "buttonInfo", &DifficultyPopup::OnClickInfo));
    clicks_.push_back(BindButton(*this, params, "buttonClose", &DifficultyPopup::OnClickClose));
}

void DifficultyPopup::Set(const UserData::PlanetInfo& info) {
    // The lock toggle is also the state that OnClickHard tests, so it has to be set before Hard
    // can be clicked. A trophy value of 0 locks Hard and 1 opens it.
    SetToggle(toggleHardLock, info.GetTrophy() <= 0);
    const MasterDifficultyType saved = UserData::Data()->Difficulty();
    // A saved Hard stays picked even when locked: the stage page corrects it itself.
    difficulty_ = saved == MasterDifficultyType::None ? MasterDifficultyType::Easy : saved;
    Refresh();
    // Picks do not touch this toggle, so an opened detail stays open and only its text changes.
    SetToggle(toggleDetail, false);
}

void DifficultyPopup::Refresh() {
    // Set also comes through here, so opening the popup with no saved difficulty already writes
    // Easy.
    UserData::Data()->SetDifficulty(difficulty_);
    const char* name = nullptr;
    const char* description = nullptr;
    const char* detail = nullptr;
    switch (difficulty_) {
    case MasterDifficultyType::Easy: name = "easy_mode", description = "easy_mode_desc", detail = "easy_mode_detail"; break;
    case MasterDifficultyType::Normal:
        name = "normal_mode", description = "normal_mode_desc", detail = "normal_mode_detail";
        break;
    case MasterDifficultyType::Hard: name = "hard_mode", description = "hard_mode_desc", detail = "hard_mode_detail"; break;
    // Returning here keeps the null keys from reaching the labels below.
    default: return;
    }
    SetToggle(selectEasy, difficulty_ == MasterDifficultyType::Easy);
    SetToggle(selectNormal, difficulty_ == MasterDifficultyType::Normal);
    SetToggle(selectHard, difficulty_ == MasterDifficultyType::Hard);
    ShowKey(textDifficulty, name);
    ShowKey(textDescription, description);
    ShowKey(textDetail, detail);
}

void DifficultyPopup::OnClickEasy() {
    difficulty_ = MasterDifficultyType::Easy;
    Refresh();
}

void DifficultyPopup::OnClickNormal() {
    difficulty_ = MasterDifficultyType::Normal;
    Refresh();
}

void DifficultyPopup::OnClickHard() {
    // A locked Hard only opens the warning: difficulty_ and the record keep the previous pick.
    if (ToggleOn(toggleHardLock)) {
        CommonPopup::Open("ui/sfx_warning", Localization::Get("locked_content"), Localization::Get("locked_content_desc"));
        return;
    }
    difficulty_ = MasterDifficultyType::Hard;
    Refresh();
}

void DifficultyPopup::OnClickInfo() {
    if (ToggleUIComponent* detail = toggleDetail.Get()) detail->SetIsOn(!detail->IsOn());
}

void DifficultyPopup::OnClickClose() {
    // One confirmation however often the close is pressed while the popup hides.
    if (confirmed_) return;
    // Raised before the event, so a handler that calls OnClickClose again does not confirm twice.
    confirmed_ = true;
    onConfirm_.Invoke(this);
    RequestClose();
}

bool DifficultyPopup::OnBackKey() {
    // The key is reported as unused, and nothing is confirmed, while the popup is not
    // interactable.
    if (!IsInteractable()) return false;
    OnClickClose();
    return true;
}
